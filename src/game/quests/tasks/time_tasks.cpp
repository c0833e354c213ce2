// Waits and deadlines on game time. A wait ends at the first change of the clock at or after its moment. A relative
// wait begins again when its quest is loaded; one that must not names its moment in a variable.

#include "engine/base/random.h"
#include "game/quests/tasks/relative_time.h"
#include "game/quests/tasks/saved_tasks.h"

namespace hg {
namespace {

// Waits for a moment, then for its inner task.
class IngameTimeWrapperTask final : public ActionTask, public ITimeSubscriber {
 public:
  static void Describe(Type<IngameTimeWrapperTask>& type) {
    using Self = IngameTimeWrapperTask;
    type.Field("enterTimeManual", &Self::_enterTimeManual).Field("timeData", &Self::_timeData);
    type.Field("realWorkTime", &Self::_realWorkTime)
        .Field("subType", &Self::_subType)
        .Field("timedTask", &Self::_timedTask);
  }

  // The parameters are read at each notice, so a variable changed during the wait counts from then
  // on. A reservation decides by its own match and ignores the work time; for the other kinds a
  // clock that jumps past the moment ends the wait as well.
  void UpdateTime(DateTime time) override {
    const InternalTime wanted = Get(_timeData);
    if (wanted.type == InternalTimeType::InternalReservation ? wanted.reservation.Matches(time)
                                                             : time >= Get(_realWorkTime)) {
      FinishWait();
    }
  }

 private:
  void OnExecute() override {
    // FinishWait leaves this set, so it must be cleared for the task to run a second time.
    _waitDone = false;
    if (!_enterTimeManual) {
      const InternalTime wanted = Get(_timeData);
      if (wanted.type == InternalTimeType::ExactTime) {
        _realWorkTime = wanted.exactTime;
      } else {
        // Only Add counts forward from now. The remaining kinds take the present as their work
        // time, which any later notice satisfies unless the clock is set back.
        Set(_realWorkTime, wanted.type == InternalTimeType::Add ? wanted.addTime.After(GameTime()) : GameTime());
      }
      if (wanted.type == InternalTimeType::StartOff) {
        // The wait then rests on how often the clock reports: with a work time of now and notices
        // for each new day, a wait begun at 14:20 ends when the day changes.
        Set(_subType, wanted.startOf);
      }
      LogInfo("Work time {}", Get(_realWorkTime).ToIso());
      if (wanted.type == InternalTimeType::Immediately) {
        // Finishes before subscribing, so no change of the clock is needed.
        FinishWait();
        return;
      }
    }
    GameClock()->Subscribe(this, Get(_subType), true);
  }

  void FinishWait() {
    // Lets the first call through only. A further notice while the inner task runs would otherwise
    // start that task again.
    if (!IsRunning() || std::exchange(_waitDone, true)) {
      return;
    }
    GameClock()->Unsubscribe(this);
    if (_timedTask) {
      // The status is not looked at, so this task ends in the same way however the inner one
      // finished.
      GetGraph().RunAlone(_timedTask, Bind(this, [this](TaskStatus) { End(); }));
    } else {
      End();
    }
  }

  void OnStop() override { GameClock()->Unsubscribe(this); }

  // Waits for `realWorkTime` as it is found.
  bool _enterTimeManual = false;
  Param<InternalTime> _timeData;
  Param<DateTime> _realWorkTime;
  Param<TimeChangeTypes> _subType = TimeChangeTypes::Minute;
  std::shared_ptr<ActionTask> _timedTask;
  bool _waitDone = false;
};
HG_REGISTER(IngameTimeWrapperTask, ActionTask)

// Waits for the steps of `randomWait` and then a random time more. Each range is [min, max), and with nothing set at
// all the wait is one minute.
class RandomTimeWaitTask final : public ActionTask, public ITimeSubscriber {
 public:
  static void Describe(Type<RandomTimeWaitTask>& type) {
    type.Field("minutes", &RandomTimeWaitTask::_minutes).Field("hours", &RandomTimeWaitTask::_hours);
    type.Field("days", &RandomTimeWaitTask::_days).Field("randomWait", &RandomTimeWaitTask::_randomWait);
  }

  // Only notes that the moment has come; OnUpdate ends the task, outside the clock's call. Once
  // set, the flag survives a clock that is set back.
  void UpdateTime(DateTime time) override { _resume = _resume || time >= _checkTime; }

 private:
  static void AddRandomWait(RelativeTimeData& wait, DateTimeType part, const std::optional<Vec2i>& range) {
    if (range) {
      // The draw becomes one more step of the wait: minutes of [10, 20) add 10 to 19.
      wait.relativeTimeDataEntries.push_back({.timeType = part, .amount = Rng().Range(range->x, range->y)});
    }
  }

  void OnExecute() override {
    // A copy, so that the random steps do not pile up in the parameter from one run to the next.
    RelativeTimeData wait = Get(_randomWait);
    AddRandomWait(wait, DateTimeType::Minute, _minutes);
    AddRandomWait(wait, DateTimeType::Hour, _hours);
    AddRandomWait(wait, DateTimeType::Day, _days);
    _checkTime = wait.relativeTimeDataEntries.empty() ? GameTime().AddMinutes(1) : wait.CalculateRealTime(Variables());
    _resume = false;
    // Starting and resuming subscribe in the same way. A pause drops the subscription but keeps
    // the moment, so time that passes meanwhile still counts at the next notice.
    OnResume();
  }
  void OnUpdate() override {
    if (_resume) {
      End();
    }
  }
  void OnResume() override { GameClock()->Subscribe(this, TimeChangeTypes::Minute, true); }
  void OnPause() override { GameClock()->Unsubscribe(this); }
  void OnStop() override { GameClock()->Unsubscribe(this); }

  std::optional<Vec2i> _minutes;
  std::optional<Vec2i> _hours;
  std::optional<Vec2i> _days;
  Param<RelativeTimeData> _randomWait;
  DateTime _checkTime;
  bool _resume = false;
};
HG_REGISTER(RandomTimeWaitTask, ActionTask)

// True once a moment, counted from the entry into the state, has passed.
class IngameDateTimeChecker final : public ConditionTask, public ITimeSubscriber {
 public:
  static void Describe(Type<IngameDateTimeChecker>& type) {
    type.Field("dateTime", &IngameDateTimeChecker::_dateTime)
        .Shorthand()
        .Field("subType", &IngameDateTimeChecker::_subType);
  }

  // Stays true until the next OnEnable, even if the clock is set back before the moment.
  void UpdateTime(DateTime time) override { _result = _result || time >= _checkTime; }

 private:
  void OnEnable() override {
    _result = false;
    // Worked out once here, so relative steps count from the entry and do not move along with the
    // clock.
    _checkTime = Get(_dateTime).CalculateRealTime(Variables());
    GameClock()->Subscribe(this, Get(_subType), true);
  }
  void OnDisable() override { GameClock()->Unsubscribe(this); }
  bool OnCheck() override { return _result; }

  Param<RelativeTimeData> _dateTime;
  Param<TimeChangeTypes> _subType = TimeChangeTypes::Minute;
  DateTime _checkTime;
  bool _result = false;
};
HG_REGISTER(IngameDateTimeChecker, ConditionTask)

// Holds all through the calendar day of the given moment, such as a match day, whatever its hour.
class IngameSameDayChecker final : public ConditionTask {
 public:
  static void Describe(Type<IngameSameDayChecker>& type) {
    type.Field("dateTime", &IngameSameDayChecker::_dateTime).Shorthand();
  }

 private:
  // Both sides lose their time of day: for a match at 18:00, 00:10 and 23:50 of that day hold, and
  // 00:10 of the next does not.
  bool OnCheck() override { return GameTime().Date() == Get(_dateTime).Date(); }

  Param<DateTime> _dateTime;
};
HG_REGISTER(IngameSameDayChecker, ConditionTask)

class DeadlineTimePauseTask;

// The variable that the three deadline tasks share.
struct DeadlineTaskData {
  static void Describe(Type<DeadlineTaskData>& type) {
    type.Field("isOn", &DeadlineTaskData::isOn).Field("forceSetStartTime", &DeadlineTaskData::forceSetStartTime);
    type.Field("forceSetDeadlineTime", &DeadlineTaskData::forceSetDeadlineTime);
    // The watcher is not described as a field, because the running task writes it itself.
    type.Field("StartTime", &DeadlineTaskData::StartTime).Field("deadlineTime", &DeadlineTaskData::deadlineTime);
  }

  bool isOn = false;
  // A clock before StartTime is moved up to it; one past the deadline is set back to it.
  bool forceSetStartTime = false;
  bool forceSetDeadlineTime = false;
  DateTime StartTime;
  // The minimum date means that there is none.
  DateTime deadlineTime;
  // While one is running.
  Handle<DeadlineTimePauseTask> watcher;
};
HG_AT_STARTUP(Blackboard::AddType<DeadlineTaskData>("DeadlineTaskData"))

// Stops the clock at an armed deadline, until the deadline is disarmed or this task's state is left.
class DeadlineTimePauseTask final : public ActionTask, public ITimeSubscriber {
 public:
  static void Describe(Type<DeadlineTimePauseTask>& type) {
    type.Field("deadline", &DeadlineTimePauseTask::_deadline).Shorthand();
  }

  void UpdateTime(DateTime) override { CheckDeadline(); }

  // Runs on clock notices, on every update and straight after arming. It reads the variable each
  // time, so it follows changes made by the other two tasks.
  void CheckDeadline() {
    const DeadlineTaskData deadline = Get(_deadline);
    if (!IsRunning() || deadline.deadlineTime == DateTime::MinValue()) {
      return;
    }
    if (!deadline.isOn) {
      // Reached on every check while disarmed; it does nothing unless this task holds a pause.
      StopDeadline();
    } else if (_isDeadlinePause) {
      return;
    } else if (deadline.forceSetStartTime && GameTime() < deadline.StartTime) {
      // The deadline is not looked at in this pass; the next check does that with the moved clock.
      GameClock()->SetTime(deadline.StartTime);
    } else if (GameTime() >= deadline.deadlineTime) {
      // Set before the clock is touched, so that a notice caused by SetTime returns early instead
      // of pausing again. With a deadline of 18:00 and a jump to 19:00, the clock stops at 19:00,
      // or at 18:00 when forceSetDeadlineTime is on.
      _isDeadlinePause = true;
      GameClock()->PauseTime();
      if (deadline.forceSetDeadlineTime) {
        GameClock()->SetTime(deadline.deadlineTime);
      }
    }
  }

  void StopDeadline() {
    // Resumes only after a pause made here, and once for each, so repeated calls leave other
    // pauses alone.
    if (std::exchange(_isDeadlinePause, false)) {
      GameClock()->ResumeTime();
    }
  }

 private:
  void OnExecute() override {
    GameClock()->Subscribe(this, TimeChangeTypes::Minute, true);
    // Lets the enabling and disabling tasks reach this one directly. Nothing here calls End, so
    // the watch lasts until the task is stopped.
    _deadline.Edit(Variables()).watcher = this;
  }
  void OnUpdate() override { CheckDeadline(); }
  void OnStop() override {
    GameClock()->Unsubscribe(this);
    StopDeadline();
    // Another watcher may have entered itself in the variable since, and its handle must stay.
    if (auto& watcher = _deadline.Edit(Variables()).watcher; watcher == this) {
      watcher = nullptr;
    }
  }

  Param<DeadlineTaskData> _deadline;
  bool _isDeadlinePause = false;
};
HG_REGISTER(DeadlineTimePauseTask, ActionTask)

class EnableDeadlinePauseTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<EnableDeadlinePauseTask>& type) {
    using Self = EnableDeadlinePauseTask;
    type.Field("isForcesetStartData", &Self::_forceStart).Field("isForcesetDeadlineData", &Self::_forceDeadline);
    type.Field("relativeStartTimeData", &Self::_start).Field("relativeDeadlineTimeData", &Self::_end);
    type.Field("setTaskData", &Self::_deadline);
  }

 private:
  void OnExecute() override {
    // A reference into the shared variable, so the writes below are what the watcher reads.
    DeadlineTaskData& deadline = _deadline.Edit(Variables());
    deadline.forceSetStartTime = Get(_forceStart);
    deadline.forceSetDeadlineTime = Get(_forceDeadline);
    deadline.StartTime = Get(_start).CalculateRealTime(Variables());
    // Not counted from StartTime: armed at 10:00 with steps of one and three hours from the
    // present, the window runs from 11:00 to 13:00.
    deadline.deadlineTime = Get(_end).CalculateRealTime(Variables());
    deadline.isOn = true;
    if (deadline.watcher) {
      // Applies the new times now instead of at the next update. Without a watcher the data simply
      // waits in the variable for one to start.
      deadline.watcher->CheckDeadline();
    }
    End();
  }

  Param<bool> _forceStart;
  Param<bool> _forceDeadline;
  Param<RelativeTimeData> _start;
  Param<RelativeTimeData> _end;
  Param<DeadlineTaskData> _deadline;
};
HG_REGISTER(EnableDeadlinePauseTask, SavableActionTaskBase)

class DisableDeadlinePauseTask final : public ActionTask {
 public:
  static void Describe(Type<DisableDeadlinePauseTask>& type) {
    type.Field("deadline", &DisableDeadlinePauseTask::_deadline).Shorthand();
  }

 private:
  void OnExecute() override {
    DeadlineTaskData& deadline = _deadline.Edit(Variables());
    // Cleared before the pause is released; the clock may still stand at the deadline, and an
    // armed one would stop it again at the next check.
    deadline.isOn = false;
    if (deadline.watcher) {
      deadline.watcher->StopDeadline();
    }
    End();
  }

  Param<DeadlineTaskData> _deadline;
};
HG_REGISTER(DisableDeadlinePauseTask, ActionTask)

}  // namespace
}  // namespace hg
