/*
 * Holds ad answers until their delay has passed on a clock driven by unscaled frame time. After
 * queues an answer under its due time and a sequence number; Advance moves the clock, then runs
 * each due answer's apply on its own thread and deliver on worker_, waiting for it.
 */
#include "platform/services/ads/DeferredAdsSdk.h"

#include <cmath>

#include "platform/World.h"

namespace engine {

namespace {

// Fixed frame times summed in doubles fall a hair short of round delays.
constexpr double kDueSlack = 1e-9;

}  // namespace

DeferredAdsSdk::DeferredAdsSdk(World& world) : world_(world) {
  frameEnded_ = world_.frameEnded.Subscribe([this] { Advance(world_.time().unscaledDeltaTime()); });
}

DeferredAdsSdk::~DeferredAdsSdk() { world_.frameEnded.Unsubscribe(frameEnded_); }

size_t DeferredAdsSdk::PendingAnswers() const {
  std::lock_guard lock(mutex_);
  return due_.size();
}

void DeferredAdsSdk::After(double delaySeconds, std::function<void()> apply,
                           std::function<void(const RewardedAdCallbacks&)> deliver) {
  // A negative, infinite or NaN delay becomes zero, due at the next check.
  if (!std::isfinite(delaySeconds) || delaySeconds < 0) delaySeconds = 0;
  std::lock_guard lock(mutex_);
  due_.emplace(std::make_pair(now_ + delaySeconds, sequence_++), Answer{std::move(apply), std::move(deliver)});
}

void DeferredAdsSdk::Advance(double seconds) {
  if (std::isfinite(seconds) && seconds > 0) {
    std::lock_guard lock(mutex_);
    now_ += seconds;
  }
  OnAdvance(std::isfinite(seconds) && seconds > 0 ? seconds : 0);
  for (;;) {
    Answer answer;
    {
      // Released before the answer runs, so a callback can call After without deadlock.
      std::lock_guard lock(mutex_);
      auto first = due_.begin();
      // Ten frames of 0.1 sum to 0.9999999999999999; the slack still makes a one-second delay due.
      if (first == due_.end() || first->first.first > now_ + kDueSlack) return;
      answer = std::move(first->second);
      due_.erase(first);
    }
    if (answer.apply) answer.apply();
    if (answer.deliver) worker_.RunAndWait([&] { answer.deliver(callbacks_); });
  }
}

}  // namespace engine
