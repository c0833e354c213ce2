#pragma once

#include <functional>

#include "engine/base/task.h"
#include "engine/base/time.h"

namespace hg {

// Waits for the condition, but no longer than the limit, in real time. False when the time ran out.
inline Task<bool> HoldsWithin(std::function<bool()> condition, Seconds limit) {
  const double deadline = Time::UnscaledNow() + limit.value;
  co_await WaitUntil([condition, deadline] { return condition() || Time::UnscaledNow() >= deadline; });
  co_return condition();
}

// The same for the end of a task, however it ends. A task that is late runs on.
inline Task<bool> EndsWithin(Task<> task, Seconds limit) {
  co_await WhenAny({task, DelayRealtime(limit)});
  co_return task.IsDone();
}

}  // namespace hg
