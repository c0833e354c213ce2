/*
 * Condenses the statistics of a finished match into a small record, judged from the player's side,
 * and describes that record and the container that holds it to reflection.
 */
#include "game/football/match_rules/match_result.h"

#include "engine/reflect/type.h"
#include "game/football/match_rules/match_stats.h"

namespace hg {

MatchResultType ResultOf(const MatchStats& stats) {
  // The sign of the lead decides: 0 is a draw, above 0 a win, below 0 a loss. Any is never
  // returned.
  if (stats.PlayersLead() == 0) {
    return MatchResultType::Draw;
  }
  return stats.PlayersLead() > 0 ? MatchResultType::Won : MatchResultType::Lost;
}

void MatchResultRecord::Describe(Type<MatchResultRecord>& type) {
  // The described name is MatchResult, which differs from the C++ type name.
  type.Namespace("VavoduzIvediv.MatchScene").Name("MatchResult");
  type.Field("PlayedScenarios", &MatchResultRecord::PlayedScenarios)
      .Field("PlayerGoals", &MatchResultRecord::PlayerGoals)
      .Field("PlayerMisses", &MatchResultRecord::PlayerMisses)
      .Field("Result", &MatchResultRecord::Result)
      .Field("ScenarioSuccessRate", &MatchResultRecord::ScenarioSuccessRate)
      .Field("PlayerRating", &MatchResultRecord::PlayerRating);
}

MatchResultRecord MatchResultRecord::Of(const MatchStats& stats) {
  // PlayerStats and PlayedScenarios are dereferenced unchecked, so both must be set before this is
  // called.
  const MatchPlayerStats& player = *stats.PlayerStats;
  // Misses are all shots less the goals: 3 on target, 2 off target and 1 goal make 4. The success
  // rate divides as floats, so 3 of 4 scenarios give 0.75, and the floor of 1 turns a match
  // without scenarios into 0 instead of a division by zero.
  return {
      .PlayedScenarios = *stats.PlayedScenarios,
      .PlayerGoals = player.GoalsScored,
      .PlayerMisses = player.ShootOnTarget + player.ShootOffTarget - player.GoalsScored,
      .Result = ResultOf(stats),
      .ScenarioSuccessRate = static_cast<float>(player.SuccessfulScenarioCount) /
                             static_cast<float>(std::max(player.TotalScenarioCount, 1)),
      .PlayerRating = player.Rating,
  };
}

void PreviousMatchResultContainer::Describe(Type<PreviousMatchResultContainer>& type) {
  type.Namespace("VavoduzIvediv.MatchScene").Field("Data", &PreviousMatchResultContainer::Data);
}
HG_REGISTER(PreviousMatchResultContainer, CustomDataContainer)

}  // namespace hg
