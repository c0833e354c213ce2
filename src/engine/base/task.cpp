/*
 * Runs coroutines across frames by linking shared task states. When a coroutine awaits an
 * unfinished task, Suspend stores its frame and queues a continuation on that task, and Finish
 * later resumes it inside the same call. Delays and conditions are states given to
 * Scheduler::Wait, which finishes them when polled. Abandonment runs from parent to child: a
 * suspended task whose owner, scope or parent is gone has its frame destroyed and ends with
 * Cancelled. Nothing is locked, so tasks belong on one thread.
 */
#include "engine/base/task.h"

#include <algorithm>
#include <limits>

#include "engine/base/context.h"
#include "engine/base/scheduler.h"
#include "engine/base/time.h"

namespace hg {

TaskState::~TaskState() {
  if (_failure && !_failureSeen) {
    ReportFailure(_failure);
  }
}

bool TaskState::IsAbandoned() const {
  if (_stopped || _owner.HasEnded() || _scope.HasEnded()) {
    return true;
  }
  if (!_adopted) {
    return false;
  }
  // An adopter lets go of its children when it ends normally, so one that has vanished was dropped.
  const std::shared_ptr<TaskState> parent = _parent.lock();
  return !parent || parent->IsAbandoned();
}

void TaskState::Finish(std::exception_ptr failure) {
  if (_done) {
    return;
  }
  // A continuation may drop the last outside reference to this state. The outcome is stored before
  // any of them runs, because they read it through Rethrow.
  const std::shared_ptr<TaskState> self = shared_from_this();
  _done = true;
  _failure = std::move(failure);
  for (const std::function<void()>& continuation : std::exchange(_continuations, {})) {
    continuation();
  }
}

void TaskState::Stop() {
  if (_done) {
    return;
  }
  // A coroutine that stops itself is still executing and cannot be destroyed here. The mark takes
  // effect when it next awaits a task that has a state.
  _stopped = true;
  DropIfAbandoned();
}

void TaskState::DropIfAbandoned() {
  const bool isExecuting = _isCoroutine && !_suspendedFrame;
  if (_done || isExecuting || !IsAbandoned()) {
    return;
  }
  const std::shared_ptr<TaskState> self = shared_from_this();
  _stopped = true;
  if (_suspendedFrame) {
    // The handle is cleared first, so that destructors run by destroy() cannot reach the same
    // frame again through this state.
    std::exchange(_suspendedFrame, nullptr).destroy();
  }
  Finish(std::make_exception_ptr(Cancelled()));
}

void TaskState::Rethrow() {
  if (!_done) {
    Fail("The task has not finished.");
  }
  if (_failure) {
    _failureSeen = true;
    std::rethrow_exception(_failure);
  }
}

void TaskState::WhenDone(std::function<void()> continuation) {
  if (_done) {
    continuation();
  } else {
    _continuations.push_back(std::move(continuation));
  }
}

void TaskState::Adopt(TaskState& child) {
  // A child bound to a scope, or owned by a different object, keeps its own lifetime. Otherwise
  // the first adopter wins, and a completion source never allows adoption.
  const bool independent = !child._scope.IsEmpty() || (!child._owner.IsEmpty() && child._owner != _owner);
  if (child._adoptable && !independent && !child._adopted && &child != this) {
    child._adopted = true;
    child._parent = weak_from_this();
  }
}

void TaskState::Release(TaskState& child) {
  if (child._parent.lock().get() == this) {
    child._adopted = false;
    if (const std::shared_ptr<TaskState> parent = _parent.lock(); parent && child._owner.IsEmpty()) {
      child._scope = parent->_owner;
    }
  }
}

void TaskState::BeginCoroutine(Lifeline owner) {
  _owner = std::move(owner);
  _isCoroutine = true;
  _adoptable = true;
}

void TaskState::Suspend(std::coroutine_handle<> frame, TaskState& awaited) {
  // Tracked once, at the first suspension; a coroutine that never suspends does not reach the
  // scheduler.
  if (!std::exchange(_tracked, true)) {
    Use<Scheduler>().Track(shared_from_this());
  }
  _suspendedFrame = frame;
  // A finished task suspends only an abandoned coroutine, which the scheduler will drop.
  if (!awaited._done) {
    Adopt(awaited);
    // The reference is weak because the waiting frame may itself hold the awaited task, and a
    // strong one would close a cycle.
    awaited._continuations.push_back([self = weak_from_this()] {
      if (const std::shared_ptr<TaskState> state = self.lock()) {
        state->Resume();
      }
    });
  }
}

void TaskState::Resume() {
  if (IsAbandoned()) {
    DropIfAbandoned();
  } else if (_suspendedFrame) {
    // Cleared before resuming, since a coroutine without a stored frame counts as executing. The
    // next Suspend stores it anew.
    std::exchange(_suspendedFrame, nullptr).resume();
  }
}

void detail::PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> frame) const noexcept {
  // The promise and this awaiter live inside the frame, so everything needed later is moved out
  // before destroy(). Awaiters resume only after the frame is gone.
  const std::shared_ptr<TaskState> state = std::move(promise.state);
  const std::exception_ptr failure = std::move(promise.failure);
  frame.destroy();
  state->Finish(failure);
}

struct CancellationToken::State {
  bool cancelled = false;
  std::optional<double> deadline;
  std::vector<CancellationToken> linked;
};

bool CancellationToken::IsCancelled() const {
  if (!_state) {
    return false;
  }
  return _state->cancelled || (_state->deadline && Time::UnscaledNow() >= *_state->deadline) ||
         std::ranges::any_of(_state->linked, &CancellationToken::IsCancelled);
}

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) {
    throw Cancelled();
  }
}

CancellationSource::CancellationSource(std::vector<CancellationToken> linked) {
  _token._state = std::make_shared<CancellationToken::State>();
  _token._state->linked = std::move(linked);
}

void CancellationSource::Cancel() {
  // Only sets a flag. A pending wait notices it at the next poll of its moment, where the token is
  // tested before the condition.
  _token._state->cancelled = true;
}

void CancellationSource::CancelAfter(Seconds delay) {
  // A later call replaces the deadline, but cannot revive a source that is already cancelled.
  if (!IsCancelled()) {
    _token._state->deadline = Time::UnscaledNow() + delay.value;
  }
}

namespace {

using Moment = Scheduler::Moment;

// Frame lengths are floats, so thirty sixtieths may fall a hair short of half a second.
constexpr double kTimeTolerance = 1e-6;

Task<> WaitForClock(double (*clock)(), Seconds delay, CancellationToken token) {
  const double end = clock() + delay.value - kTimeTolerance;
  const std::int64_t frame = Time::FrameCount();
  // A wait for the next frame keeps to the frame rate.
  if (delay.value > 0 && clock == &Time::UnscaledNow) {
    Use<Scheduler>().NoteDue(end);
  } else if (delay.value > 0 && Time::Scale() > 0) {
    // Converts what is left of the scaled delay to real time: one second at scale 0.5 is due in
    // two. If the scale changes later, only this hint is off, as the wait tests the clock itself.
    // At scale 0 no due time exists.
    Use<Scheduler>().NoteDue(Time::UnscaledNow() + (end - Time::Now()) / Time::Scale());
  }
  return Use<Scheduler>().Wait(
      Moment::Frame, [=] { return Time::FrameCount() > frame && clock() >= end; }, std::move(token));
}

// A state that stands for several tasks and holds on to them until it ends.
template <class T>
struct Gathering : TaskResult<T> {
  explicit Gathering(std::vector<Task<>> all) : tasks(std::move(all)) { this->AllowAdoption(); }
  std::vector<Task<>> tasks;
};

// Calls `onDone(state, index)` as each task ends, until the gathering itself has ended.
template <class T, class OnDone>
Task<T> Gather(std::vector<Task<>> tasks, OnDone onDone) {
  const auto gathering = std::make_shared<Gathering<T>>(tasks);
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // Holds the gathering weakly, so tasks that outlive it report to nobody.
    const auto report = [weak = std::weak_ptr(gathering), onDone, i] {
      const auto state = weak.lock();
      if (state && !state->IsDone()) {
        onDone(*state, static_cast<int>(i));
      }
    };
    // Tasks that have already ended report within this loop, so the gathering may be finished
    // before it is returned.
    if (tasks[i].IsDone()) {
      report();
    } else {
      gathering->Adopt(*tasks[i].State());
      tasks[i].State()->WhenDone(report);
    }
  }
  return Task<T>(gathering);
}

}  // namespace

Task<> NextFrame(CancellationToken token) {
  return DelayRealtime(0, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
  return Use<Scheduler>().Wait(Moment::EndOfFrame, [] { return true; }, std::move(token));
}

Task<> NextFixedStep(CancellationToken token) {
  return DelayFixed(0, std::move(token));
}

Task<> Delay(Seconds delay, CancellationToken token) {
  return WaitForClock(Time::Now, delay, std::move(token));
}

Task<> DelayRealtime(Seconds delay, CancellationToken token) {
  return WaitForClock(Time::UnscaledNow, delay, std::move(token));
}

Task<> DelayFixed(Seconds delay, CancellationToken token) {
  const double start = Time::FixedNow();
  const double end = start + delay.value - kTimeTolerance;
  // The first test makes even a zero delay last until a later fixed step.
  return Use<Scheduler>().Wait(
      Moment::FixedStep, [=] { return Time::FixedNow() > start && Time::FixedNow() >= end; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  // The empty task returned here is complete, so awaiting it does not suspend. With a cancelled
  // token the condition is not called, and Wait returns a stopped task.
  if (!token.IsCancelled() && condition()) {
    return {};
  }
  return Use<Scheduler>().Wait(Moment::Frame, std::move(condition), std::move(token));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  if (tasks.empty()) {
    return {};
  }
  return Gather<void>(std::move(tasks), [](Gathering<void>& all, int) {
    if (!std::ranges::all_of(all.tasks, &Task<>::IsDone)) {
      return;
    }
    std::exception_ptr failure;
    try {
      // Result throws at the first failure in list order, not in time. Failures further down are
      // not marked as seen here, so their states report them on destruction unless someone else
      // reads them.
      std::ranges::for_each(std::exchange(all.tasks, {}), &Task<>::Result);
    } catch (...) {
      failure = std::current_exception();
    }
    all.Finish(failure);
  });
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  if (tasks.empty()) {
    Fail("WhenAny needs at least one task.");
  }
  return Gather<int>(std::move(tasks), [](Gathering<int>& any, int index) {
    for (const Task<>& task : std::exchange(any.tasks, {})) {
      if (!task.IsDone()) {
        any.Release(*task.State());
      }
    }
    // The index is the whole outcome: if that task failed, its exception is not passed on.
    any.value = index;
    any.Finish();
  });
}

Task<Gate::Pass> Gate::Enter() {
  const Pass pass = std::make_shared<bool>();
  _queue.push_back(pass);
  // The raw pointer keeps the wait from holding the pass. If this coroutine is dropped, its ticket
  // expires and the next poll of another waiter removes it. While it waits, its own ticket is
  // alive, so the queue has a front.
  co_await WaitUntil([this, ticket = pass.get()] {
    std::erase_if(_queue, [](const std::weak_ptr<void>& waiting) { return waiting.expired(); });
    return _queue.front().lock().get() == ticket;
  });
  // The task's state stores a copy too, so the gate stays shut until that state is released as
  // well as the caller's pass.
  co_return pass;
}

bool Gate::IsHeld() const {
  // Tickets still waiting count as well, not just the one let through.
  return !std::ranges::all_of(_queue, &std::weak_ptr<void>::expired);
}

}  // namespace hg
