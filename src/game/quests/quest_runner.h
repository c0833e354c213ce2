#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graph/state_graph.h"
#include "game/core/data/data_manager.h"
#include "game/core/quests.h"
#include "game/quests/quest_pool.h"
#include "game/quests/quest_records.h"

namespace hg {

// One running quest, on an object of its own beside the GraphRunner that ticks its graph.
class QuestRunner final : public Component {
 public:
  // The variables that every quest graph is given.
  static constexpr char kCurrentStateVarId[] = "currState";
  static constexpr char kCurrentQuestVarId[] = "QuestId";

  // With a saved blackboard it will start in the state where it stood.
  void Init(std::uint64_t id, std::shared_ptr<PoolQuest> quest, const BlackBoardDataOverride& overrides,
            const Blackboard* saved);
  void StartRunner();
  void PauseRunner() { _questFSM->Pause(); }
  void ResumeRunner() { _questFSM->Resume(); }
  void StopRunner(bool isSuccess) { _questFSM->Stop(isSuccess); }
  // Stops the graph without reporting an end, and destroys the object.
  void ClearRunner();

  std::uint64_t ID() const { return _id; }
  const PoolQuest& Quest() const { return *_quest; }
  bool IsRunning() const { return _questFSM->IsRunning(); }
  std::string CurrentState() const { return _questFSM->variables.Get<std::string>(kCurrentStateVarId); }
  std::string GenerateSaveData() const { return _questFSM->variables.Serialize(); }

  // Once, with the quest's result.
  Event<bool> Ended;

 private:
  std::uint64_t _id = 0;
  std::shared_ptr<PoolQuest> _quest;
  std::shared_ptr<StateGraph> _questFSM;
};

// Creates runners from the quest pool, records their course in the history, saves them and restores them.
class QuestRunnerGenerator final : public Object, public ISaveListener {
 public:
  void Init();
  void LoadSave();
  void StartSavedRunners();
  // The quests are not ended: they stay saved as they were.
  void ClearRunners();

  std::uint64_t StartQuest(const std::string& groupId, const std::string& questId,
                           const BlackBoardDataOverride& overrides = {});
  // Null for a quest that is not running.
  Handle<QuestRunner> FindRunner(std::uint64_t id) const;
  bool HasEverStartedAQuest() const { return _questRunnerData->nextRunnerId > 1; }
  // "#id Group/Quest at state" for each running quest, in the order they started, parted by semicolons.
  std::string DescribeRunners() const;
  std::size_t RunnerCount() const { return _runners.size(); }
  const QuestPool& Pool() const { return *_questPool; }

  void OnBeforeSave(const std::string& rootId) override;
  void OnBeforeSaveAll() override { UpdateQuestDatas(); }

 private:
  std::uint64_t StartQuestWorker(const std::string& groupId, const std::string& questId, std::uint64_t id,
                                 const BlackBoardDataOverride& overrides, const Blackboard* saved);
  void QuestFinished(QuestRunner& runner, bool success);
  void UpdateQuestDatas();

  std::shared_ptr<QuestPool> _questPool;
  std::shared_ptr<QuestRunnerData> _questRunnerData;
  Handle<GameObject> _runnerRoot;
  std::vector<Handle<QuestRunner>> _runners;
};

}  // namespace hg
