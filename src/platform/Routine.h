#pragma once
// Timed routines as C++20 coroutines. A component starts one with StartCoroutine; inside,
// `co_await` one of the waits below, or another Routine to run it to its end first.
#include "platform/Coroutine.h"
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

/// The coroutine type of a routine. Owns its frame until a scheduler (or an awaiting routine) takes it.
class Routine {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;
    co::coroutine_handle<> parent;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      co::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it inside the awaiting one; the awaiting one goes on when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  co::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

/// What a suspended routine waits for.
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Condition };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> condition;
};

/// Base of the waits: records the request on the routine's task and suspends.
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

/// Waits the given number of game seconds (scaled by the time scale; 0 pauses it).
inline WaitAwaiter WaitForSeconds(double seconds) { return {{WaitKind::GameSeconds, seconds, {}}}; }
/// Waits the given number of real seconds, whatever the time scale.
inline WaitAwaiter WaitForSecondsRealtime(double seconds) { return {{WaitKind::RealSeconds, seconds, {}}}; }
/// Waits until the next frame.
inline WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
/// Waits until the condition holds; checked once a frame.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{WaitKind::Condition, 0, std::move(condition)}};
}
/// Waits while the condition holds; checked once a frame.
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return {{WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }}};
}

/// Identifies a started routine, for StopCoroutine.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
