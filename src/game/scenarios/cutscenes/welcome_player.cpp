/*
 * Halts a timeline at its markers for conversations. Initialize prepares the dialogue controller
 * and draws one dialogue per party; each marker then calls OnDialogueStarted, which takes the next
 * one and sets the timeline's speed to 0. The controller's DialogEnded sets it back to 1, and the
 * timeline runs on to the next marker. OnScenarioEnd closes an open conversation before the shared
 * ending.
 */
#include "game/scenarios/cutscenes/welcome_player.h"

#include <map>

#include "engine/reflect/type.h"
#include "game/core/helpers/random_picks.h"
#include "game/core/helpers/rewards.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_ui.h"
#include "game/dialogue/dialog_user.h"
#include "game/dialogue/scenario_dialogue.h"
#include "game/football/football_system.h"
#include "game/football/records/relationships.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

// A dialogue belongs to the party that its first reward pleases or annoys.
FootballRelationshipType PartyOf(const ScenarioDialogue& dialogue) {
  // Both lists are checked because front() on an empty vector is undefined.
  if (dialogue.RewardContainers.empty() || dialogue.RewardContainers.front().Rewards.empty()) {
    return FootballRelationshipType::None;
  }
  const IReward* first = dialogue.RewardContainers.front().Rewards.front().get();
  // Any other kind of reward gives null here and so None, a group that SelectDialogues never draws
  // from.
  const auto* change = dynamic_cast<const FootballRelationshipChangeReward*>(first);
  return change ? change->Type : FootballRelationshipType::None;
}

}  // namespace

void TeamSelectionDialogueScenarioPlayer::Describe(Type<TeamSelectionDialogueScenarioPlayer>& type) {
  type.Field("skipButton", &TeamSelectionDialogueScenarioPlayer::_skipButton);
  type.Method("OnDialogueStarted", &TeamSelectionDialogueScenarioPlayer::OnDialogueStarted);
}
HG_REGISTER(TeamSelectionDialogueScenarioPlayer, CutscenePlayerBase)

void TeamSelectionDialogueScenarioPlayer::Initialize() {
  // The base comes first: it fails when there is no cut-scene data, which SelectDialogues reads
  // without a check of its own.
  CutscenePlayerBase::Initialize();
  _dialogueController = GetComponent<DialogController>();
  _dialogueController->DialogEnded.Subscribe(this, [this] { SetTimelineSpeed(1); });
  _dialogueController->Initialize({}, std::make_shared<DialogUserDataContainer>("TeamSelectionCutscene"));
  _dialogueController->LocalBlackboard->variables.Set("Player", PlayerStat<NameStat>().ModifiedValue());
  _dialogueController->LocalBlackboard->variables.Set("Club",
                                                      FootballDatabase().TeamTable->Require(PlayerTeamId())->Name);
  SelectDialogues();
}

void TeamSelectionDialogueScenarioPlayer::SelectDialogues() {
  std::map<FootballRelationshipType, std::vector<std::shared_ptr<ScenarioDialogue>>> byParty;
  if (_cutsceneData->DialogueContainer) {
    for (const std::shared_ptr<ScenarioDialogue>& dialogue : _cutsceneData->DialogueContainer->GetAllDialogues()) {
      byParty[PartyOf(*dialogue)].push_back(dialogue);
    }
  }
  using enum FootballRelationshipType;
  // This order is the order of the markers, as OnDialogueStarted walks the list by index: Coach is
  // 0 and Press is 4. A party without dialogues still takes up an entry, which keeps the later
  // ones in place.
  for (const FootballRelationshipType party : {Coach, Fan, Team, President, Press}) {
    _selectedDialogues.push_back(GetRandom(byParty[party]));
  }
}

void TeamSelectionDialogueScenarioPlayer::OnDialogueStarted() {
  // The timeline runs on while a skipped scene fades out.
  if (!IsScenarioPlaying()) {
    return;
  }
  _skipButton->SetActive(true);
  // An index past the list and an empty entry both become null, so one check below covers them.
  // The index moves on either way, and the error therefore counts markers from 1.
  _currentDialogue = _dialogueIndex < _selectedDialogues.size() ? _selectedDialogues[_dialogueIndex] : nullptr;
  ++_dialogueIndex;
  if (!_currentDialogue) {
    LogError("The welcome has no dialogue for its marker {}.", _dialogueIndex);
    return;
  }
  // The speed drops only once there is a dialogue to wait for; after the error above the timeline
  // keeps running, since no DialogEnded would come to restart it.
  SetTimelineSpeed(0);
  _dialogueController->DialogUser->Name = _currentDialogue->GetUserName();
  _dialogueController->StartDialogue(DialogBundle::CreateEmpty(_currentDialogue->DialogueTree));
}

void TeamSelectionDialogueScenarioPlayer::OnScenarioEnd() {
  // The conversation is stopped before the base starts the fade and closes the scene's input.
  if (_dialogueController->IsActive()) {
    _dialogueController->StopDialog();
  }
  if (const Handle<DialogUIBase> screen = _dialogueController->CurrentDialogUI(); screen && screen->IsVisible()) {
    screen->SkipAction();
  }
  CutscenePlayerBase::OnScenarioEnd();
  _skipButton->SetActive(false);
}

void TeamSelectionDialogueScenarioPlayer::SetTimelineSpeed(float speed) const {
  // A director that is not playing keeps its speed, so a dialogue that ends after the timeline has
  // stopped changes nothing.
  if (PlayableDirector()->IsPlaying()) {
    PlayableDirector()->SetSpeed(speed);
  }
}

}  // namespace hg
