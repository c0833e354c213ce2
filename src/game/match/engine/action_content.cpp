/*
 * Registers the assets that give match actions their content and holds the simple behaviour of the
 * default ones. A default position hands back the outcome already stored in the action. The engine
 * then calls its success or failure side, which changes the stats and plays the sound through the
 * same engine. Default scenarios mostly pass on what content set.
 */
#include "game/match/engine/action_content.h"

#include "engine/assets/assets.h"
#include "engine/graph/dialogue_tree.h"
#include "engine/reflect/type.h"
#include "game/match/engine/match_engine.h"
#include "game/match/rules/match_data_generator.h"
#include "game/scenarios/scenario_data.h"

namespace hg {

void MatchPosition::Describe(Type<MatchPosition>& type) {
  type.Field("PositionID", &MatchPosition::PositionID);
}
HG_REGISTER(MatchPosition, Asset)

void DefaultMatchPosition::Describe(Type<DefaultMatchPosition>& type) {
  // The private type is filled in under its public name. PositionID is absent because the base
  // class describes it.
  type.Field("PositionType", &DefaultMatchPosition::_positionType)
      .Field("SuccessStatModifier", &DefaultMatchPosition::SuccessStatModifier)
      .Field("FailStatModifier", &DefaultMatchPosition::FailStatModifier)
      .Field("SuccessAudioChannel", &DefaultMatchPosition::SuccessAudioChannel)
      .Field("SuccessAudioID", &DefaultMatchPosition::SuccessAudioID)
      .Field("FailAudioChannel", &DefaultMatchPosition::FailAudioChannel)
      .Field("FailAudioID", &DefaultMatchPosition::FailAudioID)
      .Field("SuccessDialogue", &DefaultMatchPosition::SuccessDialogue)
      .Field("FailDialogue", &DefaultMatchPosition::FailDialogue);
}
HG_REGISTER(DefaultMatchPosition, MatchPosition)

void DefaultMatchPosition::EvaluatePosition(MatchEngine& /*matchEngine*/, const MatchAction& matchAction,
                                            std::function<void(bool)> callback) const {
  // The callback runs before this function returns, so the engine finishes the action while it is
  // still starting it.
  callback(matchAction.IsSuccess);
}

void DefaultMatchPosition::HandleSuccess(MatchEngine& matchEngine, TeamType leadingTeam) const {
  // Adds only the modifier. The score of a successful goal attempt is raised separately, by the
  // engine.
  matchEngine.GetMatch().AddMatchStatsModifier(SuccessStatModifier, leadingTeam);
}

void DefaultMatchPosition::HandleFail(MatchEngine& matchEngine, TeamType leadingTeam) const {
  matchEngine.GetMatch().AddMatchStatsModifier(FailStatModifier, leadingTeam);
}

std::shared_ptr<DialogueTree> DefaultMatchPosition::GetDialogueTree(bool success) const {
  return success ? SuccessDialogue : FailDialogue;
}

void DefaultMatchPosition::PlaySuccessAudio(MatchEngine& matchEngine) const {
  // A position without a sound can leave the ID empty, as the engine ignores blank IDs.
  matchEngine.RequestPlayAudio(SuccessAudioChannel, SuccessAudioID);
}

void DefaultMatchPosition::PlayFailAudio(MatchEngine& matchEngine) const {
  matchEngine.RequestPlayAudio(FailAudioChannel, FailAudioID);
}

MatchActionImageType DefaultMatchPosition::GetActionImage(bool isSuccess) const {
  // The picture is part of the stat modifier, so swapping a modifier changes the picture as well.
  return (isSuccess ? SuccessStatModifier : FailStatModifier).ImageType;
}

void MatchScenario::Describe(Type<MatchScenario>& type) {
  type.Field("ScenarioId", &MatchScenario::ScenarioId)
      .Field("RequirementController", &MatchScenario::RequirementController);
}
HG_REGISTER(MatchScenario, Asset)

void DefaultMatchScenario::Describe(Type<DefaultMatchScenario>& type) {
  type.Field("FootballScenarioData", &DefaultMatchScenario::FootballScenarioData)
      .Field("ScenarioStartDialogue", &DefaultMatchScenario::ScenarioStartDialogue)
      .Field("Difficulty", &DefaultMatchScenario::Difficulty);
}
HG_REGISTER(DefaultMatchScenario, MatchScenario)

std::shared_ptr<DialogueTree> DefaultMatchScenario::GetEndDialogue(ScenarioResult result) const {
  // Missing scenario data gives null, which callers must already expect for a result without
  // words.
  return FootballScenarioData ? FootballScenarioData->GetResultDialog(result) : nullptr;
}

void MatchLibrary::Describe(Type<MatchLibrary>& type) {
  type.Field("Matches", &MatchLibrary::Matches)
      .Field("SharedPositions", &MatchLibrary::SharedPositions)
      .Field("MatchScenarios", &MatchLibrary::MatchScenarios)
      .Field("MatchSpeedPresets", &MatchLibrary::MatchSpeedPresets)
      .Field("ResultDialogues", &MatchLibrary::ResultDialogues);
}
HG_REGISTER(MatchLibrary, Asset)

std::shared_ptr<MatchLibrary> MatchLibrary::Load() {
  // The name is the key of the asset, so the two must be renamed together.
  return LoadRequired<MatchLibrary>("Match Library");
}

}  // namespace hg
