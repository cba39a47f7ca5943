/*
 * Keeps pending notifications sorted by due time and hands them to the subclass's Show when the
 * world's clock reaches them. Schedule inserts in order, so Poll, run by the frameEnded event,
 * needs to look only at the front.
 */
#include "platform/services/notifications/ScheduledNotifications.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

namespace {

// A year: beyond that a delay is a mistake, and it keeps the time arithmetic in range.
constexpr double kLongestDelaySeconds = 366.0 * 24 * 3600;

}  // namespace

ScheduledNotifications::ScheduledNotifications(World& world) : world_(world) {
  frameEnded_ = world_.frameEnded.Subscribe([this] { Poll(); });
}

// The subscribed callback holds this object's address, so it must be gone before the object is.
ScheduledNotifications::~ScheduledNotifications() { world_.frameEnded.Unsubscribe(frameEnded_); }

bool ScheduledNotifications::Schedule(const NotificationRequest& request) {
  if (!std::isfinite(request.delaySeconds) || request.delaySeconds < 0 ||
      request.delaySeconds > kLongestDelaySeconds) {
    Log::Warning("notifications", "\"", request.title, "\" not scheduled: a delay of ", request.delaySeconds,
                 " seconds");
    return false;
  }
  // Done after the delay check, so a refused request leaves the earlier one with its id in place.
  // Requests with an empty id never replace each other.
  if (!request.id.empty())
    std::erase_if(pending_, [&](const Scheduled& s) { return s.request.id == request.id; });
  const auto delay = std::chrono::duration_cast<SystemTime::duration>(std::chrono::duration<double>(request.delaySeconds));
  Scheduled s{request, world_.clock().UtcNow() + delay};
  // upper_bound places a request behind others due at the same time, so they show in the order
  // scheduled.
  auto at = std::upper_bound(pending_.begin(), pending_.end(), s.due,
                             [](SystemTime due, const Scheduled& other) { return due < other.due; });
  pending_.insert(at, std::move(s));
  return true;
}

void ScheduledNotifications::Poll() {
  const SystemTime now = world_.clock().UtcNow();
  while (!pending_.empty() && pending_.front().due <= now) {
    // Moved out and erased before Show, so no reference into the vector is held if Show changes
    // the schedule.
    const NotificationRequest request = std::move(pending_.front().request);
    pending_.erase(pending_.begin());
    Show(request);
  }
}

}  // namespace engine
