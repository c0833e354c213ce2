#include "game/football/league/player_league_logic.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "game/core/notifications.h"
#include "game/core/platform.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/signals.h"
#include "game/core/time/game_clock.h"
#include "game/economy/items/inventory.h"
#include "game/football/football_system.h"
#include "game/football/league/career_loaded.h"
#include "game/football/league/giver_manager.h"
#include "game/football/match_rules/match_configs.h"
#include "game/football/match_rules/match_result.h"
#include "game/football/match_rules/match_stats.h"
#include "game/football/match_rules/rule_generators.h"
#include "game/player/player_system.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr int kMatchDayHours = 4;
constexpr int kFiveGoalsDrop = 101;
constexpr int kSubstituteHatTrickDrop = 107;

// A notification made while a career loads would be lost with the queue that the career brings.
Task<> SendOnceLoaded(NotificationData notification) {
  co_await CareerLoaded();
  Service<INotificationManager>()->Send(std::move(notification));
}

bool IsSameMatch(const MatchHistory& match, DateTime date, const std::string& home, const std::string& away) {
  return match.Date == date && match.Team1Id == home && match.Team2Id == away;
}

std::shared_ptr<MatchData> RequestFor(const LeagueMatchSchedule& fixture, const std::string& playerTeam) {
  const std::shared_ptr<TeamData> home = FootballDatabase().TeamTable->Require(fixture.Team1);
  const std::shared_ptr<TeamData> away = FootballDatabase().TeamTable->Require(fixture.Team2);
  const bool isHome = home->Id == playerTeam;
  auto request = std::make_shared<MatchData>();
  request->PlayerTeam = isHome ? TeamType::Home : TeamType::Away;
  request->OpponentTeam = isHome ? away : home;
  request->MatchRules = StatBaseRuleGenerator().GetMatchRules(*home, *away, playerTeam);
  return request;
}

}  // namespace

PlayerLeagueLogic::PlayerLeagueLogic(LeagueData& league, const LeagueSeasonMatchSchedule& schedule)
    : BaseLeagueLogic(league, schedule), _playerTeam(PlayerTeamId()) {
  CheckHistoryDataForDuplicate();
  CheckDataForDuplicate();
  FillPlayerMatchList(schedule);
  CheckStatisticsTable();
  _league.UpdateData();
}

int PlayerLeagueLogic::GetNotPlayedMatchCount() const {
  return static_cast<int>(_playerMatches.size()) + BaseLeagueLogic::GetNotPlayedMatchCount();
}

void PlayerLeagueLogic::UpdateTime(DateTime time) {
  _lastCheckTime = time;
  BaseLeagueLogic::UpdateTime(time);
  CheckPlayerMatch().Forget();
}

void PlayerLeagueLogic::PlayMatch(const LeagueMatchSchedule& fixture) {
  if (!fixture.Involves(_playerTeam)) {
    DecideUnlessPlayed(fixture);
  }
}

void PlayerLeagueLogic::ProcessMatchResult(const LeagueMatchSchedule& fixture, const MatchHistory& result) {
  if (const std::optional<PlayerMatchHistory>& line = result.PlayerHistory) {
    _league.PlayerMatchHistory.value().Addition(*line);
    if (line->Goals > 4) {
      PlatformHandler::DropLootAndRefreshInventory(kFiveGoalsDrop).Forget();
    }
    if (_isPlayerSubstituted && line->Goals > 2) {
      PlatformHandler::DropLootAndRefreshInventory(kSubstituteHatTrickDrop).Forget();
    }
  }
  _league.History.value().SeasonDictionary[fixture.Season].WeekDictionary[fixture.Week].Matches.push_back(result);
  BaseLeagueLogic::ProcessMatchResult(fixture, result);
}

bool PlayerLeagueLogic::IsMatchPlayed(const LeagueMatchSchedule& fixture) const {
  return FindResult(fixture) != nullptr;
}

const MatchHistory* PlayerLeagueLogic::FindResult(const LeagueMatchSchedule& fixture) const {
  const LeagueSeasonHistory* half = _league.History.value().SeasonDictionary.Find(fixture.Season);
  const LeagueWeekHistory* week = half ? half->WeekDictionary.Find(fixture.Week) : nullptr;
  if (!week) {
    return nullptr;
  }
  const auto found = std::ranges::find_if(week->Matches, [&fixture](const MatchHistory& match) {
    return IsSameMatch(match, fixture.Date, fixture.Team1, fixture.Team2) ||
           IsSameMatch(match, fixture.Date, fixture.Team2, fixture.Team1);
  });
  return found == week->Matches.end() ? nullptr : &*found;
}

bool PlayerLeagueLogic::DecideUnlessPlayed(const LeagueMatchSchedule& fixture) {
  if (IsMatchPlayed(fixture)) {
    return false;
  }
  BaseLeagueLogic::PlayMatch(fixture);
  return true;
}

void PlayerLeagueLogic::SettleWithoutHim(const LeagueMatchSchedule& fixture) {
  if (!DecideUnlessPlayed(fixture)) {
    return;
  }
  const MatchHistory* result = FindResult(fixture);
  if (!result) {
    return;
  }
  const auto name = [](const std::string& team) { return FootballDatabase().TeamTable->Require(team)->Name; };
  const std::string line = fmt::format("{} {} - {} {}", name(result->Team1Id), result->Team1Result.ScoredGoals,
                                       result->Team2Result.ScoredGoals, name(result->Team2Id));
  // The latest result stands for those he has not seen yet, so that a career that is long away from the cards does
  // not keep one for every match it missed.
  SendOnceLoaded({.Title = "Played Without You",
                  .Description = "Your match went on without you",
                  .DescriptionParams = {line},
                  .IsSave = true,
                  .IsUnique = true})
      .Forget();
}

void PlayerLeagueLogic::CheckHistoryDataForDuplicate() {
  for (auto& [halfNumber, half] : _league.History.value().SeasonDictionary) {
    for (auto& [weekNumber, week] : half.WeekDictionary) {
      for (const MatchHistory& match : std::exchange(week.Matches, {})) {
        const auto isTwin = [&match](const MatchHistory& kept) {
          return IsSameMatch(kept, match.Date, match.Team1Id, match.Team2Id);
        };
        if (std::ranges::none_of(week.Matches, isTwin)) {
          week.Matches.push_back(match);
        }
      }
    }
  }
}

// A club may be behind by the round in progress and by a week off, but never ahead of the history.
void PlayerLeagueLogic::CheckDataForDuplicate() {
  const bool isSecondHalf = _league.State == LeagueState::kSecondHalf;
  const LeagueSeasonHistory* half = _league.History.value().SeasonDictionary.Find(isSecondHalf ? 1 : 0);
  const int expected =
      (isSecondHalf ? _league.GetWeekAtSeason() : 0) + (half ? static_cast<int>(half->WeekDictionary.size()) : 0);
  const auto isOff = [expected](const auto& entry) {
    return entry.second.Played > expected || entry.second.Played < expected - 2;
  };
  if (std::ranges::any_of(Table().TeamResults, isOff)) {
    ReCalculate();
  }
}

void PlayerLeagueLogic::ReCalculate() {
  for (auto& [teamId, line] : Table().TeamResults) {
    std::vector<TeamMatchHistory> results;
    for (const auto& [number, half] : _league.History.value().SeasonDictionary) {
      for (const MatchHistory& match : half.GetAllMatches(teamId)) {
        const int home = match.Team1Result.ScoredGoals;
        const int away = match.Team2Result.ScoredGoals;
        results.push_back(match.Team1Id == teamId ? TeamMatchHistory{home, away} : TeamMatchHistory{away, home});
      }
    }
    line.SetResults(results);
  }
}

void PlayerLeagueLogic::FillPlayerMatchList(const LeagueSeasonMatchSchedule& schedule) {
  for (const LeagueMatchSchedule& fixture : schedule.MatchesOf(_playerTeam)) {
    if (fixture.Date > _league.PlayerMatchLastUpdate) {
      _playerMatches.push_back(fixture);
    } else {
      // The game was closed in the stadium. He does not get to play the match again, but it must count.
      SettleWithoutHim(fixture);
    }
  }
}

// A career from before there were statistics starts them from the present season.
void PlayerLeagueLogic::CheckStatisticsTable() const {
  StatisticsTable& statistics = *FootballDatabase().StatisticsTable;
  if (statistics.AllTimeStatistics.PlayedMatchCount != 0) {
    return;
  }
  const StashItemList& stash = PlayerStash().GetStashedItems();
  const auto cups =
      std::ranges::find(stash, kManOfTheMatchCup, [](const auto& item) { return item->ItemData()->Name; });
  const PlayerMatchHistory& season = _league.PlayerMatchHistory.value();
  statistics.Addition(
      {season.Rating, season.PlayedMatchCount, season.Goals, cups == stash.end() ? 0 : (*cups)->Quantity()});
  statistics.UpdateSelf();
}

Task<> PlayerLeagueLogic::CheckPlayerMatch() {
  while (!_isPlayerInMatch && !_playerMatches.empty() && _playerMatches.front().Date <= _lastCheckTime) {
    _isPlayerInMatch = true;
    const LeagueMatchSchedule fixture = _playerMatches.front();
    co_await CareerLoaded();
    // Time that has passed over his whole match day settles the match without him, as the other clubs' are.
    const bool isBehind = fixture.Date.AddHours(kMatchDayHours) <= _lastCheckTime;
    if (!isBehind && !PlayerStat<InjuredStat>().ModifiedValue()) {
      try {
        co_await PlayInStadium(fixture);
      } catch (const Error& error) {
        LogError("The match of {} could not be played: {}", fixture.Date.ToIso(), error.what());
      }
    }
    // Whatever kept him from the final whistle, the match took place.
    SkipToMatchEndTime(fixture);
    SettleWithoutHim(fixture);
    _playerMatches.pop_front();
    _isPlayerInMatch = false;
    _league.UpdateData();
  }
}

Task<> PlayerLeagueLogic::PlayInStadium(LeagueMatchSchedule fixture) {
  _isPlayerSubstituted = MatchSubstitutionConfig::Load()->IsPlayerBenched();
  Use<MatchSchedule>().MatchData = RequestFor(fixture, _playerTeam);
  GameClock()->PauseTime();
  const Handle<IWorldSetupManager> setups = Service<IWorldSetupManager>();
  const ScopeExit leave(this, [this, setups] {
    Signals().UnsubscribeFrom<OnMatchFinished>(this);
    Signals().UnsubscribeFrom<OnExitMatch>(this);
    Use<Scenes>().SceneUnloaded.Unsubscribe(this);
    if (setups) {
      setups->OnSceneLoadTriggered.Unsubscribe(this);
    }
    GameClock()->ResumeTime();
    GameClock()->RestartTimeSpeed();
  });
  const auto lastAskedFor = std::make_shared<std::string>();
  setups->OnSceneLoadTriggered.Subscribe(this, [lastAskedFor](const std::string& setup) { *lastAskedFor = setup; });
  Signals().Raise(OnLeavingForMatch{});
  if (!co_await setups->LoadSetupImmediate(SceneIDs::kStadiumScene, true)) {
    Fail("the stadium did not load.");
  }
  const CompletionSource<> left;
  Signals().SubscribeTo<OnMatchFinished>(this, &PlayerLeagueLogic::OnPlayerMatchFinished);
  Signals().SubscribeTo<OnExitMatch>(this, [left] { left.SetResult(); });
  // The match also ends when the stadium goes by any other way, such as a place asked for while it loaded: then he
  // missed the final whistle and the match is settled without him. An injury that ends his career leaves for its
  // last screen instead, and the career goes with it.
  const std::string stadium = setups->GetSetupData(SceneIDs::kStadiumScene)->sceneName;
  Use<Scenes>().SceneUnloaded.Subscribe(this, [left, stadium, lastAskedFor](const std::string& scene) {
    if (scene == stadium && *lastAskedFor != SceneIDs::kPrologueEndScene) {
      left.SetResult();
    }
  });
  if (!Use<Scenes>().Find(stadium)) {
    left.SetResult();
  }
  // Taken up, so that a career saved on the way is not sent to this match again; the match day's hours pass at the
  // final whistle, so that what he ate or put on before kick-off still holds in the match.
  _league.PlayerMatchLastUpdate = fixture.Date.AddHours(kMatchDayHours);
  _league.UpdateData();
  co_await left.GetTask();
}

void PlayerLeagueLogic::SkipToMatchEndTime(const LeagueMatchSchedule& fixture) {
  _league.PlayerMatchLastUpdate = fixture.Date.AddHours(kMatchDayHours);
  _league.UpdateData();
  if (_league.PlayerMatchLastUpdate > GameTime()) {
    GameClock()->SetTime(_league.PlayerMatchLastUpdate);
  }
}

void PlayerLeagueLogic::OnPlayerMatchFinished(const OnMatchFinished& signal) {
  Signals().UnsubscribeFrom<OnMatchFinished>(this);
  const MatchStats& stats = *signal.MatchStats;
  const MatchPlayerStats& player = *stats.PlayerStats;
  const LeagueMatchSchedule& fixture = _playerMatches.front();
  SkipToMatchEndTime(fixture);
  MatchHistory result = ResultOf(fixture, stats.HomeTeamStats.Score, stats.AwayTeamStats.Score);
  result.PlayerHistory = {player.GoalsScored, 1, player.ShootOnTarget, player.ShootOffTarget, player.Rating};
  result.Scorers = stats.NamedScorers;
  result.Scorers.insert(result.Scorers.end(), std::max(player.GoalsScored, 0), MatchGoal{_playerTeam, ""});
  // The result first: a reward that fails must not lose it.
  ProcessMatchResult(fixture, result);
  _league.UpdateData();
  HonourPlayerForMatch(stats);
}

}  // namespace hg
