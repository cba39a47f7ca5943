/*
 * Passes notifications from the game to a worker thread that makes the blocking libnotify calls.
 * Show queues a request and wakes the thread; Serve takes one request at a time, releases the
 * mutex while it talks to the service, then marks itself idle. The first failure turns `available`
 * off, after which Show drops what it is given. The destructor asks the thread to stop and waits a
 * limited time for it.
 */
#include "desktop/services/LibnotifyNotifications.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "desktop/services/LibnotifyLibrary.h"
#include "platform/Log.h"
#include "platform/services/notifications/NotificationText.h"

namespace engine {

// Shared with the thread, which may outlive the backend when the service hangs at exit.
struct LibnotifyNotifications::Shared {
  // Guards every other field here. The game side signals `wake` for new work or a stop; the thread
  // signals `idle` after each request and when it ends.
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<NotificationRequest> queue;
  std::string applicationName;
  // True while a request already taken off the queue is being shown; an empty queue alone does not
  // mean the work is done.
  bool busy = false;
  bool stop = false;
  bool finished = false;
  bool available = true;
};

LibnotifyNotifications::LibnotifyNotifications(World& world, std::string applicationName)
    : ScheduledNotifications(world), shared_(std::make_shared<Shared>()) {
  shared_->applicationName = std::move(applicationName);
  // The thread gets its own shared_ptr, and Serve is static, so nothing it touches belongs to the
  // object that may be destroyed first.
  thread_ = std::thread([s = shared_] { Serve(s); });
}

LibnotifyNotifications::~LibnotifyNotifications() {
  std::unique_lock lock(shared_->mutex);
  shared_->stop = true;
  // Requests still waiting are dropped; only the one in progress can delay the exit.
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

// The library and the service are reached when the first notification is shown, not here.
bool LibnotifyNotifications::Initialize() {
  std::lock_guard lock(shared_->mutex);
  return shared_->available;
}

bool LibnotifyNotifications::available() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->available;
}

void LibnotifyNotifications::WaitIdle() const {
  std::unique_lock lock(shared_->mutex);
  shared_->idle.wait(lock, [this] {
    // `finished` is part of the test so that a waiter is released even when the thread has ended.
    return shared_->finished || (shared_->queue.empty() && !shared_->busy);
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
  const LibnotifyLibrary* notify = nullptr;
  // Locks the mutex itself, so Serve must have released it before calling this. The warning
  // appears only on the change from available to not.
  const auto off = [&s](const std::string& why) {
    std::lock_guard guard(s.mutex);
    if (s.available) Log::Warning("notifications", why, "; notifications are off");
    s.available = false;
    s.queue.clear();
  };
  const auto connect = [&](const std::string& name) {
    std::string error;
    if (!notify && !(notify = LibnotifyLibrary::Get(error))) {
      off("the desktop notification library cannot be loaded (" + error + ")");
      return false;
    }
    // libnotify needs initialising once per process, so an earlier initialisation is accepted as
    // it is.
    if (notify->notify_is_initted() || notify->notify_init(name.c_str())) return true;
    off("the desktop notification service cannot be used");
    return false;
  };
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&] { return s.stop || !s.queue.empty(); });
    if (s.stop) break;
    // The request is moved out and the name copied while the lock is held, so the slow calls below
    // can run without it and Show never waits for the service.
    NotificationRequest request = std::move(s.queue.front());
    s.queue.pop_front();
    s.busy = true;
    const std::string name = s.applicationName;
    lock.unlock();

    if (connect(name)) {
      // The service reads the body (and some read the title) as markup: the game's texts are plain.
      const std::string title = NotificationPlainText(request.title);
      const std::string body = NotificationPlainText(request.text);
      NotifyNotification* n = notify->notify_notification_new(title.c_str(), body.c_str(),
                                                      request.smallIcon.empty() ? nullptr : request.smallIcon.c_str());
      GError* error = nullptr;
      const bool shown = n && notify->notify_notification_show(n, &error);
      // Drops our reference whether or not the showing worked; `error` is separate and is still
      // valid below.
      if (n) notify->g_object_unref(n);
      if (!shown) {
        // `error` stays null when the notification could not be created, hence the fallback text.
        // The message is copied before the error that owns it is freed.
        const std::string reason = error && error->message ? error->message : "no answer";
        if (error) notify->g_error_free(error);
        off("the desktop notification service is not available (" + reason + ")");
      }
    }

    lock.lock();
    s.busy = false;
    s.idle.notify_all();
  }
  // Set with the lock held, as the loop is left only after a wait that owns it; the destructor
  // then knows that joining will not block for long.
  s.finished = true;
  s.idle.notify_all();
}

}  // namespace engine
