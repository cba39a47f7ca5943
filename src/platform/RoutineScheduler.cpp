/*
 * Runs coroutines and delayed calls for components, paced by the clocks in Time. Start gives a
 * routine a RoutineTask and runs its first step at once; a wait inside it reaches Suspend, and
 * Resume continues it in a later frame once Ready agrees. The top of the task's stack is the
 * routine to resume: awaiting a nested routine pushes it, its end pops it. Stopped or finished
 * tasks are marked first and erased later, so a routine may start or stop others while the list is
 * being walked. Delayed calls follow the same rule through their cancelled flag.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

namespace {
// Game and real clocks are sums of doubles; compare with a little slack so that a wait of
// exactly N frames does not slip by one.
constexpr double kTimeSlack = 1e-7;
}  // namespace

// --- Routine promise ------------------------------------------------------------------

co::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // A stopped chain (it threw, or stopped itself) does not go back into its callers.
  if (p.parent && !(p.task && p.task->cancelled)) {
    // The nested routine is over, so its caller becomes the top again; returning the caller's
    // handle continues it within the same resume call.
    if (p.task && !p.task->stack.empty()) p.task->stack.pop_back();
    return p.parent;
  }
  // Reached by the root, or by a stopped chain at whatever depth. The no-op handle gives control
  // back to Run, which then retires the task.
  if (p.task) p.task->finished = true;
  return co::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine", "a routine threw an exception (", e.what(), "); it is stopped");
  } catch (...) {
    Log::Error("routine", "a routine threw an exception; it is stopped");
  }
  // The frame reaches final_suspend next; the whole chain ends there, callers included.
  if (task) task->cancelled = true;
}

// The nested routine joins its caller's task, so a wait made deep in the chain suspends that one
// task. Returning its handle starts it right away, with no frame lost.
co::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.task = awaiting.promise().task;
  child.parent = awaiting;
  if (child.task) child.task->stack.push_back(handle_);
  return handle_;
}

// Only records what to wait for; the routine is already suspended, and control goes back to Run.
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineTask* task = h.promise().task;
  if (task && task->scheduler) task->scheduler->Suspend(*task, std::move(request));
}

// --- Scheduler ---------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { Clear(); }

// The first step, up to the first wait, runs before this returns. If the routine ends in that
// step, the handle is still returned, and Stop does nothing with it.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->owner = &owner;
  task->scheduler = this;
  Routine::Handle h = routine.Release();
  h.promise().task = task.get();
  task->root = h;
  task->stack.push_back(h);
  ++owner.routineCount_;
  task->suspendedFrame = time_.frameCount();
  // The reference holds when a nested Start grows tasks_, because the vector stores pointers and
  // the task itself does not move.
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  Run(ref);
  return RoutineHandle{ref.id};
}

void RoutineScheduler::Suspend(RoutineTask& task, WaitRequest request) {
  task.wait = std::move(request);
  // Ready compares this frame number, so even a wait of zero seconds lasts until the next frame.
  task.suspendedFrame = time_.frameCount();
  switch (task.wait.kind) {
    // Waits in seconds become a fixed end time: 0.5 s requested at game time 2.0 gives 2.5.
    case WaitKind::GameSeconds: task.wakeAt = time_.time() + task.wait.seconds; break;
    case WaitKind::RealSeconds: task.wakeAt = time_.realtimeSinceStartup() + task.wait.seconds; break;
    default: task.wakeAt = 0; break;
  }
}

// Destroying the root also frees the nested frames owned along the chain, so the stack's handles
// are dropped with it. The null root and owner keep Clear from touching either again.
void RoutineScheduler::Retire(RoutineTask& task) {
  if (task.root) task.root.destroy();
  task.root = {};
  task.stack.clear();
  if (task.owner) --task.owner->routineCount_;
  task.owner = nullptr;
  task.finished = true;
}

void RoutineScheduler::Run(RoutineTask& task) {
  if (task.finished || task.cancelled || task.stack.empty()) return;
  task.running = true;
  ++resumeDepth_;
  // Reset before the step, because a wait made during the step stores its request here.
  task.wait = {};
  task.stack.back().resume();
  --resumeDepth_;
  task.running = false;
  // A routine that ended or stopped itself is freed only now that its frame no longer executes.
  if (task.cancelled || task.finished) Retire(task);
}

void RoutineScheduler::Cancel(RoutineTask& task) {
  // A second stop does nothing, so routineCount_ is lowered once per task.
  if (task.finished || task.cancelled) return;
  task.cancelled = true;
  if (!task.running) Retire(task);  // otherwise Run frees it when the current step returns
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& t : tasks_)
    if (t->id == handle.id) Cancel(*t);
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& t : tasks_)
    if (t->owner == &owner) Cancel(*t);
}

bool RoutineScheduler::Ready(RoutineTask& t) const {
  if (t.suspendedFrame >= time_.frameCount()) return false;
  switch (t.wait.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    // With wakeAt at 2.5, a clock that has summed up to 2.49999999 already counts as due.
    case WaitKind::GameSeconds: return time_.time() + kTimeSlack >= t.wakeAt;
    case WaitKind::RealSeconds: return time_.realtimeSinceStartup() + kTimeSlack >= t.wakeAt;
    // An empty condition counts as met, so such a wait ends in the next frame.
    case WaitKind::Condition: return !t.wait.condition || t.wait.condition();
  }
  return true;
}

void RoutineScheduler::Resume() {
  // Routines started while resuming are appended and wait for the next frame (Ready says so).
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.finished || t.cancelled) continue;
    if (Ready(t)) Run(t);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  // A Resume called from inside a routine must not free tasks that the outer Run calls still refer
  // to.
  if (resumeDepth_ > 0) return;
  std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished && !t->running; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                           [](const auto& t) { return !t->finished && !t->cancelled; }));
}

void RoutineScheduler::Clear() {
  for (auto& t : tasks_) {
    if (t->root && !t->running) t->root.destroy();
    t->root = {};
    if (t->owner) t->owner->routineCount_ = 0;
  }
  tasks_.clear();
}

// --- Delayed calls ---------------------------------------------------------------------

bool InvokeScheduler::Schedule(Component& owner, std::string_view operation, double delay, double period) {
  if (!owner.type().FindOperation(operation)) {
    Log::Warning("invoke", "Trying to Invoke method: ", owner.type().name, ".", operation, " couldn't be called.");
    return false;
  }
  // A negative delay counts as zero, and a zero delay still waits for the next frame because Run
  // skips entries made in the current one.
  entries_.push_back({&owner, std::string(operation), time_.time() + std::max(0.0, delay), period,
                      time_.frameCount(), nextOrder_++});
  ++owner.invokeCount_;
  return true;
}

// Entries are only marked, since Run may be on its way to them; it erases them at its end.
void InvokeScheduler::Cancel(const Component& owner) {
  if (owner.invokeCount_ == 0) return;
  for (auto& e : entries_)
    if (e.owner == &owner && !e.cancelled) {
      e.cancelled = true;
      --e.owner->invokeCount_;
    }
}

void InvokeScheduler::Cancel(const Component& owner, std::string_view operation) {
  if (owner.invokeCount_ == 0) return;
  for (auto& e : entries_)
    if (e.owner == &owner && !e.cancelled && e.operation == operation) {
      e.cancelled = true;
      --e.owner->invokeCount_;
    }
}

bool InvokeScheduler::IsInvoking(const Component& owner) const { return owner.invokeCount_ > 0; }

bool InvokeScheduler::IsInvoking(const Component& owner, std::string_view operation) const {
  if (owner.invokeCount_ == 0) return false;
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == &owner && !e.cancelled && e.operation == operation;
  });
}

void InvokeScheduler::Run() {
  const double time = time_.time();
  const double now = time + kTimeSlack;
  const uint64_t frame = time_.frameCount();
  // Collect the due calls first: a call may schedule or cancel others.
  std::vector<size_t> due;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.cancelled && e.madeInFrame < frame && e.dueAt <= now) due.push_back(i);
  }
  // Ties go by scheduling order: entries due at 1.0, 0.5 and 1.0 run second, first and third.
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    const Entry &x = entries_[a], &y = entries_[b];
    return x.dueAt != y.dueAt ? x.dueAt < y.dueAt : x.order < y.order;
  });
  std::vector<uint64_t> dueOrders;
  for (size_t i : due) dueOrders.push_back(entries_[i].order);
  for (uint64_t order : dueOrders) {
    // Entries may have been appended (reallocated) by a previous call: look the entry up again.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.order == order; });
    if (it == entries_.end() || it->cancelled) continue;
    Component* owner = it->owner;
    // Copied because the call may reallocate entries_ and take the stored string with it.
    const std::string operation = it->operation;
    // The entry is updated before its call, so the operation can cancel its own repetition. With a
    // period of 1 and dueAt 10, a run at 10.02 sets 11; a run at 13.5 finds 11 already past and
    // sets 14.5.
    if (it->period > 0) {
      it->dueAt += it->period;
      if (it->dueAt <= now) it->dueAt = time + it->period;  // a long stall does not replay every period
    } else {
      it->cancelled = true;
      --owner->invokeCount_;
    }
    if (const OperationInfo* op = owner->type().FindOperation(operation)) op->call(*owner);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
