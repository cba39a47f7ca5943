/*
 * Pays coins for visiting two social pages, sharing a link and watching an ad. The page visits pay
 * at once on the click and are guarded by flags in UserPrefs, while sharing and ads pay later,
 * when a callback or event reports the outcome. The ad event is heard only while the panel is
 * enabled, and isFreeCoins tells this panel's ads from others.
 */
#include "economy/GetFreeCoinsPanel.h"

#include "core/GameManager.h"
#include "core/Note.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/share/ShareSheet.h"
#include "platform/ui/Button.h"
#include "services/AdsManager.h"

namespace game {

// Copies the button references only; isFreeCoins stays false, so a copy cannot collect an ad
// started from its source.
GetFreeCoinsPanel::GetFreeCoinsPanel(const GetFreeCoinsPanel& other)
    : Component(other),
      likeUsBtn(other.likeUsBtn),
      followUsBtn(other.followUsBtn),
      shareUsBtn(other.shareUsBtn),
      watchAdsBtn(other.watchAdsBtn),
      backBtn(other.backBtn) {}

void GetFreeCoinsPanel::Describe(engine::TypeBuilder<GetFreeCoinsPanel>& t) {
  t.Field("likeUsBtn", &GetFreeCoinsPanel::likeUsBtn)
      .Field("followUsBtn", &GetFreeCoinsPanel::followUsBtn)
      .Field("shareUsBtn", &GetFreeCoinsPanel::shareUsBtn)
      .Field("watchAdsBtn", &GetFreeCoinsPanel::watchAdsBtn)
      .Field("backBtn", &GetFreeCoinsPanel::backBtn);
}

void GetFreeCoinsPanel::Start() {
  if (likeUsBtn) likeUsBtn->onClick.Subscribe(this, &GetFreeCoinsPanel::LikeUsClicked);
  if (followUsBtn) followUsBtn->onClick.Subscribe(this, &GetFreeCoinsPanel::FollowUsClicked);
  if (shareUsBtn) shareUsBtn->onClick.Subscribe(this, &GetFreeCoinsPanel::ShareUsClicked);
  if (watchAdsBtn) watchAdsBtn->onClick.Subscribe(this, &GetFreeCoinsPanel::WatchAdsClicked);
  if (backBtn) backBtn->onClick.Subscribe(this, &GetFreeCoinsPanel::BackClicked);
}

void GetFreeCoinsPanel::OnEnable() {
  AdsManager::OnRewardedAdShown().Subscribe(this, &GetFreeCoinsPanel::OnRewardedAdShown);
}

// Ends the subscription made in OnEnable; the two must stay paired.
void GetFreeCoinsPanel::OnDisable() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &GetFreeCoinsPanel::OnRewardedAdShown);
}

void GetFreeCoinsPanel::LikeUsClicked() {
  GameManager* game = GameManager::Instance(world());
  game->ChangeState(SoundState::LikeUsButton);
  // Opened before the flag is tested, so a later click still leads to the page but pays nothing.
  game->GoToFacebook();
  if (UserPrefs::isLikeUsClicked == 1) return;
  // The flag is set and SaveSettings called before the coins are added, so a repeated click finds
  // the reward already taken.
  UserPrefs::isLikeUsClicked = 1;
  UserPrefs::SaveSettings();
  if (likeUsBtn) likeUsBtn->interactable = false;
  UserPrefs::UpdateCoins(UserPrefs::freeCoinsOnLikeUs, false, true);
}

void GetFreeCoinsPanel::FollowUsClicked() {
  GameManager* game = GameManager::Instance(world());
  game->ChangeState(SoundState::LikeUsButton);
  game->GoToTwitter();
  // Same guard as for the like reward, with a flag of its own, so each of the two pays
  // independently.
  if (UserPrefs::isFollowUsClicked == 1) return;
  UserPrefs::isFollowUsClicked = 1;
  UserPrefs::SaveSettings();
  if (followUsBtn) followUsBtn->interactable = false;
  UserPrefs::UpdateCoins(UserPrefs::freeCoinsOnFollowUs, false, true);
}

void GetFreeCoinsPanel::ShareUsClicked() {
  auto* sheet = world().GetService<engine::ShareSheet>();
  if (!sheet) {
    engine::Log::Warning("economy", "no share sheet: nothing shared");
    return;
  }
  // The result arrives through a callback, so it holds a Ref instead of `this` and drops the
  // result when the panel can no longer be reached.
  engine::Ref<GetFreeCoinsPanel> self = this;
  sheet->Share(kShareSubject, UserPrefs::appLink, [self](engine::ShareResult result, const std::string&) {
    if (GetFreeCoinsPanel* panel = self.Get()) panel->OnShared(result);
  });
}

void GetFreeCoinsPanel::OnShared(engine::ShareResult result) {
  // Any result other than Shared pays nothing, yet the sound below plays for each. No flag limits
  // this reward, so every completed share pays.
  if (result == engine::ShareResult::Shared) UserPrefs::UpdateCoins(UserPrefs::freeCoinsOnShareLink, false, true);
  GameManager::Instance(world())->ChangeState(SoundState::LikeUsButton);
}

void GetFreeCoinsPanel::WatchAdsClicked() {
  isFreeCoins = true;
  GameManager::Instance(world())->ChangeState(SoundState::LikeUsButton);
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

void GetFreeCoinsPanel::BackClicked() {
  GameManager::Instance(world())->ChangeState(GameState::MainMenu, SoundState::PlayClicked);
}

// Ignores ads started elsewhere. The flag is cleared before paying, so another ad event pays only
// after a new click.
void GetFreeCoinsPanel::OnRewardedAdShown() {
  if (!isFreeCoins) return;
  isFreeCoins = false;
  GameManager::Instance(world())->CreateDialogue(nullptr, "Congratulations", "You have successfully claimed 100 Coins.",
                                                 {Note::ButtonType::Ok});
  UserPrefs::UpdateCoins(UserPrefs::freeCoinsOnWatchAd, false, true);
}

}  // namespace game
