#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "services/RewardedVideoHelper.h"

namespace game {

/// A generic watch-ad button target: each entry names a reward and the calls that grant it.
/// It listens for rewards while enabled and grants only the entry it asked for, once.
class SimpleRewardedVideoHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SimpleRewardedVideoHandler>& t);

  /// Marks entry `RewardedIndex` as asked for and opens the rewarded-ad overlay.
  void ShowRewardedVideo(int RewardedIndex);

  std::vector<RewardedVideoHelper> rewardedVideoHelpers;
  /// The entry asked for last and not yet granted; -1 when none is pending.
  int RewardedTriggered = -1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRewardedAdShown();
};

}  // namespace game
