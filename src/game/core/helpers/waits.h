#pragma once

#include <chrono>
#include <functional>

#include "engine/base/task.h"

namespace hg {

// Polls the condition, the first time inside the call. Being cancelled ends the wait like success does.
Task<> WaitUntilAsync(CancellationToken ct, std::function<bool()> condition, std::chrono::milliseconds pollDelay);
Task<> WaitWhileAsync(CancellationToken ct, std::function<bool()> condition, std::chrono::milliseconds pollDelay);
// These fail with an Error when the time runs out.
Task<> WaitUntilAsync(CancellationToken ct, std::function<bool()> condition, std::chrono::milliseconds pollDelay,
                      std::chrono::milliseconds timeout);
Task<> WaitWhileAsync(CancellationToken ct, std::function<bool()> condition, std::chrono::milliseconds pollDelay,
                      std::chrono::milliseconds timeout);

// Calls the action after that much scaled time, or at once for none:  RunRoutine(DelayedAction(0.5f, [this] {...}));
Task<> DelayedAction(float delay, std::function<void()> action);

}  // namespace hg
