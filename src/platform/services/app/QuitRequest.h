#pragma once
#include <atomic>

namespace engine {

/// The game asks to quit; the application loop reads the flag and ends the run. Any thread.
class QuitRequest {
 public:
  void Quit() { requested_.store(true, std::memory_order_relaxed); }
  bool requested() const { return requested_.load(std::memory_order_relaxed); }
  void Clear() { requested_.store(false, std::memory_order_relaxed); }

 private:
  std::atomic<bool> requested_{false};
};

}  // namespace engine
