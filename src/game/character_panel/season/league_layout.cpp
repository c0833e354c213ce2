/*
 * Ranks the clubs of a league by their results and draws the ranking as a list of rows.
 * LeagueLayout::Open finds the player's league, has BuildStandings compute the sorted data, and
 * fills one row per club in that order. The drawn table is kept for a while: a new opening redraws
 * it when the league is another one or enough game time has passed. After drawing, the list
 * scrolls to the player's club one frame later.
 */
#include "game/character_panel/season/league_layout.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/image.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/time/game_clock.h"
#include "game/football/football_system.h"
#include "game/football/season_end/settlement.h"

namespace hg {

std::vector<LeagueRowData> BuildStandings(const LeagueData& league, const std::string& playerTeamId) {
  std::vector<LeagueRowData> rows;
  for (const std::shared_ptr<TeamData>& team : league.GetTeamDatas()) {
    const TeamBasicMatchHistory* found =
        league.BasicHistory ? league.BasicHistory->TeamResults.Find(team->Id) : nullptr;
    // A club without a stored result gets a blank line of zeros rather than being left out, so the
    // table is complete before the first match.
    const TeamBasicMatchHistory line = found ? *found : TeamBasicMatchHistory();
    rows.push_back({0, team, line.Played, line.Won, line.Drawn, line.Lost, line.Average(), line.Score(),
                    team->Id == playerTeamId});
  }
  std::ranges::sort(rows, [](const LeagueRowData& a, const LeagueRowData& b) {
    // Swapping a and b puts higher points and goal difference first, while the name still runs
    // upwards. With 10 points each, +5 stands above +3; at +5 each, the earlier name comes first.
    return std::tie(b.Points, b.Average, a.Team->Name) < std::tie(a.Points, a.Average, b.Team->Name);
  });
  // Places are numbered after sorting, and clubs level on points still get different ones.
  int place = 0;
  for (LeagueRowData& row : rows) {
    row.Order = ++place;
  }
  return rows;
}

void LeagueRow::Describe(Type<LeagueRow>& type) {
  type.Field("orderText", &LeagueRow::_orderText).Field("teamText", &LeagueRow::_teamText);
  type.Field("playedText", &LeagueRow::_playedText).Field("wonText", &LeagueRow::_wonText);
  type.Field("drawnText", &LeagueRow::_drawnText).Field("lostText", &LeagueRow::_lostText);
  type.Field("goalsText", &LeagueRow::_goalsText).Field("pointsText", &LeagueRow::_pointsText);
  type.Field("teamIcon", &LeagueRow::_teamIcon).Field("playerTeamIcon", &LeagueRow::_playerTeamIcon);
  type.Field("background", &LeagueRow::_background).Field("defaultBackground", &LeagueRow::_defaultBackground);
  type.Field("positiveBackground", &LeagueRow::_positiveBackground);
  type.Field("negativeBackground", &LeagueRow::_negativeBackground);
}
HG_REGISTER(LeagueRow, AnimatedMonoGUITemplate)

void LeagueRow::Set(const LeagueRowData& data) {
  _data = data;
  _orderText->SetText(std::to_string(data.Order));
  _teamText->SetText(data.Team->Name);
  data.Team->SetLogoImage(_teamIcon);
  _playedText->SetText(std::to_string(data.Played));
  _wonText->SetText(std::to_string(data.Won));
  _drawnText->SetText(std::to_string(data.Drawn));
  _lostText->SetText(std::to_string(data.Lost));
  _goalsText->SetText(std::to_string(data.Average));
  _pointsText->SetText(std::to_string(data.Points));
  _playerTeamIcon->SetActive(data.IsPlayerTeam);
  Open().Forget();
}

// If kExchangedTeams were 3 in a table of 20, places 1 to 3 would be positive and 18 to 20
// negative, since 18 > 17. The top is tested first and wins where a short table makes the two
// overlap.
void LeagueRow::SetBackground(int order, int totalTeamCount) {
  if (order <= kExchangedTeams) {
    _background->SetColor(_positiveBackground);
  } else {
    _background->SetColor(order > totalTeamCount - kExchangedTeams ? _negativeBackground : _defaultBackground);
  }
}

void LeagueLayout::Describe(Type<LeagueLayout>& type) {
  type.Field("updateInterval", &LeagueLayout::_updateInterval);
}
HG_REGISTER(LeagueLayout, LayoutPanelTemplate<LeagueRow>)

void LeagueLayout::Open() {
  LayoutPanelTemplate::Open().Forget();
  const std::shared_ptr<LeagueData> league = PlayerLeague();
  // With the default 180, an opening 120 game seconds after the last drawing keeps the rows, and
  // one at exactly 180 draws anew. An expired league locks to null, so it never matches a living
  // one.
  if (league == _shownLeague.lock() && (GameTime() - _lastUpdatedTime).TotalSeconds() < _updateInterval) {
    return;
  }
  Flush();
  _lastUpdatedTime = GameTime();
  _shownLeague = league;
  if (!league) {
    return;
  }
  const std::vector<LeagueRowData> standings = BuildStandings(*league, PlayerTeamId());
  Handle<LeagueRow> playerRow;
  for (const LeagueRowData& data : standings) {
    const Handle<LeagueRow> row = Get();
    row->Set(data);
    row->SetBackground(data.Order, static_cast<int>(standings.size()));
    if (data.IsPlayerTeam) {
      playerRow = row;
    }
  }
  if (playerRow) {
    StartRoutine(ShowRow(playerRow)).Forget();
  }
}

Task<> LeagueLayout::ShowRow(Handle<LeagueRow> row) {
  // The rows are laid out first.
  co_await NextFrame();
  // The row may have gone during the frame that was waited.
  if (row) {
    ScrollTo(RectOf(*row));
  }
}

}  // namespace hg
