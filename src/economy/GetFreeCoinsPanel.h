#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
enum class ShareResult : int;
}  // namespace engine

namespace game {

/// Free coins: for liking the maker's page and following its account (once per profile each),
/// for every completed share of the game's store link, and for every rewarded ad watched here.
class GetFreeCoinsPanel : public engine::Component {
 public:
  static constexpr const char* kShareSubject = "Check out this amazing Game!";

  static void Describe(engine::TypeBuilder<GetFreeCoinsPanel>& t);

  GetFreeCoinsPanel() = default;
  /// A copy (of a template) keeps its buttons and starts with no ad claim pending.
  GetFreeCoinsPanel(const GetFreeCoinsPanel& other);

  void LikeUsClicked();
  void FollowUsClicked();
  void ShareUsClicked();
  void WatchAdsClicked();
  void BackClicked();

  engine::Ref<engine::Button> likeUsBtn, followUsBtn, shareUsBtn, watchAdsBtn, backBtn;
  /// The pending marker of the ad claim.
  bool isFreeCoins = false;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRewardedAdShown();
  void OnShared(engine::ShareResult result);
};

}  // namespace game
