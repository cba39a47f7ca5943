/*
 * Hands callbacks to a dedicated thread while the caller waits. A single job slot guarded by the
 * mutex passes the work across: RunAndWait fills it and wakes the loop, which empties it once the
 * callback returns or throws.
 */
#include "platform/services/ads/AdCallbackThread.h"

#include <exception>

#include "platform/Log.h"

namespace engine {

// A browser page has one thread: there the answers run on the caller's.
#ifdef __EMSCRIPTEN__
AdCallbackThread::AdCallbackThread() = default;
#else
AdCallbackThread::AdCallbackThread() : thread_([this] { Loop(); }) {}
#endif

AdCallbackThread::~AdCallbackThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AdCallbackThread::RunAndWait(const std::function<void()>& work) {
  if (!work) return;
  // A callback that calls in here again runs its work directly; waiting would block the one thread
  // able to finish it.
  if (!thread_.joinable() || std::this_thread::get_id() == thread_.get_id()) {
    work();
    return;
  }
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return job_ == nullptr; });
  job_ = &work;
  wake_.notify_all();
  // Compares with this work rather than null, because another waiting caller may refill the slot
  // before this one wakes.
  finished_.wait(lock, [this, &work] { return job_ != &work; });
}

void AdCallbackThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || job_ != nullptr; });
    if (job_) {
      const std::function<void()>* job = job_;
      lock.unlock();
      try {
        (*job)();
      } catch (const std::exception& e) {
        Log::Error("ads", "an ad callback threw: ", e.what());
      } catch (...) {
        Log::Error("ads", "an ad callback threw");
      }
      lock.lock();
      job_ = nullptr;
      finished_.notify_all();
    } else if (stop_) {
      // Reached only with an empty slot, so a job already handed over still runs before the thread
      // ends.
      return;
    }
  }
}

}  // namespace engine
