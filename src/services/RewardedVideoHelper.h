#pragma once
#include <string>
#include <vector>

#include "platform/Describe.h"
#include "platform/ui/UiCall.h"

namespace game {

/// One reward a generic watch-ad button can ask for: what runs once the ad was watched.
struct RewardedVideoHelper {
  std::string RewardName;
  std::vector<engine::UiCall> RewardedAction;

  static void Describe(engine::TypeBuilder<RewardedVideoHelper>& t) {
    t.Field("RewardName", &RewardedVideoHelper::RewardName).Field("RewardedAction", &RewardedVideoHelper::RewardedAction);
  }
};

}  // namespace game
