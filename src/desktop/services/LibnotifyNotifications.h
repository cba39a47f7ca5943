#pragma once
#include <memory>
#include <string>
#include <thread>

#include "platform/services/notifications/ScheduledNotifications.h"

namespace engine {

/// Desktop notifications through libnotify, shown while the game runs when their time comes.
/// The desktop's notification service is called from a thread of its own, so a missing or slow
/// service never holds up a frame; when it is missing that is logged once and notifications are
/// dropped from then on.
class LibnotifyNotifications : public ScheduledNotifications {
 public:
  LibnotifyNotifications(World& world, std::string applicationName);
  ~LibnotifyNotifications() override;

  bool Initialize() override;
  /// False once the service was found missing.
  bool available() const;
  /// Blocks until every notification handed to the service has been dealt with (tests, exit).
  void WaitIdle() const;

 protected:
  void Show(const NotificationRequest& request) override;

 private:
  struct Shared;
  /// The thread's loop: talks to the notification service.
  static void Serve(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace engine
