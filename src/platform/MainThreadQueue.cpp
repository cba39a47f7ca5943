/*
 * Collects callables under a mutex and runs them in batches: Drain swaps the queue out, then works
 * through the batch unlocked.
 */
#include "platform/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

size_t MainThreadQueue::Drain() {
  if (draining_) return 0;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return 0;
    // running_ is empty here, so the swap leaves queue_ empty but with an earlier batch's
    // capacity.
    running_.swap(queue_);
  }
  // Run outside the lock so actions may post without deadlocking.
  draining_ = true;
  const size_t count = running_.size();
  for (auto& action : running_) action();
  running_.clear();
  draining_ = false;
  return count;
}

size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
