/*
 * Chooses the position or scenario that fills a match action. The energy selector may first change
 * the action's type, then the base selector asks for a scenario and falls back to a position. The
 * selective scenario selector remembers used ids by difficulty in a data container, while the list
 * of selected scenarios guards against repeats within one match. The two records are separate, and
 * a scenario can be in one without being in the other.
 */
#include "game/match/engine/action_selectors.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/core/helpers/random_picks.h"
#include "game/match/engine/match_engine.h"
#include "game/scenarios/used_scenarios.h"

namespace hg {
namespace {

constexpr char kScenarioTrackDataContainerID[] = "MatchScenarioTrackData";
constexpr int kFreshScenarioTries = 21;
constexpr int kPlayableScenarioTries = 20;

// Takes the list by value, so the caller's list keeps its items. Entries are dereferenced and must
// not be null.
template <class List, class Predicate>
List Keeping(List list, Predicate predicate) {
  std::erase_if(list, [&](const auto& item) { return !predicate(*item); });
  return list;
}

std::shared_ptr<MatchScenario> WithId(const MatchScenarioList& scenarios, const std::string& id) {
  const auto found = std::ranges::find(scenarios, id, &MatchScenario::ScenarioId);
  return found == scenarios.end() ? nullptr : *found;
}

MatchScenarioList OfDifficulty(const MatchScenarioList& scenarios, MatchScenarioDifficulty difficulty) {
  return Keeping(scenarios, [&](const MatchScenario& scenario) { return scenario.GetDifficulty() == difficulty; });
}

}  // namespace

std::shared_ptr<MatchPosition> RandomPositionSelector::SelectMatchPosition(MatchEngine& matchEngine,
                                                                           const MatchAction& action) {
  // The positions come from the side that does not lead the action, because the defenders decide
  // what is open.
  const MatchPositions& all = matchEngine.GetMatch().GetOpponentTeamStats(action.LeadingTeam).AvailablePositions;
  const MatchPositions fitting =
      Keeping(all, [&](const MatchPosition& position) { return position.PositionType() == action.PositionType; });
  // If no position has the wanted type, any available one will do, so the result can differ from
  // the action's type.
  return GetRandom(fitting.empty() ? all : fitting);
}

std::shared_ptr<MatchScenario> RandomScenarioSelector::SelectMatchSenerio(MatchEngine& matchEngine,
                                                                          const MatchAction& action) {
  const MatchScenarioList& all = matchEngine.GetMatch().MatchScenarios;
  // An unknown id is no dead end here: the search goes on by difficulty.
  std::shared_ptr<MatchScenario> pick = Trim(action.ScenarioId).empty() ? nullptr : WithId(all, action.ScenarioId);
  if (!pick) {
    pick = GetRandom(OfDifficulty(all, action.ScenarioDifficulty));
  }
  // The check for an empty list also protects the loop below, which dereferences each draw.
  if (pick || all.empty()) {
    return pick;
  }
  // Tries to avoid difficulty None, but gives up after the last try and returns that draw, so a
  // list with nothing else still ends.
  for (int tries = 0; tries < kPlayableScenarioTries; ++tries) {
    pick = GetRandom(all);
    if (pick->GetDifficulty() != MatchScenarioDifficulty::None) {
      break;
    }
  }
  return pick;
}

void MatchEngineDataContainerHandler::Initialize() {
  // Later calls keep the container and its lists. After Dispose the next call fetches it again and
  // empties it once more.
  if (!_container) {
    _container = Service<IDataContainerManager>()->GetCustomContainer<MatchScenarioSelectionTrackDataContainer>(
        kScenarioTrackDataContainerID);
    ResetAllContainers();
  }
}

void MatchEngineDataContainerHandler::ResetAllContainers() {
  if (!_container) {
    LogWarning("Attempting to reset containers before initialization");
    return;
  }
  _container->ResetAllScenarioLists();
}

std::shared_ptr<MatchScenario> SelectiveRandomScenarioSelector::SelectMatchSenerio(MatchEngine& matchEngine,
                                                                                   const MatchAction& action) {
  const MatchScenarioList& all = matchEngine.GetMatch().MatchScenarios;
  if (!Trim(action.ScenarioId).empty()) {
    // A named scenario is neither checked against the used list nor added to it. An unknown id
    // gives null.
    return WithId(all, action.ScenarioId);
  }
  // Must come before ScenarioTrackData, which dereferences the container.
  _handler.Initialize();
  MatchScenarioSelectionTrackDataContainer& track = _handler.ScenarioTrackData();
  const int difficulty = static_cast<int>(action.ScenarioDifficulty);
  const MatchScenarioList fitting = OfDifficulty(all, action.ScenarioDifficulty);
  const std::vector<std::string>& used = track.GetScenarioList(difficulty);
  MatchScenarioList candidates = Keeping(
      fitting, [&](const MatchScenario& scenario) { return std::ranges::count(used, scenario.ScenarioId) == 0; });
  // With A and B in one difficulty, the third request finds both used, clears the list and draws
  // from both again. The scenario played last can therefore come up twice in a row.
  if (candidates.empty()) {
    track.ClearScenarioList(difficulty);
    candidates = fitting;
  }
  std::shared_ptr<MatchScenario> pick = GetRandom(candidates);
  if (pick) {
    track.AddNewScenarioToTrackList(difficulty, pick->ScenarioId);
  }
  return pick;
}

void MatchActionSelector::SelectActionContent(MatchEngine& matchEngine, MatchAction& action,
                                              MatchScenarioList& selectedScenarios) {
  if (action.ActionType == MatchActionType::Scenario) {
    // Draws until a scenario is new to this match. If every try gives a repeat, the last one is
    // kept and not listed again, which is how a named scenario can return.
    for (int tries = 0; tries < kFreshScenarioTries; ++tries) {
      action.MatchScenario = MatchScenarioSelector->SelectMatchSenerio(matchEngine, action);
      if (action.MatchScenario && std::ranges::count(selectedScenarios, action.MatchScenario) == 0) {
        selectedScenarios.push_back(action.MatchScenario);
        break;
      }
    }
    if (action.MatchScenario) {
      return;
    }
    // The type has to change along with the content, since the engine uses it to decide what to
    // start.
    action.ActionType = MatchActionType::Position;
  }
  action.MatchPosition = MatchPositionSelector->SelectMatchPosition(matchEngine, action);
}

void EnergyAdaptorActionSelector::SelectActionContent(MatchEngine& matchEngine, MatchAction& action,
                                                      MatchScenarioList& selectedScenarios) {
  IMatchHost& host = matchEngine.Host();
  // An important action keeps its planned type while there is energy. The others depend on a draw:
  // at a rate of 0.3, a draw of 0.25 makes a scenario and 0.6 a position.
  if (!action.IsImportantAction || !host.HasMatchEnergy()) {
    action.ActionType = MatchActionType::Position;
    if (host.GetPlayerPositionRate() >= Rng().Value()) {
      action.ActionType = MatchActionType::Scenario;
      action.IsImportantAction = true;
      // The player acts for his own team, so the lead passes to it even if the plan gave it to the
      // opponent.
      action.LeadingTeam = matchEngine.GetMatch().PlayersTeam();
    }
  }
  MatchActionSelector::SelectActionContent(matchEngine, action, selectedScenarios);
}

}  // namespace hg
