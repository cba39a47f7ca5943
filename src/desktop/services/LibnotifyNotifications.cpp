#include "desktop/services/LibnotifyNotifications.h"

#include <libnotify/notify.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/Log.h"
#include "platform/services/notifications/NotificationText.h"

namespace engine {

// Shared with the thread, which may outlive the backend when the service hangs at exit.
struct LibnotifyNotifications::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<NotificationRequest> queue;
  std::string applicationName;
  bool initialize = false;
  bool busy = false;
  bool stop = false;
  bool finished = false;
  bool available = true;
};

LibnotifyNotifications::LibnotifyNotifications(World& world, std::string applicationName)
    : ScheduledNotifications(world), shared_(std::make_shared<Shared>()) {
  shared_->applicationName = std::move(applicationName);
  thread_ = std::thread([s = shared_] { Serve(s); });
}

LibnotifyNotifications::~LibnotifyNotifications() {
  std::unique_lock lock(shared_->mutex);
  shared_->stop = true;
  shared_->queue.clear();
  shared_->wake.notify_all();
  // A service call stuck in the bus must not hold up the exit: leave the thread to it.
  const bool done = shared_->idle.wait_for(lock, std::chrono::seconds(1), [this] { return shared_->finished; });
  lock.unlock();
  if (done) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

bool LibnotifyNotifications::Initialize() {
  std::lock_guard lock(shared_->mutex);
  shared_->initialize = true;
  shared_->wake.notify_all();
  return shared_->available;
}

bool LibnotifyNotifications::available() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->available;
}

void LibnotifyNotifications::WaitIdle() const {
  std::unique_lock lock(shared_->mutex);
  shared_->idle.wait(lock, [this] {
    return shared_->finished || (!shared_->initialize && shared_->queue.empty() && !shared_->busy);
  });
}

void LibnotifyNotifications::Show(const NotificationRequest& request) {
  std::lock_guard lock(shared_->mutex);
  if (!shared_->available) return;
  shared_->queue.push_back(request);
  shared_->wake.notify_all();
}

void LibnotifyNotifications::Serve(const std::shared_ptr<Shared>& shared) {
  Shared& s = *shared;
  const auto connect = [&s](const std::string& name) {
    if (notify_is_initted() || notify_init(name.c_str())) return true;
    std::lock_guard guard(s.mutex);
    if (s.available) Log::Warning("notifications", "the desktop notification service cannot be used; notifications are off");
    s.available = false;
    return false;
  };
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&] { return s.stop || s.initialize || !s.queue.empty(); });
    if (s.stop) break;
    const bool initializeOnly = s.queue.empty();
    NotificationRequest request;
    if (!initializeOnly) {
      request = std::move(s.queue.front());
      s.queue.pop_front();
    }
    s.initialize = false;
    s.busy = true;
    const std::string name = s.applicationName;
    lock.unlock();

    if (connect(name) && !initializeOnly) {
      // The service reads the body (and some read the title) as markup: the game's texts are plain.
      const std::string title = NotificationPlainText(request.title);
      const std::string body = NotificationPlainText(request.text);
      NotifyNotification* n = notify_notification_new(title.c_str(), body.c_str(),
                                                      request.smallIcon.empty() ? nullptr : request.smallIcon.c_str());
      GError* error = nullptr;
      const bool shown = n && notify_notification_show(n, &error);
      if (n) g_object_unref(n);
      if (!shown) {
        const std::string reason = error && error->message ? error->message : "no answer";
        if (error) g_error_free(error);
        std::lock_guard guard(s.mutex);
        if (s.available)
          Log::Warning("notifications", "the desktop notification service is not available (", reason,
                       "); notifications are off");
        s.available = false;
        s.queue.clear();
      }
    }

    lock.lock();
    s.busy = false;
    s.idle.notify_all();
  }
  s.finished = true;
  s.idle.notify_all();
}

}  // namespace engine
