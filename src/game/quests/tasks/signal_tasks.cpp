// The tasks through which quests send signals and wait for them.

#include "game/quests/tasks/content_names.h"
#include "game/quests/tasks/saved_tasks.h"
#include "game/quests/tasks/signal_worker.h"

namespace hg {
namespace {

class SignalSender final : public SavableActionTaskBase {
 public:
  static void Describe(Type<SignalSender>& type) {
    type.Field("GroupId", &SignalSender::_groupId).Field("SignalId", &SignalSender::_signalId);
    // The names are checked as soon as the task has been read from content, so a wrong one shows
    // up then and not when the signal is due. The other tasks here do the same.
    type.AfterContentRead([](const SignalSender& task, ValueRef written) {
      QuestNames::RequireSignal(written, "SignalId", task._groupId, task._signalId);
    });
  }

 private:
  void OnExecute() override {
    // The graph's own copy stays silent once a record exists. The record sends the signal again
    // when the quest is restored, so listeners must expect it more than once.
    if (!CheckSaved()) {
      SendQuestSignal(Get(_groupId), Get(_signalId));
    }
    End();
  }

  Param<std::string> _groupId;
  Param<std::string> _signalId;
};
HG_REGISTER(SignalSender, SavableActionTaskBase)

// Waits for a signal, then ends and leaves its inner task to run on by itself.
class SignalWrapperTask final : public ActionTask {
 public:
  static void Describe(Type<SignalWrapperTask>& type) {
    type.Field("groupId", &SignalWrapperTask::_groupId).Field("signal", &SignalWrapperTask::_signal);
    type.Field("signalTask", &SignalWrapperTask::_signalTask);
    type.AfterContentRead([](const SignalWrapperTask& task, ValueRef written) {
      QuestNames::RequireSignal(written, "signal", task._groupId, task._signal);
    });
  }

 private:
  void OnExecute() override {
    // The callback holds a bare `this`, so the worker has to be stopped together with the task,
    // which OnStop does.
    _worker.StartWorker(_groupId, _signal, [this] { OnSignal(); });
  }
  void OnStop() override { _worker.StopWorker(); }

  void OnSignal() {
    // A signal that arrives when the task is not running is dropped, so the inner task is not
    // started for it.
    if (!IsRunning()) {
      return;
    }
    // Ended first, so that a signal sent by the inner task does not come back here.
    End();
    if (_signalTask) {
      // No callback is passed, so this task neither learns when the inner one finishes nor stops
      // it. Without an inner task, the wrapper simply waits for the signal.
      GetGraph().RunAlone(_signalTask);
    }
  }

  std::string _groupId;
  std::string _signal;
  std::shared_ptr<ActionTask> _signalTask;
  SignalWorker<> _worker;
};
HG_REGISTER(SignalWrapperTask, ActionTask)

// Waits for a signal with a certain text, or with any other, and then for its inner task.
class SignalWrapperStringTask final : public ActionTask {
 public:
  static void Describe(Type<SignalWrapperStringTask>& type) {
    using Self = SignalWrapperStringTask;
    type.Field("isNot", &Self::_isNot).Field("groupId", &Self::_groupId).Field("signal", &Self::_signal);
    type.Field("signalData", &Self::_signalData).Field("signalTask", &Self::_signalTask);
    type.AfterContentRead([](const Self& task, ValueRef written) {
      QuestNames::RequireSignal(written, "signal", task._groupId, task._signal);
    });
  }

 private:
  void OnExecute() override {
    // Group and signal are read once, at the start, and later changes to their variables have no
    // effect on this wait. The text to compare and `isNot` are read again for each signal.
    _worker.StartWorker(Get(_groupId), Get(_signal), [this](const std::string& value) { OnSignal(value); });
  }
  void OnStop() override { _worker.StopWorker(); }

  void OnSignal(const std::string& value) {
    // The signal is ignored when the comparison equals `isNot`. With the text "open" and `isNot`
    // off, only "open" passes; with `isNot` on, "open" is ignored and "closed" passes.
    if (!IsRunning() || (value == Get(_signalData)) == Get(_isNot)) {
      return;
    }
    if (!_signalTask) {
      End();
    } else if (!_signalTask->IsRunning()) {
      // The task goes on running, and listening, until the inner one is done, and then ends
      // whatever its status was. Further matching signals in that time are ignored by the
      // IsRunning test above, so the inner task is not started twice.
      GetGraph().RunAlone(_signalTask, Bind(this, [this](TaskStatus) { End(); }));
    }
  }

  Param<bool> _isNot;
  Param<std::string> _groupId;
  Param<std::string> _signal;
  Param<std::string> _signalData;
  std::shared_ptr<ActionTask> _signalTask;
  StringSignalWorker _worker;
};
HG_REGISTER(SignalWrapperStringTask, ActionTask)

// A condition that a signal makes true.
class SignalCondition : public ConditionTask {
 public:
  static void Describe(Type<SignalCondition>& type) {
    type.Field("RestartCondition", &SignalCondition::_restartCondition);
  }

 protected:
  // Set by the signal handlers of the derived classes, and read or cleared by OnCheck.
  bool _result = false;

 private:
  // With `RestartCondition` the result is read and cleared in one step: after one signal, two
  // checks give true and then false. Two signals between checks still give a single true. Without
  // it, checking leaves the result as it is.
  bool OnCheck() override { return _restartCondition ? std::exchange(_result, false) : _result; }

  // Answers true once for a signal, instead of from then on.
  bool _restartCondition = false;
};
HG_REGISTER(SignalCondition, ConditionTask)

class QuestSignalConditionTask final : public SignalCondition {
 public:
  static void Describe(Type<QuestSignalConditionTask>& type) {
    type.Field("signalGroup", &QuestSignalConditionTask::_signalGroup)
        .Field("signalId", &QuestSignalConditionTask::_signalId);
    type.AfterContentRead([](const QuestSignalConditionTask& task, ValueRef written) {
      QuestNames::RequireSignal(written, "signalId", task._signalGroup, task._signalId);
    });
  }

 private:
  void OnEnable() override {
    // Forgets signals from an earlier time the condition was enabled. This comes before the worker
    // starts, so a signal that arrives during the start is kept.
    _result = false;
    _worker.StartWorker(_signalGroup, _signalId, [this] { _result = true; });
  }
  void OnDisable() override { _worker.StopWorker(); }

  std::string _signalGroup;
  std::string _signalId;
  SignalWorker<> _worker;
};
HG_REGISTER(QuestSignalConditionTask, SignalCondition)

// A condition on the value that a signal carries. Its result outlasts a change of state.
template <class T>
class ValueSignalCondition : public SignalCondition {
 public:
  static void Describe(Type<ValueSignalCondition>& type) {
    // This template has no HG_REGISTER line to name its base, so the fields of SignalCondition are
    // brought in here. Without this, `RestartCondition` would be lost to the conditions below.
    type.template Base<SignalCondition>();
    type.Field("groupId", &ValueSignalCondition::_groupId).Field("signal", &ValueSignalCondition::_signal);
    type.Field("signalData", &ValueSignalCondition::_signalData).Field("isNot", &ValueSignalCondition::_isNot);
    type.AfterContentRead([](const ValueSignalCondition& task, ValueRef written) {
      QuestNames::RequireSignal(written, "signal", task._groupId, task._signal);
    });
  }

 protected:
  // Called for each signal that arrives while the condition is enabled. The derived class decides
  // whether a new value replaces `_result` or adds to it.
  virtual void OnSignal(const T& value) = 0;

  Param<T> _signalData;
  bool _isNot = false;

 private:
  void OnEnable() override {
    // `_result` is deliberately not reset here, unlike in QuestSignalConditionTask, so an answer
    // reached earlier still counts. Signals sent while the condition is disabled are missed, since
    // the worker is stopped then.
    _worker.StartWorker(Get(_groupId), Get(_signal), [this](const T& value) { OnSignal(value); });
  }
  void OnDisable() override { _worker.StopWorker(); }

  Param<std::string> _groupId;
  Param<std::string> _signal;
  SignalWorker<T> _worker;
};

// Follows the latest value.
class QuestSignalConditionFloatTask final : public ValueSignalCondition<float> {
 public:
  static void Describe(Type<QuestSignalConditionFloatTask>& type) {
    type.Field("compareMode", &QuestSignalConditionFloatTask::_compareMode);
  }

 private:
  void OnSignal(const float& value) override {
    // Each signal overwrites the result, so it can turn false again: in a test for values above 5,
    // a 7 gives true and a following 3 gives false. `isNot` flips both answers.
    _result = Compare(value, Get(_compareMode), Get(_signalData)) != _isNot;
  }

  Param<CompareMode> _compareMode;
};
HG_REGISTER(QuestSignalConditionFloatTask, ValueSignalCondition<float>)

class QuestSignalConditionStringTask final : public ValueSignalCondition<std::string> {
  // Once true, the result stays true whatever text comes next: waiting for "open", the signals
  // "open" and then "closed" still leave it true. Only a check with `RestartCondition` set clears
  // it.
  void OnSignal(const std::string& value) override { _result = _result || (value == Get(_signalData)) != _isNot; }
};
HG_REGISTER(QuestSignalConditionStringTask, ValueSignalCondition<std::string>)

}  // namespace
}  // namespace hg
