#include "game/football/player_model_manager.h"

#include <algorithm>

#include "game/football/football_system.h"
#include "game/football/model_generator.h"

namespace hg {
namespace {

// The figure's first head of hair, "Hair_Short", and no beard (see FootballerModelData).
constexpr int kShortHair = 2;
constexpr int kNoBeard = 1;

}  // namespace

Handle<GameObject> PlayerModelManager::GetPlayerFootballerModel() const {
  std::shared_ptr<TeamData> team = PlayerTeam();
  if (!team) {
    team = FootballDatabase().TeamTable->GetRandom();
  }
  const std::shared_ptr<FootballerData> footballer = team ? GetFirstForwardPlayerFootballer(*team) : nullptr;
  if (!footballer) {
    Fail("There is no footballer to stand for the player.");
  }
  // He lends the player his kit, his number and the colours of his skin and hair; the rest is the player's own.
  auto player = std::make_shared<FootballerData>(*footballer);
  player->ModelData.HairModel = kShortHair;
  player->ModelData.BeardModel = kNoBeard;
  player->ModelData.BlendShapes.clear();
  return Setup(player);
}

std::shared_ptr<FootballerData> PlayerModelManager::GetFirstForwardPlayerFootballer(const TeamData& team) const {
  const std::vector<std::shared_ptr<FootballerData>> squad = team.GetFootballerDatas();
  const auto first = std::ranges::min_element(squad, {}, [](const auto& footballer) {
    return std::pair(footballer->Position != FootballerPosition::Forward, footballer->Id);
  });
  return first == squad.end() ? nullptr : *first;
}

Handle<GameObject> PlayerModelManager::Setup(const std::shared_ptr<FootballerData>& footballer) const {
  return FootballSystem().ModelGenerator().GenerateFootballer(footballer, ModelStyleCombine::Sport).Model;
}

}  // namespace hg
