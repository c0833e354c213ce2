/*
 * Polls conditions and delays actions as coroutines. The overload with a timeout runs the plain
 * one under a token of its own, and both WaitWhileAsync forms negate the condition and hand it on.
 */
#include "game/core/helpers/waits.h"

namespace hg {

using std::chrono::milliseconds;

Task<> WaitUntilAsync(CancellationToken ct, std::function<bool()> condition, milliseconds pollDelay) {
  while (!condition() && !ct.IsCancelled()) {
    try {
      co_await DelayRealtime(pollDelay, ct);
    } catch (const Cancelled&) {
      // Cancelled during the delay, the wait ends quietly without polling again.
      break;
    }
  }
}

Task<> WaitUntilAsync(CancellationToken ct, std::function<bool()> condition, milliseconds pollDelay,
                      milliseconds timeout) {
  if (ct.IsCancelled()) {
    co_return;
  }
  CancellationSource limit({ct});
  limit.CancelAfter(timeout);
  bool held = false;
  co_await WaitUntilAsync(limit.Token(), [&] { return held = condition(); }, pollDelay);
  // The inner wait ends alike for success, cancellation and timeout. Only a last poll that failed,
  // with the caller's token still live, means that the time ran out.
  if (!held && !ct.IsCancelled()) {
    Fail("The wait timed out after {} ms.", timeout.count());
  }
}

Task<> WaitWhileAsync(CancellationToken ct, std::function<bool()> condition, milliseconds pollDelay) {
  return WaitUntilAsync(std::move(ct), std::not_fn(std::move(condition)), pollDelay);
}

Task<> WaitWhileAsync(CancellationToken ct, std::function<bool()> condition, milliseconds pollDelay,
                      milliseconds timeout) {
  return WaitUntilAsync(std::move(ct), std::not_fn(std::move(condition)), pollDelay, timeout);
}

Task<> DelayedAction(float delay, std::function<void()> action) {
  if (delay > 0) {
    co_await Delay(delay);
  }
  if (action) {
    action();
  }
}

}  // namespace hg
