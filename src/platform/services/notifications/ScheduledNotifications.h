#pragma once
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/services/notifications/Notifications.h"

namespace engine {

class World;

/// Keeps the schedule while the game runs: at the end of every frame, the notifications whose
/// time has come on the world's wall clock are shown (a fixed clock moved by a script shows
/// them too). Must not outlive its world.
class ScheduledNotifications : public Notifications {
 public:
  struct Scheduled {
    NotificationRequest request;
    SystemTime due;
  };

  explicit ScheduledNotifications(World& world);
  ~ScheduledNotifications() override;
  ScheduledNotifications(const ScheduledNotifications&) = delete;
  ScheduledNotifications& operator=(const ScheduledNotifications&) = delete;

  bool Schedule(const NotificationRequest& request) override;
  void CancelAll() override { pending_.clear(); }
  std::string LastOpenedData() const override { return openedData_; }
  /// What opened the game (the desktop passes it on the command line).
  void SetLastOpenedData(std::string data) { openedData_ = std::move(data); }

  /// Not shown yet, soonest first.
  const std::vector<Scheduled>& Pending() const { return pending_; }
  /// Shows what is due; the world calls it at the end of every frame.
  void Poll();

 protected:
  virtual void Show(const NotificationRequest& request) = 0;

 private:
  World& world_;
  EventHandle frameEnded_;
  std::vector<Scheduled> pending_;
  std::string openedData_;
};

}  // namespace engine
