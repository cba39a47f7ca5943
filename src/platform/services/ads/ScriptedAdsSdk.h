#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "platform/Enum.h"
#include "platform/services/ads/DeferredAdsSdk.h"

namespace engine {

/// How one scripted ad goes, from its load to its close.
#define SCRIPTED_AD_VALUES(X) \
  X(Complete, 0) X(Skipped, 1) X(LoadFail, 2) X(ShowFail, 3) X(Timeout, 4) X(Offline, 5)
ENGINE_ENUM(ScriptedAd, int, SCRIPTED_AD_VALUES)

/// How initialisation answers.
#define SCRIPTED_AD_INIT_VALUES(X) X(Ready, 0) X(NotReady, 1) X(Timeout, 2)
ENGINE_ENUM(ScriptedAdInit, int, SCRIPTED_AD_INIT_VALUES)

/// A provider for tests and scripted runs: each load takes the next scripted outcome.
///   Complete  loads; shows: opened, paid (when set), then rewarded and closed
///   Skipped   loads; shows: opened, then closed without the reward
///   LoadFail  the load fails (no fill)
///   ShowFail  loads; showing fails
///   Timeout   the load never answers
///   Offline   the load fails with a network error
class ScriptedAdsSdk : public DeferredAdsSdk {
 public:
  static constexpr const char* kAdapterName = "ScriptedAdapter";

  explicit ScriptedAdsSdk(World& world);

  /// Queues the outcome of a coming load; loads take them in order.
  void Push(ScriptedAd outcome) { script_.push_back(outcome); }
  /// The outcome once the queue is empty (Complete at first).
  void SetDefault(ScriptedAd outcome) { default_ = outcome; }
  /// While offline every load fails with a network error and initialisation reports no adapter ready.
  void SetOffline(bool offline) { offline_ = offline; }
  void SetInitialization(ScriptedAdInit answer) { init_ = answer; }
  /// Seconds before a load answers, and that a shown ad stays on screen.
  void SetLoadSeconds(double seconds) { loadSeconds_ = seconds; }
  void SetShowSeconds(double seconds) { showSeconds_ = seconds; }
  void SetReward(AdReward reward) { reward_ = std::move(reward); }
  void SetPaid(std::optional<AdPaidValue> paid) { paid_ = std::move(paid); }

  void Initialize(std::function<void(const AdapterStates&)> done) override;
  void LoadRewarded(const std::string& unitId) override;
  bool CanShow() const override { return loaded_.has_value(); }
  void ShowRewarded() override;
  void DestroyRewarded() override { loaded_.reset(); }

  size_t loadRequests() const { return loads_; }
  size_t showRequests() const { return shows_; }
  const std::string& lastUnitId() const { return lastUnitId_; }

 private:
  std::deque<ScriptedAd> script_;
  ScriptedAd default_ = ScriptedAd::Complete;
  ScriptedAdInit init_ = ScriptedAdInit::Ready;
  bool offline_ = false;
  double loadSeconds_ = 0;
  double showSeconds_ = 0;
  AdReward reward_{"Reward", 1};
  std::optional<AdPaidValue> paid_;
  std::optional<ScriptedAd> loaded_;
  size_t loads_ = 0, shows_ = 0;
  std::string lastUnitId_;
};

}  // namespace engine
