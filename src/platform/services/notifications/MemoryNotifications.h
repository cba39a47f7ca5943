#pragma once
#include <vector>

#include "platform/services/notifications/ScheduledNotifications.h"

namespace engine {

/// Notifications kept in memory, for tests: what was scheduled and what was shown.
class MemoryNotifications : public ScheduledNotifications {
 public:
  using ScheduledNotifications::ScheduledNotifications;
  const std::vector<NotificationRequest>& Shown() const { return shown_; }

 protected:
  void Show(const NotificationRequest& request) override { shown_.push_back(request); }

 private:
  std::vector<NotificationRequest> shown_;
};

}  // namespace engine
