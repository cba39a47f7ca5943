/*
 * Runs one ad request for as long as the overlay is enabled. Enabling it subscribes to the
 * manager's answers, starts a load and a timeout; whichever comes first decides between showing
 * the ad and closing with the dialogue. After a show request the overlay stays until the manager
 * hides it or reports a failure.
 */
#include "services/AdLoading.h"

#include "core/GameManager.h"
#include "core/Note.h"
#include "platform/GameObject.h"
#include "services/AdsManager.h"

namespace game {

void AdLoading::OnEnable() {
  showRequested = false;
  manager = AdsManager::Instance(world());
  manager->OnRewardedAdLoaded.Subscribe(this, &AdLoading::RewardedAdLoaded);
  manager->OnRewardedAdFailedToLoad.Subscribe(this, &AdLoading::RewardedAdFailed);
  manager->LoadRewardedAd();
  scheduledClose = StartCoroutine(CloseWhenNothingArrives());
}

void AdLoading::OnDisable() {
  // The manager may be gone before the overlay, so the reference is resolved again.
  if (AdsManager* ads = manager.Get()) {
    ads->OnRewardedAdLoaded.Unsubscribe(this, &AdLoading::RewardedAdLoaded);
    ads->OnRewardedAdFailedToLoad.Unsubscribe(this, &AdLoading::RewardedAdFailed);
  }
  if (scheduledClose) StopCoroutine(scheduledClose);
  scheduledClose = {};
}

void AdLoading::RewardedAdLoaded() {
  AdsManager* ads = manager.Get();
  // A second load that completes (one per ready adapter) must not show a second ad.
  if (!ads || showRequested) return;
  if (scheduledClose) StopCoroutine(scheduledClose);
  scheduledClose = {};
  // A loaded ad that cannot be shown would otherwise leave the overlay up for good.
  if (!ads->RewardedAdReady()) {
    CloseWithDialogue();
    return;
  }
  showRequested = true;
  ads->ShowRewardedAds();
}

void AdLoading::RewardedAdFailed() {
  if (scheduledClose) StopCoroutine(scheduledClose);
  scheduledClose = {};
  CloseWithDialogue();
}

void AdLoading::CloseWithDialogue() {
  GameManager::Instance(world())->CreateDialogue(nullptr, "Oops!!", "Unable to load rewarded ad. Please try back later!",
                                                 {Note::ButtonType::Ok});
  gameObject()->SetActive(false);
}

engine::Routine AdLoading::CloseWhenNothingArrives() {
  co_await engine::WaitForSecondsRealtime(kCloseSeconds);
  // Cleared before closing, so that an OnDisable brought on by the hiding does not stop the
  // routine it runs in.
  scheduledClose = {};
  CloseWithDialogue();
}

}  // namespace game
