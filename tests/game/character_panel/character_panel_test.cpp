#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/character_panel/panel/character_canvas.h"
#include "game/character_panel/panel/panel_tabs.h"
#include "game/character_panel/season/season_content.h"
#include "game/character_panel/stats/stats_content.h"
#include "game/core/time/game_clock.h"
#include "game/football/football_system.h"
#include "game/football/league/fixtures.h"
#include "game/football/league/league_manager.h"
#include "game/football/league/league_runner.h"
#include "game/football/records/histories.h"
#include "game/football/records/league.h"
#include "game/player/player_system.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "support/career_test.h"

namespace hg {
namespace {

class CharacterPanelTest : public CareerTest {
 protected:
  static Handle<CharacterCanvas> Panel() { return UI().GetElement<CharacterCanvas>(UIIDs::kCharacterPanel); }
  template <class T>
  static Handle<T> Part(std::string_view path) {
    Handle<GameObject> object = &Panel()->Owner();
    for (const std::string& name : Split(path, '/')) {
      object = object->FindDescendant(name);
    }
    return object->GetComponent<T>();
  }
  static std::string ShootingValue() { return Part<Text>("Football/Rows/StatRow/Value")->GetText(); }
};

TEST_F(CharacterPanelTest, OpeningHoldsTheGameOnTheFirstTabAndEveryWayOutGivesItBack) {
  Panel()->Open();
  EXPECT_TRUE(Panel()->IsVisible());
  EXPECT_TRUE(GameClock()->IsTimePaused());
  // The first tab looks selected although the panel's activation had already chosen it.
  EXPECT_TRUE(Part<Toggle>("Tabs/Stats")->IsOn());
  EXPECT_TRUE(Part<Toggle>("Main/Header/Tabs/Football")->IsOn());
  Panel()->Open();
  Panel()->Close();
  EXPECT_FALSE(Panel()->IsVisible());
  EXPECT_FALSE(GameClock()->IsTimePaused());
  Panel()->Close();
  EXPECT_FALSE(GameClock()->IsTimePaused());

  // The player taken down with the panel open takes the panel's hold on the game with him.
  Panel()->Open();
  Panel()->DeconstructSystem();
  EXPECT_FALSE(Panel()->IsVisible());
  EXPECT_FALSE(GameClock()->IsTimePaused());
  EXPECT_FALSE(Panel()->TabController()->ActiveTab());
}

TEST_F(CharacterPanelTest, ASkillReadsAsItsLevelWithABarThatShowsFromFourPerCent) {
  ShootingStat& shooting = PlayerStat<ShootingStat>();
  shooting.SetBaseValue(12.9f);
  const int threshold = shooting.CurrentXpThreshold();
  const Handle<Image> fill = Part<Image>("Football/Rows/StatRow/Bar/Fill");
  struct Case {
    int xpPercent;
    bool filled;
  };
  for (const Case& step : {Case{3, false}, Case{5, true}}) {
    shooting.RemoveXp(shooting.CurrentXpAmount());
    shooting.AddXp(threshold * step.xpPercent / 100);
    Panel()->Open();
    EXPECT_EQ(ShootingValue(), "Lv 12");
    EXPECT_EQ(Part<Text>("Football/Rows/StatRow/Xp")->GetText(), std::to_string(shooting.CurrentXpAmount()) + " XP");
    EXPECT_EQ(fill->Owner().IsActiveSelf(), step.filled) << step.xpPercent << "%";
    Panel()->Close();
  }
}

TEST_F(CharacterPanelTest, EveryOpeningDrawsTheFirstSubPageAfresh) {
  Panel()->Open();
  Part<Toggle>("Main/Header/Tabs/Profile")->SetIsOn(true);
  EXPECT_TRUE(Part<StatsContent>("Pages/Stats")->ActiveContent() == Part<StatsContentTabContentBase>("Profile"));
  Panel()->Close();
  Panel()->Open();
  EXPECT_TRUE(Part<Toggle>("Main/Header/Tabs/Football")->IsOn());
  Panel()->Close();

  // While closed, the first sub-page stays the active one; what changed meanwhile shows all the same.
  PlayerStat<ShootingStat>().SetBaseValue(33);
  Panel()->Open();
  EXPECT_EQ(ShootingValue(), "Lv 33");
  PlayerStat<ShootingStat>().SetBaseValue(34);
  EXPECT_EQ(ShootingValue(), "Lv 34");
  Panel()->Close();
}

TEST_F(CharacterPanelTest, TheTitleNamesTheOpenSubPageAndAResetForgetsIt) {
  const Handle<CharacterPanelTitleController> title = Part<CharacterPanelTitleController>("Header");
  const Handle<Text> text = Part<Text>("Header/Title");
  title->SetKey("UI/CharacterPanel/Stats/Profile");
  EXPECT_EQ(text->GetText(), "// Profile");
  title->SetKey("NoSuchTerm");
  EXPECT_EQ(text->GetText(), "// NoSuchTerm (Missing Translation)");
  title->Reset();
  title->SetText();
  EXPECT_EQ(text->GetText(), "");
}

TEST_F(CharacterPanelTest, TheTabKeysStopAtBothEndsAndTheFixturesStepThroughTheWeeksOfTheYear) {
  Panel()->Open();
  const Handle<CharacterPanelTabController> tabs = Panel()->TabController();
  const Handle<CharacterPanelTab> first = tabs->ActiveTab();
  tabs->PreviousTab();
  EXPECT_TRUE(tabs->ActiveTab() == first);
  for (int step = 0; step < 5; ++step) {
    tabs->NextTab();
  }
  const Handle<CharacterPanelTab> last = tabs->ActiveTab();
  EXPECT_TRUE(tabs->ActiveContent().As<SeasonContent>());
  tabs->NextTab();
  EXPECT_TRUE(tabs->ActiveTab() == last);

  // A result of the shown week reads "2 - 1"; a fixture not played yet, "-".
  const Handle<FixtureLayout> fixtures = Part<FixtureLayout>("Pages/Season/Panel/Fixtures");
  LeagueData& league = *PlayerLeague();
  const LeagueMatchSchedule fixture = FootballSystem()
                                          .LeagueManager()
                                          .GetLeagueRunner(league.Id)
                                          ->CurrentSchedule()
                                          ->Seasons.at(0)
                                          .WeekDictionary.at(0)
                                          .Matches.front();
  MatchHistory played{.Date = fixture.Date, .Team1Id = fixture.Team1, .Team2Id = fixture.Team2};
  played.Team1Result.ScoredGoals = 2;
  played.Team2Result.ScoredGoals = 1;
  league.History.emplace().SeasonDictionary[0].WeekDictionary[0].Matches.push_back(played);
  fixtures->SetFixture(0);
  const auto score = [&](size_t row) {
    return fixtures->ActiveItems().at(row)->Owner().FindDescendant("Score")->GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(score(0), "2 - 1");
  EXPECT_EQ(score(1), "-");

  // Week buttons step within the year alone.
  const int weeks = league.GetWeekAtSeason();
  fixtures->SetFixture(-1);
  EXPECT_EQ(fixtures->CurrentWeek(), 0);
  fixtures->SetFixture(2 * weeks);
  EXPECT_EQ(fixtures->CurrentWeek(), 0);
  fixtures->SetFixture(2 * weeks - 1);
  EXPECT_EQ(fixtures->CurrentWeek(), 2 * weeks - 1);
  EXPECT_FALSE(fixtures->ActiveItems().empty());
  Panel()->Close();
}

}  // namespace
}  // namespace hg
