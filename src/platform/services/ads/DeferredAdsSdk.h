#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Event.h"
#include "platform/services/ads/AdCallbackThread.h"
#include "platform/services/ads/AdsSdk.h"

namespace engine {

class World;

/// Base of the local providers: answers fall due on a clock of the provider's own, advanced by
/// the world's unscaled time at the end of every frame, and are delivered on the provider's
/// worker thread in the order they were scheduled. It must not outlive its world.
class DeferredAdsSdk : public AdsSdk {
 public:
  explicit DeferredAdsSdk(World& world);
  ~DeferredAdsSdk() override;
  DeferredAdsSdk(const DeferredAdsSdk&) = delete;
  DeferredAdsSdk& operator=(const DeferredAdsSdk&) = delete;

  void SetConsent(const AdConsent& consent) override { consent_ = consent; }
  void SetCallbacks(RewardedAdCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
  const AdConsent& consent() const { return consent_; }

  /// Moves the clock on and delivers what fell due. Called by the world; tests may call it too.
  void Advance(double seconds);
  std::thread::id workerThread() const { return worker_.id(); }
  /// Answers scheduled and not yet delivered.
  size_t PendingAnswers() const;

 protected:
  /// After `delaySeconds`: `apply` runs on the main thread (the provider's own state), then
  /// `deliver` on the worker thread with the callbacks set at that time.
  void After(double delaySeconds, std::function<void()> apply,
             std::function<void(const RewardedAdCallbacks&)> deliver);
  /// Called by Advance before it delivers, with the seconds that passed.
  virtual void OnAdvance(double /*seconds*/) {}

 private:
  struct Answer {
    std::function<void()> apply;
    std::function<void(const RewardedAdCallbacks&)> deliver;
  };

  World& world_;
  EventHandle frameEnded_;
  AdCallbackThread worker_;
  RewardedAdCallbacks callbacks_;
  AdConsent consent_;
  mutable std::mutex mutex_;
  double now_ = 0;
  uint64_t sequence_ = 0;
  std::map<std::pair<double, uint64_t>, Answer> due_;  // by time, then scheduling order
};

}  // namespace engine
