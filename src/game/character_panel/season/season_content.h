#pragma once

#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "game/character_panel/panel/panel_tabs.h"

namespace hg {

class Button;
class Image;
class LeagueData;
class LeagueLayout;
class MostGoalLayout;
class TeamData;
class Text;
struct LeagueYearMatchSchedule;

// One fixture of the shown week: its kick-off, both clubs with their logos, and the result once it is played.
class FixtureRow final : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<FixtureRow>& type);

  void Set(const std::string& time, const TeamData& team1, const TeamData& team2, const std::string& score);

 private:
  Handle<Text> _timeText;
  Handle<Text> _team1NameText;
  Handle<Image> _team1Logo;
  Handle<Text> _team2NameText;
  Handle<Image> _team2Logo;
  Handle<Text> _scoreText;
};

// The fixtures of his league one week at a time, opening on the last week played; two buttons step through the year.
class FixtureLayout final : public LayoutPanelTemplate<FixtureRow> {
 public:
  static void Describe(Type<FixtureLayout>& type);

  // Keeps the week it shows if it was built only minutes ago.
  void Open();
  void Close();
  // A week of the year, from 0; one outside the year is ignored.
  void SetFixture(int week);
  int CurrentWeek() const { return _currentWeek; }

 private:
  void SetFixtureByHistory(int week);
  // "2 - 1" for a played fixture of the shown week, else "-".
  std::string GetScoreText(const DateTime& date, const std::string& team1, const std::string& team2) const;
  void ShowWeekLabel(int week) const;
  void ListenToButtons(bool listen);

  Handle<Button> _nextWeekButton;
  Handle<Button> _previousWeekButton;
  Handle<Text> _weekText;
  Handle<Text> _notFoundText;
  float _updateInterval = 180;

  int _currentWeek = 0;
  int _weekCountAtSeason = 0;
  int _currentSeason = 0;
  DateTime _lastUpdatedTime;
  bool _built = false;
  // Fetched at each full build: every career has a league of its own.
  std::weak_ptr<LeagueData> _leagueData;
  std::shared_ptr<const LeagueYearMatchSchedule> _currentSchedule;
};

// The season page: the table of his league, its fixtures and its top scorers.
class SeasonContent final : public CharacterPanelTabContentBase {
 public:
  static void Describe(Type<SeasonContent>& type);

  void Open() override;
  void Close() override;

 private:
  Handle<LeagueLayout> _leagueLayout;
  Handle<FixtureLayout> _fixtureLayout;
  Handle<MostGoalLayout> _mostGoalLayout;
};

}  // namespace hg
