/*
 * Runs sets of state workers for the player and state that the running worker holds, either round
 * a timed step or by picking one group by its id. The enter worker lets the handlers of its choice
 * rewrite the id and keeps the result, which the exit worker reads later to run the group of that
 * id from its own list.
 */
#include "game/town/workers/worker_groups.h"

namespace hg {

void TimedWorker::Describe(Type<TimedWorker>& type) {
  type.Field("workerGroup", &TimedWorker::_workerGroup).Field("eventGrouper", &TimedWorker::_eventGrouper);
}
HG_REGISTER(TimedWorker, Worker)

void TimedWorker::RunBeginning() const {
  RunAll(_workerGroup.onBeforeExitEvent);
  _eventGrouper.onBeforeExitEvent.Raise();
}

void TimedWorker::RunEnd() const {
  RunAll(_workerGroup.onAfterExitEvent);
  _eventGrouper.onAfterExitEvent.Raise();
}

void WorkerGroup::Describe(Type<WorkerGroup>& type) {
  type.Field("groupId", &WorkerGroup::GroupId).Field("stateWorkers", &WorkerGroup::stateWorkers);
}

void GroupBranchWorker::Describe(Type<GroupBranchWorker>& type) {
  type.Field("workerGroups", &GroupBranchWorker::_workerGroups);
}
HG_REGISTER(GroupBranchWorker, Worker)

void GroupBranchWorker::RunGroup(const std::string& id) const {
  const auto group = std::ranges::find(_workerGroups, id, &WorkerGroup::GroupId);
  // An id that no group has is logged and runs nothing.
  if (group == _workerGroups.end()) {
    LogInfo("No group wit ID {}", id);
    return;
  }
  RunAll(group->stateWorkers);
}

void EnterGroupBranchWorker::Describe(Type<EnterGroupBranchWorker>& type) {
  type.Field("groupId", &EnterGroupBranchWorker::GroupID).Field("chooseAction", &EnterGroupBranchWorker::ChooseAction);
}
HG_REGISTER(EnterGroupBranchWorker, GroupBranchWorker)

void EnterGroupBranchWorker::DoWork() {
  IdBride choice;
  // Handlers start from the current id: with "A" set, a handler that writes "B" makes group "B"
  // run, and "B" is what the next choice starts from.
  choice.Id = GroupID;
  ChooseAction.Raise(&choice);
  GroupID = choice.Id;
  RunGroup(GroupID);
}

void ExitGroupBranchWorker::Describe(Type<ExitGroupBranchWorker>& type) {
  type.Field("enterGroupBranchWorker", &ExitGroupBranchWorker::_enterGroupBranchWorker);
}
HG_REGISTER(ExitGroupBranchWorker, GroupBranchWorker)

}  // namespace hg
