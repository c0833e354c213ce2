#pragma once

#include <optional>

#include "game/core/quests.h"
#include "game/quests/quest_line.h"
#include "game/quests/quest_runner.h"

namespace hg {

// The quests of a career wake up once its first playable world has been built.
class QuestManager final : public Object, public IQuestManager, public IInGameManager {
 public:
  void Initialize() override { _generator.Init(); }
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;

  std::uint64_t StartQuest(const std::string& groupId, const std::string& questId,
                           const BlackBoardDataOverride& blackBoardDataOverride) override;
  void PauseQuest(std::uint64_t id) override;
  void ResumeQuest(std::uint64_t id) override;
  void StopAndDestroyQuest(std::uint64_t id, bool isSuccess) override;

  const QuestRunnerGenerator& Runners() const { return _generator; }

  // The answers of a tutorial prompt. Nothing calls them.
  void StartTutorial();
  void SkipTutorial();

 private:
  void OnWorldConstructed();
  void CheckTutorialStatus();
  void ReleaseTutorialPrompt();
  Handle<QuestRunner> RunnerTo(std::string_view action, std::uint64_t id) const;

  QuestRunnerGenerator _generator;
  std::optional<PlayerQuestLineController> _playerQuestLine;
};

}  // namespace hg
