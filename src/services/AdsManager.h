#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingeltonBase.h"
#include "core/Note.h"
#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/services/ads/AdsSdk.h"
#include "services/AdIds.h"

namespace game {

/// The one gateway to the advertising SDK: start-up with retries while offline, opt-in rewarded
/// ads behind the loading overlay, silent audio while an ad is up or the app is away, the terms,
/// rate, exit and no-internet dialogues, and the engine-channel analytics logs.
///
/// SDK answers arrive on the SDK's thread. Logging, the paid-impression event and muting happen
/// there; everything that touches objects, interface or game state is posted to the main thread.
class AdsManager : public SingeltonBase<AdsManager> {
 public:
  /// The preference key of the answer to the terms dialogue: 1 once accepted.
  static constexpr std::string_view kConsentKey = "consetGDPR";

  AdsManager() = default;
  /// A copy (of a content template) keeps the settings; its runtime state is made in Awake.
  AdsManager(const AdsManager&) = default;
  /// The broker owns the process-wide reward event: its listeners go with it (a world frees its
  /// objects at shutdown without disabling them).
  ~AdsManager() override;

  static void Describe(engine::TypeBuilder<AdsManager>& t);

  /// Whether the device reports a connection; without a device service nothing says otherwise.
  static bool InternetReachable(engine::World& world);

  /// Raised on the main thread when the user earned the reward of the ad on screen. It reaches
  /// every listener: each credits only when its own pending marker is set.
  static engine::Event<>& OnRewardedAdShown();

  /// The start-up wait of the loading screen is over (initialised, offline or given up).
  bool AdsInitializationCompleted() const { return adsInitializationCompleted; }
  /// The SDK reported a successful initialisation.
  bool AdsInitialized() const { return initialized; }

  /// What InitializeAds runs: trims the unit ids and starts the initialisation routine.
  void HandleInitializeAds();

  /// The target of every watch-ad button: shows the loading overlay, or the connection dialogue.
  void ShowRewardedInitialScreen();
  void HideRewardedInitialScreen();
  /// Drops the ad held and loads a fresh one.
  void LoadRewardedAd();
  /// Shows the loaded ad when there is one that can be shown.
  void ShowRewardedAds();
  /// A loaded ad can be shown now.
  bool RewardedAdReady() const;

  void ShowConsetDialoug();
  void ShowRateDialoug();
  void ShowExitMenu();
  void NoInternetConnection();
  const std::string& PrivacyPolicy() const { return PrivacyPolicyLink; }

  /// A custom event of the engine's analytics channel; nothing while offline.
  void EventLogs(std::string_view logName);
  void EventLogs(std::string_view logName, std::string_view logDiscription, int64_t number);

  AdIds AndroidAdIds;
  AdIds iOSAdIds;
  /// The rewarded unit in use: the Android id without surrounding white space.
  std::string RewardedId;
  /// The application's metadata, read when created.
  std::string ProductName;
  std::string PackageName;
  std::string ProductVersion;
  std::string PrivacyPolicyLink;
  /// Real seconds the start-up waits for the SDK's answer before the loading screen goes on.
  double initializationTimeoutSeconds = 10;
  bool DisplayExitDialoug = false;
  int AdInitAttempt = 0;

  /// Invoked by the loading screen; holds HandleInitializeAds while this component is enabled.
  engine::Event<> InitializeAds;
  engine::Event<> OnRewardedAdLoaded;
  /// A load or a display failed.
  engine::Event<> OnRewardedAdFailedToLoad;

 protected:
  /// Registers the instance (a later copy removes itself) and applies the app's device settings.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  struct AudioAway;

  engine::AdsSdk* sdk() const;
  engine::Routine InitializationRoutine();
  void OnInitializationComplete(const engine::AdapterStates& states);
  void InstallCallbacks(engine::AdsSdk& ads);
  engine::AdConsent ConsentFromAnswer() const;
  void AcceptTerms();
  void OpenLink(std::string_view url, std::string_view what);
  Note* Dialogue(std::string_view title, std::string_view message, const std::vector<Note::ButtonType>& buttons);

  bool adsInitializationCompleted = false;
  bool initialized = false;
  engine::RoutineHandle initRoutine;
  // Shared with the SDK's callbacks, which may outlive this component; made fresh in Awake.
  std::shared_ptr<AudioAway> audioAway;
};

}  // namespace game
