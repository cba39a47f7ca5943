/*
 * Connects a button press to its reward through one pending index. ShowRewardedVideo stores the
 * index and opens the ad screen, and the shared ad event, heard only while enabled, leads to
 * OnRewardedAdShown, which uses the index up.
 */
#include "services/SimpleRewardedVideoHandler.h"

#include <utility>

#include "platform/Log.h"
#include "platform/ui/UiCall.h"
#include "services/AdsManager.h"

namespace game {

void SimpleRewardedVideoHandler::Describe(engine::TypeBuilder<SimpleRewardedVideoHandler>& t) {
  t.Field("rewardedVideoHelpers", &SimpleRewardedVideoHandler::rewardedVideoHelpers);
}

void SimpleRewardedVideoHandler::OnEnable() {
  AdsManager::OnRewardedAdShown().Subscribe(this, &SimpleRewardedVideoHandler::OnRewardedAdShown);
}

void SimpleRewardedVideoHandler::OnDisable() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &SimpleRewardedVideoHandler::OnRewardedAdShown);
}

void SimpleRewardedVideoHandler::ShowRewardedVideo(int RewardedIndex) {
  if (RewardedIndex < 0 || static_cast<size_t>(RewardedIndex) >= rewardedVideoHelpers.size()) {
    engine::Log::Warning("ads", name(), ": no rewarded entry ", RewardedIndex, " (", rewardedVideoHelpers.size(),
                         " entries)");
    return;
  }
  // Stored before the screen opens, so an event raised during that call already finds it. A second
  // request replaces the first.
  RewardedTriggered = RewardedIndex;
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

void SimpleRewardedVideoHandler::OnRewardedAdShown() {
  if (RewardedTriggered < 0) return;
  // Cleared before the reward calls run, so an event raised from inside them grants nothing again.
  const int index = std::exchange(RewardedTriggered, -1);
  // The list is public and may have shrunk since the request.
  if (static_cast<size_t>(index) >= rewardedVideoHelpers.size()) return;
  engine::InvokeAll(rewardedVideoHelpers[static_cast<size_t>(index)].RewardedAction, name());
}

}  // namespace game
