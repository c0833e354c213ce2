/*
 * Keeps the scores of clubs and of the player and adds new results to running totals. A club's
 * result enters through AddResult, which feeds the goal sums and the win, draw and loss counts
 * together; SetResults rebuilds a line by repeating it. The player's two kinds of totals share
 * RunningRating, which needs the match count from before the addition.
 */
#include "game/football/records/histories.h"

#include "engine/reflect/type.h"

namespace hg {
namespace {

// The newcomer counts as one match, and the average is kept as a whole number.
float RunningRating(float rating, int matches, float newRating) {
  // Three matches at 7 and a new 8 give 29 / 4 = 7.25, kept as 7; the next call starts from that
  // 7, so the lost fraction is not carried on. With no matches yet, the old rating has no weight
  // and the new one stands alone.
  return Round((rating * static_cast<float>(matches) + newRating) / static_cast<float>(matches + 1));
}

}  // namespace

void TeamMatchHistory::Describe(Type<TeamMatchHistory>& type) {
  type.Field("s", &TeamMatchHistory::ScoredGoals).Count().Field("o", &TeamMatchHistory::OpponentGoals).Count();
}

void TeamMatchHistory::Addition(const TeamMatchHistory& other) {
  ScoredGoals += other.ScoredGoals;
  OpponentGoals += other.OpponentGoals;
}

void TeamBasicMatchHistory::Describe(Type<TeamBasicMatchHistory>& type) {
  type.Field("TeamMatchHistory", &TeamBasicMatchHistory::TeamMatchHistory);
  type.Field("p", &TeamBasicMatchHistory::Played).Count().Field("w", &TeamBasicMatchHistory::Won).Count();
  type.Field("d", &TeamBasicMatchHistory::Drawn).Count().Field("l", &TeamBasicMatchHistory::Lost).Count();
}

// The type needs its hg:: here because the member of the same name hides it inside the struct.
void TeamBasicMatchHistory::AddResult(const hg::TeamMatchHistory& result) {
  TeamMatchHistory.Addition(result);
  ++Played;
  // Exactly one of the three counts rises with Played, so Won + Drawn + Lost equals Played for a
  // line that is filled only through this method.
  if (result.ScoredGoals > result.OpponentGoals) {
    ++Won;
  } else if (result.ScoredGoals == result.OpponentGoals) {
    ++Drawn;
  } else {
    ++Lost;
  }
}

// Starts from an empty line, so a second call with the same results gives the same totals instead
// of doubling them. An empty list leaves all zeros.
void TeamBasicMatchHistory::SetResults(const std::vector<hg::TeamMatchHistory>& results) {
  *this = {};
  for (const hg::TeamMatchHistory& result : results) {
    AddResult(result);
  }
}

void LeagueBasicHistoryData::Describe(Type<LeagueBasicHistoryData>& type) {
  type.Field("LastUpdate", &LeagueBasicHistoryData::LastUpdate);
  type.Field("TeamResults", &LeagueBasicHistoryData::TeamResults);
}

int LeagueBasicHistoryData::PlayedBy(const std::string& teamId) const {
  const TeamBasicMatchHistory* line = TeamResults.Find(teamId);
  return line ? line->Played : 0;
}

void PlayerMatchHistory::Describe(Type<PlayerMatchHistory>& type) {
  type.Field("Goals", &PlayerMatchHistory::Goals).Count();
  type.Field("PlayedMatchCount", &PlayerMatchHistory::PlayedMatchCount).Count();
  type.Field("ShootsOnTarget", &PlayerMatchHistory::ShootsOnTarget).Count();
  type.Field("ShootsOffTarget", &PlayerMatchHistory::ShootsOffTarget)
      .Count()
      .Field("Rating", &PlayerMatchHistory::Rating);
}

void PlayerMatchHistory::Addition(const PlayerMatchHistory& last) {
  Goals += last.Goals;
  ShootsOnTarget += last.ShootsOnTarget;
  ShootsOffTarget += last.ShootsOffTarget;
  // Must come before PlayedMatchCount rises, as the old count is the weight of the old rating. One
  // match at 4 and a new 8 give 12 / 2 = 6; with the count already raised it would be 16 / 3,
  // rounded to 5.
  Rating = RunningRating(Rating, PlayedMatchCount, last.Rating);
  PlayedMatchCount += last.PlayedMatchCount;
}

void MatchGoal::Describe(Type<MatchGoal>& type) {
  type.Field("TeamId", &MatchGoal::TeamId).Field("FootballerId", &MatchGoal::FootballerId);
}

void MatchHistory::Describe(Type<MatchHistory>& type) {
  type.Field("Date", &MatchHistory::Date);
  type.Field("Team1Id", &MatchHistory::Team1Id).Field("Team2Id", &MatchHistory::Team2Id);
  type.Field("Team1Result", &MatchHistory::Team1Result).Field("Team2Result", &MatchHistory::Team2Result);
  type.Field("PlayerHistory", &MatchHistory::PlayerHistory).Field("Scorers", &MatchHistory::Scorers);
}

void LeagueWeekHistory::Describe(Type<LeagueWeekHistory>& type) {
  type.Field("Matches", &LeagueWeekHistory::Matches);
}

void LeagueSeasonHistory::Describe(Type<LeagueSeasonHistory>& type) {
  type.Field("WeekDictionary", &LeagueSeasonHistory::WeekDictionary);
}

// Returns copies, home and away matches alike, in the order in which the map holds its weeks.
// Changing them does not touch the history.
std::vector<MatchHistory> LeagueSeasonHistory::GetAllMatches(const std::string& teamId) const {
  std::vector<MatchHistory> matches;
  for (const auto& [number, week] : WeekDictionary) {
    for (const MatchHistory& match : week.Matches) {
      if (match.Team1Id == teamId || match.Team2Id == teamId) {
        matches.push_back(match);
      }
    }
  }
  return matches;
}

void LeagueHistoryData::Describe(Type<LeagueHistoryData>& type) {
  type.Field("SeasonDictionary", &LeagueHistoryData::SeasonDictionary);
}

void MatchStatistics::Describe(Type<MatchStatistics>& type) {
  type.Field("MatchRating", &MatchStatistics::MatchRating);
  type.Field("PlayedMatchCount", &MatchStatistics::PlayedMatchCount)
      .Count()
      .Field("Goals", &MatchStatistics::Goals)
      .Count();
}

void MatchStatistics::Addition(const MatchStatistic& last) {
  Goals += last.Goals;
  // Uses the count from before this addition, so the order of these two lines matters here too.
  MatchRating = RunningRating(MatchRating, PlayedMatchCount, last.MatchRating);
  PlayedMatchCount += last.PlayedMatchCount;
}

}  // namespace hg
