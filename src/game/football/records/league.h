#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/football/records/histories.h"
#include "game/football/records/nations.h"
#include "game/football/records/team.h"

namespace hg {

// The names of a season's states, which are also the keys of the dates on which they begin.
struct LeagueState {
  static constexpr const char* kWaiting = "Waiting";
  static constexpr const char* kCamp = "Camp";
  static constexpr const char* kLastChance = "LastChance";
  static constexpr const char* kFirstHalf = "FirstHalf";
  static constexpr const char* kHalfTime = "HalfTime";
  static constexpr const char* kSecondHalf = "SecondHalf";
  static constexpr const char* kEnd = "End";
  // Dates only.
  static constexpr const char* kNextSeasonCamp = "NextSeasonCamp";
  static constexpr const char* kNextLastChange = "NextLastChange";
};

struct LeagueConfig {
  static void Describe(Type<LeagueConfig>& type);

  // Weeks from the first half's last round to the second half's first.
  int HalfTimeWeek = 30;
  int MonthOfLeagueStart = 6;
};

class LeagueData {
 public:
  using TeamPlayerGoalPair = hg::TeamPlayerGoalPair;

  static void Describe(Type<LeagueData>& type);
  // Those with a goal, most goals first. A count of -1 gives them all.
  static std::vector<TeamPlayerGoalPair> GetTopScorers(std::vector<TeamPlayerGoalPair> teamResults, int count);

  bool HasTeam(const std::string& teamId) const;
  // In the order of Teams, without ids that the team table lacks.
  std::vector<std::shared_ptr<TeamData>> GetTeamDatas() const;
  // The club need not be in this league.
  std::shared_ptr<TeamData> GetTeamData(const std::string& teamId) const;
  // Every footballer's goals this season. In the player's matches each goal counts for the scorer that the commentary
  // named; the rest of a club's goals in the table are spread over its squad. The player's own goals are not in the
  // list, though they are taken from his club's: whoever shows him has his line.
  std::vector<TeamPlayerGoalPair> GetTeamGoals() const;
  void GetLogo(const LogoCallback& onGet) const;

  // Rounds in one half of the season.
  int GetWeekAtSeason() const;
  DateTime CalculateLeagueStartDate(DateTime dateTime) const;
  // A date that is not there is an Error.
  DateTime ImportantDate(const std::string& key) const;
  // State, with a blank one read as waiting.
  std::string CurrentState() const;

  void ResetHistory();
  // Marks the league table as changed.
  void UpdateData() const;

  std::string Id;
  std::string Name;
  std::optional<std::string> LogoPath;
  CountryCode Country = CountryCode::TR;
  // The division below has Order + 1.
  int Order = 0;
  // The fixtures follow from this order during a season; at its end it is the final table.
  std::vector<std::string> Teams;
  LeagueConfig Config;
  std::string State;
  // Kept only in the player's league.
  std::optional<LeagueHistoryData> History;
  std::optional<LeagueBasicHistoryData> BasicHistory;
  std::optional<hg::PlayerMatchHistory> PlayerMatchHistory;
  // The player's fixtures up to this time have been taken up.
  DateTime PlayerMatchLastUpdate;
  OrderedMap<std::string, DateTime> ImportantDateDictionary;

 private:
  CachedLogo _logo;
};

}  // namespace hg
