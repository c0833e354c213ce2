#pragma once

#include <deque>
#include <string>

#include "engine/base/task.h"
#include "game/football/league/league_logic.h"

namespace hg {

struct OnMatchFinished;

// A half of the season in the player's league: every match goes into the history, and his own go to the stadium.
class PlayerLeagueLogic final : public BaseLeagueLogic {
 public:
  PlayerLeagueLogic(LeagueData& league, const LeagueSeasonMatchSchedule& schedule);

  // A match of his counts until he has left the stadium.
  int GetNotPlayedMatchCount() const override;
  void UpdateTime(DateTime time) override;

 private:
  void PlayMatch(const LeagueMatchSchedule& fixture) override;
  void ProcessMatchResult(const LeagueMatchSchedule& fixture, const MatchHistory& result) override;
  bool IsMatchPlayed(const LeagueMatchSchedule& fixture) const;
  // Whether it was decided now.
  bool DecideUnlessPlayed(const LeagueMatchSchedule& fixture);
  // His own match, decided without him: he is told how it ended.
  void SettleWithoutHim(const LeagueMatchSchedule& fixture);
  const MatchHistory* FindResult(const LeagueMatchSchedule& fixture) const;

  void CheckHistoryDataForDuplicate();
  void CheckDataForDuplicate();
  void ReCalculate();
  void FillPlayerMatchList(const LeagueSeasonMatchSchedule& schedule);
  void CheckStatisticsTable() const;

  Task<> CheckPlayerMatch();
  Task<> PlayInStadium(LeagueMatchSchedule fixture);
  void SkipToMatchEndTime(const LeagueMatchSchedule& fixture);
  void OnPlayerMatchFinished(const OnMatchFinished& signal);

  std::string _playerTeam;
  // His fixtures that are not over. While he is in a match it is the first.
  std::deque<LeagueMatchSchedule> _playerMatches;
  DateTime _lastCheckTime;
  bool _isPlayerInMatch = false;
  bool _isPlayerSubstituted = false;
};

}  // namespace hg
