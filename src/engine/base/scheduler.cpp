#include "engine/base/scheduler.h"

#include "engine/base/time.h"

#include <algorithm>
#include <iterator>

namespace hg {

Task<> Scheduler::Wait(Moment moment, std::function<bool()> isOver, CancellationToken token) {
  const auto state = std::make_shared<TaskResult<void>>();
  state->AllowAdoption();
  if (token.IsCancelled()) {
    state->Stop();
  } else {
    _waits[static_cast<int>(moment)].push_back({state, std::move(isOver), std::move(token)});
  }
  return Task<>(state);
}

std::optional<double> Scheduler::NextDue() {
  while (!_dues.empty() && _dues.top() <= Time::UnscaledNow()) {
    _dues.pop();
  }
  return _dues.empty() ? std::nullopt : std::optional(_dues.top());
}

void Scheduler::Poll(Moment moment) {
  std::vector<PendingWait>& waits = _waits[static_cast<int>(moment)];
  // Waits begun by the tasks resumed here are left for the next poll.
  std::vector<PendingWait> pending;
  for (PendingWait& wait : std::exchange(waits, {})) {
    const std::shared_ptr<TaskState> state = wait.state.lock();
    if (!state || state->IsDone()) {
      continue;
    }
    if (state->IsAbandoned() || wait.token.IsCancelled()) {
      state->Stop();
      continue;
    }
    std::exception_ptr failure;
    try {
      if (!wait.isOver()) {
        pending.push_back(std::move(wait));
        continue;
      }
    } catch (...) {
      failure = std::current_exception();
    }
    state->Finish(failure);
  }
  std::ranges::move(waits, std::back_inserter(pending));
  waits = std::move(pending);
}

void Scheduler::Track(std::shared_ptr<TaskState> coroutine) {
  _coroutines.push_back(std::move(coroutine));
}

void Scheduler::DropAbandoned() {
  // Dropping a task resumes its awaiters, which may start others: walk by index, and hold each while it is dropped.
  for (std::size_t i = 0; i < _coroutines.size(); ++i) {
    const std::shared_ptr<TaskState> coroutine = _coroutines[i];
    coroutine->DropIfAbandoned();
  }
  std::erase_if(_coroutines, [](const auto& coroutine) { return coroutine->IsDone(); });
}

void Scheduler::DropAll() {
  while (!_coroutines.empty()) {
    const std::vector<std::shared_ptr<TaskState>> coroutines = std::exchange(_coroutines, {});
    // All are marked first, so that none is resumed by the end of another.
    for (const auto& coroutine : coroutines) {
      coroutine->_stopped = true;
    }
    for (const auto& coroutine : coroutines) {
      coroutine->DropIfAbandoned();
    }
  }
  for (std::vector<PendingWait>& waits : _waits) {
    waits.clear();
  }
}

int Scheduler::RunningTasks() const {
  return static_cast<int>(std::ranges::count_if(_coroutines, [](const auto& task) { return !task->IsDone(); }));
}

}  // namespace hg
