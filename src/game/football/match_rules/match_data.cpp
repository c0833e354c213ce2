/*
 * Describes scenario markers and speed presets to reflection; the match rules and the stadium
 * request have no description here and are filled in by code.
 */
#include "game/football/match_rules/match_data.h"

#include "engine/reflect/type.h"

namespace hg {

void PlayerScenarioMarker::Describe(Type<PlayerScenarioMarker>& type) {
  type.Field("Time", &PlayerScenarioMarker::Time).Field("Difficulty", &PlayerScenarioMarker::Difficulty);
  type.Field("ScenarioId", &PlayerScenarioMarker::ScenarioId);
}

void MatchSpeedPreset::Describe(Type<MatchSpeedPreset>& type) {
  type.Field("PresetName", &MatchSpeedPreset::PresetName).Field("Speed", &MatchSpeedPreset::Speed);
}

}  // namespace hg
