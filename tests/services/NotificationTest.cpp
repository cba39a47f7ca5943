/*
 * Drives a TestNotification component through application pause and focus events and checks what
 * it schedules, logs, stores and shows. The fixture builds a world with a fixed clock, in-memory
 * preferences and in-memory notifications, so time moves only when a test advances the clock.
 * Leaving the app schedules a series in place of the previous one, and coming back cancels it.
 * Tests read the outcome from the pending and shown lists, the captured log, the status text and
 * the preferences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/services/notifications/MemoryNotifications.h"
#include "platform/ui/Text.h"
#include "services/TestNotification.h"

namespace game {
namespace {

// Stored times are compared with this text character by character, so it has to keep the exact
// form the component writes, with seven fractional digits.
constexpr const char* kNow = "2024-05-01T09:30:00.0000000Z";

std::string Line(const std::string& text) { return "[NotificationSystem] " + text; }

class NotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderr(false);
    // The world takes ownership of the clock, so the raw pointer is fetched before the move. It
    // stays usable only while the world keeps this clock.
    auto fixed = std::make_unique<engine::FixedWallClock>(*engine::ParseIsoUtc(kNow));
    clock = fixed.get();
    world.SetWallClock(std::move(fixed));
    world.SetService<engine::PreferenceStore>(prefs);
    notifications = std::make_shared<engine::MemoryNotifications>(world);
    world.SetService<engine::Notifications>(notifications);

    engine::GameObject* object = world.CreateGameObject("NotificationSystem");
    status = world.CreateGameObject("Status")->AddComponent<engine::Text>();
    {
      engine::World::Batch batch(world);  // settings are in place before it wakes, as from content
      component = object->AddComponent<TestNotification>();
      component->RandomNotifications = {"Prank him!", "He is asleep.", "The house is quiet."};
      component->OpenText = status;
    }
    world.Tick(0.02);  // Start
  }

  /// Seconds from now to each pending notification.
  std::vector<double> PendingDelays() const {
    std::vector<double> out;
    // Delays are measured from the clock's present time, so a test that advances the clock first
    // gets smaller numbers.
    for (const auto& s : notifications->Pending())
      out.push_back(std::chrono::duration<double>(s.due - clock->UtcNow()).count());
    return out;
  }

  // Declared ahead of the world, so it already captures during SetUp and is still there while the
  // world is torn down.
  engine::Log::Capture log;
  engine::World world;
  engine::FixedWallClock* clock = nullptr;
  // Held by the fixture so that a second world can be given the same store.
  std::shared_ptr<engine::MemoryPreferenceStore> prefs = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<engine::MemoryNotifications> notifications;
  engine::Text* status = nullptr;
  TestNotification* component = nullptr;
};

TEST_F(NotificationTest, StartRecordsTheFirstLaunchOnce) {
  EXPECT_TRUE(log.Contains(Line("=== TestNotification Started ===")));
  EXPECT_EQ(prefs->GetString("FirstLaunchDate"), kNow);
  EXPECT_TRUE(log.Contains(Line("First launch recorded: ") + kNow));
  // The first launch date must be saved at once, not just set in memory.
  EXPECT_FALSE(prefs->HasUnsavedChanges());
  EXPECT_EQ(status->text, "Production Mode: First notification in 1min, then every 1hr");

  // A later run keeps the first record.
  log.Clear();
  clock->Advance(std::chrono::hours(48));
  // A second world on the same preferences plays the part of the next run of the app. Its
  // component finds the stored date and must neither replace it nor log a first launch.
  engine::World later;
  later.SetService<engine::PreferenceStore>(prefs);
  later.CreateGameObject("NotificationSystem")->AddComponent<TestNotification>();
  later.Tick(0.02);
  EXPECT_EQ(prefs->GetString("FirstLaunchDate"), kNow);
  EXPECT_FALSE(log.Contains("First launch recorded"));
}

TEST_F(NotificationTest, GoingAwaySchedulesTheDefaultSeries) {
  world.SendApplicationPause(true);

  std::vector<double> expected;
  // The first delay is one minute and each further one adds an hour: 60 s, 3660 s, and so on up to
  // 32460 s for the tenth.
  for (int i = 0; i < 10; ++i) expected.push_back(60.0 + i * 3600.0);
  EXPECT_EQ(PendingDelays(), expected);
  const auto& pending = notifications->Pending();
  ASSERT_EQ(pending.size(), 10u);
  for (size_t i = 0; i < pending.size(); ++i) {
    const engine::NotificationRequest& r = pending[i].request;
    EXPECT_EQ(r.title, "Prankhouse");
    EXPECT_EQ(r.smallIcon, "icon_0");
    EXPECT_EQ(r.largeIcon, "icon_large_" + std::to_string(i + 1));
    EXPECT_TRUE(r.data.empty());
    // The message is picked at random, so the test can only ask that it comes from the configured
    // list.
    EXPECT_NE(std::find(component->RandomNotifications.begin(), component->RandomNotifications.end(), r.text),
              component->RandomNotifications.end())
        << r.text;
  }

  EXPECT_TRUE(log.Contains(Line("App paused - scheduling notifications")));
  EXPECT_TRUE(log.Contains(Line("=== Scheduling Notifications ===")));
  EXPECT_TRUE(log.Contains(Line("Production Mode: First notification in 1 minute(s)")));
  EXPECT_TRUE(log.Contains(Line("Production Mode: Subsequent notifications every 1 hour(s)")));
  EXPECT_TRUE(log.Contains(Line("<color=green>\u2713 Notification #1 scheduled in 1.0 minutes: \"" +
                                pending[0].request.text + "\"</color>")));
  // Delays are rounded to one decimal: 3660 s is 1.02 hours and reads 1.0, and 32460 s is 9.02
  // hours and reads 9.0.
  EXPECT_TRUE(log.Contains(Line("<color=green>\u2713 Notification #2 scheduled in 1.0 hours: \"")));
  EXPECT_TRUE(log.Contains(Line("<color=green>\u2713 Notification #10 scheduled in 9.0 hours: \"")));
  EXPECT_TRUE(log.Contains(Line("=== Scheduling Complete: 10/10 notifications ===")));
  EXPECT_EQ(status->text, "Scheduled 10 notifications. First in 1 minute(s)");
  EXPECT_EQ(prefs->GetInt("NotificationsScheduled"), 1);
  EXPECT_EQ(prefs->GetString("LastScheduleTime"), kNow);
  EXPECT_FALSE(prefs->HasUnsavedChanges());
}

TEST_F(NotificationTest, PauseAndFocusTogetherLeaveOneSeries) {
  world.SendApplicationFocus(false);
  world.SendApplicationPause(true);

  // Both events schedule, as the two completion lines show, yet ten entries remain and not twenty,
  // because each run replaces the series before it.
  EXPECT_EQ(notifications->Pending().size(), 10u);
  EXPECT_TRUE(log.Contains(Line("App lost focus - scheduling notifications")));
  EXPECT_EQ(log.Count(Line("=== Scheduling Complete: 10/10 notifications ===")), 2u);
}

TEST_F(NotificationTest, ComingBackWithinAMinuteCancelsBeforeAnythingIsShown) {
  world.SendApplicationPause(true);
  // Half a minute is short of the first delay of 60 s, so nothing is due before the app returns.
  clock->Advance(std::chrono::seconds(30));
  world.Tick(0.02);
  world.SendApplicationPause(false);
  world.SendApplicationFocus(true);
  // Twelve hours reach past the last delay of nine hours and one minute, so any entry that escaped
  // the cancelling would be shown by now.
  clock->Advance(std::chrono::hours(12));
  world.Tick(0.02);

  EXPECT_TRUE(notifications->Shown().empty());
  EXPECT_TRUE(notifications->Pending().empty());
  EXPECT_TRUE(log.Contains(Line("App resumed")));
  EXPECT_TRUE(log.Contains(Line("App gained focus")));
  EXPECT_TRUE(log.Contains(Line("App opened normally (not from notification)")));
}

TEST_F(NotificationTest, StayingAwayShowsTheDueOnes) {
  world.SendApplicationFocus(false);
  // After 60 minutes the first notification, due at 1 minute, has been shown. The second is due at
  // 61 minutes and still waits with the other eight.
  clock->Advance(std::chrono::minutes(60));
  world.Tick(0.02);

  ASSERT_EQ(notifications->Shown().size(), 1u);
  EXPECT_EQ(notifications->Shown()[0].largeIcon, "icon_large_1");
  EXPECT_EQ(notifications->Pending().size(), 9u);
}

TEST_F(NotificationTest, ScheduleSettings) {
  const struct {
    int total, firstMinutes, intervalHours;
    // Notification n is due after firstMinutes plus (n - 1) times the interval. A delay of zero or
    // less is skipped, but the others keep their numbers and times: with -1 minutes, #1 falls at
    // -60 s and is dropped, while #2 stays at 3540 s, or 59.0 minutes. With 5 minutes and 2 hours,
    // #2 comes at 7500 s, logged as 2.1 hours.
    std::vector<double> delays;
    std::vector<std::string> lines;
    std::string status;  // empty: left as it was
  } cases[] = {
      {3, 0, 1, {3600, 7200},
       {"Notification #1 skipped - invalid delay", "=== Scheduling Complete: 2/3 notifications ==="},
       "Scheduled 2 notifications. First in 0 minute(s)"},
      {0, 1, 1, {}, {"=== Scheduling Complete: 0/0 notifications ==="}, ""},
      {2, 5, 2, {300, 7500}, {"scheduled in 5.0 minutes", "scheduled in 2.1 hours"},
       "Scheduled 2 notifications. First in 5 minute(s)"},
      {1, 90, 1, {5400}, {"scheduled in 1.5 hours"}, "Scheduled 1 notifications. First in 1.5 hours"},
      {2, -1, 1, {3540}, {"Notification #1 skipped - invalid delay", "#2 scheduled in 59.0 minutes"},
       "Scheduled 1 notifications. First in 59.0 minutes"},
  };
  for (const auto& c : cases) {
    // Gives each row its own number in a failure message, for example 2005 for two notifications
    // starting at 5 minutes.
    SCOPED_TRACE(c.total * 1000 + c.firstMinutes);
    // Wiping the store makes every row prove that it writes the schedule records itself, even the
    // row that schedules nothing.
    prefs->DeleteAll();
    log.Clear();
    // Cleared so that the row with a total of zero can show that the status text is left alone.
    status->text.clear();
    component->totalNotifications = c.total;
    component->firstNotificationMinutes = c.firstMinutes;
    component->notificationIntervalHours = c.intervalHours;

    world.SendApplicationPause(true);

    // No resume comes between rows, so an exact match also shows that the previous row's series is
    // gone.
    EXPECT_EQ(PendingDelays(), c.delays);
    for (const auto& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(status->text, c.status);
    EXPECT_EQ(prefs->GetInt("NotificationsScheduled"), 1);
    EXPECT_EQ(prefs->GetString("LastScheduleTime"), kNow);
  }
}

TEST_F(NotificationTest, MissingMessagesFallBackToBuiltInOnes) {
  const struct {
    std::vector<std::string> messages;
    std::string sent;
    std::string logged;
  } cases[] = {
      {{}, TestNotification::kFallbackMessage, "No notifications configured - using default message"},
      {{""}, TestNotification::kDefaultMessage, "Empty notification at index 0 - using default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    log.Clear();
    component->RandomNotifications = c.messages;
    component->totalNotifications = 1;

    world.SendApplicationPause(true);

    ASSERT_EQ(notifications->Pending().size(), 1u);
    EXPECT_EQ(notifications->Pending()[0].request.text, c.sent);
    EXPECT_TRUE(log.Contains(Line(c.logged)));
  }
  // If the two texts were equal, the rows above could not tell which path supplied the message.
  EXPECT_STRNE(TestNotification::kFallbackMessage, TestNotification::kDefaultMessage);
}

TEST_F(NotificationTest, ARefusedNotificationIsLoggedAndTheOthersGoOn) {
  // The second one falls beyond what the service accepts (a year).
  component->totalNotifications = 3;
  // With 200 days between them the delays are 1 minute, 200 days and 1 minute, and 400 days and 1
  // minute. Only #3 passes the limit of a year, so two of three stay pending.
  component->notificationIntervalHours = 24 * 200;
  for (bool logToConsole : {true, false}) {
    SCOPED_TRACE(logToConsole);
    log.Clear();
    component->logToConsole = logToConsole;

    world.SendApplicationPause(true);

    EXPECT_EQ(PendingDelays(), (std::vector<double>{60, 60 + 200 * 24 * 3600.0}));
    // The error must appear with logToConsole off as well, while the ordinary lines checked next
    // follow the setting.
    EXPECT_TRUE(log.Contains("[error] [notifications] [NotificationSystem] Failed to schedule notification #3: "));
    EXPECT_EQ(log.Contains(Line("=== Scheduling Complete: 2/3 notifications ===")), logToConsole);
    EXPECT_EQ(log.Contains(Line("App paused")), logToConsole);
  }
}

TEST_F(NotificationTest, OpenedFromANotification) {
  // The data has to be in place before focus returns, since that event makes the component look
  // for it. Without such data it logs a normal opening instead.
  notifications->SetLastOpenedData("level_5");
  world.SendApplicationFocus(true);

  EXPECT_TRUE(log.Contains(Line("<color=yellow>App opened from notification:</color> level_5")));
  EXPECT_EQ(status->text, "Opened from notification: level_5");
}

TEST_F(NotificationTest, DiagnosticOperations) {
  component->TestScheduleNotifications();
  EXPECT_TRUE(log.Contains(Line("Manual test triggered")));
  EXPECT_EQ(notifications->Pending().size(), 10u);

  // The schedule lines in this report depend on the run triggered just above.
  component->ShowNotificationStatus();
  EXPECT_TRUE(log.Contains(Line("First launch: ") + kNow));
  EXPECT_TRUE(log.Contains(Line("Notifications scheduled: yes")));
  EXPECT_TRUE(log.Contains(Line("Last schedule time: ") + kNow));
  EXPECT_TRUE(log.Contains(Line("Notification messages: 3")));

  component->ManualCancelNotifications();
  EXPECT_TRUE(notifications->Pending().empty());
  EXPECT_EQ(status->text, "All notifications cancelled");
}

TEST_F(NotificationTest, ALaterCopyDestroysItselfAndTheFirstLivesOn) {
  EXPECT_EQ(TestNotification::instance(world), component);
  // The object lives in the persistent scene, which is why it survives the scene load below and is
  // there to meet the copy.
  EXPECT_TRUE(component->gameObject()->scene()->isPersistent());

  world.scenes().Register("Later", [](engine::World& w, engine::Scene&, std::string&) {
    w.CreateGameObject("Copy")->AddComponent<TestNotification>();
    return true;
  });
  ASSERT_TRUE(world.scenes().LoadScene("Later"));
  // The copy is gone once this tick has run.
  world.Tick(0.02);

  EXPECT_EQ(world.Find("Copy"), nullptr);
  EXPECT_EQ(TestNotification::instance(world), component);
  EXPECT_EQ(world.FindObjectsOfType<TestNotification>().size(), 1u);
  // A copy that removes itself must not log the closing message. That line belongs to the
  // registered instance and appears only when it is destroyed below, which also clears instance().
  EXPECT_FALSE(log.Contains(Line("NotificationSystem destroyed")));

  world.Destroy(component->gameObject());
  world.Tick(0.02);
  EXPECT_TRUE(log.Contains(Line("NotificationSystem destroyed")));
  EXPECT_EQ(TestNotification::instance(world), nullptr);
}

}  // namespace
}  // namespace game
