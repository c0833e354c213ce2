#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "game/core/data/data_container.h"

namespace hg {

// The ids of the scenarios already played, by difficulty. Saved with the career.
class MatchScenarioSelectionTrackDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<MatchScenarioSelectionTrackDataContainer>& type);
  static std::shared_ptr<MatchScenarioSelectionTrackDataContainer> CreateDefaultContainer(std::string containerName);

  void AddNewScenarioToTrackList(int scenarioDifficultyIndex, std::string scenarioID);
  // Starts an empty list for a difficulty that has none.
  const std::vector<std::string>& GetScenarioList(int difficultyIndex);
  void ClearScenarioList(int difficultyIndex);
  void ResetAllScenarioLists();

 private:
  OrderedMap<int, std::vector<std::string>> _trackedMatchScenarioList;
};

}  // namespace hg
