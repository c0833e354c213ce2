/*
 * Keeps finished quest actions in the quest's blackboard under save ids, and removes them again.
 * SavableActionTaskBase records a single action when it stops, while SaveTaskWrapper runs a whole
 * list and records that. The two kinds live in separate maps, so RemoveSavedEntryTask clears
 * records of the first and RemoveTask one of the second. A record holds a shared pointer to the
 * very task or list that ran, so its state at the time of recording matters.
 */
#include "game/quests/tasks/saved_tasks.h"

#include "game/core/data/data_manager.h"
#include "game/quests/quest_records.h"

namespace hg {

HG_AT_STARTUP(Blackboard::AddType<SavedTasks>("SavedTasks"), Blackboard::AddType<SavedTaskLists>("SavedTaskLists"))

void TaskContainer::Describe(Type<TaskContainer>& type) {
  type.Field("Id", &TaskContainer::Id).Field("Task", &TaskContainer::Task);
}

void TaskListContainer::Describe(Type<TaskListContainer>& type) {
  type.Field("Id", &TaskListContainer::Id).Field("Task", &TaskListContainer::Task);
}

void NodeSaveHelper::Describe(Type<NodeSaveHelper>& type) {
  type.Field("isSave", &NodeSaveHelper::isSave).Field("Tasks", &NodeSaveHelper::Tasks).Field("Id", &NodeSaveHelper::Id);
}

void NodeSaveHelper::SaveAction(std::shared_ptr<ActionTask> task, Blackboard& variables) {
  // Cleared once the task is handed in. The flag is not tested here, so the caller has to look at
  // it first.
  isSave = false;
  Tasks.Edit(variables).TryAdd(Id.Get(variables), {Id.Get(variables), std::move(task)});
}

void SavableActionTaskBase::Describe(Type<SavableActionTaskBase>& type) {
  type.Field("saveTask", &SavableActionTaskBase::_saveTask).Field("saveId", &SavableActionTaskBase::_saveId);
  type.Field("Tasks", &SavableActionTaskBase::_tasks);
}
HG_REGISTER(SavableActionTaskBase, ActionTask)

bool SavableActionTaskBase::CheckSaved() {
  // The graph's own copy has `saveTask` set and finds its id in the map, so it gets true. The
  // recorded object had the flag cleared in OnStop, so it gets false and applies its effect again.
  // With the flag off the save id is not even read.
  return _saveTask && _tasks.Edit(Variables()).contains(Get(_saveId));
}

void SavableActionTaskBase::OnStop() {
  if (_saveTask && !CheckSaved()) {
    // Must be cleared before the task is recorded, because the map receives this same object. With
    // the flag still set, the record would find its own entry in CheckSaved and skip its effect on
    // every restore.
    _saveTask = false;
    _tasks.Edit(Variables()).TryAdd(Get(_saveId), {Get(_saveId), shared_from_this()});
  }
}

namespace {

// Runs a list of actions and records it when it stops.
class SaveTaskWrapper final : public ActionTask {
 public:
  static void Describe(Type<SaveTaskWrapper>& type) {
    type.Field("Tasks", &SaveTaskWrapper::_tasks).Field("Id", &SaveTaskWrapper::_id);
    type.Field("InnerActions", &SaveTaskWrapper::_innerActions);
  }

 private:
  void OnUpdate() override {
    // Success and failure of the list are treated alike: either one ends the wrapper.
    if (_innerActions->Execute(GetGraph()) != TaskStatus::Running) {
      End();
    }
  }
  void OnStop() override {
    // The wrapper may be stopped while its list is still at work, so the list is interrupted first
    // and not recorded in the middle of a run.
    _innerActions->Interrupt();
    _tasks.Edit(Variables()).TryAdd(Get(_id), {Get(_id), _innerActions});
  }
  void OnPause() override { _innerActions->Pause(); }

  Param<SavedTaskLists> _tasks;
  Param<std::string> _id;
  std::shared_ptr<ActionList> _innerActions = std::make_shared<ActionList>();
};
HG_REGISTER(SaveTaskWrapper, ActionTask)

class RemoveSavedEntryTask final : public ActionTask {
 public:
  static void Describe(Type<RemoveSavedEntryTask>& type) {
    type.Field("Tasks", &RemoveSavedEntryTask::_tasks).Field("IDs", &RemoveSavedEntryTask::_ids).Shorthand();
  }

 private:
  void OnExecute() override {
    for (const Param<std::string>& id : _ids) {
      // Only the record goes. What the task has already done to the world is not undone here.
      _tasks.Edit(Variables()).erase(Get(id));
    }
    End();
  }

  // Bound by default to the same variable that SavableActionTaskBase records into, so the two meet
  // without content naming it.
  Param<SavedTasks> _tasks = Param<SavedTasks>::BoundTo(kSaveDataVariable);
  std::vector<Param<std::string>> _ids;
};
HG_REGISTER(RemoveSavedEntryTask, ActionTask)

// Forgets a list that a SaveTaskWrapper recorded.
class RemoveTask final : public ActionTask {
 public:
  static void Describe(Type<RemoveTask>& type) {
    type.Field("Tasks", &RemoveTask::_tasks).Field("Id", &RemoveTask::_id);
  }

 private:
  void OnExecute() override {
    _tasks.Edit(Variables()).erase(Get(_id));
    End();
  }

  // Has no default variable, so content must bind it to the map that the SaveTaskWrapper wrote to.
  Param<SavedTaskLists> _tasks;
  Param<std::string> _id;
};
HG_REGISTER(RemoveTask, ActionTask)

// Writes the quests to disk, and then runs until its state is left.
class SaveQuestDataTask final : public ActionTask {
  void OnExecute() override { Service<IDataManager>()->SaveData(QuestManagerData::kId); }
};
HG_REGISTER(SaveQuestDataTask, ActionTask)

}  // namespace
}  // namespace hg
