#pragma once

#include <memory>
#include <vector>

#include "game/dialogue/dialogue_rewards.h"
#include "game/scenarios/cutscenes/cutscene_player.h"

namespace hg {

// Presents the player to his first club. At each marker of the timeline it waits for a conversation: with the coach,
// a fan, a team-mate, the president and the press, in that order.
class TeamSelectionDialogueScenarioPlayer final : public CutscenePlayerBase, public IDialogueRewardHolder {
 public:
  static void Describe(Type<TeamSelectionDialogueScenarioPlayer>& type);

  void Initialize() override;
  void OnDialogueStarted();
  void OnScenarioEnd() override;
  std::shared_ptr<ScenarioDialogue> CurrentDialogueData() const override { return _currentDialogue; }

 private:
  void SelectDialogues();
  void SetTimelineSpeed(float speed) const;

  Handle<GameObject> _skipButton;
  Handle<DialogController> _dialogueController;
  std::vector<std::shared_ptr<ScenarioDialogue>> _selectedDialogues;
  std::shared_ptr<ScenarioDialogue> _currentDialogue;
  std::size_t _dialogueIndex = 0;
};

}  // namespace hg
