/*
 * Pins down the fixture generator, which turns a list of clubs and a start date into two halves of
 * weekly matches. One test compares exact pairings and times, the other checks the rules of a
 * double round robin for many league sizes.
 */
#include "game/football/league/fixtures.h"

#include <gtest/gtest.h>

#include <set>

#include "game/football/league/league_runner.h"

namespace hg {
namespace {

// Clubs are named by single characters counted up from 'A', so two joined names make an
// unambiguous pairing even for 31 clubs, where the names run past 'Z'.
LeagueYearMatchSchedule Season(int teamCount, const std::string& playerTeam = "") {
  std::vector<std::string> teams;
  for (int i = 0; i < teamCount; ++i) {
    teams.emplace_back(1, static_cast<char>('A' + i));
  }
  const DateTime start(2025, 8, 2, 14);
  return LeagueYearGenerator(teams, LeagueRunner::DayAndTimes(), start, start.AddDays(7 * (teamCount + 1)),
                             LeagueRunner::kDayOffset, playerTeam)
      .Generate();
}

std::string Describe(const LeagueSeasonMatchSchedule& half) {
  std::string text;
  for (const auto& [number, week] : half.WeekDictionary) {
    for (const LeagueMatchSchedule& match : week.Matches) {
      text += match.Team1 + match.Team2 + match.Date.ToString(" d/M H, ");
    }
  }
  return text;
}

// The list is rebuilt after every load, so a change here would scramble the seasons of saved careers.
TEST(FixturesTest, PairingsAndKickOffsAreFixed) {
  EXPECT_EQ(Describe(Season(4).Seasons.at(0)), "AD 2/8 14, BC 2/8 16, BD 9/8 14, CA 9/8 16, CD 16/8 14, AB 16/8 16, ");
  EXPECT_EQ(Describe(Season(3).Seasons.at(1)), "CB 30/8 14, AC 6/9 14, BA 13/9 14, ");
  // With A as the player's club, its matches move to the next day at 18, while the others keep
  // their slots: BC stays at 16 although 14 is now free.
  EXPECT_EQ(Describe(Season(4, "A").Seasons.at(0)),
            "BC 2/8 16, AD 3/8 18, BD 9/8 14, CA 10/8 18, CD 16/8 14, AB 17/8 18, ");
}

TEST(FixturesTest, EveryClubHostsEachRivalOnceAndPlaysAtMostOnceAWeek) {
  for (int count = 2; count <= 31; ++count) {
    std::multiset<std::string> pairings;
    for (const auto& [index, half] : Season(count, "B").Seasons) {
      for (const auto& [number, week] : half.WeekDictionary) {
        std::set<std::string> playing;
        for (const LeagueMatchSchedule& match : week.Matches) {
          pairings.insert(match.Team1 + match.Team2);
          EXPECT_TRUE(playing.insert(match.Team1).second && playing.insert(match.Team2).second) << count;
          EXPECT_LE(match.Date, half.EndDate) << count;
        }
      }
    }
    // Four clubs give 4 * 3 = 12 ordered pairings. The right total without duplicates means that
    // each club hosts each rival exactly once.
    EXPECT_EQ(std::ssize(pairings), count * (count - 1));
    EXPECT_EQ(std::set(pairings.begin(), pairings.end()).size(), pairings.size()) << count;
  }
}

}  // namespace
}  // namespace hg
