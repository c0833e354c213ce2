#pragma once

#include <vector>

#include "engine/base/object.h"
#include "game/football/league/fixtures.h"
#include "game/football/records/league.h"

namespace hg {

// Settles the fixtures of one half of a season as the clock reaches them.
class BaseLeagueLogic : public Object {
 public:
  // Lists what the league's stored progress says is still to be played.
  BaseLeagueLogic(LeagueData& league, const LeagueSeasonMatchSchedule& schedule);

  virtual int GetNotPlayedMatchCount() const { return static_cast<int>(_matchList.size()); }
  virtual void UpdateTime(DateTime time);

 protected:
  // Decides the fixture from the clubs' power and records it.
  virtual void PlayMatch(const LeagueMatchSchedule& fixture);
  virtual void ProcessMatchResult(const LeagueMatchSchedule& fixture, const MatchHistory& result);

  static MatchHistory ResultOf(const LeagueMatchSchedule& fixture, int homeGoals, int awayGoals);
  LeagueBasicHistoryData& Table() const { return _league.BasicHistory.value(); }

  LeagueData& _league;

 private:
  bool IsSettled(const LeagueMatchSchedule& fixture, const LeagueSeasonMatchSchedule& schedule) const;

  // Latest first, so that the next one is taken off the back.
  std::vector<LeagueMatchSchedule> _matchList;
};

// For the leagues that the player has no part in.
using BasicLeagueLogic = BaseLeagueLogic;

}  // namespace hg
