/*
 * Checks when game events reach the analytics service and when they are dropped. One in-memory
 * double stands behind two channels: the manager's CustomEvent and GameStartEvent are recorded as
 * "service", the broker's EventLogs as "engine". A test sets up the connection, the dependency
 * status or a replacement service first, then calls Start() and ticks the world, because the
 * manager initialises over several frames. The recorded names and parameters, the manager's state
 * and the captured log then show what happened.
 */
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/analytics/MemoryAnalytics.h"
#include "platform/services/device/FakeDeviceInfo.h"
#include "services/AdsManager.h"

namespace game {
namespace {

using Consts = AnalyticsManager::Consts;
using Names = std::vector<std::string>;

/// A service whose events fail, as a backend with a problem does.
class ThrowingAnalytics : public engine::MemoryAnalytics {
 public:
  // The two overrides throw different texts, so the log shows which channel failed.
  void LogEvent(std::string_view, const std::vector<engine::AnalyticsParameter>&) override {
    throw std::runtime_error("backend down");
  }
  void CustomEvent(std::string_view, const std::vector<engine::AnalyticsParameter>&) override {
    throw std::runtime_error("channel down");
  }
};

// The manager pointer stays null until a test calls Start(), which leaves room to change the
// device or the service beforehand.
class AnalyticsManagerTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  // Registers one object under both interfaces, so Records() holds the events of both channels
  // together in order. A second call replaces the service, and the fixture's pointer follows it.
  void Install(std::shared_ptr<engine::MemoryAnalytics> service) {
    analytics = std::move(service);
    world.SetService<engine::AnalyticsService>(analytics);
    world.SetService<engine::EngineAnalytics>(analytics);
  }
  void SetUp() override {
    Install(std::make_shared<engine::MemoryAnalytics>());
    world.SetService<engine::DeviceInfo>(device);
    ads = world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
  }
  void Start() { manager = AnalyticsManager::Instance(world); }
  void Ticks(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kFrame);
  }
  void SetOnline(bool online) {
    device->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalArea
                                   : engine::NetworkReachability::NotReachable);
  }
  // Only the names from the manager's channel; broker logs are kept apart under "engine".
  Names Sent() const { return analytics->Names("service"); }

  engine::World world;
  std::shared_ptr<engine::MemoryAnalytics> analytics;
  std::shared_ptr<engine::FakeDeviceInfo> device = std::make_shared<engine::FakeDeviceInfo>();
  AdsManager* ads = nullptr;
  AnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsManagerTest, OnlineItStartsTwoFramesInAndThenSendsEventsWithTheirParameters) {
  Start();
  // Too early: nothing is initialised yet. The empty Sent() below, read after initialisation,
  // shows that such events are dropped and not queued for later.
  manager->CustomEvent(Consts::Level_Start, {{"level", int64_t{3}}});
  Ticks(3);  // Start, then two frames
  manager->CustomEvent(Consts::Level_Start, {{"level", int64_t{3}}});
  EXPECT_FALSE(manager->isInitialized);  // the answer is applied at the next frame
  Ticks(1);
  EXPECT_TRUE(manager->isInitialized);
  EXPECT_EQ(manager->InitAnalyticsAttempt, 0);
  EXPECT_TRUE(Sent().empty());

  manager->CustomEvent(Consts::Level_Start, {{"level", int64_t{3}}});
  manager->CustomEvent(Consts::Level_Failed);
  const auto records = analytics->Records();
  // Stops the test here if the count is off, since the lines below index into the records.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "Level_Start");
  ASSERT_EQ(records[0].parameters.size(), 1u);
  EXPECT_EQ(records[0].parameters[0].name, "level");
  EXPECT_EQ(records[0].parameters[0].value, engine::AnalyticsValue(int64_t{3}));
  EXPECT_EQ(records[1].name, "Level_Failed");
  EXPECT_TRUE(records[1].parameters.empty());
}

// The first check finds no connection, so one attempt is counted and a delayed InitAnalytics is
// scheduled.
TEST_F(AnalyticsManagerTest, OfflineAtStartOneRetryComesTwoSecondsLaterWithoutANewCheck) {
  SetOnline(false);
  Start();
  Ticks(4);
  EXPECT_EQ(manager->InitAnalyticsAttempt, 1);
  EXPECT_TRUE(manager->IsInvoking("InitAnalytics"));
  EXPECT_FALSE(manager->isInitialized);
  // About 90 frames of 0.02 s. With the 4 before them that makes some 1.88 s, just short of the
  // two-second delay; the next 15 or so bring it to about 2.18 s, just past it.
  Ticks(static_cast<int>(1.8 / kFrame));
  EXPECT_FALSE(manager->isInitialized);
  Ticks(static_cast<int>(0.3 / kFrame));
  EXPECT_TRUE(manager->isInitialized);  // the retry does not look at the connection
  EXPECT_FALSE(manager->IsInvoking("InitAnalytics"));

  // Being initialised is not enough: the connection is looked at again for each event, so this one
  // is lost and the same call succeeds once online.
  manager->CustomEvent(Consts::Hint_Consumed, {{"select_item", std::string(" Hint Used In Level: 4")}});
  EXPECT_TRUE(Sent().empty());  // still offline
  SetOnline(true);
  manager->CustomEvent(Consts::Hint_Consumed, {{"select_item", std::string(" Hint Used In Level: 4")}});
  EXPECT_EQ(Sent(), Names{"Hint_Consumed"});
  // More than two minutes of game time, enough to show that no further attempt is counted after
  // the single retry.
  Ticks(static_cast<int>(130 / kFrame));
  EXPECT_EQ(manager->InitAnalyticsAttempt, 1);
}

TEST_F(AnalyticsManagerTest, UnavailableDependenciesAreLoggedAndEveryEventIsDropped) {
  engine::Log::Capture log;
  // Has to be set before Start(), as the manager asks for the status while it initialises.
  analytics->SetDependencyStatus(engine::AnalyticsDependencyStatus::Unavailable);
  Start();
  // Five seconds, well past the two-second retry delay, so a late initialisation would show up
  // too.
  Ticks(static_cast<int>(5 / kFrame));
  EXPECT_FALSE(manager->isInitialized);
  EXPECT_TRUE(log.Contains("Unavailable"));
  manager->CustomEvent(Consts::Level_Completed, {{"level_end", std::string(" Level Completed: 2")}});
  manager->CustomEvent(Consts::Level_2_Completed);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsManagerTest, EventsAreSentUnderTheExactNamesOfTheConsts) {
  Start();
  Ticks(5);
  ASSERT_TRUE(manager->isInitialized);
  // Sends every enum value in declaration order, so the list below fixes both spelling and order.
  // A new value in Consts needs its name added at the same position.
  for (const auto& entry : engine::EnumValues<Consts>()) manager->CustomEvent(entry.value);
  EXPECT_EQ(Sent(), (Names{"Level_Started", "Level_Completed", "Level_2_Completed", "Level_Failed", "Level_Start",
                           "Level_Skip", "Level_Revive", "Gameplay_Item_Ad", "MainMenu_Item_Ad", "Double_Reward",
                           "Level_Restart", "Hint_Collected", "Energy_Collected", "Hint_Consumed", "Energy_Consumed",
                           "Spin_Wheel_Ad", "Daily_Reward", "Item_Purchased", "Item_Purchased_Gameplay",
                           "Tutorial_Not_Completed", "Level_Pause_Restart", "Level_Fail_Restart", "Level_Pause_Home",
                           "SpeedPowerAd", "SleepPowerAd", "UnlimitedEnergyPowerAd", "Recommended_Item_Ad",
                           "Daily_Reward_ClaimNext_Ad", "Daily_Reward_2x_Ad"}));
}

// The version is the build's own: the broker's copy and the start event both report it, whatever a
// scene may have written into the broker.
TEST_F(AnalyticsManagerTest, GameStartEventSendsTheApplicationVersion) {
  EXPECT_EQ(ads->ProductVersion, PRANKHOUSE_BUILD_VERSION);
  EXPECT_EQ(ads->PackageName, PRANKHOUSE_BUILD_IDENTIFIER);
  EXPECT_FALSE(ads->ProductName.empty());
  // Overwrites the broker's copy before the event is sent. The record still carries the build's
  // version, so the event does not take it from this field.
  ads->ProductVersion = "1.4.2";
  Start();
  Ticks(5);
  manager->GameStartEvent();
  const auto records = analytics->Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "app_open");
  ASSERT_EQ(records[0].parameters.size(), 1u);
  EXPECT_EQ(records[0].parameters[0].name, "app_open");
  EXPECT_EQ(records[0].parameters[0].value, engine::AnalyticsValue(std::string(PRANKHOUSE_BUILD_VERSION)));
}

// Start() is not called here: the broker's logs go out without the manager. The third call is made
// offline and leaves no record, and the int 5 arrives as an int64_t value.
TEST_F(AnalyticsManagerTest, EventLogsGoToTheEngineChannelOnlyWhileOnline) {
  ads->EventLogs("Daily Reward Claimed");
  ads->EventLogs("Level Started: 5", "level", 5);
  SetOnline(false);
  ads->EventLogs("Spin Wheel through Ad");
  EXPECT_EQ(analytics->Names("engine"), (Names{"Daily Reward Claimed", "Level Started: 5"}));
  EXPECT_TRUE(Sent().empty());
  const auto records = analytics->Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(records[0].parameters.empty());
  ASSERT_EQ(records[1].parameters.size(), 1u);
  EXPECT_EQ(records[1].parameters[0].name, "level");
  EXPECT_EQ(records[1].parameters[0].value, engine::AnalyticsValue(int64_t{5}));
}

TEST_F(AnalyticsManagerTest, AServiceThatFailsNeverReachesTheCaller) {
  // Installed before Start() so that the manager initialises with the failing service. Only
  // sending events throws; the rest behaves like the in-memory double, so initialisation still
  // completes.
  Install(std::make_shared<ThrowingAnalytics>());
  engine::Log::Capture log;
  Start();
  Ticks(5);
  ASSERT_TRUE(manager->isInitialized);
  EXPECT_NO_THROW(manager->CustomEvent(Consts::Level_Skip, {{"level", int64_t{7}}}));
  EXPECT_NO_THROW(ads->EventLogs("Skip Level: 7"));
  EXPECT_TRUE(log.Contains("backend down"));
  EXPECT_TRUE(log.Contains("channel down"));
}

TEST_F(AnalyticsManagerTest, WithoutAServiceNothingIsSentAndNothingBreaks) {
  // Clears both registrations, while the fixture still holds the old double; its empty records
  // prove that nothing was sent to it by another way.
  world.SetService<engine::AnalyticsService>(nullptr);
  world.SetService<engine::EngineAnalytics>(nullptr);
  Start();
  Ticks(5);
  EXPECT_FALSE(manager->isInitialized);
  manager->CustomEvent(Consts::Level_Start);
  ads->EventLogs("Reveal Item: 3");
  EXPECT_TRUE(analytics->Records().empty());
}

}  // namespace
}  // namespace game
