#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "engine/base/task.h"

namespace hg {

// Polls waits from the main loop and unwinds the tasks whose owners are gone.
class Scheduler {
 public:
  enum class Moment { FixedStep, Frame, EndOfFrame };

  Task<> Wait(Moment moment, std::function<bool()> isOver, CancellationToken token);
  void Poll(Moment moment);
  // A delay that ends at that moment of the unscaled clock. A main loop that would sleep past the earliest one still
  // to come starts its frame then, so that a delay ends on time rather than up to a frame late.
  void NoteDue(double unscaledTime) { _dues.push(unscaledTime); }
  std::optional<double> NextDue();

  // Keeps a coroutine that has begun to wait, so that it can be dropped if nothing ever resumes it.
  void Track(std::shared_ptr<TaskState> coroutine);
  void DropAbandoned();
  void DropAll();
  int RunningTasks() const;

 private:
  struct PendingWait {
    // A wait that nobody holds any more is forgotten.
    std::weak_ptr<TaskState> state;
    std::function<bool()> isOver;
    CancellationToken token;
  };

  std::vector<PendingWait> _waits[3];
  // Earliest first; one whose wait was cancelled only brings a frame forward.
  std::priority_queue<double, std::vector<double>, std::greater<>> _dues;
  std::vector<std::shared_ptr<TaskState>> _coroutines;
};

}  // namespace hg
