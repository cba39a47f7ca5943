#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Hands work from other threads (SDK and service callbacks) to the main thread.
class MainThreadQueue {
 public:
  /// Any thread. An empty action is ignored.
  void Post(std::function<void()> action);
  /// Main thread, once per frame: runs the actions queued before the call, in posting order.
  /// Actions posted meanwhile (also by the actions themselves) wait for the next Drain.
  /// A Drain from inside an action runs nothing and returns 0.
  size_t Drain();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  // Reused between drains to keep the per-frame cost free of allocation.
  std::vector<std::function<void()>> running_;
  bool draining_ = false;
};

}  // namespace engine
