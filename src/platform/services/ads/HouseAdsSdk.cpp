/*
 * Plays a local ad as a card with a countdown, touching its own state on the main thread and
 * sending answers through After. A load raises loaded_ once its delay is over, and ShowRewarded
 * trades that flag for a visible card. OnAdvance then counts down to the reward unless CloseCard
 * ends the showing first. Both endings hide the card, so one showing closes only once.
 */
#include "platform/services/ads/HouseAdsSdk.h"

#include <utility>

#include "platform/Log.h"

namespace engine {

HouseAdsSdk::HouseAdsSdk(World& world, Options options) : DeferredAdsSdk(world), options_(std::move(options)) {}

void HouseAdsSdk::Initialize(std::function<void(const AdapterStates&)> done) {
  if (!done) return;
  After(options_.initializeSeconds, nullptr, [done = std::move(done)](const RewardedAdCallbacks&) {
    done({{kAdapterName, {true, "Local house ads"}}});
  });
}

void HouseAdsSdk::LoadRewarded(const std::string& unitId) {
  Log::Debug("ads", "house ad: loading for unit \"", unitId, "\"");
  // The flag is raised before onLoaded goes out, so a consumer hearing the answer finds the ad
  // already there.
  After(options_.loadSeconds, [this] { loaded_ = true; },
        [response = std::string(kAdapterName) + ": " + options_.title](const RewardedAdCallbacks& c) {
          if (c.onLoaded) c.onLoaded(response);
        });
}

void HouseAdsSdk::ShowRewarded() {
  if (!CanShow()) {
    After(0, nullptr, [](const RewardedAdCallbacks& c) {
      if (c.onFailedToShow) c.onFailedToShow({kAdErrorNotReady, "no house ad is loaded"});
    });
    return;
  }
  loaded_ = false;
  card_ = {true, options_.countdownSeconds, options_.countdownSeconds, options_.title, options_.text};
  After(0, nullptr, [](const RewardedAdCallbacks& c) {
    if (c.onOpened) c.onOpened();
  });
}

void HouseAdsSdk::CloseCard() {
  if (!card_.visible) return;
  card_.visible = false;
  After(0, nullptr, [](const RewardedAdCallbacks& c) {
    if (c.onClosed) c.onClosed();
  });
}

void HouseAdsSdk::OnAdvance(double seconds) {
  if (!card_.visible) return;
  card_.secondsLeft -= seconds;
  // Repeated subtraction leaves rounding residue; without the tolerance a countdown could last one
  // frame too long.
  if (card_.secondsLeft > 1e-9) return;
  card_.secondsLeft = 0;
  card_.visible = false;
  After(0, nullptr, [reward = options_.reward](const RewardedAdCallbacks& c) {
    if (c.onRewarded) c.onRewarded(reward);
    if (c.onClosed) c.onClosed();
  });
}

}  // namespace engine
