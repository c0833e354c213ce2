/*
 * Keeps the scenario ids of each difficulty index in the order they were added, without a check
 * for duplicates, so an id added twice is listed twice.
 */
#include "game/scenarios/used_scenarios.h"

#include "engine/reflect/type.h"

namespace hg {

void MatchScenarioSelectionTrackDataContainer::Describe(Type<MatchScenarioSelectionTrackDataContainer>& type) {
  type.Namespace("VavoduzIvediv.ScenarioSystem.Datas");
  type.Field("_trackedMatchScenarioList", &MatchScenarioSelectionTrackDataContainer::_trackedMatchScenarioList);
}
HG_REGISTER(MatchScenarioSelectionTrackDataContainer, CustomDataContainer)

std::shared_ptr<MatchScenarioSelectionTrackDataContainer>
MatchScenarioSelectionTrackDataContainer::CreateDefaultContainer(std::string containerName) {
  auto container = std::make_shared<MatchScenarioSelectionTrackDataContainer>();
  container->containerName = std::move(containerName);
  return container;
}

void MatchScenarioSelectionTrackDataContainer::AddNewScenarioToTrackList(int scenarioDifficultyIndex,
                                                                         std::string scenarioID) {
  _trackedMatchScenarioList[scenarioDifficultyIndex].push_back(std::move(scenarioID));
}

const std::vector<std::string>& MatchScenarioSelectionTrackDataContainer::GetScenarioList(int difficultyIndex) {
  // The reference points into the map: ClearScenarioList empties the list under a caller that
  // still holds it, and ResetAllScenarioLists destroys it. Copy the list to keep it longer.
  return _trackedMatchScenarioList[difficultyIndex];
}

void MatchScenarioSelectionTrackDataContainer::ClearScenarioList(int difficultyIndex) {
  // The difficulty keeps its entry with an empty list; only the full reset removes entries.
  _trackedMatchScenarioList[difficultyIndex].clear();
}

void MatchScenarioSelectionTrackDataContainer::ResetAllScenarioLists() {
  _trackedMatchScenarioList.clear();
}

}  // namespace hg
