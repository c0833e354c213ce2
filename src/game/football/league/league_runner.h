#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/object.h"
#include "game/football/league/fixtures.h"
#include "game/football/records/league.h"

namespace hg {

class BaseLeagueState;
enum class SeasonEndStages;

// Drives one league through its yearly cycle of states. All that must survive a load is in the league's record.
class LeagueRunner final : public Object {
 public:
  // A season's weeks run from Saturday, which this offset makes day 0.
  static constexpr int kDayOffset = 1;

  // The date of the week's earliest slot on or after the day of `startDate`.
  static DateTime FindNearestDateTime(DateTime startDate, std::span<const KickOffSlot> slots);
  static std::span<const KickOffSlot> DayAndTimes();

  // A jump of the clock plays this many seasons at once; the rest follow on later hours. A career whose date lies
  // more seasons ahead of a league is refused as it loads.
  static constexpr int kMostSeasonsCaughtUp = 2;
  // Seasons whose waiting time has begun by `now` since the league's own season, counted up to one past the bound.
  static int SeasonsBehind(const hg::LeagueData& league, DateTime now);

  // Restores the stored state and catches up with the clock.
  explicit LeagueRunner(std::shared_ptr<hg::LeagueData> leagueData);
  ~LeagueRunner() override;

  hg::LeagueData& LeagueData() const { return *_leagueData; }
  // Null from the season's end until the next camp.
  const std::shared_ptr<const LeagueYearMatchSchedule>& CurrentSchedule() const { return _currentSchedule; }
  // The club's fixture `inMatch` places after the next one without a result.
  std::optional<LeagueMatchSchedule> GetNextMatchData(const std::string& teamId, int inMatch = 0) const;

  // True until the stored state has been entered again.
  bool IsRestoring() const { return _isRestoring; }

  void UpdateTime(DateTime time);
  void Dispose();

  void GenerateFixture();
  void TryGenerateFixture();
  void DisposeFixture() { _currentSchedule = nullptr; }
  // For the season that begins in the year of `date`.
  void CalculateImportantDates(DateTime date);
  DateTime CalculateSecondHalfDate() const;
  std::map<SeasonEndStages, DateTime> GetStageTimes() const;
  // In the player's league, shows the popup that passes the off-season.
  void LeagueEnd();

 private:
  void TransitionToState(std::string stateName, DateTime time);
  void ResumeOffSeason(DateTime time);
  void PassOffSeason(std::map<SeasonEndStages, DateTime> stageTimes);

  std::shared_ptr<hg::LeagueData> _leagueData;
  std::unique_ptr<BaseLeagueState> _state;
  std::shared_ptr<const LeagueYearMatchSchedule> _currentSchedule;
  Scope _offSeason;
  bool _isRestoring = false;
};

}  // namespace hg
