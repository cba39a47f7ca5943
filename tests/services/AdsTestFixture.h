#pragma once
// The ad broker in a small world: the real broker, overlay and dialogue templates under a router
// on a canvas, with the test doubles of every service it uses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/CoreTypes.h"
#include "hud/HudTypes.h"
#include "hud/MenuManager.h"
#include "menus/MenusTypes.h"
#include "core/Note.h"
#include "platform/EngineTypes.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/services/ads/ScriptedAdsSdk.h"
#include "platform/services/analytics/MemoryAnalytics.h"
#include "platform/services/app/QuitRequest.h"
#include "platform/services/app/RecordingUrlOpener.h"
#include "platform/services/audio/AudioBus.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/services/audio/RecordingAudio.h"
#include "platform/services/device/FakeDeviceInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/ServicesTypes.h"

namespace game::ads_testing {

/// The persistent interface the broker works through: a main canvas with its router holding the
/// real dialogue template and ad overlay (both inactive), and the broker made from its template.
/// Null, with a test failure, when a template cannot be had.
inline AdsManager* MakeBrokerOnMainCanvas(engine::World& world, engine::ContentLoader& content) {
  engine::GameObject* canvas = world.CreateGameObject("MainCanvas");
  MenuManager* router = canvas->AddComponent<MenuManager>();
  router->mainCanvas = canvas;
  {
    // Inside a batch nothing wakes, so the overlay is inactive before its first OnEnable.
    engine::World::Batch batch(world);
    engine::GameObject* note = content.InstantiateTemplate("ui/Note", canvas->transform());
    engine::GameObject* overlay = content.InstantiateTemplate("ui/AdLoading", canvas->transform());
    EXPECT_NE(note, nullptr);
    EXPECT_NE(overlay, nullptr);
    if (!note || !overlay) return nullptr;
    note->SetActive(false);
    overlay->SetActive(false);
    router->noteObj = note;
    router->AdLoad = overlay;
  }
  engine::GameObject* broker = content.InstantiateTemplate("AdsManager");
  EXPECT_NE(broker, nullptr);
  AdsManager* ads = broker ? broker->GetComponent<AdsManager>() : nullptr;
  EXPECT_NE(ads, nullptr);
  EXPECT_EQ(AdsManager::Instance(world), ads);
  return ads;
}

/// The scripted provider, plus: a web-view warm-up that finishes when told, an initialise that
/// can throw or report chosen adapters, and a record of the consent given and of the threads
/// the broker called from.
class ControlledAdsSdk : public engine::ScriptedAdsSdk {
 public:
  using engine::ScriptedAdsSdk::ScriptedAdsSdk;

  void StartWarmUp() override { ++warmUps; }
  bool IsWarmUpCompleted() const override { return warmUpDone; }

  void Initialize(std::function<void(const engine::AdapterStates&)> done) override {
    Called();
    ++initializeCalls;
    if (throwOnInitialize) throw std::runtime_error("the SDK could not start");
    if (!adapters) {
      engine::ScriptedAdsSdk::Initialize(std::move(done));
      return;
    }
    After(0, nullptr, [done = std::move(done), states = *adapters](const engine::RewardedAdCallbacks&) { done(states); });
  }
  void SetConsent(const engine::AdConsent& consent) override {
    Called();
    consents.push_back(consent.gdprConsent);
    engine::ScriptedAdsSdk::SetConsent(consent);
  }
  void LoadRewarded(const std::string& unitId) override {
    Called();
    engine::ScriptedAdsSdk::LoadRewarded(unitId);
  }

  /// Every thread the broker called the SDK from.
  std::vector<std::thread::id> CallerThreads() const {
    std::lock_guard lock(mutex_);
    return callers_;
  }

  bool warmUpDone = true;
  bool throwOnInitialize = false;
  std::optional<engine::AdapterStates> adapters;
  int warmUps = 0;
  int initializeCalls = 0;
  std::vector<bool> consents;

 private:
  void Called() {
    std::lock_guard lock(mutex_);
    callers_.push_back(std::this_thread::get_id());
  }
  mutable std::mutex mutex_;
  std::vector<std::thread::id> callers_;
};

/// A screen that offers a reward, following the convention every consumer follows: a pending
/// marker set at the tap, listening while enabled, crediting only when marked.
class MarkedConsumer : public engine::Component {
 public:
  void Tap() {
    pending = true;
    AdsManager::Instance(world())->ShowRewardedInitialScreen();
  }
  bool pending = false;
  int credited = 0;

 protected:
  void OnEnable() override { AdsManager::OnRewardedAdShown().Subscribe(this, &MarkedConsumer::Credit); }
  void OnDisable() override { AdsManager::OnRewardedAdShown().Unsubscribe(this, &MarkedConsumer::Credit); }

 private:
  void Credit() {
    if (!pending) return;
    pending = false;
    ++credited;
  }
};

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    UserPrefs::Reset();
    engine::RegisterEngineTypes(world.types());
    RegisterCoreTypes(world.types());
    RegisterMenusTypes(world.types());
    RegisterHudTypes(world.types());
    RegisterServicesTypes(world.types());
    world.SetService<engine::PreferenceStore>(prefs);
    world.SetService<engine::AnalyticsService>(analytics);
    world.SetService<engine::EngineAnalytics>(analytics);
    world.SetService<engine::DeviceInfo>(device);
    world.SetService<engine::UrlOpener>(urls);
    world.SetService<engine::QuitRequest>(quit);
    sdk = std::make_shared<ControlledAdsSdk>(world);
    world.SetService<engine::AdsSdk>(sdk);
    engine::AudioEvents& audio = engine::AudioEvents::Install(world, std::make_unique<engine::RecordingAudio>());
    sfx = audio.GetBus("bus:/SFX");
    bgm = audio.GetBus("bus:/BGM");

    gameManager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    ads = MakeBrokerOnMainCanvas(world, content);
    ASSERT_NE(ads, nullptr);
    router = MenuManager::Instance(world);
    canvas = router->mainCanvas.Get();
    world.Tick(kFrame);  // the first Start of everything (the profile loads here)
    UserPrefs::sound = 0.7f;
    UserPrefs::music = 0.4f;
  }

  void TearDown() override { UserPrefs::Reset(); }

  void Ticks(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kFrame);
  }
  /// Ticks until the condition holds; false when it did not within `maxFrames`.
  bool TickUntil(const std::function<bool()>& condition, int maxFrames = 500) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      world.Tick(kFrame);
    }
    return condition();
  }

  void InitializeOnline() {
    ads->InitializeAds.Raise();
    ASSERT_TRUE(TickUntil([this] { return ads->AdsInitialized(); }));
    Ticks(5);  // the start-up's own load answers
  }

  bool OverlayActive() const { return router->AdLoad && router->AdLoad->activeSelf(); }

  /// The open dialogues, oldest first, as "title: message".
  std::vector<std::string> OpenNotes() const {
    std::vector<std::string> out;
    for (Note* note : world.FindObjectsOfType<Note>())
      if (!note->gameObject()->isBeingDestroyed()) out.push_back(note->title->text + ": " + note->message->text);
    return out;
  }
  Note* OpenNote(std::string_view title) const {
    for (Note* note : world.FindObjectsOfType<Note>())
      if (!note->gameObject()->isBeingDestroyed() && note->title->text == title) return note;
    return nullptr;
  }
  /// Presses a button of a dialogue as the user does, then lets the frame end.
  void Press(std::string_view title, std::string_view button) {
    Note* note = OpenNote(title);
    ASSERT_NE(note, nullptr) << title;
    engine::Transform* pressed = note->buttonParent->Find(button);
    ASSERT_NE(pressed, nullptr) << button;
    engine::EventSystem::Get(world).SetSelectedGameObject(pressed->gameObject());
    pressed->gameObject()->GetComponent<engine::Button>()->Click();
    world.Tick(kFrame);
  }

  engine::World world;
  engine::ContentLoader content{world};
  std::shared_ptr<engine::MemoryPreferenceStore> prefs = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<engine::MemoryAnalytics> analytics = std::make_shared<engine::MemoryAnalytics>();
  std::shared_ptr<engine::FakeDeviceInfo> device = std::make_shared<engine::FakeDeviceInfo>();
  std::shared_ptr<engine::RecordingUrlOpener> urls = std::make_shared<engine::RecordingUrlOpener>();
  std::shared_ptr<engine::QuitRequest> quit = std::make_shared<engine::QuitRequest>();
  std::shared_ptr<ControlledAdsSdk> sdk;
  engine::AudioBus* sfx = nullptr;
  engine::AudioBus* bgm = nullptr;
  GameManager* gameManager = nullptr;
  engine::GameObject* canvas = nullptr;
  MenuManager* router = nullptr;
  AdsManager* ads = nullptr;
};

}  // namespace game::ads_testing
