/*
 * Answers questions about one league: its clubs, its dates, its state and its scorers. The scorer
 * list joins two sources: BasicHistory knows how many goals each club scored, while History names
 * scorers for the player's own matches. GetTeamGoals counts the named goals first and lets each
 * club spread the remainder over its footballers; GetTopScorers then filters and ranks such a
 * list. Clubs and footballers are held by id and looked up in the shared database.
 */
#include "game/football/records/league.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "game/football/football_system.h"

namespace hg {

void LeagueConfig::Describe(Type<LeagueConfig>& type) {
  type.Field("HalfTimeWeek", &LeagueConfig::HalfTimeWeek);
  type.Field("MonthOfLeagueStart", &LeagueConfig::MonthOfLeagueStart);
}

void LeagueData::Describe(Type<LeagueData>& type) {
  type.Field("Id", &LeagueData::Id).Field("Name", &LeagueData::Name).Field("LogoPath", &LeagueData::LogoPath);
  type.Field("Country", &LeagueData::Country).Field("Order", &LeagueData::Order).Field("Teams", &LeagueData::Teams);
  type.Field("Config", &LeagueData::Config).Field("State", &LeagueData::State);
  type.Field("History", &LeagueData::History).Field("BasicHistory", &LeagueData::BasicHistory);
  type.Field("PlayerMatchHistory", &LeagueData::PlayerMatchHistory);
  type.Field("PlayerMatchLastUpdate", &LeagueData::PlayerMatchLastUpdate);
  type.Field("ImportantDateDictionary", &LeagueData::ImportantDateDictionary);
}
HG_REGISTER(LeagueData)

std::vector<TeamPlayerGoalPair> LeagueData::GetTopScorers(std::vector<TeamPlayerGoalPair> teamResults, int count) {
  std::erase_if(teamResults, [](const TeamPlayerGoalPair& pair) { return pair.Goals <= 0; });
  // Stable, so footballers with equal goals keep the order in which they were passed in.
  std::ranges::stable_sort(teamResults, std::greater(), &TeamPlayerGoalPair::Goals);
  // A count of -1 means no limit, and any other negative count empties the list. A limit of 10 on
  // 4 scorers leaves 4, since resizing upwards would add pairs without a footballer.
  if (count != -1 && count < std::ssize(teamResults)) {
    teamResults.resize(std::max(count, 0));
  }
  return teamResults;
}

bool LeagueData::HasTeam(const std::string& teamId) const {
  return std::ranges::find(Teams, teamId) != Teams.end();
}

std::vector<std::shared_ptr<TeamData>> LeagueData::GetTeamDatas() const {
  std::vector<std::shared_ptr<TeamData>> teams;
  for (const std::string& id : Teams) {
    // An id that the table does not know is skipped, so the result can be shorter than Teams.
    if (std::shared_ptr<TeamData> team = GetTeamData(id)) {
      teams.push_back(std::move(team));
    }
  }
  return teams;
}

std::shared_ptr<TeamData> LeagueData::GetTeamData(const std::string& teamId) const {
  return FootballDatabase().TeamTable->Get(teamId);
}

namespace {

// By club, then by footballer id in the order of each one's first goal; the player is the empty id.
using NamedGoals = OrderedMap<std::string, OrderedMap<std::string, int>>;

NamedGoals GoalsOfHisMatches(const std::optional<LeagueHistoryData>& history) {
  NamedGoals named;
  if (!history) {
    return named;
  }
  for (const auto& [number, half] : history->SeasonDictionary) {
    for (const auto& [week, matches] : half.WeekDictionary) {
      for (const MatchHistory& match : matches.Matches) {
        for (const MatchGoal& goal : match.Scorers) {
          ++named[goal.TeamId][goal.FootballerId];
        }
      }
    }
  }
  return named;
}

}  // namespace

std::vector<TeamPlayerGoalPair> LeagueData::GetTeamGoals() const {
  std::vector<TeamPlayerGoalPair> scorers;
  if (!BasicHistory) {
    return scorers;
  }
  const NamedGoals named = GoalsOfHisMatches(History);
  // Stands in for a club without named scorers. It has to outlive the loop body's reference to it.
  const OrderedMap<std::string, int> none;
  for (const std::shared_ptr<TeamData>& team : GetTeamDatas()) {
    const TeamBasicMatchHistory* line = BasicHistory->TeamResults.Find(team->Id);
    if (!line) {
      continue;
    }
    const OrderedMap<std::string, int>* found = named.Find(team->Id);
    const OrderedMap<std::string, int>& own = found ? *found : none;
    int namedTotal = 0;
    for (const auto& [id, goals] : own) {
      namedTotal += goals;
    }
    // A club with 30 goals, 12 of them named, has 18 left to spread. The player's goals count
    // among the named ones, though he gets no pair below. The floor of 0 covers a line that lags
    // behind the named goals.
    std::vector<TeamPlayerGoalPair> pairs = team->DistributeGoals(std::max(line->Goals() - namedTotal, 0));
    for (const auto& [id, goals] : own) {
      if (id.empty()) {
        continue;
      }
      // Named goals are added to the spread share: 3 spread and 2 named make 5. Without this
      // search a footballer could appear twice in the list.
      const auto same = std::ranges::find_if(pairs, [&id](const auto& pair) { return pair.Player->Id == id; });
      if (same != pairs.end()) {
        same->Goals += goals;
      } else if (std::shared_ptr<FootballerData> footballer = FootballDatabase().FootballerTable->Get(id)) {
        // Reached for a scorer who got no pair from the club. He is listed under the club he
        // scored for; if the table has no such footballer, his goals are dropped.
        pairs.push_back({team->Id, std::move(footballer), goals});
      }
    }
    std::ranges::move(pairs, std::back_inserter(scorers));
  }
  return scorers;
}

void LeagueData::GetLogo(const LogoCallback& onGet) const {
  _logo.Get(LogoPath, Use<DefaultSprites>().LeagueLogoSprite, onGet);
}

int LeagueData::GetWeekAtSeason() const {
  const int count = static_cast<int>(Teams.size());
  // One round in which each club meets every other once. 18 clubs need 17 weeks; with 19, one has
  // to rest each week, so it takes 19.
  return count % 2 == 0 ? count - 1 : count;
}

DateTime LeagueData::CalculateLeagueStartDate(DateTime dateTime) const {
  // Takes the year as given, not the season that the date falls in: with a start month of 8, a day
  // in January 2025 gives 1 August 2025.
  return {dateTime.Year(), Config.MonthOfLeagueStart, 1};
}

DateTime LeagueData::ImportantDate(const std::string& key) const {
  const DateTime* date = ImportantDateDictionary.Find(key);
  if (!date) {
    Fail("The league {} has no date \"{}\".", Id, key);
  }
  return *date;
}

std::string LeagueData::CurrentState() const {
  // Only the test is trimmed. A state of mere spaces counts as waiting, but any other comes back
  // exactly as stored.
  return Trim(State).empty() ? LeagueState::kWaiting : State;
}

void LeagueData::ResetHistory() {
  BasicHistory.reset();
  History.reset();
  PlayerMatchHistory.reset();
  // The earliest possible date, so that every real match date is later than the last update.
  PlayerMatchLastUpdate = DateTime::MinValue();
  UpdateData();
}

void LeagueData::UpdateData() const {
  FootballDatabase().LeagueTable->UpdateSelf();
}

}  // namespace hg
