#pragma once
#include "platform/Coroutine.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Routine.h"

namespace engine {

class Component;
class Time;

/// A started routine: the chain of nested routines it is running and what it waits for.
struct RoutineTask {
  uint64_t id = 0;
  Component* owner = nullptr;
  co::coroutine_handle<> root;                 // owned; nested routines are owned by their callers
  std::vector<co::coroutine_handle<>> stack;   // back() is the routine that runs next
  WaitRequest wait;
  double wakeAt = 0;
  uint64_t suspendedFrame = 0;
  bool running = false;
  bool cancelled = false;
  bool finished = false;
  class RoutineScheduler* scheduler = nullptr;
};

/// Runs the routines of all components; resumed once a frame after Update.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  /// Resumes every routine whose wait is over. A routine never resumes in the frame it waited in.
  void Resume();
  size_t Count() const;
  void Clear();

  // Called by the waits from inside a routine.
  void Suspend(RoutineTask& task, WaitRequest request);

 private:
  void Run(RoutineTask& task);
  void Cancel(RoutineTask& task);
  void Retire(RoutineTask& task);
  bool Ready(RoutineTask& task) const;
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
};

/// Delayed calls of named operations, in game time.
class InvokeScheduler {
 public:
  explicit InvokeScheduler(const Time& time) : time_(time) {}
  /// False (and a log line) when the owner's type has no operation of that name.
  bool Schedule(Component& owner, std::string_view operation, double delay, double period);
  void Cancel(const Component& owner);
  void Cancel(const Component& owner, std::string_view operation);
  bool IsInvoking(const Component& owner) const;
  bool IsInvoking(const Component& owner, std::string_view operation) const;
  /// Runs the calls that are due, in due order (a call never runs in the frame it was made).
  void Run();
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Component* owner;
    std::string operation;
    double dueAt;
    double period;  // <= 0: once
    uint64_t madeInFrame;
    uint64_t order;
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<Entry> entries_;
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
