#pragma once

#include "engine/base/object.h"
#include "engine/base/task.h"

namespace hg {

// Lets one task at a time hold it: the others wait, a frame at a time, until it is free. The holder gives it back in
// a ScopeExit, so that a failure or a cancellation frees it too:
//   co_await _lock.Take();
//   const ScopeExit release(this, [this] { _lock.Give(); });
class TaskLock final : public Object {
 public:
  bool IsHeld() const { return _held; }
  Task<> Take() {
    while (_held) {
      co_await DelayRealtime(Seconds(0));
    }
    _held = true;
  }
  void Give() { _held = false; }

 private:
  bool _held = false;
};

}  // namespace hg
