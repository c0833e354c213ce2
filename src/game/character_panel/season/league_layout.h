#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/ui/animated_panel.h"

namespace hg {

class Image;
class LeagueData;
class TeamData;
class Text;

struct LeagueRowData {
  // The place in the table, from 1.
  int Order = 0;
  std::shared_ptr<TeamData> Team;
  int Played = 0;
  int Won = 0;
  int Drawn = 0;
  int Lost = 0;
  // Goal difference.
  int Average = 0;
  int Points = 0;
  bool IsPlayerTeam = false;
};

// By points, goal difference and name.
std::vector<LeagueRowData> BuildStandings(const LeagueData& league, const std::string& playerTeamId);

class LeagueRow final : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<LeagueRow>& type);

  void Set(const LeagueRowData& data);
  // Marks the places that go up and those that go down.
  void SetBackground(int order, int totalTeamCount);
  const LeagueRowData& Data() const { return _data; }

 private:
  Handle<Text> _orderText;
  Handle<Text> _teamText;
  Handle<Text> _playedText;
  Handle<Text> _wonText;
  Handle<Text> _drawnText;
  Handle<Text> _lostText;
  Handle<Text> _goalsText;
  Handle<Text> _pointsText;
  Handle<Image> _teamIcon;
  Handle<GameObject> _playerTeamIcon;
  Handle<Image> _background;
  Color _defaultBackground;
  Color _positiveBackground;
  Color _negativeBackground;
  LeagueRowData _data;
};

// The table of the player's league.
class LeagueLayout final : public LayoutPanelTemplate<LeagueRow> {
 public:
  static void Describe(Type<LeagueLayout>& type);

  // Keeps the rows it has if they are only minutes old.
  void Open();

 private:
  // His club's row is in sight when the table is drawn, wherever it stands.
  Task<> ShowRow(Handle<LeagueRow> row);

  // In seconds of game time.
  float _updateInterval = 180;
  DateTime _lastUpdatedTime;
  // The panel may outlive a career, and the next one may stand at the same time.
  std::weak_ptr<LeagueData> _shownLeague;
};

}  // namespace hg
