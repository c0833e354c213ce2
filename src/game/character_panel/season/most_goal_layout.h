#pragma once

#include <string>
#include <vector>

#include "game/football/records/team.h"
#include "game/ui/animated_panel.h"

namespace hg {

class LeagueData;
class Text;

struct RankedScorer {
  int place = 0;
  TeamPlayerGoalPair pair;
};

// The first ten, followed by the player when he is not among them. He loses every tie.
std::vector<RankedScorer> RankScorers(const LeagueData& league, const std::string& playerTeamId);

class MostGoalRow final : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<MostGoalRow>& type);

  void Set(const TeamData& team, const std::string& name, int goals, int place, bool isPlayer);

 private:
  Handle<Text> _orderText;
  Handle<Image> _teamLogoImage;
  Handle<Image> _playerLogoImage;
  Handle<Text> _footballerNameText;
  Handle<Text> _footballerTeamNameText;
  Handle<Text> _goalCountText;
  // Both mark the player's own row, and may be left out.
  Handle<Image> _bar;
  Handle<GameObject> _playerYouText;
};

// The top scorers of the player's league.
class MostGoalLayout final : public LayoutPanelTemplate<MostGoalRow> {
 public:
  static void Describe(Type<MostGoalLayout>& type);

  void Open();
  void Close();

 private:
  Handle<GameObject> _notFound;
};

}  // namespace hg
