/*
 * Gives actions and conditions their life cycle and defines the built-in ones. Execute takes a
 * task from rest to running, and after End hands out the result and puts the task back to rest, so
 * the same object can run again. A condition answers only between Enable and Disable. ActionList
 * drives other tasks through the same Execute, which lets lists be nested.
 */
#include "engine/graph/tasks.h"

#include <algorithm>

#include "engine/base/time.h"

namespace hg {

HG_REGISTER(ActionTask)

TaskStatus ActionTask::Execute(Graph& graph) {
  // Whoever holds the task may let go of it while it runs.
  const std::shared_ptr<ActionTask> keepAlive = weak_from_this().lock();
  // The lock above gives null for a task held by value, as ActionState holds its list;
  // shared_from_this would throw there.
  Join(graph);
  try {
    if (_status == TaskStatus::Resting) {
      _status = TaskStatus::Running;
      OnExecute();
    } else if (std::exchange(_paused, false) && IsRunning()) {
      OnResume();
    }
    if (IsRunning()) {
      OnUpdate();
    }
  } catch (...) {
    ReportFailure(std::current_exception());
    End(false);
  }
  // The task was interrupted from within its own callbacks, so there is no result to give and it
  // counts as failed.
  if (_status == TaskStatus::Resting) {
    return TaskStatus::Failure;
  }
  return IsRunning() ? _status : std::exchange(_status, TaskStatus::Resting);
}

void ActionTask::End(bool success) {
  if (IsRunning()) {
    // The status changes before OnStop runs, so a call to End from there does nothing.
    _status = success ? TaskStatus::Success : TaskStatus::Failure;
    _paused = false;
    Guarded([this] { OnStop(); });
  }
}

void ActionTask::Interrupt() {
  End(false);
  // Also discards the result of a task that has ended but has not been asked for it yet.
  _status = TaskStatus::Resting;
}

void ActionTask::Pause() {
  if (IsRunning() && !std::exchange(_paused, true)) {
    OnPause();
  }
}

void ConditionTask::Describe(Type<ConditionTask>& type) {
  type.Field("invert", &ConditionTask::_invert);
}
HG_REGISTER(ConditionTask)

void ConditionTask::Enable(Graph& graph) {
  Join(graph);
  if (!std::exchange(_enabled, true)) {
    Guarded([this] { OnEnable(); });
  }
}

void ConditionTask::Disable() {
  if (std::exchange(_enabled, false)) {
    Guarded([this] { OnDisable(); });
  }
}

bool ConditionTask::Check() {
  bool holds = false;
  // A disabled condition gives false even when inverted. While enabled, an OnCheck of true with
  // _invert set gives false, and false gives true.
  Guarded([&] { holds = _enabled && OnCheck() != _invert; });
  return holds;
}

bool ConditionTask::CheckOnce(Graph& graph) {
  Enable(graph);
  const bool holds = Check();
  // The condition ends up disabled even if it was enabled before the call.
  Disable();
  return holds;
}

void ActionList::Describe(Type<ActionList>& type) {
  type.Field("actions", &ActionList::actions).Shorthand().Field("inSequence", &ActionList::inSequence);
  // OnUpdate calls each entry without a null check, so empty ones are removed here.
  type.AfterRead([](ActionList& list) { std::erase(list.actions, nullptr); });
}
HG_REGISTER(ActionList, ActionTask)

void ActionList::OnUpdate() {
  for (std::size_t i = 0; i < actions.size() && IsRunning(); ++i) {
    // A finished action is at rest again, and another Execute would start it anew. _finished is
    // sized when the list starts, so actions must not grow while it runs.
    if (_finished[i]) {
      continue;
    }
    const TaskStatus status = actions[i]->Execute(GetGraph());
    _finished[i] = status != TaskStatus::Running;
    if (status == TaskStatus::Failure) {
      End(false);
    } else if (inSequence && !_finished[i]) {
      // Only an unfinished action holds up a sequence: when the first ends, the second starts in
      // the same tick.
      return;
    }
  }
  // An empty list has nothing unfinished and so succeeds on its first tick. After a failure End
  // has no further effect.
  if (std::ranges::find(_finished, false) == _finished.end()) {
    End();
  }
}

void ActionList::OnStop() {
  std::ranges::for_each(actions, &ActionTask::Interrupt);
}

void ActionList::OnPause() {
  // There is no counterpart for resuming, as the next Execute resumes each action by itself.
  std::ranges::for_each(actions, &ActionTask::Pause);
}

bool Compare(double value, CompareMode mode, double other) {
  switch (mode) {
    case CompareMode::Equals:
      // Equality is exact: 0.1f widened to double does not equal 0.1. CompareNumbers widens both
      // sides from float, so equal floats stay equal.
      return value == other;
    case CompareMode::NotEquals:
      return value != other;
    case CompareMode::GreaterThan:
      return value > other;
    case CompareMode::LessThan:
      return value < other;
    case CompareMode::GreaterThanOrEqualTo:
      return value >= other;
    case CompareMode::LessThanOrEqualTo:
      return value <= other;
  }
  return false;
}

namespace {

// SetVariables: {values: {paid: true, tries: 0}}
class SetVariables final : public ActionTask {
 public:
  static void Describe(Type<SetVariables>& type) { type.Field("values", &SetVariables::_values); }

 private:
  void OnExecute() override {
    Variables().OverwriteFrom(_values);
    End();
  }

  Blackboard _values;
};
HG_REGISTER(SetVariables, ActionTask)

class WaitSeconds final : public ActionTask {
 public:
  static void Describe(Type<WaitSeconds>& type) { type.Field("seconds", &WaitSeconds::_seconds).Shorthand(); }

 private:
  void OnExecute() override { _waited = 0; }
  void OnUpdate() override {
    // The time is checked before this tick's share is added. With 1 second and ticks of 0.25,
    // _waited is 0, 0.25, 0.5, 0.75 and then 1, so the fifth tick ends it; zero seconds end on the
    // first. The length is read every tick, so a variable behind it may change during the wait.
    if (_waited >= Get(_seconds)) {
      End();
    }
    _waited += Time::Delta();
  }

  Param<float> _seconds = 1.0f;
  float _waited = 0;
};
HG_REGISTER(WaitSeconds, ActionTask)

class IsTrue final : public ConditionTask {
 public:
  static void Describe(Type<IsTrue>& type) { type.Field("value", &IsTrue::_value).Shorthand(); }

 private:
  bool OnCheck() override { return Get(_value); }

  Param<bool> _value;
};
HG_REGISTER(IsTrue, ConditionTask)

class CompareNumbers final : public ConditionTask {
 public:
  static void Describe(Type<CompareNumbers>& type) {
    type.Field("value", &CompareNumbers::_value)
        .Field("is", &CompareNumbers::_mode)
        .Field("other", &CompareNumbers::_other);
  }

 private:
  bool OnCheck() override { return Compare(Get(_value), _mode, Get(_other)); }

  Param<float> _value;
  CompareMode _mode = CompareMode::Equals;
  Param<float> _other;
};
HG_REGISTER(CompareNumbers, ConditionTask)

class SameText final : public ConditionTask {
 public:
  static void Describe(Type<SameText>& type) {
    type.Field("value", &SameText::_value).Field("other", &SameText::_other);
  }

 private:
  bool OnCheck() override { return Get(_value) == Get(_other); }

  Param<std::string> _value;
  Param<std::string> _other;
};
HG_REGISTER(SameText, ConditionTask)

}  // namespace
}  // namespace hg
