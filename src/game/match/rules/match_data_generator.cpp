/*
 * Builds a match request from an asset's settings: a selector picks the opponent, and the rule
 * generator is handed both clubs in home and away order. GetMatchData ties these together and
 * stops early when either club is missing, so rules are made only for a complete pair.
 */
#include "game/match/rules/match_data_generator.h"

#include "engine/assets/assets.h"
#include "game/core/helpers/random_picks.h"
#include "game/football/football_system.h"
#include "game/match/engine/action_content.h"

namespace hg {

HG_REGISTER(FootballTeamSelector)
HG_REGISTER(RandomTeamSelector, FootballTeamSelector)

std::shared_ptr<TeamData> RandomTeamSelector::SelectTeam() const {
  const std::string playerTeam = PlayerTeamId();
  std::vector<std::shared_ptr<TeamData>> rivals;
  if (const std::shared_ptr<LeagueData> league = FootballDatabase().LeagueTable->GetLeagueFromTeam(playerTeam)) {
    rivals = league->GetTeamDatas();
  }
  // The player's club must go, or it could be drawn as its own opponent. Without a league the list
  // is empty already and ends in the same error.
  std::erase_if(rivals, [&playerTeam](const std::shared_ptr<TeamData>& team) { return team->Id == playerTeam; });
  if (rivals.empty()) {
    LogError("RandomTeamSelector: the player's league has no other team.");
  }
  return GetRandom(rivals);
}

void SetTeamSelector::Describe(Type<SetTeamSelector>& type) {
  type.Field("Team", &SetTeamSelector::Team);
}
HG_REGISTER(SetTeamSelector, FootballTeamSelector)

void MatchDataGenerator::Describe(Type<MatchDataGenerator>& type) {
  type.Field("PlayerTeam", &MatchDataGenerator::PlayerTeam).Field("OpponentTeam", &MatchDataGenerator::OpponentTeam);
  type.Field("OpponentTeamPositions", &MatchDataGenerator::OpponentTeamPositions);
  type.Field("MatchScenarios", &MatchDataGenerator::MatchScenarios);
  type.Field("RuleGenerator", &MatchDataGenerator::RuleGenerator);
}
HG_REGISTER(MatchDataGenerator, Asset)

std::shared_ptr<MatchData> MatchDataGenerator::GetMatchData() const {
  // The qualifier is needed because the member PlayerTeam hides the function of that name.
  const std::shared_ptr<TeamData> own = hg::PlayerTeam();
  // The selector is not asked when the player has no club, so the one null check below covers a
  // missing club, a missing selector and a selector that finds no team.
  const std::shared_ptr<TeamData> opponent = own && OpponentTeam ? OpponentTeam->SelectTeam() : nullptr;
  if (!opponent) {
    return nullptr;
  }
  const bool isHome = PlayerTeam == TeamType::Home;
  return std::make_shared<MatchData>(
      MatchData{PlayerTeam, opponent, OpponentTeamPositions, MatchScenarios,
                GetMatchRules(isHome ? *own : *opponent, isHome ? *opponent : *own, own->Id)});
}

MatchRules MatchDataGenerator::GetMatchRules(const TeamData& homeTeam, const TeamData& awayTeam,
                                             const std::string& playerTeamId) const {
  // Unlike OpponentTeam, RuleGenerator has no default, so an asset that leaves it unset is
  // reported here.
  if (!RuleGenerator) {
    Fail("A MatchDataGenerator needs a RuleGenerator.");
  }
  return RuleGenerator->GetMatchRules(homeTeam, awayTeam, playerTeamId);
}

}  // namespace hg
