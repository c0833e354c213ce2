#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "game/football/match_rules/rule_generators.h"

namespace hg {

class FootballTeamSelector {
 public:
  virtual ~FootballTeamSelector() = default;
  virtual std::shared_ptr<TeamData> SelectTeam() const = 0;
};

// Another club of the player's league; null, with an error logged, when there is none.
class RandomTeamSelector final : public FootballTeamSelector {
 public:
  std::shared_ptr<TeamData> SelectTeam() const override;
};

class SetTeamSelector final : public FootballTeamSelector {
 public:
  static void Describe(Type<SetTeamSelector>& type);

  std::shared_ptr<TeamData> SelectTeam() const override { return Team; }

  std::shared_ptr<TeamData> Team;
};

// Makes a match request outside the league.
class MatchDataGenerator final : public Asset {
 public:
  static void Describe(Type<MatchDataGenerator>& type);

  // Null when the player has no club or no opponent is found.
  std::shared_ptr<MatchData> GetMatchData() const;
  MatchRules GetMatchRules(const TeamData& homeTeam, const TeamData& awayTeam, const std::string& playerTeamId) const;

  TeamType PlayerTeam = TeamType::Home;
  std::shared_ptr<FootballTeamSelector> OpponentTeam = std::make_shared<RandomTeamSelector>();
  MatchPositions OpponentTeamPositions;
  std::vector<std::shared_ptr<MatchScenario>> MatchScenarios;
  std::shared_ptr<MatchRuleGenerator> RuleGenerator;
};

}  // namespace hg
