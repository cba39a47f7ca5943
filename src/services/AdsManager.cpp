/*
 * Connects the game to the advertising SDK and owns the dialogues, links and analytics calls
 * around it. Raising InitializeAds starts a coroutine that waits for a connection, warms the SDK
 * up and initializes it; each ready adapter then gets the consent and a rewarded load. SDK
 * callbacks may arrive on another thread, so they post game events to the main-thread queue and
 * touch directly only the atomic part of the shared audio state. Screens follow
 * adsInitializationCompleted, which means that waiting is over, while initialized means that the
 * SDK has answered.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <utility>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "hud/MenuManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/ads/MainThreadAdCallbacks.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "platform/services/analytics/EngineAnalytics.h"
#include "platform/services/app/ApplicationInfo.h"
#include "platform/services/app/QuitRequest.h"
#include "platform/services/app/UrlOpener.h"
#include "platform/services/audio/AudioBus.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/services/device/DeviceInfo.h"

namespace game {

namespace {

// Caps the wait between connection checks: attempt 1 waits 2 s, attempt 3 waits 8 s, and attempt 6
// and later wait 2^6 = 64 s.
constexpr int kMaxBackOffExponent = 6;

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  // For " \tab c \n" the first kept index is 2 and the last is 5, so four characters remain: "ab
  // c". Empty or blank text has no first index and must return early, as substr would throw on
  // npos.
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string ErrorText(const engine::AdError& error) {
  return error.message.empty() ? "code " + std::to_string(error.code) : error.message;
}

}  // namespace

/// The two buses the ads silence. Silent while an ad is on screen, the app has no focus, or the
/// SDK reported the app in the background; otherwise they follow the sound and music settings.
/// `adOnScreen` is written on the SDK's thread; the rest is main-thread state.
struct AdsManager::AudioAway {
  // Both buses stay null until Awake has passed the singleton check, so on a duplicate manager
  // Silence and Apply change no volume.
  engine::AudioBus* sfx = nullptr;
  engine::AudioBus* bgm = nullptr;
  std::atomic<bool> adOnScreen{false};
  bool focused = true;
  bool backgrounded = false;

  /// Any thread: bus volumes are atomic.
  void Silence() const {
    if (sfx) sfx->SetVolume(0);
    if (bgm) bgm->SetVolume(0);
  }
  /// Main thread: reads the settings.
  void Apply() const {
    // One reason is enough for silence. When an ad closes while the app has no focus, the volumes
    // stay at 0, and the Apply that follows the returning focus restores them.
    if (adOnScreen.load() || !focused || backgrounded) {
      Silence();
      return;
    }
    if (sfx) sfx->SetVolume(UserPrefs::sound);
    if (bgm) bgm->SetVolume(UserPrefs::music);
  }
};

void AdsManager::Describe(engine::TypeBuilder<AdsManager>& t) {
  t.Field("AndroidAdIds", &AdsManager::AndroidAdIds)
      .Field("iOSAdIds", &AdsManager::iOSAdIds)
      .Field("PrivacyPolicyLink", &AdsManager::PrivacyPolicyLink)
      .Field("initializationTimeoutSeconds", &AdsManager::initializationTimeoutSeconds)
      .Operation("ShowRewardedInitialScreen", &AdsManager::ShowRewardedInitialScreen)
      .Operation("HideRewardedInitialScreen", &AdsManager::HideRewardedInitialScreen)
      .Operation("ShowConsetDialoug", &AdsManager::ShowConsetDialoug)
      .Operation("ShowRateDialoug", &AdsManager::ShowRateDialoug)
      .Operation("ShowExitMenu", &AdsManager::ShowExitMenu)
      .Operation("NoInternetConnection", &AdsManager::NoInternetConnection);
}

bool AdsManager::InternetReachable(engine::World& world) {
  const auto* device = world.GetService<engine::DeviceInfo>();
  // Without a device service the network counts as reachable, so a platform that cannot tell is
  // not held in the retry loop.
  return !device || device->internetReachability() != engine::NetworkReachability::NotReachable;
}

engine::Event<>& AdsManager::OnRewardedAdShown() {
  static engine::Event<> event;
  return event;
}

AdsManager::~AdsManager() {
  // The event is static and shared by all managers, so only the registered instance clears it; a
  // duplicate being destroyed must not drop the listeners.
  if (_instance.Get() == this) OnRewardedAdShown().Clear();
}

engine::AdsSdk* AdsManager::sdk() const { return world().GetService<engine::AdsSdk>(); }

void AdsManager::Awake() {
  initRoutine = {};
  // Created before the singleton check because the focus handler uses it without a null test, on a
  // duplicate as well.
  audioAway = std::make_shared<AudioAway>();
  const engine::ApplicationInfo& app = engine::ThisApplication();
  ProductName = app.productName;
  PackageName = app.identifier;
  ProductVersion = app.version;
  if (!SingletonCreation()) return;
  if (auto* device = world().GetService<engine::DeviceInfo>()) {
    device->SetRunInBackground(false);
    device->SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  }
  engine::AudioEvents& audio = engine::AudioEvents::Get(world());
  audioAway->sfx = audio.GetBus("bus:/SFX");
  audioAway->bgm = audio.GetBus("bus:/BGM");
}

void AdsManager::OnEnable() { InitializeAds.Subscribe(this, &AdsManager::HandleInitializeAds); }

void AdsManager::OnDisable() { InitializeAds.Unsubscribe(this, &AdsManager::HandleInitializeAds); }

void AdsManager::HandleInitializeAds() {
  // Stray blanks around an id typed into the content would otherwise reach the SDK, which gets
  // RewardedId as it is, as do the paid events.
  RewardedId = Trimmed(AndroidAdIds.RewardedAdId);
  AndroidAdIds.RewardedAdId = RewardedId;
  iOSAdIds.RewardedAdId = Trimmed(iOSAdIds.RewardedAdId);
  // One start-up at a time: a second request restarts it instead of running two retry loops.
  if (initRoutine) StopCoroutine(initRoutine);
  initRoutine = StartCoroutine(InitializationRoutine());
}

// Takes start-up through its stages: connection, SDK lookup, warm-up, initialization, timeout.
// Each early exit sets adsInitializationCompleted first, so that no failure holds up the loading
// screen.
engine::Routine AdsManager::InitializationRoutine() {
  while (!InternetReachable(world())) {
    ++AdInitAttempt;
    adsInitializationCompleted = true;  // the loading screen goes on; ads come later
    co_await engine::WaitForSeconds(std::pow(2.0, std::min(kMaxBackOffExponent, AdInitAttempt)));
  }
  if (!sdk()) {
    engine::Log::Warning("ads", "no advertising SDK; the game runs without ads");
    adsInitializationCompleted = true;
    co_return;
  }
  sdk()->StartWarmUp();
  // The SDK is looked up anew on each poll instead of being kept across the suspension. A vanished
  // SDK also ends the wait, and the check after it then finishes without ads.
  co_await engine::WaitUntil([this] {
    const engine::AdsSdk* ads = sdk();
    return !ads || ads->IsWarmUpCompleted();
  });
  co_await engine::NextFrame();
  engine::AdsSdk* ads = sdk();
  if (!ads) {
    adsInitializationCompleted = true;
    co_return;
  }
  // The answer may come after this manager is gone, so the lambda holds a reference that resolves
  // to null instead of `this`. OnMainThread brings the call to the main thread, where the
  // manager's state may be changed.
  auto done = [self = engine::Ref<AdsManager>(this)](const engine::AdapterStates& states) {
    if (AdsManager* manager = self.Get()) manager->OnInitializationComplete(states);
  };
  try {
    ads->Initialize(engine::OnMainThread(world().mainThread(), std::move(done)));
  } catch (const std::exception& e) {
    adsInitializationCompleted = true;
    engine::Log::Error("ads", e.what());
    co_return;
  }
  // An SDK that never answers must not keep the game on the loading screen.
  co_await engine::WaitForSecondsRealtime(initializationTimeoutSeconds);
  // The flag is already set when the SDK answered in time or when the offline loop ran earlier;
  // then there is nothing to report. A late answer still reaches OnInitializationComplete and
  // starts the loads.
  if (!adsInitializationCompleted) {
    engine::Log::Warning("ads", "the advertising SDK gave no answer in ", initializationTimeoutSeconds,
                         " s; the game goes on and ads start when it answers");
    adsInitializationCompleted = true;
  }
}

void AdsManager::OnInitializationComplete(const engine::AdapterStates& states) {
  engine::Log::Info("ads", "Ads initialized successfully");
  adsInitializationCompleted = true;
  initialized = true;
  for (const auto& [name, status] : states) {
    if (!status.ready) {
      engine::Log::Info("ads", "Adapter: ", name, " not ready.");
      continue;
    }
    engine::Log::Info("ads", "Adapter: ", name, " is initialized.");
    // Consent goes in before the load, so that the request is made under the player's answer. With
    // two ready adapters this runs twice, which is why the loading overlay guards against a second
    // loaded event.
    if (engine::AdsSdk* ads = sdk()) ads->SetConsent(ConsentFromAnswer());
    LoadRewardedAd();
  }
}

engine::AdConsent AdsManager::ConsentFromAnswer() const {
  engine::AdConsent consent;
  const auto* prefs = world().GetService<engine::PreferenceStore>();
  // Only a stored 1 gives consent; a missing store or an unanswered dialogue counts as refusal.
  consent.gdprConsent = prefs && prefs->GetInt(kConsentKey, 0) == 1;
  return consent;
}

// Fills the callback set for the next load. The callbacks outlive this call and may run off the
// main thread, so they capture copies: the queue, a reference to the manager, the shared audio
// state and the unit id. Whatever touches the manager is posted and resolves the reference only
// when the queue runs it.
void AdsManager::InstallCallbacks(engine::AdsSdk& ads) {
  engine::RewardedAdCallbacks c;
  engine::MainThreadQueue* queue = &world().mainThread();
  const engine::Ref<AdsManager> self(this);
  // Shared ownership keeps the audio state alive for a callback that arrives after the manager has
  // been destroyed.
  const std::shared_ptr<AudioAway> away = audioAway;
  engine::AnalyticsService* analytics = world().GetService<engine::AnalyticsService>();
  const std::string unitId = RewardedId;

  c.onLoadFailed = [queue, self](const engine::AdError& error) {
    engine::Log::Error("ads", "Rewarded ad failed to load an ad with error : ", ErrorText(error));
    engine::Log::Info("ads", "Load failed: ", ErrorText(error));
    queue->Post([self] {
      if (AdsManager* manager = self.Get()) manager->OnRewardedAdFailedToLoad.Raise();
    });
  };
  c.onLoaded = [queue, self](const std::string& response) {
    engine::Log::Info("ads", "Rewarded ad loaded with response : ", response);
    engine::Log::Info("ads", "Rewarded ad loaded");
    queue->Post([self] {
      if (AdsManager* manager = self.Get()) manager->OnRewardedAdLoaded.Raise();
    });
  };
  c.onOpened = [queue, self, away] {
    engine::Log::Info("ads", "Rewarded ad displayed");
    queue->Post([self] {
      if (AdsManager* manager = self.Get()) manager->HideRewardedInitialScreen();
    });
    // Silenced at once on the calling thread, since a posted call would let the game's sound play
    // on until the queue is next run. The flag is set first, so an Apply running afterwards keeps
    // the silence.
    away->adOnScreen.store(true);
    away->Silence();
  };
  c.onClosed = [queue, away] {
    engine::Log::Info("ads", "Rewarded ad dismissed");
    away->adOnScreen.store(false);
    // The settings are main-thread state, so they are read there.
    queue->Post([away] { away->Apply(); });
  };
  // A failed show raises the same event as a failed load, so the overlay waiting for the ad closes
  // with its dialogue in both cases.
  c.onFailedToShow = [queue, self](const engine::AdError& error) {
    engine::Log::Info("ads", "Rewarded ad failed to display with error code: ", ErrorText(error));
    queue->Post([self] {
      if (AdsManager* manager = self.Get()) manager->OnRewardedAdFailedToLoad.Raise();
    });
  };
  c.onRewarded = [queue](const engine::AdReward&) {
    engine::Log::Info("ads", "Rewarded ad received reward");
    // The event is static, so no manager is needed to raise it. It follows the SDK's reward
    // callback and not the closing of the ad, so dismissing an ad does not raise it by itself.
    queue->Post([] { OnRewardedAdShown().Raise(); });
  };
  c.onPaid = [analytics, unitId](const engine::AdPaidValue& paid) {
    engine::Log::Info("ads", "Rewarded ad received a paid event.", " (currency: ", paid.currencyCode,
                      ", value: ", paid.valueMicros);
    // Reported straight from the callback. Standard exceptions from the analytics service are
    // caught here, so that they do not pass into the SDK's calling code.
    if (!analytics) return;
    try {
      analytics->LogEvent("paid_ad_impression",
                          {{"valuemicros", paid.valueMicros},
                           {"currency", paid.currencyCode},
                           {"precision", std::string(engine::EnumName(paid.precision))},
                           {"adunitid", unitId}});
    } catch (const std::exception& e) {
      engine::Log::Warning("analytics", "the analytics service has a problem: ", e.what());
    }
  };
  ads.SetCallbacks(std::move(c));
}

void AdsManager::LoadRewardedAd() {
  engine::AdsSdk* ads = sdk();
  if (!ads) {
    engine::Log::Warning("ads", "no advertising SDK to load a rewarded ad");
    // Posted rather than raised at once: AdLoading::OnEnable starts its timeout after calling
    // this, and an immediate failure would close the overlay before that timeout exists to be
    // stopped.
    world().mainThread().Post([self = engine::Ref<AdsManager>(this)] {
      if (AdsManager* manager = self.Get()) manager->OnRewardedAdFailedToLoad.Raise();
    });
    return;
  }
  // An ad that is ready is dropped so that a fresh one takes its place. The callbacks are
  // installed before the load starts, so that its answer finds them.
  if (ads->CanShow()) ads->DestroyRewarded();
  InstallCallbacks(*ads);
  ads->LoadRewarded(RewardedId);
}

bool AdsManager::RewardedAdReady() const {
  const engine::AdsSdk* ads = sdk();
  return ads && ads->CanShow();
}

void AdsManager::ShowRewardedAds() {
  engine::AdsSdk* ads = sdk();
  // Without a ready ad nothing happens and no event is raised, so a caller that needs an answer
  // must ask RewardedAdReady first, as the overlay does.
  if (ads && ads->CanShow()) ads->ShowRewarded();
}

void AdsManager::ShowRewardedInitialScreen() {
  if (!InternetReachable(world())) {
    Dialogue("Oops!!", "Unable to load rewarded ad. Please check your internet connection!", {Note::ButtonType::Ok});
    return;
  }
  MenuManager* router = MenuManager::Instance(world());
  if (!router->AdLoad) {
    engine::Log::Warning("ads", "the screen router has no rewarded-ad overlay");
    return;
  }
  // Activating the overlay is the whole request: its OnEnable loads the ad, and its event handlers
  // show it or report the failure.
  router->AdLoad->SetActive(true);
}

void AdsManager::HideRewardedInitialScreen() {
  MenuManager* router = MenuManager::Instance(world());
  if (router->AdLoad) router->AdLoad->SetActive(false);
}

void AdsManager::OnApplicationFocus(bool hasFocus) {
  audioAway->focused = hasFocus;
  audioAway->Apply();
}

void AdsManager::OnApplicationPause(bool paused) {
  // Pauses before the SDK has answered are ignored; until then only focus changes affect the
  // buses.
  if (!initialized) return;
  audioAway->backgrounded = paused;
  audioAway->Apply();
}

Note* AdsManager::Dialogue(std::string_view title, std::string_view message,
                           const std::vector<Note::ButtonType>& buttons) {
  return GameManager::Instance(world())->CreateDialogue(nullptr, title, message, buttons);
}

void AdsManager::OpenLink(std::string_view url, std::string_view what) {
  auto* opener = world().GetService<engine::UrlOpener>();
  // `what` is used only for the warning, to tell which link had no address or no opener.
  if (url.empty() || !opener) {
    engine::Log::Warning("links", "no address to open for ", what);
    return;
  }
  opener->OpenUrl(url);
}

void AdsManager::ShowConsetDialoug() {
  const auto* prefs = world().GetService<engine::PreferenceStore>();
  // Any stored answer other than 0 keeps the dialogue from coming back. Without a preference store
  // it is shown on each call, as no answer can be read.
  if (prefs && prefs->GetInt(kConsentKey, 0) != 0) return;
  Note* note = Dialogue("Terms and Conditions",
                        ProductName +
                            " is a free to play game. This product is subject to our terms of services and privacy "
                            "policy. Press OK to accept the terms and conditions and priavcy policy",
                        {Note::ButtonType::PrivacyPolicy, Note::ButtonType::Ok});
  if (!note) return;
  // The note can still be on screen when the manager is gone, so its handlers resolve a reference
  // on each click.
  const engine::Ref<AdsManager> self(this);
  note->PrivacyPolicyClickEvent.Subscribe([self] {
    if (AdsManager* manager = self.Get()) manager->OpenLink(manager->PrivacyPolicy(), "the privacy policy");
  });
  note->OKClickEvent.Subscribe([self] {
    if (AdsManager* manager = self.Get()) manager->AcceptTerms();
  });
}

void AdsManager::AcceptTerms() {
  auto* prefs = world().GetService<engine::PreferenceStore>();
  if (!prefs) {
    engine::Log::Warning("ads", "no preference store to keep the answer to the terms");
    return;
  }
  // Must come before SetConsent, because ConsentFromAnswer reads the answer back from the store. A
  // failed Save is only logged, and the consent is still passed on.
  prefs->SetInt(kConsentKey, 1);
  if (!prefs->Save()) engine::Log::Warning("ads", "the answer to the terms could not be saved yet");
  // Adapters started before the answer learn it now.
  if (initialized)
    if (engine::AdsSdk* ads = sdk()) ads->SetConsent(ConsentFromAnswer());
}

void AdsManager::ShowRateDialoug() {
  Note* note = Dialogue("Rate Us", "Did you like our game? Then rate our game.",
                        {Note::ButtonType::RateUs, Note::ButtonType::Skip});
  if (!note) return;
  note->RateUsClickEvent.Subscribe([self = engine::Ref<AdsManager>(this)] {
    if (AdsManager* manager = self.Get()) manager->OpenLink(UserPrefs::appLink, "the store page");
  });
}

void AdsManager::ShowExitMenu() {
  // One exit menu at a time: the flag is set once the note exists and cleared by No, or by Yes
  // when there is no quit service. After a quit request it stays set.
  if (DisplayExitDialoug) return;
  Note* note = Dialogue("Exit Game", "Do you really want to exit this game?", {Note::ButtonType::Yes, Note::ButtonType::No});
  // Without a dialogue on screen the flag would block every later exit menu.
  if (!note) return;
  DisplayExitDialoug = true;
  const engine::Ref<AdsManager> self(this);
  note->YesClickEvent.Subscribe([self] {
    AdsManager* manager = self.Get();
    if (!manager) return;
    if (auto* quit = manager->world().GetService<engine::QuitRequest>()) {
      quit->Quit();
    } else {
      engine::Log::Warning("app", "nothing to quit the application with");
      manager->DisplayExitDialoug = false;
    }
  });
  note->NoClickEvent.Subscribe([self] {
    if (AdsManager* manager = self.Get()) manager->DisplayExitDialoug = false;
  });
}

void AdsManager::NoInternetConnection() {
  Dialogue("Request Timed Out", "No internet connection detected. Please connect to an internet and try again.",
           {Note::ButtonType::Ok});
}

void AdsManager::EventLogs(std::string_view logName) {
  // Offline events are dropped, not kept for later. A missing channel is passed over silently, and
  // an exception from it becomes a warning, so logging does not disturb the game.
  if (!InternetReachable(world())) return;
  auto* channel = world().GetService<engine::EngineAnalytics>();
  if (!channel) return;
  try {
    channel->CustomEvent(logName);
  } catch (const std::exception& e) {
    engine::Log::Warning("analytics", "the engine analytics channel has a problem: ", e.what());
  }
}

void AdsManager::EventLogs(std::string_view logName, std::string_view logDiscription, int64_t number) {
  if (!InternetReachable(world())) return;
  auto* channel = world().GetService<engine::EngineAnalytics>();
  if (!channel) return;
  try {
    // The description becomes the key of a single parameter and the number its value: "level" and
    // 3 send {level: 3} with the event.
    channel->CustomEvent(logName, {{std::string(logDiscription), number}});
  } catch (const std::exception& e) {
    engine::Log::Warning("analytics", "the engine analytics channel has a problem: ", e.what());
  }
}

}  // namespace game
