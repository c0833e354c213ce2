/*
 * Fills the season page of the character panel and keeps its three parts opening and closing
 * together; the fixture list holds nearly all the logic. Weeks are counted through the whole year,
 * from 0 to twice the weeks of a season, less one, and split into season and week only when they
 * are looked up. The rows come from the league runner's schedule when there is one, else from the
 * league's history, while the scores are read from the history in both cases. Opening settles the
 * league, the week count and the schedule first, because stepping through the weeks relies on all
 * three.
 */
#include "game/character_panel/season/season_content.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/character_panel/season/league_layout.h"
#include "game/character_panel/season/most_goal_layout.h"
#include "game/core/time/game_clock.h"
#include "game/football/football_system.h"
#include "game/football/league/fixtures.h"
#include "game/football/league/league_manager.h"
#include "game/football/league/league_runner.h"
#include "game/football/records/histories.h"
#include "game/football/records/league.h"
#include "game/football/records/tables.h"
#include "game/football/records/team.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

// Null when the table has no club of this id; both callers then leave out the whole fixture.
std::shared_ptr<TeamData> TeamOf(const std::string& id) {
  return FootballDatabase().TeamTable->Get(id);
}

}  // namespace

void FixtureRow::Describe(Type<FixtureRow>& type) {
  type.Base<AnimatedMonoGUITemplate>();
  type.Field("timeText", &FixtureRow::_timeText).Field("scoreText", &FixtureRow::_scoreText);
  type.Field("team1NameText", &FixtureRow::_team1NameText).Field("team1Logo", &FixtureRow::_team1Logo);
  type.Field("team2NameText", &FixtureRow::_team2NameText).Field("team2Logo", &FixtureRow::_team2Logo);
}
HG_REGISTER(FixtureRow, AnimatedMonoGUITemplate)

// Each logo goes to its image only while the image still shows that club.
void FixtureRow::Set(const std::string& time, const TeamData& team1, const TeamData& team2, const std::string& score) {
  _timeText->SetText(time);
  _team1NameText->SetText(team1.Name);
  _team2NameText->SetText(team2.Name);
  _scoreText->SetText(score);
  team1.SetLogoImage(_team1Logo.Get());
  team2.SetLogoImage(_team2Logo.Get());
  // The opening is started without being awaited, after the texts are in place.
  AnimatedMonoGUITemplate::Open().Forget();
}

void FixtureLayout::Describe(Type<FixtureLayout>& type) {
  type.Base<LayoutPanelTemplate<FixtureRow>>();
  type.Field("nextWeekButton", &FixtureLayout::_nextWeekButton);
  type.Field("previousWeekButton", &FixtureLayout::_previousWeekButton);
  type.Field("weekText", &FixtureLayout::_weekText).Field("notFoundText", &FixtureLayout::_notFoundText);
  type.Field("updateInterval", &FixtureLayout::_updateInterval);
}
HG_REGISTER(FixtureLayout, LayoutPanelTemplate<FixtureRow>)

void FixtureLayout::Open() {
  const DateTime now = GameTime();
  const std::shared_ptr<LeagueData> shownLeague = _leagueData.lock();
  const std::string leagueId = PlayerStat<LeagueStat>().ModifiedValue();
  const std::shared_ptr<LeagueData> league = FootballDatabase().LeagueTable->Get(leagueId);
  LayoutPanelTemplate::Open().Forget();
  // The built rows stay only for the same league and while the game clock is between 0 and
  // _updateInterval seconds past the last build: with 180, a reopening after 179 seconds keeps the
  // week, one after 180 builds anew. A clock that went backwards also forces a build. A league
  // that has since been freed locks to null and so cannot pass for the present one.
  if (_built && league == shownLeague && now >= _lastUpdatedTime &&
      (now - _lastUpdatedTime).TotalSeconds() < _updateInterval) {
    ListenToButtons(true);
    return;
  }
  _built = true;
  _lastUpdatedTime = now;
  _leagueData = league;
  // Dropped before anything can return, so a schedule of the previous league is never shown for
  // this one.
  _currentSchedule = nullptr;
  ShowWeekLabel(-1);
  if (!league || league->CurrentState() == LeagueState::kWaiting) {
    _notFoundText->SetText(Translate("UI/CharacterPanel/Season/FixtureNotGenerated"));
    _notFoundText->Owner().SetActive(true);
    Flush();
    return;
  }
  _weekCountAtSeason = league->GetWeekAtSeason();
  if (league->History && !league->History->SeasonDictionary.empty()) {
    // The last entry is taken by position here, while the later lookups search the seasons by
    // their key.
    _currentSeason = static_cast<int>(league->History->SeasonDictionary.size()) - 1;
    const LeagueSeasonHistory& season = league->History->SeasonDictionary.begin()[_currentSeason].second;
    // Turns the last recorded week into a week of the year. With 19 weeks a season, 3 weeks
    // recorded in the second season give 3 + 19 * 1 - 1 = 21; a second season still without weeks
    // gives 18, the end of the first. The lower bound covers a first season with no week yet,
    // which would give -1.
    _currentWeek =
        std::max(0, static_cast<int>(season.WeekDictionary.size()) + _weekCountAtSeason * _currentSeason - 1);
  } else {
    LogWarning("History not found for {}", leagueId);
    _currentSeason = 0;
    _currentWeek = 0;
  }
  _notFoundText->Owner().SetActive(false);
  // Without a runner the schedule stays null, which is what sends SetFixture to the history.
  if (const LeagueRunner* runner = FootballSystem().LeagueManager().GetLeagueRunner(leagueId)) {
    _currentSchedule = runner->CurrentSchedule();
  }
  ListenToButtons(true);
  // With 19 weeks the range is 0 to 37. The inner max keeps the upper bound from falling below the
  // lower one when the league has no weeks, which std::clamp does not allow.
  _currentWeek = std::clamp(_currentWeek, 0, std::max(0, 2 * _weekCountAtSeason - 1));
  SetFixture(_currentWeek);
}

void FixtureLayout::Close() {
  ListenToButtons(false);
  LayoutPanelTemplate::Close().Forget();
}

// Unsubscribes in either case, so repeated openings never leave two handlers on a button and one
// click moves one week. The handlers read _currentWeek when clicked, not when subscribed.
void FixtureLayout::ListenToButtons(bool listen) {
  _nextWeekButton->Clicked.Unsubscribe(this);
  _previousWeekButton->Clicked.Unsubscribe(this);
  if (listen) {
    _nextWeekButton->Clicked.Subscribe(this, [this] { SetFixture(_currentWeek + 1); });
    _previousWeekButton->Clicked.Subscribe(this, [this] { SetFixture(_currentWeek - 1); });
  }
}

void FixtureLayout::ShowWeekLabel(int week) const {
  // Counted from 1 for the reader: week 21 is shown as 22. A negative week gives the bare term,
  // used while no week is chosen.
  const std::string weekTerm = Use<Localization>().Find("Common/Week").value_or("");
  _weekText->SetText(week < 0 ? weekTerm : weekTerm + " " + std::to_string(week + 1));
}

void FixtureLayout::SetFixture(int week) {
  // A step past either end returns before the flush, so the rows and the week on show stay as they
  // are. With a week count of 0 the upper bound is -1 and every week is refused, which also keeps
  // the modulo below from dividing by zero.
  if (week < 0 || week > 2 * _weekCountAtSeason - 1) {
    return;
  }
  Flush();
  _currentWeek = week;
  // Set before any row is filled, as GetScoreText and the history lookup both read it. With 19
  // weeks a season, week 21 is season 1 and, by the modulo further down, week 2 in it.
  _currentSeason = week >= _weekCountAtSeason ? 1 : 0;
  ShowWeekLabel(week);
  if (!_currentSchedule) {
    SetFixtureByHistory(week);
    return;
  }
  const auto season = _currentSchedule->Seasons.find(_currentSeason);
  if (season == _currentSchedule->Seasons.end()) {
    return;
  }
  const auto found = season->second.WeekDictionary.find(week % _weekCountAtSeason);
  if (found == season->second.WeekDictionary.end()) {
    return;
  }
  // A copy, because the schedule is shared and const. The stable sort keeps matches with the same
  // kick-off in the schedule's order.
  std::vector<LeagueMatchSchedule> matches = found->second.Matches;
  std::ranges::stable_sort(matches, {}, &LeagueMatchSchedule::Date);
  for (const LeagueMatchSchedule& match : matches) {
    const std::shared_ptr<TeamData> team1 = TeamOf(match.Team1);
    const std::shared_ptr<TeamData> team2 = TeamOf(match.Team2);
    if (team1 && team2) {
      Get()->Set(match.Date.ToString("MM/dd/yy HH:mm"), *team1, *team2,
                 GetScoreText(match.Date, match.Team1, match.Team2));
    }
  }
}

// Lists the recorded matches of the week in the order of the history, without sorting. SetFixture
// has already flushed the rows and set _currentSeason, so it must be the caller. The locked
// pointer keeps the league alive while the references into its history are in use.
void FixtureLayout::SetFixtureByHistory(int week) {
  const std::shared_ptr<LeagueData> league = _leagueData.lock();
  if (!league || !league->History) {
    return;
  }
  const auto& seasons = league->History->SeasonDictionary;
  const auto season = std::ranges::find(seasons, _currentSeason, [](const auto& entry) { return entry.first; });
  if (season == seasons.end()) {
    return;
  }
  const auto& weeks = season->second.WeekDictionary;
  const int weekInSeason = week % _weekCountAtSeason;
  const auto found = std::ranges::find(weeks, weekInSeason, [](const auto& entry) { return entry.first; });
  if (found == weeks.end()) {
    return;
  }
  for (const MatchHistory& match : found->second.Matches) {
    const std::shared_ptr<TeamData> team1 = TeamOf(match.Team1Id);
    const std::shared_ptr<TeamData> team2 = TeamOf(match.Team2Id);
    if (team1 && team2) {
      Get()->Set(match.Date.ToString("MM/dd/yy HH:mm"), *team1, *team2,
                 GetScoreText(match.Date, match.Team1Id, match.Team2Id));
    }
  }
}

std::string FixtureLayout::GetScoreText(const DateTime& date, const std::string& team1,
                                        const std::string& team2) const {
  const std::shared_ptr<LeagueData> league = _leagueData.lock();
  if (!league || !league->History) {
    return "-";
  }
  for (const auto& [seasonIndex, season] : league->History->SeasonDictionary) {
    if (seasonIndex != _currentSeason) {
      continue;
    }
    for (const auto& [weekIndex, week] : season.WeekDictionary) {
      for (const MatchHistory& match : week.Matches) {
        // Date and both clubs must match exactly, and in this order, so the return match of the
        // same two clubs is not taken for this one. A fixture without a record falls through to
        // the dash.
        if (match.Date == date && match.Team1Id == team1 && match.Team2Id == team2) {
          return std::to_string(match.Team1Result.ScoredGoals) + " - " + std::to_string(match.Team2Result.ScoredGoals);
        }
      }
    }
  }
  return "-";
}

void SeasonContent::Describe(Type<SeasonContent>& type) {
  type.Base<CharacterPanelTabContentBase>();
  type.Field("leagueLayout", &SeasonContent::_leagueLayout).Field("fixtureLayout", &SeasonContent::_fixtureLayout);
  type.Field("mostGoalLayout", &SeasonContent::_mostGoalLayout);
}
HG_REGISTER(SeasonContent, CharacterPanelTabContentBase)

void SeasonContent::Open() {
  CharacterPanelTabContentBase::Open();
  _leagueLayout->Open();
  _fixtureLayout->Open();
  _mostGoalLayout->Open();
}

void SeasonContent::Close() {
  CharacterPanelTabContentBase::Close();
  // The qualified name runs the Close of AnimatedMonoGUITemplate itself, even if LeagueLayout has
  // one of its own.
  _leagueLayout->AnimatedMonoGUITemplate::Close().Forget();
  _fixtureLayout->Close();
  _mostGoalLayout->Close();
}

}  // namespace hg
