#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/character_panel/panel/character_canvas.h"
#include "game/character_panel/panel/panel_tabs.h"
#include "game/character_panel/stats/stats_content.h"
#include "game/core/time/game_clock.h"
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

}  // namespace
}  // namespace hg
