/*
 * Picks one footballer to stand for the player and has the model generator build or dress a figure
 * as him. With a club, both routes choose the same man; without one, the first borrows a random
 * club and fails if that yields nobody.
 */
#include "game/football/player_model_manager.h"

#include <algorithm>

#include "game/football/football_system.h"
#include "game/football/model_generator.h"

namespace hg {

Handle<GameObject> PlayerModelManager::GetPlayerFootballerModel() const {
  std::shared_ptr<TeamData> team = PlayerTeam();
  if (!team) {
    team = FootballDatabase().TeamTable->GetRandom();
  }
  const std::shared_ptr<FootballerData> footballer = team ? GetFirstForwardPlayerFootballer(*team) : nullptr;
  if (!footballer) {
    Fail("There is no footballer to stand for the player.");
  }
  return Setup(footballer);
}

void PlayerModelManager::DressAsPlayer(Handle<GameObject> figure) const {
  const std::shared_ptr<TeamData> team = PlayerTeam();
  if (const std::shared_ptr<FootballerData> footballer = team ? GetFirstForwardPlayerFootballer(*team) : nullptr) {
    // Looks come first because the next call moves the handle away.
    FootballSystemModelGenerator::GiveLooks(*figure, *footballer);
    FootballSystem().ModelGenerator().DressInKit(std::move(figure), *footballer, team->Id);
  }
}

std::shared_ptr<FootballerData> PlayerModelManager::GetFirstForwardPlayerFootballer(const TeamData& team) const {
  const std::vector<std::shared_ptr<FootballerData>> squad = team.GetFootballerDatas();
  // False sorts before true, so a forward beats anyone else and the id settles the rest: forward
  // "7" wins over goalkeeper "1". Ids compare as text, which puts "10" before "9".
  const auto first = std::ranges::min_element(squad, {}, [](const auto& footballer) {
    return std::pair(footballer->Position != FootballerPosition::Forward, footballer->Id);
  });
  return first == squad.end() ? nullptr : *first;
}

Handle<GameObject> PlayerModelManager::Setup(const std::shared_ptr<FootballerData>& footballer) const {
  return FootballSystem().ModelGenerator().GenerateFootballer(footballer, ModelStyleCombine::Sport).Model;
}

}  // namespace hg
