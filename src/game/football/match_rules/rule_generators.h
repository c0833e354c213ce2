#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/football/match_rules/match_data.h"

namespace hg {

// Decides a match before it is played. Whole-number ranges leave out their top.
class MatchRuleGenerator {
 public:
  virtual ~MatchRuleGenerator() = default;
  // `playerTeamId` is empty for a match that the player has no part in.
  virtual MatchRules GetMatchRules(const TeamData& homeTeam, const TeamData& awayTeam,
                                   const std::string& playerTeamId) const = 0;
};

// The score follows from the clubs' power, and the player's scenarios from his positioning and condition.
class StatBaseRuleGenerator final : public MatchRuleGenerator {
 public:
  static void Describe(Type<StatBaseRuleGenerator>& type);

  MatchRules GetMatchRules(const TeamData& homeTeam, const TeamData& awayTeam,
                           const std::string& playerTeamId) const override;

  float MatchDuration = 90;
  Vec2 DurationBetweenActions{1, 3};
  Vec2i ImportantPositionCountRange{15, 20};
  Vec2 DurationBetweenImportantActions{3, 5};
  float HomeTeamAdvantage = 3;
};

// Plans his scenarios again when what he put on since the rules were made, boots or a boost, takes his positioning
// past a threshold of the plan. The goals and the minute he comes on stay. False when nothing changed.
bool ReplanPlayerScenarios(MatchRules& rules);

// Takes no notice of who plays.
class RandomRuleGenerator final : public MatchRuleGenerator {
 public:
  static void Describe(Type<RandomRuleGenerator>& type);

  MatchRules GetMatchRules(const TeamData& homeTeam, const TeamData& awayTeam,
                           const std::string& playerTeamId) const override;

  float MatchDuration = 90;
  Vec2 DurationBetweenActions{1, 3};
  Vec2i ImportantPositionCountRange{15, 20};
  Vec2 DurationBetweenImportanActions{3, 5};
  Vec2i OpponentScoreRange{1, 3};
  Vec2i AllyScoreRange{1, 2};
  Vec2i PlayerPositionRage{1, 2};
  // Gives the player more scenarios when the opponent scores often.
  bool WinAlwaysPossible = true;
};

// A match written out in content.
class SetRuleGenerator final : public MatchRuleGenerator {
 public:
  static void Describe(Type<SetRuleGenerator>& type);

  MatchRules GetMatchRules(const TeamData& homeTeam, const TeamData& awayTeam,
                           const std::string& playerTeamId) const override;

  float MatchDuration = 90;
  Vec2 DurationBetweenActions{1, 3};
  int ImportantPositionCountRange = 15;
  std::vector<float> AllyScoreTimes;
  std::vector<float> OpponentScoreTimes;
  std::vector<PlayerScenarioMarker> PlayerScenarioMarkers;
};

// Another generator's match with more scenarios.
class AddCustomRuleGenerator final : public MatchRuleGenerator {
 public:
  static void Describe(Type<AddCustomRuleGenerator>& type);

  MatchRules GetMatchRules(const TeamData& homeTeam, const TeamData& awayTeam,
                           const std::string& playerTeamId) const override;

  std::vector<PlayerScenarioMarker> CustomScenarioMarkers;
  std::shared_ptr<MatchRuleGenerator> BaseRuleGenerator;
};

}  // namespace hg
