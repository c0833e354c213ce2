#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace hg {

struct KickOffSlot {
  DayOfWeek Day;
  TimeSpan Time;
};

// One fixture. Team 1 plays at home.
struct LeagueMatchSchedule {
  // The kick-off to the second.
  DateTime GetDate() const;
  bool Involves(const std::string& teamId) const { return Team1 == teamId || Team2 == teamId; }

  DateTime Date;
  std::string Team1;
  std::string Team2;
  // The half: 0 or 1.
  int Season = 0;
  int Week = 0;
};

struct LeagueWeekMatchSchedule {
  int Week = 0;
  DateTime StartDate;
  DateTime EndDate;
  // By kick-off.
  std::vector<LeagueMatchSchedule> Matches;
};

// One half of a season.
struct LeagueSeasonMatchSchedule {
  // In the order they are played.
  std::vector<LeagueMatchSchedule> MatchesOf(const std::string& teamId) const;

  DateTime StartDate;
  // The last kick-off.
  DateTime EndDate;
  std::map<int, LeagueWeekMatchSchedule> WeekDictionary;
};

struct LeagueYearMatchSchedule {
  std::vector<LeagueMatchSchedule> MatchesOf(const std::string& teamId) const;

  std::map<int, LeagueSeasonMatchSchedule> Seasons;
};

// Builds a double round robin. The same input always gives the same list, so the list is never saved.
class LeagueYearGenerator {
 public:
  // The player's club always plays on Sunday evening; `playerTeam` may be blank.
  LeagueYearGenerator(std::vector<std::string> teams, std::span<const KickOffSlot> slots, DateTime firstSeasonStartDate,
                      DateTime lastSeasonStartDate, int dayOffset, std::string playerTeam);

  LeagueYearMatchSchedule Generate() const;
  LeagueSeasonMatchSchedule GenerateFirstSeason() const;
  LeagueSeasonMatchSchedule GenerateSecondSeason(const LeagueSeasonMatchSchedule& first) const;

 private:
  LeagueWeekMatchSchedule GenerateWeek(int week, int weekCount) const;

  std::vector<std::string> _teams;
  std::span<const KickOffSlot> _dayAndTimes;
  DateTime _firstStartDate;
  DateTime _secondStartDate;
  int _dayOffset;
  std::string _playerTeam;
};

}  // namespace hg
