/*
 * Walks the start of the game through a bare World whose three scenes are built in code, and
 * checks when the loading scene gives way to the main menu. The fixture plugs in a fake device and
 * an ads SDK that stays silent until told to answer, so a test decides in which order sound banks
 * and ads become ready. The tests advance time with world.Tick, and the builder of "MainMenu"
 * stamps the time they compare against. BootContentTest loads the authored scenes instead and
 * checks that their references resolve. The device performance group is held outside the World, so
 * it is reset around the tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/GameTypes.h"
#include "menus/FirstSceneLoader.h"
#include "menus/LoadingScreen.h"
#include "platform/EngineTypes.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/services/ads/AdsSdk.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/services/device/FakeDeviceInfo.h"
#include "services/AdsManager.h"
#include "services/DeviceGroup.h"
#include "services/EstimateDevicePerformance.h"
#include "services/TestNotification.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// One bus and no events is enough for LoadBanksText to succeed, and the loading scene waits for
// that success, not for a particular event.
constexpr const char* kBanks = R"({"buses": ["bus:/SFX"], "events": {}})";

// An SDK whose start-up answers only when the test says so.
class HeldAdsSdk : public engine::AdsSdk {
 public:
  // Keeps the callback instead of calling it, which leaves the start-up pending until Answer. A
  // second call would replace the callback of the first.
  void Initialize(std::function<void(const engine::AdapterStates&)> done) override {
    ++initializeCalls;
    done_ = std::move(done);
  }
  void SetConsent(const engine::AdConsent&) override {}
  void SetCallbacks(engine::RewardedAdCallbacks) override {}
  void LoadRewarded(const std::string&) override {}
  bool CanShow() const override { return false; }
  void ShowRewarded() override {}
  void DestroyRewarded() override {}

  // Returns false when no callback is waiting, so an ASSERT_TRUE on it also proves that Initialize
  // was reached.
  bool Answer() {
    if (!done_) return false;
    // Moved to a local before the call, so a handler that called Initialize again could store a
    // new callback without destroying the one still running.
    auto done = std::move(done_);
    done({{"HeldAdapter", {true, "ready"}}});
    return true;
  }

  int initializeCalls = 0;

 private:
  std::function<void(const engine::AdapterStates&)> done_;
};

// "Loading" holds a LoadingScreen wired to an AdsManager (or no broker at all); "MainMenu" records
// when it is built.
class BootLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderr(false);
    EstimateDevicePerformance::Reset();
    // The fixture keeps its own shared pointers to both services, so a test can change and read
    // them after the world has taken them.
    world.SetService<engine::DeviceInfo>(device);
    world.SetService<engine::AdsSdk>(sdk);
    world.scenes().Register("Boot", [](engine::World& w, engine::Scene&, std::string&) {
      w.CreateGameObject("Boot")->AddComponent<FirstSceneLoader>();
      return true;
    });
    // The builder reads withAdsManager when the scene is loaded, not when it is registered. A test
    // may therefore change the flag after SetUp, but must do so before LoadScene.
    world.scenes().Register("Loading", [this](engine::World& w, engine::Scene&, std::string&) {
      LoadingScreen* screen = w.CreateGameObject("LoadingScreen")->AddComponent<LoadingScreen>();
      if (withAdsManager) {
        AdsManager* ads = w.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
        ads->initializationTimeoutSeconds = 1e6;  // the broker's own time-out is not under test
        screen->adsManager = ads;
      }
      return true;
    });
    world.scenes().Register("MainMenu", [this](engine::World& w, engine::Scene&, std::string&) {
      mainMenuBuiltAt = w.time().realtimeSinceStartup();
      return true;
    });
  }
  void TearDown() override { EstimateDevicePerformance::Reset(); }

  // A failed ASSERT leaves just this helper; the calling test records the failure and carries on.
  void LoadBanks() { ASSERT_TRUE(engine::AudioEvents::Get(world).LoadBanksText(kBanks, ".", "test banks")); }

  /// Ticks until the main menu is built or `seconds` of real time have passed.
  void RunFor(double seconds) {
    // The limit counts from the moment of the call, so successive calls add up: RunFor(0.9) and
    // then RunFor(1) cover about 1.9 seconds. The last tick may pass the limit by up to a frame.
    const double until = world.time().realtimeSinceStartup() + seconds;
    while (!mainMenuBuiltAt && world.time().realtimeSinceStartup() < until) world.Tick(kFrame);
  }

  engine::World world;
  std::shared_ptr<engine::FakeDeviceInfo> device = std::make_shared<engine::FakeDeviceInfo>();
  std::shared_ptr<HeldAdsSdk> sdk = std::make_shared<HeldAdsSdk>();
  bool withAdsManager = true;
  // Empty until "MainMenu" is built, which is also the signal that ends RunFor early.
  std::optional<double> mainMenuBuiltAt;
};

TEST_F(BootLoadingTest, TheFirstSceneHandsOverToTheLoadingScene) {
  ASSERT_TRUE(world.scenes().LoadScene("Boot"));
  for (int i = 0; i < 4; ++i) world.Tick(kFrame);

  EXPECT_NE(world.scenes().GetSceneByName("Loading"), nullptr);
  // The old scene has to be gone, which shows that the load replaces "Boot" and does not add to
  // it.
  EXPECT_EQ(world.scenes().GetSceneByName("Boot"), nullptr);
  EXPECT_NE(world.FindObjectOfType<LoadingScreen>(), nullptr);
}

TEST_F(BootLoadingTest, OnlyTheTopGroupsRunAtSixtyFramesPerSecond) {
  const struct {
    std::optional<DeviceGroup> group;  // none: the group is computed from the device
    int targetFrameRate;
  } cases[] = {
      {std::nullopt, -1},
      {DeviceGroup::LowEnd, -1},
      {DeviceGroup::MidEnd, -1},
      {DeviceGroup::HighEnd, 60},
      {DeviceGroup::VeryHighEnd, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group ? std::string(engine::EnumName(*c.group)) : "computed");
    // The rows share one world and device. Group and frame rate are put back first, or a 60 left
    // by the HighEnd row could satisfy the VeryHighEnd row.
    EstimateDevicePerformance::Reset();
    device->SetTargetFrameRate(-1);
    if (c.group) EstimateDevicePerformance::Assign(*c.group);
    engine::Log::Capture log;

    ASSERT_TRUE(world.scenes().LoadScene("Loading"));

    // Checked with no tick in between, so the rate has to be set while the scene loads.
    EXPECT_EQ(device->targetFrameRate(), c.targetFrameRate);
    EXPECT_EQ(log.Contains("Setting target frame rate to 60fps"), c.targetFrameRate == 60);
  }
}

TEST_F(BootLoadingTest, TheLoadingSceneKeepsTheScreenAwakeAndStopsInTheBackground) {
  withAdsManager = false;  // the broker makes the same settings
  ASSERT_TRUE(world.scenes().LoadScene("Loading"));
  world.Tick(kFrame);

  EXPECT_FALSE(device->runInBackground());
  EXPECT_EQ(device->sleepTimeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_FALSE(mainMenuBuiltAt);
}

TEST_F(BootLoadingTest, TheMainMenuWaitsForTheAdsStartUpAndThenScalesTheResolution) {
  LoadBanks();
  ASSERT_TRUE(world.scenes().LoadScene("Loading"));

  RunFor(30);  // the SDK never answers: the loading scene waits, with no time-out
  EXPECT_FALSE(mainMenuBuiltAt);
  EXPECT_EQ(sdk->initializeCalls, 1);
  EXPECT_FLOAT_EQ(device->resolutionScalingFactor(), 1.0f);
  ASSERT_NE(world.scenes().GetSceneByName("Loading"), nullptr);

  // Capture starts after the long wait, so the message looked for below must come from the answer.
  engine::Log::Capture log;
  ASSERT_TRUE(sdk->Answer());
  RunFor(1);

  ASSERT_TRUE(mainMenuBuiltAt);
  EXPECT_FLOAT_EQ(device->resolutionScalingFactor(), 0.5f);  // every device is LowEnd
  EXPECT_TRUE(log.Contains("Ads initialization completed, loading main menu now..."));
  // The time stamp is set inside the scene's builder, while the load is still under way; one more
  // frame lets the scene change finish before the scenes are looked up.
  world.Tick(kFrame);
  EXPECT_NE(world.scenes().GetSceneByName("MainMenu"), nullptr);
  EXPECT_EQ(world.scenes().GetSceneByName("Loading"), nullptr);
}

TEST_F(BootLoadingTest, TheAdsStartUpBeginsOnlyAfterTheSoundData) {
  ASSERT_TRUE(world.scenes().LoadScene("Loading"));
  RunFor(5);
  EXPECT_EQ(sdk->initializeCalls, 0);

  LoadBanks();
  // Stops just short of the one-second pause after the banks; the next RunFor carries the total
  // past it.
  RunFor(0.9);
  EXPECT_EQ(sdk->initializeCalls, 0);  // the interface gets its second first
  RunFor(1);
  EXPECT_EQ(sdk->initializeCalls, 1);
}

// Ads start-ups that complete at once: a broker that finds no connection, or no broker at all.
class BootQuickAdsTest : public BootLoadingTest, public ::testing::WithParamInterface<bool> {};

// Runs once with an offline broker and once with none; both must give the same timing, since
// neither leaves an ads answer to wait for.
TEST_P(BootQuickAdsTest, TheMainMenuComesOneRealSecondAfterTheSoundData) {
  withAdsManager = GetParam();
  device->SetReachability(engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(world.scenes().LoadScene("Loading"));

  RunFor(3);  // no sound data yet: nothing moves on
  ASSERT_FALSE(mainMenuBuiltAt);

  // 0.013 is shorter than a frame of about 0.0167 seconds, so a wait counted in whole frames from
  // the scene's start would not line up with the banks.
  world.Tick(0.013);  // banks arrive off the frame grid
  LoadBanks();
  const double banksReadyAt = world.time().realtimeSinceStartup();
  RunFor(3);

  ASSERT_TRUE(mainMenuBuiltAt);
  EXPECT_GE(*mainMenuBuiltAt - banksReadyAt, 1.0);
  // Six frames are 0.1 seconds, so the menu has to appear between 1.0 and 1.1 seconds after the
  // banks.
  EXPECT_LE(*mainMenuBuiltAt - banksReadyAt, 1.0 + 6 * kFrame);  // and no waits beyond those
}

INSTANTIATE_TEST_SUITE_P(Brokers, BootQuickAdsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "OfflineBroker" : "NoBroker";
                         });

TEST(BootContentTest, TheAuthoredScenesAreWired) {
  engine::Log::SetStderr(false);
  EstimateDevicePerformance::Reset();
  engine::World world;
  // Both sets of types are registered before the loader builds a scene, because the content refers
  // to components by type.
  engine::RegisterEngineTypes(world.types());
  RegisterGameTypes(world.types());
  engine::ContentLoader content(world);
  content.SetStrict(true);
  content.InstallSceneProvider();

  ASSERT_TRUE(world.scenes().LoadScene("Boot"));
  const engine::GameObject* boot = world.Find("Boot");
  ASSERT_NE(boot, nullptr);
  EXPECT_NE(boot->GetComponent<FirstSceneLoader>(), nullptr);
  const TestNotification* notification = TestNotification::instance(world);
  ASSERT_NE(notification, nullptr);
  EXPECT_FALSE(notification->RandomNotifications.empty());
  // The notification object has to sit in a persistent scene to outlive the change from "Boot" to
  // "Loading".
  EXPECT_TRUE(notification->gameObject()->scene()->isPersistent());

  ASSERT_TRUE(world.scenes().LoadScene("Loading"));
  const LoadingScreen* screen = world.FindObjectOfType<LoadingScreen>();
  ASSERT_NE(screen, nullptr);
  const engine::GameObject* ads = world.Find("AdsManager");
  ASSERT_NE(ads, nullptr);
  // The authored reference must resolve to the component on this very object, the link that the
  // fixture above makes by hand.
  EXPECT_EQ(screen->adsManager.Get(), ads->GetComponent<AdsManager>());
  EXPECT_NE(world.Find("LoadingCanvas/Title"), nullptr);
  // Read after both loads, so it covers the errors of "Boot" and "Loading" together.
  EXPECT_TRUE(content.errors().empty());
  EstimateDevicePerformance::Reset();
}

}  // namespace
// Missing or unreadable banks make a silent game, not an endless loading screen.
TEST_F(BootLoadingTest, ASilentGameLeavesTheLoadingSceneWithoutBanks) {
  withAdsManager = false;
  ASSERT_TRUE(world.scenes().LoadScene("Loading"));
  RunFor(3);
  ASSERT_FALSE(mainMenuBuiltAt);
  engine::AudioEvents& events = engine::AudioEvents::Get(world);
  // The text breaks off inside the object, so parsing fails and the call reports false.
  EXPECT_FALSE(events.LoadBanksText("{\"events\": ", ".", "truncated banks"));
  // This call is what releases the loading scene: BanksLoaded is still false at the end, yet the
  // menu has been built.
  events.PlaySilent();
  RunFor(3);
  EXPECT_TRUE(mainMenuBuiltAt);
  EXPECT_FALSE(events.BanksLoaded());
}

}  // namespace game
