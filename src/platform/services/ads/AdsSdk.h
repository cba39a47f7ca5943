#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/Enum.h"

namespace engine {

/// One mediation adapter after initialisation.
struct AdapterStatus {
  bool ready = false;
  std::string description;
};
using AdapterStates = std::map<std::string, AdapterStatus>;

/// The privacy flags handed to every adapter.
struct AdConsent {
  bool gdprConsent = false;    // the user consented to personalised ads
  bool ccpaDoNotSell = false;  // the user opted out of the sale of data
  bool ageRestricted = false;  // the user may be a child
  friend bool operator==(const AdConsent&, const AdConsent&) = default;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

#define AD_PRECISION_VALUES(X) X(Unknown, 0) X(Estimated, 1) X(PublisherProvided, 2) X(Precise, 3)
ENGINE_ENUM(AdPrecision, int, AD_PRECISION_VALUES)

/// The revenue of one impression.
struct AdPaidValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
  AdPrecision precision = AdPrecision::Unknown;
};

/// What a rewarded ad reports. An SDK calls these on a thread of its own, never the main
/// thread: a consumer posts what touches the game to World::mainThread() (see OnMainThread).
struct RewardedAdCallbacks {
  /// Receives the provider's own response text for the loaded ad.
  std::function<void(const std::string& response)> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void(const AdReward&)> onRewarded;
  std::function<void(const AdPaidValue&)> onPaid;
};

/// Error codes the providers give.
inline constexpr int kAdErrorInternal = 0;
inline constexpr int kAdErrorNetwork = 2;
inline constexpr int kAdErrorNoFill = 3;
inline constexpr int kAdErrorNotReady = 4;

/// An advertising SDK with rewarded ads. Calls come from the main thread; every answer arrives
/// on the SDK's worker thread.
class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  /// Starts the SDK; `done` receives each mediation adapter's state.
  virtual void Initialize(std::function<void(const AdapterStates&)> done) = 0;
  /// The web-view warm-up some SDKs want before Initialize.
  virtual void StartWarmUp() {}
  virtual bool IsWarmUpCompleted() const { return true; }
  virtual void SetConsent(const AdConsent& consent) = 0;
  virtual void SetCallbacks(RewardedAdCallbacks callbacks) = 0;
  /// Loads one rewarded ad: onLoaded or onLoadFailed (a load that times out says nothing).
  virtual void LoadRewarded(const std::string& unitId) = 0;
  /// A loaded ad is waiting to be shown.
  virtual bool CanShow() const = 0;
  /// Shows the loaded ad: onOpened, onPaid, onRewarded once it was watched, onClosed; or
  /// onFailedToShow.
  virtual void ShowRewarded() = 0;
  /// Drops the loaded ad.
  virtual void DestroyRewarded() = 0;
};

}  // namespace engine
