#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// The thread an ads provider answers on, as a real SDK does from its own threads. The caller
/// waits for each answer to finish, so answers land at a known point of the frame and a run
/// replays the same way.
class AdCallbackThread {
 public:
  AdCallbackThread();
  ~AdCallbackThread();
  AdCallbackThread(const AdCallbackThread&) = delete;
  AdCallbackThread& operator=(const AdCallbackThread&) = delete;

  /// Runs `work` on the thread and returns once it has finished (at once when called from it).
  void RunAndWait(const std::function<void()>& work);
  std::thread::id id() const { return thread_.get_id(); }

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void()>* job_ = nullptr;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace engine
