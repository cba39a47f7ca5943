/*
 * Schedules a batch of local notifications when the app leaves the foreground and cancels it when
 * the app returns. Pause and focus changes both lead to GoAway or ComeBack, and the manual
 * operations use the same cancel and schedule steps. Delays are counted from the moment of
 * scheduling, and each text is picked at random from the configured messages. The preference store
 * keeps the first launch date and a record of the last scheduling pass, which
 * ShowNotificationStatus writes to the log.
 */
#include "services/TestNotification.h"

#include <cstdio>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/InWorld.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/notifications/Notifications.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

constexpr std::string_view kCategory = "notifications";
constexpr std::string_view kPrefix = "[NotificationSystem] ";
constexpr const char* kFirstLaunchDateKey = "FirstLaunchDate";
constexpr const char* kNotificationsScheduledKey = "NotificationsScheduled";
constexpr const char* kLastScheduleTimeKey = "LastScheduleTime";
constexpr const char* kSmallIcon = "icon_0";

template <class... A>
void LogInfo(bool logToConsole, const A&... parts) {
  if (logToConsole) engine::Log::Info(kCategory, kPrefix, parts...);
}

template <class... A>
void LogWarning(bool logToConsole, const A&... parts) {
  if (logToConsole) engine::Log::Warning(kCategory, kPrefix, parts...);
}

// Takes no logToConsole switch, unlike the two helpers above, so errors are logged even when the
// component's console output is turned off.
template <class... A>
void LogError(const A&... parts) {
  engine::Log::Error(kCategory, kPrefix, parts...);
}

std::string Fixed(double value, int digits) {
  char text[64];
  // The number of decimals comes from digits through the asterisk; snprintf cuts a longer result
  // to the 63 characters that fit before the terminator.
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

/// "1.0 hours", "30.0 minutes" or "45 seconds".
std::string DelayText(double seconds) {
  // The limits are compared with the unrounded seconds: 5400 gives "1.5 hours", while 3599 is
  // still below the hour and its 59.98 minutes print as "60.0 minutes".
  if (seconds >= 3600) return Fixed(seconds / 3600, 1) + " hours";
  if (seconds >= 60) return Fixed(seconds / 60, 1) + " minutes";
  return Fixed(seconds, 0) + " seconds";
}

}  // namespace

void TestNotification::Describe(engine::TypeBuilder<TestNotification>& t) {
  t.Field("OpenText", &TestNotification::OpenText)
      .Field("RandomNotifications", &TestNotification::RandomNotifications)
      .Field("totalNotifications", &TestNotification::totalNotifications)
      .Field("firstNotificationMinutes", &TestNotification::firstNotificationMinutes)
      .Field("notificationIntervalHours", &TestNotification::notificationIntervalHours)
      .Field("logToConsole", &TestNotification::logToConsole)
      .Field("notificationTitle", &TestNotification::notificationTitle)
      .Field("largeIconPrefix", &TestNotification::largeIconPrefix)
      .Operation("TestScheduleNotifications", &TestNotification::TestScheduleNotifications)
      .Operation("ManualCancelNotifications", &TestNotification::ManualCancelNotifications)
      .Operation("ShowNotificationStatus", &TestNotification::ShowNotificationStatus);
}

TestNotification* TestNotification::instance(engine::World& world) {
  return engine::InWorld(instance_, world);
}

void TestNotification::Awake() {
  if (TestNotification* current = instance(world()); current && current != this) {
    // A second copy removes its whole game object, with whatever else sits on it, and returns
    // before it can replace the registered instance.
    world().Destroy(gameObject());
    return;
  }
  instance_ = this;
  // The object outlives scene changes, so loading its scene again can bring a second copy, which
  // the test above removes.
  world().scenes().DontDestroyOnLoad(gameObject());
}

void TestNotification::Start() {
  LogInfo(logToConsole, "=== TestNotification Started ===");
  if (auto* service = world().GetService<engine::Notifications>()) service->Initialize();
  RecordFirstLaunch();
  SetStatus("Notification system initialized");
  SetStatus("Production Mode: First notification in " + std::to_string(firstNotificationMinutes) + "min, then every " +
            std::to_string(notificationIntervalHours) + "hr");
}

void TestNotification::OnApplicationPause(bool paused) {
  if (paused)
    GoAway("App paused - scheduling notifications");
  else
    ComeBack("App resumed");
}

void TestNotification::OnApplicationFocus(bool hasFocus) {
  if (hasFocus)
    ComeBack("App gained focus");
  else
    GoAway("App lost focus - scheduling notifications");
}

void TestNotification::OnDestroy() {
  // A duplicate removed in Awake is not the registered instance and therefore goes without this
  // message.
  if (instance(world()) == this) LogInfo(logToConsole, "NotificationSystem destroyed");
}

void TestNotification::TestScheduleNotifications() {
  LogInfo(logToConsole, "Manual test triggered");
  CancelAllNotifications();
  ScheduleNotifications();
}

void TestNotification::ManualCancelNotifications() {
  CancelAllNotifications();
  SetStatus("All notifications cancelled");
}

void TestNotification::ShowNotificationStatus() {
  const engine::PreferenceStore* prefs = world().GetService<engine::PreferenceStore>();
  // A missing store and a missing key both read as "never".
  const auto text = [prefs](const char* key) { return prefs ? prefs->GetString(key, "never") : std::string("never"); };
  const bool scheduled = prefs && prefs->GetInt(kNotificationsScheduledKey, 0) == 1;
  LogInfo(logToConsole, "First launch: ", text(kFirstLaunchDateKey));
  LogInfo(logToConsole, "Notifications scheduled: ", scheduled ? "yes" : "no");
  LogInfo(logToConsole, "Last schedule time: ", text(kLastScheduleTimeKey));
  LogInfo(logToConsole, "Notification messages: ", RandomNotifications.size());
}

void TestNotification::RecordFirstLaunch() {
  engine::PreferenceStore* prefs = world().GetService<engine::PreferenceStore>();
  // The date is written once; later starts find the key and leave it alone.
  if (!prefs || prefs->HasKey(kFirstLaunchDateKey)) return;
  const std::string now = engine::FormatIsoUtc(world().clock().UtcNow());
  prefs->SetString(kFirstLaunchDateKey, now);
  prefs->Save();
  LogInfo(logToConsole, "First launch recorded: ", now);
}

void TestNotification::GoAway(const char* reason) {
  LogInfo(logToConsole, reason);
  // Cancelling first makes repeated calls harmless: when a focus loss is followed by a pause, the
  // second call replaces the batch instead of adding another, and its delays start anew.
  CancelAllNotifications();
  ScheduleNotifications();
}

void TestNotification::ComeBack(const char* reason) {
  LogInfo(logToConsole, reason);
  // Checked before the cancel, so the result does not depend on what CancelAll does to the
  // service's state.
  CheckOpenedFromNotification();
  CancelAllNotifications();
}

void TestNotification::ScheduleNotifications() {
  engine::Notifications* service = world().GetService<engine::Notifications>();
  // Without a service the method ends here and the stored record of the last pass stays as it was.
  if (!service) return;
  LogInfo(logToConsole, "=== Scheduling Notifications ===");
  LogInfo(logToConsole, "Production Mode: First notification in ", firstNotificationMinutes, " minute(s)");
  LogInfo(logToConsole, "Production Mode: Subsequent notifications every ", notificationIntervalHours, " hour(s)");

  int scheduled = 0;
  for (int i = 0; i < totalNotifications; ++i) {
    const int number = i + 1;
    // In doubles: large settings must not wrap around into small delays.
    double delay = firstNotificationMinutes * 60.0;
    // Later notifications are spaced from the first one, not from now: with 30 minutes and 2 hours
    // the delays are 1800, 9000 and 16200 seconds.
    if (i > 0) delay += static_cast<double>(i) * notificationIntervalHours * 3600.0;
    if (delay <= 0) {
      LogWarning(logToConsole, "Notification #", number, " skipped - invalid delay");
      // Skips just this one, since a later delay can still be positive: with a first delay of 0
      // and an interval of 2 hours, number 2 gets 7200 seconds.
      continue;
    }
    engine::NotificationRequest request;
    request.title = notificationTitle;
    // Drawn separately for each notification, so the same text can occur more than once in a
    // batch.
    request.text = PickMessage();
    request.delaySeconds = delay;
    request.smallIcon = kSmallIcon;
    // Numbered from 1, so each notification asks for an icon of its own: a prefix of "large" gives
    // "large_1", "large_2" and so on.
    request.largeIcon = largeIconPrefix + "_" + std::to_string(number);
    if (!service->Schedule(request)) {
      LogError("Failed to schedule notification #", number, ": the notification service refused it");
      // A refusal is logged and left out of the count, and the remaining notifications are still
      // tried.
      continue;
    }
    ++scheduled;
    const std::string delayText = DelayText(delay);
    LogInfo(logToConsole, "<color=green>\u2713 Notification #", number, " scheduled in ", delayText, ": \"",
            request.text, "\"</color>");
    // The last notification sets the status, because scheduled has its final value by then. If it
    // is the only one accepted, its own delay is shown: with a first delay of 0 and an interval of
    // 2 hours, a batch of two reports "2.0 hours".
    if (number == totalNotifications)
      SetStatus("Scheduled " + std::to_string(scheduled) + " notifications. First in " +
                (scheduled > 1 ? std::to_string(firstNotificationMinutes) + " minute(s)" : delayText));
  }

  if (engine::PreferenceStore* prefs = world().GetService<engine::PreferenceStore>()) {
    prefs->SetInt(kNotificationsScheduledKey, 1);
    prefs->SetString(kLastScheduleTimeKey, engine::FormatIsoUtc(world().clock().UtcNow()));
    // Saved at once, because an app in the background can be ended by the system without further
    // notice.
    prefs->Save();
  }
  LogInfo(logToConsole, "=== Scheduling Complete: ", scheduled, "/", totalNotifications, " notifications ===");
}

void TestNotification::CancelAllNotifications() {
  if (auto* service = world().GetService<engine::Notifications>()) service->CancelAll();
}

void TestNotification::CheckOpenedFromNotification() {
  const engine::Notifications* service = world().GetService<engine::Notifications>();
  if (!service) return;
  const std::string data = service->LastOpenedData();
  if (data.empty()) {
    LogInfo(logToConsole, "App opened normally (not from notification)");
    return;
  }
  LogInfo(logToConsole, "<color=yellow>App opened from notification:</color> ", data);
  SetStatus("Opened from notification: " + data);
}

std::string TestNotification::PickMessage() {
  // This test has to come before the draw, as an empty list has no valid index.
  if (RandomNotifications.empty()) {
    LogInfo(logToConsole, "No notifications configured - using default message");
    return kFallbackMessage;
  }
  // The result is used as an index without a further check, so the upper bound must be exclusive:
  // three messages allow 0, 1 and 2.
  const int index = world().random().Range(0, static_cast<int>(RandomNotifications.size()));
  const std::string& message = RandomNotifications[static_cast<size_t>(index)];
  // An entry left blank in the list has its own substitute, kDefaultMessage, separate from the
  // kFallbackMessage of an empty list.
  if (message.empty()) {
    LogWarning(logToConsole, "Empty notification at index ", index, " - using default");
    return kDefaultMessage;
  }
  return message;
}

void TestNotification::SetStatus(const std::string& status) {
  // The text object is optional; without one the status is dropped, and each new status replaces
  // the one before.
  if (OpenText) OpenText->text = status;
}

}  // namespace game
