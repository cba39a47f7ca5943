/*
 * Plays ads from a script, so that a run can force each way an ad may go. LoadRewarded picks an
 * outcome and, for one that loads, keeps it in loaded_; ShowRewarded takes it out again and lets
 * it decide which callbacks follow. Outcomes that fail to load never reach loaded_, so a show
 * after them reports that no ad is ready.
 */
#include "platform/services/ads/ScriptedAdsSdk.h"

#include <string>
#include <utility>

namespace engine {

ScriptedAdsSdk::ScriptedAdsSdk(World& world) : DeferredAdsSdk(world) {}

void ScriptedAdsSdk::Initialize(std::function<void(const AdapterStates&)> done) {
  if (!done || init_ == ScriptedAdInit::Timeout) return;
  AdapterStatus status{true, "scripted"};
  if (offline_) status = {false, "offline"};
  // Tested after the offline case, so "not ready" wins when both apply.
  if (init_ == ScriptedAdInit::NotReady) status = {false, "not ready"};
  After(0, nullptr, [done = std::move(done), status](const RewardedAdCallbacks&) {
    done({{kAdapterName, status}});
  });
}

void ScriptedAdsSdk::LoadRewarded(const std::string& unitId) {
  ++loads_;
  lastUnitId_ = unitId;
  ScriptedAd outcome = default_;
  if (!script_.empty()) {
    outcome = script_.front();
    script_.pop_front();
  }
  // The override comes after the pop, so a load made offline still uses up its scripted outcome.
  if (offline_) outcome = ScriptedAd::Offline;
  switch (outcome) {
    case ScriptedAd::Timeout:
      return;
    case ScriptedAd::LoadFail:
      After(loadSeconds_, nullptr, [](const RewardedAdCallbacks& c) {
        if (c.onLoadFailed) c.onLoadFailed({kAdErrorNoFill, "No fill"});
      });
      return;
    case ScriptedAd::Offline:
      After(loadSeconds_, nullptr, [](const RewardedAdCallbacks& c) {
        if (c.onLoadFailed) c.onLoadFailed({kAdErrorNetwork, "Network error: the device is offline"});
      });
      return;
    case ScriptedAd::Complete:
    case ScriptedAd::Skipped:
    case ScriptedAd::ShowFail:
      After(loadSeconds_, [this, outcome] { loaded_ = outcome; },
            [response = std::string(kAdapterName) + " load " + std::to_string(loads_)](const RewardedAdCallbacks& c) {
              if (c.onLoaded) c.onLoaded(response);
            });
      return;
  }
}

void ScriptedAdsSdk::ShowRewarded() {
  ++shows_;
  if (!loaded_) {
    After(0, nullptr, [](const RewardedAdCallbacks& c) {
      if (c.onFailedToShow) c.onFailedToShow({kAdErrorNotReady, "no ad is loaded"});
    });
    return;
  }
  const ScriptedAd outcome = *loaded_;
  // Emptied before any answer is scheduled: one load pays for one show, even a failing one.
  loaded_.reset();
  if (outcome == ScriptedAd::ShowFail) {
    After(0, nullptr, [](const RewardedAdCallbacks& c) {
      if (c.onFailedToShow) c.onFailedToShow({kAdErrorInternal, "The ad could not be shown"});
    });
    return;
  }
  After(0, nullptr, [paid = outcome == ScriptedAd::Complete ? paid_ : std::nullopt](const RewardedAdCallbacks& c) {
    if (c.onOpened) c.onOpened();
    if (paid && c.onPaid) c.onPaid(*paid);
  });
  // With showSeconds_ at 0 both answers fall due at the same time, and scheduling order keeps
  // onOpened ahead of onClosed.
  After(showSeconds_, nullptr, [outcome, reward = reward_](const RewardedAdCallbacks& c) {
    if (outcome == ScriptedAd::Complete && c.onRewarded) c.onRewarded(reward);
    if (c.onClosed) c.onClosed();
  });
}

}  // namespace engine
