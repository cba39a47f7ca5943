#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace game {

/// Brings the player back: whenever the game goes to the background it schedules a series of
/// local notifications (by default ten: after one minute, then every hour), and whenever it comes
/// back it cancels them. Also records the first launch ("FirstLaunchDate"). Lives in the first
/// scene, survives scene loads and exists once per world.
class TestNotification : public engine::Component {
 public:
  /// Used when a configured message is empty.
  static constexpr const char* kDefaultMessage = "The scientist is napping. Sneak back in and prank him!";
  /// Used when no message is configured.
  static constexpr const char* kFallbackMessage = "Your pranks are waiting. Come back to the house!";

  static void Describe(engine::TypeBuilder<TestNotification>& t);

  /// The single instance in this world; null while there is none.
  static TestNotification* instance(engine::World& world);

  /// Status line for diagnostics; none in the shipped scene.
  engine::Ref<engine::Text> OpenText;
  /// The messages a notification picks from at random.
  std::vector<std::string> RandomNotifications;
  int totalNotifications = 10;
  int firstNotificationMinutes = 1;
  int notificationIntervalHours = 1;
  /// Informational lines and warnings reach the log only while set; errors always do.
  bool logToConsole = true;
  /// The title of every notification: the game's display name.
  std::string notificationTitle = "Prankhouse";
  /// Large icons are "<prefix>_<n>", n counted from 1.
  std::string largeIconPrefix = "icon_large";

  /// Keeps the first copy across scene loads; a later copy destroys its object.
  void Awake() override;
  /// Starts the notification service and records the first launch.
  void Start() override;
  /// Pausing schedules the series, resuming cancels it.
  void OnApplicationPause(bool paused) override;
  /// Losing focus schedules the series, gaining it cancels it.
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

  /// Diagnostics bound to buttons: cancel and schedule now.
  void TestScheduleNotifications();
  /// Diagnostics: cancel every scheduled notification.
  void ManualCancelNotifications();
  /// Diagnostics: logs the first launch, whether a series was scheduled, when, and the message count.
  void ShowNotificationStatus();

 private:
  void RecordFirstLaunch();
  void GoAway(const char* reason);
  void ComeBack(const char* reason);
  void ScheduleNotifications();
  void CancelAllNotifications();
  void CheckOpenedFromNotification();
  std::string PickMessage();
  void SetStatus(const std::string& status);

  static inline engine::Ref<TestNotification> instance_;
};

}  // namespace game
