/*
 * Turns quests from the pool into running state graphs and keeps the career's records in step with
 * them. New and restored quests both pass through StartQuestWorker, which builds the runner,
 * writes the records and then starts the graph. The graph's end comes back through Ended to
 * QuestFinished, which takes the records away again. Init must come first, then LoadSave, then
 * StartSavedRunners; ClearRunners undoes the last two. A quest's saved state is its graph's
 * variables, serialized before a save and handed to QuestRunner::Init after a load.
 */
#include "game/quests/quest_runner.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "game/quests/tasks/saved_tasks.h"

namespace hg {
namespace {

// Compared by quest id alone, whatever the group. A saved entry of such a quest is passed over at
// load but stays in the data.
bool IsRetired(const std::string& questId) {
  return questId == "ItsATrap" || questId == "FinishTheFight";
}

// The visit takes T from the value the override holds. Where Find gives no variable for that key
// and type, the override is dropped and no variable is added.
void ApplyOverride(const BlackBoardDataOverrideEntry& entry, Blackboard& variables) {
  const auto assign = [&]<class T>(const T& value) {
    if (T* variable = variables.Find<T>(entry.key)) {
      *variable = value;
    }
  };
  std::visit(assign, entry.value);
}

}  // namespace

void QuestRunner::Init(std::uint64_t id, std::shared_ptr<PoolQuest> quest, const BlackBoardDataOverride& overrides,
                       const Blackboard* saved) {
  _id = id;
  _quest = std::move(quest);
  Owner().SetName(fmt::format("Runner id : {} - Quest :{}", id, _quest->fsm->AssetName()));
  const Handle<GraphRunner> questOwner = Owner().AddComponent<GraphRunner>();
  questOwner->SetGraph(_quest->fsm);
  _questFSM = questOwner->Instance<StateGraph>();

  // A reference to the graph's own variables, so what is written here is what the graph runs with
  // and what GenerateSaveData serializes.
  Blackboard& variables = _questFSM->variables;
  // A state that the graph no longer has starts the quest afresh.
  if (saved && _questFSM->SetStartState(saved->Get<std::string>(kCurrentStateVarId))) {
    variables.OverwriteFrom(*saved);
  }
  // Written after the saved values, so that the state and the id are those of this run.
  variables.Set(kCurrentStateVarId, _questFSM->StartState());
  variables.Set(kCurrentQuestVarId, id);
  // Overrides come last and so win over the graph's defaults. A restored quest is given none,
  // which leaves its saved values alone.
  for (const BlackBoardDataOverrideEntry& entry : overrides) {
    ApplyOverride(entry, variables);
  }
  // Keeps the variable at the state last entered, which is where a later load resumes.
  _questFSM->StateEntered.Subscribe(
      this, [this](const std::string& state) { _questFSM->variables.Set(kCurrentStateVarId, state); });
  _questFSM->Finished.Subscribe(this, [this](bool success) { Ended.Raise(success); });
}

void QuestRunner::StartRunner() {
  // Copied before the start, so that the loop below runs the tasks saved earlier and not what the
  // first state may add.
  const SavedTasks savedTasks = _questFSM->variables.Get<SavedTasks>(kSaveDataVariable);
  _questFSM->Start(&Owner());
  for (const auto& [saveId, container] : savedTasks) {
    if (container.Task) {
      _questFSM->RunAlone(container.Task);
    }
  }
}

void QuestRunner::ClearRunner() {
  // Must precede the stop: otherwise its Finished would reach QuestFinished, which would delete
  // the saved entry and record an end.
  Ended.Clear();
  StopRunner(false);
  Destroy(&Owner());
}

void QuestRunnerGenerator::Init() {
  _questPool = LoadRequired<QuestPool>(QuestPool::kPath);
  _runnerRoot = GameObject::Create("___Quest Runners Root___");
  KeepAcrossScenes(*_runnerRoot);
}

void QuestRunnerGenerator::LoadSave() {
  const auto data = Service<IDataManager>();
  _questRunnerData = data->GetOrCreateData<QuestRunnerData>();
  // From the load on, since a league may start a quest before the first world is built.
  data->RegisterListener(this);
}

void QuestRunnerGenerator::StartSavedRunners() {
  // Loops over a copy, because starting a quest adds to the entries and one that ends at once
  // removes its own.
  for (const QuestRunnerDataEntry& entry : std::vector(_questRunnerData->runnerDataEntries)) {
    // One damaged entry must not keep the other quests from running.
    Guarded([&] {
      // The quest may be running already, or its entry may have gone since the copy was made.
      if (!FindRunner(entry.runnerId) && _questRunnerData->FindEntry(entry.runnerId)) {
        const Blackboard saved = Blackboard::Deserialize(entry.blackboard);
        StartQuestWorker(entry.groupsId, entry.questId, entry.runnerId, {}, &saved);
      }
    });
  }
}

void QuestRunnerGenerator::ClearRunners() {
  // Stopping a graph runs its exit actions, which may start or stop other quests.
  while (!_runners.empty()) {
    const Handle<QuestRunner> runner = _runners.back();
    _runners.pop_back();
    if (runner) {
      runner->ClearRunner();
    }
  }
  // Cleared after the loop, since exit actions may still start quests, which needs the data. From
  // here StartQuest refuses until the next LoadSave.
  _questRunnerData = nullptr;
  if (const auto data = FindService<IDataManager>()) {
    data->UnRegisterListener(this);
  }
}

std::uint64_t QuestRunnerGenerator::StartQuest(const std::string& groupId, const std::string& questId,
                                               const BlackBoardDataOverride& overrides) {
  if (!_questRunnerData) {
    LogError("The quest {}/{} cannot start before the career's quests have loaded.", groupId, questId);
    return 0;
  }
  // The number is used up in StartQuestWorker, so a quest that is not found costs none.
  return StartQuestWorker(groupId, questId, _questRunnerData->nextRunnerId, overrides, nullptr);
}

std::uint64_t QuestRunnerGenerator::StartQuestWorker(const std::string& groupId, const std::string& questId,
                                                     std::uint64_t id, const BlackBoardDataOverride& overrides,
                                                     const Blackboard* saved) {
  const std::shared_ptr<PoolQuest> quest = IsRetired(questId) ? nullptr : _questPool->FindQuest(groupId, questId);
  if (!quest || !quest->fsm) {
    return 0;
  }
  // Keeps the next number above all those in use. With 6 next, restoring runner 3 gives max(6, 4)
  // and leaves 6; a new runner 6 gives 7.
  _questRunnerData->nextRunnerId = std::max(_questRunnerData->nextRunnerId, id + 1);
  const Handle<QuestRunner> runner = GameObject::Create("Runner", _runnerRoot)->AddComponent<QuestRunner>();
  _runners.push_back(runner);
  runner->Init(id, quest, overrides, saved);
  runner->Ended.Subscribe(this, [this, runner](bool success) { QuestFinished(*runner, success); });

  // All is recorded before the graph starts, so that a quest which ends inside its start takes it away again.
  QuestHistoryData& history = QuestHistory();
  // It counts starts; a quest restored from the save was counted when it started.
  if (!saved) {
    history.RecordQuestGenerated(groupId, questId);
  }
  history.AddActiveQuest(groupId, questId);
  history.AddQuestTags(quest->tags);
  _questRunnerData->AddUpdateEntry({groupId, questId, id, runner->GenerateSaveData()});
  LogInfo("Quest {}/{} started", groupId, questId);
  runner->StartRunner();
  // Returned even if the quest has already ended inside its start, so FindRunner may give null for
  // it.
  return id;
}

Handle<QuestRunner> QuestRunnerGenerator::FindRunner(std::uint64_t id) const {
  const auto found = std::ranges::find_if(_runners, [id](const auto& runner) { return runner && runner->ID() == id; });
  return found == _runners.end() ? nullptr : *found;
}

std::string QuestRunnerGenerator::DescribeRunners() const {
  std::vector<std::string> lines;
  for (const Handle<QuestRunner>& runner : _runners) {
    if (runner) {
      const PoolQuest& quest = runner->Quest();
      lines.push_back(fmt::format("#{} {}/{} at {}", runner->ID(), quest.groupId, quest.Id, runner->CurrentState()));
    }
  }
  return Join(lines, "; ");
}

void QuestRunnerGenerator::QuestFinished(QuestRunner& runner, bool success) {
  // At shutdown the scenes stop every graph; that is no end of a quest.
  if (App().IsShuttingDown()) {
    return;
  }
  _questRunnerData->RemoveEntry(runner.ID());
  // Drops dead handles too, so that the loop over the other runners below can use each handle
  // unchecked.
  std::erase_if(_runners, [&runner](const Handle<QuestRunner>& other) { return !other || other == &runner; });
  Destroy(&runner.Owner());

  const PoolQuest& quest = runner.Quest();
  LogInfo("Quest {}/{} {}", quest.groupId, quest.Id, success ? "completed" : "failed");
  QuestHistoryData& history = QuestHistory();
  if (success) {
    history.RecordQuestCompleted(quest.groupId, quest.Id);
  }
  history.RemoveActiveQuest(quest.groupId, quest.Id);
  history.RemoveQuestTags(quest.tags);
  // The tags are a plain set without counts, so the removal also took those shared with quests
  // still running. If this quest held a and b and another holds b, both go and b is put back here.
  for (const Handle<QuestRunner>& other : _runners) {
    history.AddQuestTags(other->Quest().tags);
  }
}

void QuestRunnerGenerator::OnBeforeSave(const std::string& rootId) {
  if (rootId == QuestManagerData::kId) {
    UpdateQuestDatas();
  }
}

void QuestRunnerGenerator::UpdateQuestDatas() {
  for (const Handle<QuestRunner>& runner : _runners) {
    _questRunnerData->UpdateEntry(runner->ID(), runner->GenerateSaveData());
  }
}

}  // namespace hg
