#pragma once

#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/graph/tasks.h"

namespace hg {

// The variable in which a quest keeps its saved tasks.
inline constexpr char kSaveDataVariable[] = "SaveData";

struct TaskContainer {
  static void Describe(Type<TaskContainer>& type);

  std::string Id;
  std::shared_ptr<ActionTask> Task;
};

struct TaskListContainer {
  static void Describe(Type<TaskListContainer>& type);

  std::string Id;
  std::shared_ptr<ActionList> Task;
};

// Both by save id.
using SavedTasks = OrderedMap<std::string, TaskContainer>;
using SavedTaskLists = OrderedMap<std::string, TaskListContainer>;

// Lets a state record a task on its behalf. None of the present states does.
struct NodeSaveHelper {
  static void Describe(Type<NodeSaveHelper>& type);
  void SaveAction(std::shared_ptr<ActionTask> task, Blackboard& variables);

  bool isSave = false;
  Param<SavedTasks> Tasks = Param<SavedTasks>::BoundTo(kSaveDataVariable);
  Param<std::string> Id;
};

// An action whose effect the world does not save. With `saveTask` it records itself in the quest's blackboard when it
// stops, and the runner runs the record again whenever the quest is restored.
class SavableActionTaskBase : public ActionTask {
 public:
  static void Describe(Type<SavableActionTaskBase>& type);

 protected:
  // True for the graph's own copy of a task that is already recorded, which should then skip its effect.
  bool CheckSaved();
  void OnStop() override;

 private:
  bool _saveTask = false;
  Param<SavedTasks> _tasks = Param<SavedTasks>::BoundTo(kSaveDataVariable);
  Param<std::string> _saveId;
};

}  // namespace hg
