/*
 * Ranks the league's scorers, with the player among them, and draws the ranking as rows.
 * RankScorers joins the footballers and the player into one sorted list and cuts it;
 * MostGoalLayout::Open turns each entry into a row. An entry whose Player is null stands for the
 * player himself throughout. The list is built afresh at each opening, and a notice takes its
 * place while the league has no results.
 */
#include "game/character_panel/season/most_goal_layout.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/football/football_system.h"
#include "game/player/player_system.h"

namespace hg {

std::vector<RankedScorer> RankScorers(const LeagueData& league, const std::string& playerTeamId) {
  constexpr int kShownPlaces = 10;
  std::vector<TeamPlayerGoalPair> scorers = LeagueData::GetTopScorers(league.GetTeamGoals(), -1);
  scorers.push_back({playerTeamId, nullptr, league.PlayerMatchHistory ? league.PlayerMatchHistory->Goals : 0});
  // Sorts downwards by goals, then footballers before the player, then by Overall. With 5 goals
  // each, footballers of 80 and 75 come first and the player third. Entries equal in all three
  // keep their order.
  std::ranges::stable_sort(scorers, std::greater(), [](const TeamPlayerGoalPair& pair) {
    return std::tuple(pair.Goals, pair.Player != nullptr, pair.Player ? pair.Player->Overall : 0);
  });

  std::vector<RankedScorer> shown;
  int place = 0;
  for (TeamPlayerGoalPair& pair : scorers) {
    // The place counts skipped entries too, so the player keeps his true rank. Ranked 37th, he
    // follows places 1 to 10 as an eleventh row; within the first ten, no row is added.
    if (++place <= kShownPlaces || !pair.Player) {
      shown.push_back({place, std::move(pair)});
    }
  }
  return shown;
}

void MostGoalRow::Describe(Type<MostGoalRow>& type) {
  type.Field("orderText", &MostGoalRow::_orderText).Field("teamLogoImage", &MostGoalRow::_teamLogoImage);
  type.Field("playerLogoImage", &MostGoalRow::_playerLogoImage).Field("bar", &MostGoalRow::_bar);
  type.Field("footballerNameText", &MostGoalRow::_footballerNameText);
  type.Field("footballerTeamNameText", &MostGoalRow::_footballerTeamNameText);
  type.Field("goalCountText", &MostGoalRow::_goalCountText).Field("playerYouText", &MostGoalRow::_playerYouText);
}
HG_REGISTER(MostGoalRow, AnimatedMonoGUITemplate)

void MostGoalRow::Set(const TeamData& team, const std::string& name, int goals, int place, bool isPlayer) {
  constexpr Color kPlayerColor{0, 1, 0, 1};
  _orderText->SetText(std::to_string(place));
  // White is set explicitly to clear the tint from a reused row.
  _playerLogoImage->SetColor(isPlayer ? kPlayerColor : Color::White());
  if (_playerYouText) {
    _playerYouText->SetActive(isPlayer);
  }
  // Rows are reused, so the bar has to go again on one that used to be the player's.
  if (_bar) {
    _bar->SetAlpha(isPlayer ? 1 : 0);
  }
  team.SetLogoImage(_teamLogoImage);
  _footballerNameText->SetText(name);
  _footballerTeamNameText->SetText(team.Name);
  _goalCountText->SetText(std::to_string(goals));
  Open().Forget();
}

void MostGoalLayout::Describe(Type<MostGoalLayout>& type) {
  type.Field("notFound", &MostGoalLayout::_notFound);
}
HG_REGISTER(MostGoalLayout, LayoutPanelTemplate<MostGoalRow>)

void MostGoalLayout::Open() {
  Flush();
  LayoutPanelTemplate::Open().Forget();
  const std::shared_ptr<LeagueData> league = PlayerLeague();
  const bool hasResults = league && league->BasicHistory && !league->BasicHistory->TeamResults.empty();
  // Set both ways, so the notice goes once results exist.
  _notFound->SetActive(!hasResults);
  if (!hasResults) {
    return;
  }
  for (const auto& [place, pair] : RankScorers(*league, PlayerTeamId())) {
    // The player has no footballer record here, so his name comes from his stat.
    const std::string name = pair.Player ? pair.Player->Name : PlayerStat<NameStat>().ModifiedValue();
    Get()->Set(*FootballDatabase().TeamTable->Require(pair.TeamId), name, pair.Goals, place, !pair.Player);
  }
}

void MostGoalLayout::Close() {
  // The rows are flushed before the closing starts, not after it ends.
  Flush();
  LayoutPanelTemplate::Close().Forget();
}

}  // namespace hg
