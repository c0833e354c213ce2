/*
 * Runs deliveries one at a time: one requested by a running handler joins the queue and is left to
 * the outer loop.
 */
#include "engine/base/bus.h"

namespace hg {

void Bus::Dispatch(std::function<void()> delivery) {
  _queue.push_back(std::move(delivery));
  if (_delivering) {
    return;
  }
  _delivering = true;
  const ScopeExit done([this] { _delivering = false; });
  while (!_queue.empty()) {
    const std::function<void()> next = std::move(_queue.front());
    _queue.pop_front();
    next();
  }
}

}  // namespace hg
