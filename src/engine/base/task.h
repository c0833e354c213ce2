#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/object.h"

namespace hg {

using namespace std::chrono_literals;

// What a Task refers to: a coroutine, a wait or a completion source, and how it ended.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  ~TaskState();

  bool IsDone() const { return _done; }
  bool HasFailed() const { return _failure != nullptr; }
  // Stopped, or bound to something that is gone, itself or through the task that adopted it.
  bool IsAbandoned() const;

  void Finish(std::exception_ptr failure = nullptr);
  void Stop();
  void BindTo(Lifeline scope) { _scope = std::move(scope); }
  void Rethrow();
  void WhenDone(std::function<void()> continuation);
  // Makes `child` end with this task, unless it has an owner of its own.
  void Adopt(TaskState& child);
  // Lets an adopted task run on, bound only to the owner of the task that awaits this one.
  void Release(TaskState& child);
  void AllowAdoption() { _adoptable = true; }

  void BeginCoroutine(Lifeline owner);
  void Suspend(std::coroutine_handle<> frame, TaskState& awaited);
  void DropIfAbandoned();

 private:
  friend class Scheduler;

  void Resume();

  Lifeline _owner;
  Lifeline _scope;
  std::weak_ptr<TaskState> _parent;
  std::coroutine_handle<> _suspendedFrame;
  std::vector<std::function<void()>> _continuations;
  std::exception_ptr _failure;
  bool _done = false;
  bool _stopped = false;
  bool _isCoroutine = false;
  bool _adoptable = false;
  bool _adopted = false;
  bool _failureSeen = false;
  bool _tracked = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

template <class T = void>
class Task;

namespace detail {

class PromiseBase {
 public:
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> frame) const noexcept;
    void await_resume() const noexcept {}
    PromiseBase& promise;
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {*this}; }
  void unhandled_exception() { failure = std::current_exception(); }

  std::shared_ptr<TaskState> state;
  std::exception_ptr failure;
};

template <class T>
struct PromiseReturn : PromiseBase {
  void return_value(T value) { static_cast<TaskResult<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct PromiseReturn<void> : PromiseBase {
  void return_void() const {}
};

template <class T>
struct Promise : PromiseReturn<T> {
  Promise() { Begin({}); }
  // For a member coroutine the first argument is the object it was called on, which becomes its owner.
  template <class First, class... Rest>
  explicit Promise(First& first, Rest&...) {
    if constexpr (std::is_polymorphic_v<First>) {
      Begin(LifeOf(&first));
    } else {
      Begin({});
    }
  }

  void Begin(Lifeline owner) {
    this->state = std::make_shared<TaskResult<T>>();
    this->state->BeginCoroutine(std::move(owner));
  }
  Task<T> get_return_object() { return Task<T>(this->state); }
};

}  // namespace detail

// Work that spans frames. A coroutine returning Task starts at once and runs to its first real wait.
//
// A member coroutine of an Object is owned by that object and is never resumed after the object is gone; whoever
// awaits it then gets Cancelled. A task without an owner (a free function, a wait) ends with the task that awaits
// it. Take parameters by value, and never write a capturing lambda as a coroutine.
// A Task may be dropped (see Forget), copied and awaited many times. A failure nobody saw is logged.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;

  // A default Task<> is already complete.
  Task() = default;
  explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}
  // Any task can be waited for without its result.
  template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  Task(const Task<U>& other) : _state(other.State()) {}

  bool IsDone() const { return !_state || _state->IsDone(); }
  // Ended by a failure or a cancellation.
  bool HasFailed() const { return _state && _state->HasFailed(); }
  // Never resumes it again, nor the tasks it has adopted.
  void Stop() const {
    if (_state) {
      _state->Stop();
    }
  }
  // Says that nobody waits for it; it runs on.
  void Forget() const {}
  // Also ends the task when `scope` does.
  Task BoundTo(const Object& scope) const {
    if (_state) {
      _state->BindTo(scope.Life());
    }
    return *this;
  }

  // The result of a finished task; throws its failure.
  T Result() const {
    if (_state) {
      _state->Rethrow();
    }
    if constexpr (!std::is_void_v<T>) {
      if (!_state) {
        throw Error("The task has no result.");
      }
      return *static_cast<TaskResult<T>&>(*_state).value;
    }
  }

  bool await_ready() const { return !_state; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) const {
    TaskState& awaiting = *frame.promise().state;
    if (_state->IsDone() && !awaiting.IsAbandoned()) {
      return false;
    }
    awaiting.Suspend(frame, *_state);
    return true;
  }
  T await_resume() const { return Result(); }

  const std::shared_ptr<TaskState>& State() const { return _state; }

 private:
  std::shared_ptr<TaskState> _state;
};

// Runs a task that nobody awaits for as long as `scope` lasts.
inline void Run(const Object& scope, const Task<>& task) {
  task.BoundTo(scope).Forget();
}

// A task finished by hand. Awaiters resume inside the call that finishes it; only the first outcome counts.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsDone() const { return _state->IsDone(); }

  template <class... Result>
  bool SetResult(Result&&... result) const {
    if (IsDone()) {
      return false;
    }
    if constexpr (!std::is_void_v<T>) {
      _state->value.emplace(std::forward<Result>(result)...);
    }
    _state->Finish();
    return true;
  }
  void SetFailure(const std::string& message) const { _state->Finish(std::make_exception_ptr(Error(message))); }
  void Cancel() const { _state->Stop(); }

 private:
  std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
};

template <class T>
Task<T> Completed(T value) {
  CompletionSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}

// A span of seconds, written as 0.5f, 2s or 200ms.
struct Seconds {
  Seconds(double seconds) : value(seconds) {}
  template <class Rep, class Period>
  Seconds(std::chrono::duration<Rep, Period> duration) : value(std::chrono::duration<double>(duration).count()) {}
  double value;
};

// Given to a wait, which throws Cancelled once the token's source is cancelled. A default token never is.
class CancellationToken {
 public:
  bool IsCancelled() const;
  void ThrowIfCancelled() const;

 private:
  friend class CancellationSource;
  struct State;
  std::shared_ptr<State> _state;
};

class CancellationSource {
 public:
  // The source is also cancelled by any of the linked tokens.
  explicit CancellationSource(std::vector<CancellationToken> linked = {});

  void Cancel();
  // In real time.
  void CancelAfter(Seconds delay);
  bool IsCancelled() const { return _token.IsCancelled(); }
  CancellationToken Token() const { return _token; }

 private:
  CancellationToken _token;
};

Task<> NextFrame(CancellationToken token = {});
Task<> EndOfFrame(CancellationToken token = {});
Task<> NextFixedStep(CancellationToken token = {});
// Delays end in a later frame, however short they are. Delay follows the time scale.
Task<> Delay(Seconds delay, CancellationToken token = {});
Task<> DelayRealtime(Seconds delay, CancellationToken token = {});
Task<> DelayFixed(Seconds delay, CancellationToken token = {});
// Tested at once, then every frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});
// Ends when all have ended, with the first failure among them if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);
// The index of the first to end, however it ended. The others run on.
Task<int> WhenAny(std::vector<Task<>> tasks);

// Lets one task through at a time, in the order of arrival:  auto pass = co_await _gate.Enter();
class Gate final : public Object {
 public:
  // The gate opens again when the pass is destroyed.
  using Pass = std::shared_ptr<void>;

  Task<Pass> Enter();
  bool IsHeld() const;

 private:
  std::vector<std::weak_ptr<void>> _queue;
};

}  // namespace hg
