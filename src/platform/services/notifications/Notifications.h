#pragma once
#include <string>

namespace engine {

/// One local notification to show later.
struct NotificationRequest {
  std::string id;          // a later request with the same id replaces it; may be empty
  std::string title;
  std::string text;
  double delaySeconds = 0;
  std::string data;        // handed back by LastOpenedData when it opens the game
  std::string smallIcon;
  std::string largeIcon;
};

/// Local notifications: scheduled now, shown by the system after a delay.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual bool Initialize() { return true; }
  /// False, with a warning, for a negative or non-finite delay.
  virtual bool Schedule(const NotificationRequest& request) = 0;
  /// Cancels every notification not shown yet.
  virtual void CancelAll() = 0;
  /// The data of the notification that opened the game; empty when it was opened normally.
  virtual std::string LastOpenedData() const = 0;
};

}  // namespace engine
