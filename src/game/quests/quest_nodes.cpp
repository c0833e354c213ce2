// The kinds of state that quest graphs add to the engine's.

#include "engine/graph/state_graph.h"
#include "game/core/time/game_clock.h"
#include "game/quests/quest_runner.h"

namespace hg {
namespace {

struct TotalQuestTime {
  static void Describe(Type<TotalQuestTime>& type) {
    type.Field("noTimeLimit", &TotalQuestTime::noTimeLimit).Field("hours", &TotalQuestTime::hours);
    type.Field("days", &TotalQuestTime::days).Field("mounths", &TotalQuestTime::mounths);
  }

  bool noTimeLimit = true;
  int hours = 1;
  int days = 0;
  int mounths = 0;
};

// A step that may have a time limit, which fails the whole quest. Bind both parameters to variables, or every load
// gives the step a new deadline.
class TimedQuestStep : public GraphState, public ITimeSubscriber {
 public:
  static void Describe(Type<TimedQuestStep>& type) {
    type.Field("isFirstEnter", &TimedQuestStep::_isFirstEnter).Field("totalTime", &TimedQuestStep::_totalTime);
    type.Field("deadLine_rt", &TimedQuestStep::_deadLine);
  }

  void UpdateTime(DateTime time) override {
    if (IsActive() && time >= Get(_deadLine)) {
      GetGraph().Stop(false);
    }
  }

 protected:
  bool HasTimeLimit() const { return !_totalTime.noTimeLimit; }

  void WatchDeadline() {
    if (!HasTimeLimit()) {
      return;
    }
    if (Get(_isFirstEnter)) {
      Set(_deadLine, GameTime().AddHours(_totalTime.hours).AddDays(_totalTime.days).AddMonths(_totalTime.mounths));
      Set(_isFirstEnter, false);
    }
    GameClock()->Subscribe(this, TimeChangeTypes::Minute, true);
  }

  void ForgetDeadline() {
    if (HasTimeLimit()) {
      GameClock()->Unsubscribe(this);
    }
  }

 private:
  Param<bool> _isFirstEnter = true;
  TotalQuestTime _totalTime;
  Param<DateTime> _deadLine;
};
HG_REGISTER(TimedQuestStep, GraphState)

// A story step. With actions for every update it never finishes by itself; its transitions move on.
class QuestStepNode final : public TimedQuestStep {
 public:
  static void Describe(Type<QuestStepNode>& type) {
    type.Field("onEnter", &QuestStepNode::_onEnterList).Field("onUpdate", &QuestStepNode::_onUpdateList);
    type.Field("onExit", &QuestStepNode::_onExitList);
  }

 private:
  void OnEnter() override {
    WatchDeadline();
    OnUpdate();
  }

  void OnUpdate() override {
    if (!_enterStatus) {
      if (const TaskStatus status = _onEnterList.Execute(GetGraph()); status != TaskStatus::Running && IsActive()) {
        _enterStatus = status;
      }
    }
    if (_enterStatus && _onUpdateList.actions.empty()) {
      FinishWith(*_enterStatus);
    } else if (IsActive()) {
      _onUpdateList.Execute(GetGraph());
    }
  }

  void OnExit() override {
    ForgetDeadline();
    _onEnterList.Interrupt();
    _onUpdateList.Interrupt();
    _onExitList.Execute(GetGraph());
    _onExitList.Interrupt();
  }

  void OnPause() override {
    _onEnterList.Pause();
    _onUpdateList.Pause();
  }

  ActionList _onEnterList;
  ActionList _onUpdateList;
  ActionList _onExitList;
  // Set once the enter list has finished; entering the step again does not run it again.
  std::optional<TaskStatus> _enterStatus;
};
HG_REGISTER(QuestStepNode, TimedQuestStep)

// A step that finishes with its one action.
class QuestStepBasicNode final : public TimedQuestStep {
 public:
  static void Describe(Type<QuestStepBasicNode>& type) { type.Field("task", &QuestStepBasicNode::_task); }

 private:
  void OnEnter() override {
    if (HasTimeLimit()) {
      WatchDeadline();
      OnUpdate();
    }
  }

  void OnUpdate() override { FinishWith(_task ? _task->Execute(GetGraph()) : TaskStatus::Success); }

  void OnExit() override {
    ForgetDeadline();
    if (_task) {
      _task->Interrupt();
    }
  }

  void OnPause() override {
    if (_task) {
      _task->Pause();
    }
  }

  std::shared_ptr<ActionTask> _task;
};
HG_REGISTER(QuestStepBasicNode, TimedQuestStep)

// The last state of a quest. Its actions get one tick.
class QuestResultNode final : public GraphState {
 public:
  static void Describe(Type<QuestResultNode>& type) {
    type.Field("isSuccess", &QuestResultNode::_isSuccess).Field("resultWorkers", &QuestResultNode::_resultWorkers);
    type.BeforeRead([](QuestResultNode&, Value& written) {
      if (const Value* transitions = written.Find("transitions")) {
        transitions->Fail("a result node leads nowhere");
      }
    });
  }

 private:
  void OnEnter() override {
    LogInfo("Enter => Finish");
    _resultWorkers.Execute(GetGraph());
    Finish(_isSuccess);
    const auto runnerId = Variables().Get<std::uint64_t>(QuestRunner::kCurrentQuestVarId);
    Service<IQuestManager>()->StopAndDestroyQuest(runnerId, _isSuccess);
  }

  void OnExit() override {
    LogInfo("Exit");
    _resultWorkers.Interrupt();
  }

  bool _isSuccess = false;
  ActionList _resultWorkers;
};
HG_REGISTER(QuestResultNode, GraphState)

}  // namespace
}  // namespace hg
