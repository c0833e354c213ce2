#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "game/town/workers/worker.h"

namespace hg {

// Six slots round a step. Timed workers run the last two: one as they begin and one as they finish.
template <class T>
struct GrouperBase {
  static void Describe(Type<GrouperBase>& type) {
    type.Field("onBeforeInitializeEvent", &GrouperBase::onBeforeInitializeEvent);
    type.Field("onAfterInitializeEvent", &GrouperBase::onAfterInitializeEvent);
    type.Field("onBeforeStartEvent", &GrouperBase::onBeforeStartEvent);
    type.Field("onAfterStartEvent", &GrouperBase::onAfterStartEvent);
    type.Field("onBeforeExitEvent", &GrouperBase::onBeforeExitEvent);
    type.Field("onAfterExitEvent", &GrouperBase::onAfterExitEvent);
  }

  T onBeforeInitializeEvent;
  T onAfterInitializeEvent;
  T onBeforeStartEvent;
  T onAfterStartEvent;
  T onBeforeExitEvent;
  T onAfterExitEvent;
};

using ActionGrouper = GrouperBase<Event<>>;
using ObjectArrayGrouper = GrouperBase<std::vector<Handle<GameObject>>>;
using SceneEventGrouper = GrouperBase<WiredEvent<>>;
using WorkerGrouper = GrouperBase<StateWorkers>;

// A worker that takes time, with workers and events for its beginning and its end.
class TimedWorker : public Worker {
 public:
  static void Describe(Type<TimedWorker>& type);

 protected:
  void RunBeginning() const;
  void RunEnd() const;

  WorkerGrouper _workerGroup;
  SceneEventGrouper _eventGrouper;
};

struct WorkerGroup {
  static void Describe(Type<WorkerGroup>& type);

  std::string GroupId;
  StateWorkers stateWorkers;
};

// The id of a branch, for the handlers of a choice to rewrite.
struct IdBride final : Object {
  std::string Id;
};

class GroupBranchWorker : public Worker {
 public:
  static void Describe(Type<GroupBranchWorker>& type);

 protected:
  // Runs the first group of that id.
  void RunGroup(const std::string& id) const;

 private:
  std::vector<WorkerGroup> _workerGroups;
};

// Runs the group that `chooseAction` picks. The choice stays until the next one.
class EnterGroupBranchWorker final : public GroupBranchWorker {
 public:
  static void Describe(Type<EnterGroupBranchWorker>& type);

  std::string GroupID;
  WiredEvent<Handle<IdBride>> ChooseAction;

 private:
  void DoWork() override;
};

// Runs its own group for the choice that the enter worker made.
class ExitGroupBranchWorker final : public GroupBranchWorker {
 public:
  static void Describe(Type<ExitGroupBranchWorker>& type);

 private:
  void DoWork() override { RunGroup(_enterGroupBranchWorker->GroupID); }

  Handle<EnterGroupBranchWorker> _enterGroupBranchWorker;
};

}  // namespace hg
