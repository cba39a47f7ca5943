#pragma once
#include "platform/services/notifications/ScheduledNotifications.h"

namespace engine {

/// A page has no system notifications to schedule: a reminder that falls due while the game is
/// open shows in the page, over the game, for a few seconds.
class WebNotifications : public ScheduledNotifications {
 public:
  using ScheduledNotifications::ScheduledNotifications;

 protected:
  void Show(const NotificationRequest& request) override;
};

}  // namespace engine
