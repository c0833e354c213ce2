#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/type_info.h"

namespace hg {

// Goals from one side's view.
struct TeamMatchHistory {
  static void Describe(Type<TeamMatchHistory>& type);

  void Addition(const TeamMatchHistory& other);

  int ScoredGoals = 0;
  int OpponentGoals = 0;
};

// One club's line in the table.
struct TeamBasicMatchHistory {
  static void Describe(Type<TeamBasicMatchHistory>& type);

  void AddResult(const hg::TeamMatchHistory& result);
  void SetResults(const std::vector<hg::TeamMatchHistory>& results);
  int Goals() const { return TeamMatchHistory.ScoredGoals; }
  // Goal difference.
  int Average() const { return TeamMatchHistory.ScoredGoals - TeamMatchHistory.OpponentGoals; }
  // Points.
  int Score() const { return 3 * Won + Drawn; }

  hg::TeamMatchHistory TeamMatchHistory;
  int Played = 0;
  int Won = 0;
  int Drawn = 0;
  int Lost = 0;
};

// A season's table.
struct LeagueBasicHistoryData {
  static void Describe(Type<LeagueBasicHistoryData>& type);

  void UpdateDate(DateTime time) { LastUpdate = time; }
  // 0 for a club without a line.
  int PlayedBy(const std::string& teamId) const;

  // Every fixture before this time is settled.
  DateTime LastUpdate;
  // In the order of each club's first result, which decides ties.
  OrderedMap<std::string, TeamBasicMatchHistory> TeamResults;
};

// The player's line of one match, or his totals of a season.
struct PlayerMatchHistory {
  static void Describe(Type<PlayerMatchHistory>& type);

  void Addition(const PlayerMatchHistory& last);

  int Goals = 0;
  int PlayedMatchCount = 0;
  int ShootsOnTarget = 0;
  int ShootsOffTarget = 0;
  float Rating = 0;
};

// A goal of one of his matches, with the scorer that the commentary named.
struct MatchGoal {
  static void Describe(Type<MatchGoal>& type);

  std::string TeamId;
  // Empty for the player himself.
  std::string FootballerId;
};

// Team 1 played at home.
struct MatchHistory {
  static void Describe(Type<MatchHistory>& type);

  DateTime Date;
  std::string Team1Id;
  std::string Team2Id;
  TeamMatchHistory Team1Result;
  TeamMatchHistory Team2Result;
  std::optional<PlayerMatchHistory> PlayerHistory;
  // His matches only: each goal that was given a scorer, in the order scored. A goal that nobody was named for is
  // left out.
  std::vector<MatchGoal> Scorers;
};

struct LeagueWeekHistory {
  static void Describe(Type<LeagueWeekHistory>& type);

  std::vector<MatchHistory> Matches;
};

// One half of a season.
struct LeagueSeasonHistory {
  static void Describe(Type<LeagueSeasonHistory>& type);

  std::vector<MatchHistory> GetAllMatches(const std::string& teamId) const;

  OrderedMap<int, LeagueWeekHistory> WeekDictionary;
};

// Every match of the player's league this season.
struct LeagueHistoryData {
  static void Describe(Type<LeagueHistoryData>& type);

  // By half: 0 or 1.
  OrderedMap<int, LeagueSeasonHistory> SeasonDictionary;
};

struct MatchStatistic {
  float MatchRating = 0;
  int PlayedMatchCount = 0;
  int Goals = 0;
  int ManOfTheMatchCount = 0;
};

// The player's running totals.
struct MatchStatistics {
  static void Describe(Type<MatchStatistics>& type);

  void Addition(const MatchStatistic& last);
  void Reset() { *this = {}; }

  // Always a whole number.
  float MatchRating = 0;
  int PlayedMatchCount = 0;
  int Goals = 0;
};

}  // namespace hg
