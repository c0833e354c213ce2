/*
 * Drives the character panel as a player would, by opening, tabbing, picking and closing, and
 * reads the result from its texts, images and active flags. Panel fetches the canvas from the UI
 * manager and Part walks from there to a named object; the other helpers build on these two. Game
 * state such as stats, stash, contract and league history is changed directly, sometimes while the
 * panel is closed, to see that the next opening shows it. Tabs and sub-pages start over at each
 * opening, so a test has to navigate again after Open.
 */
#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/character_panel/career/career_content.h"
#include "game/character_panel/collection/collection_content.h"
#include "game/character_panel/panel/character_canvas.h"
#include "game/character_panel/panel/panel_tabs.h"
#include "game/character_panel/season/season_content.h"
#include "game/character_panel/stats/stats_content.h"
#include "game/core/time/game_clock.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/football/contracts/contract_managers.h"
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
  // Each name is searched among all descendants of the object found before it, so a path may skip
  // levels: "Football/Rows/StatRow/Value" starts at a Football anywhere below the panel. A name
  // that occurs twice gives whichever FindDescendant returns, and the wanted component has to sit
  // on the last object itself.
  template <class T>
  static Handle<T> Part(std::string_view path) {
    Handle<GameObject> object = &Panel()->Owner();
    for (const std::string& name : Split(path, '/')) {
      object = object->FindDescendant(name);
    }
    return object->GetComponent<T>();
  }
  // Relies on the shooting skill's row being the one that the search for StatRow returns.
  static std::string ShootingValue() { return Part<Text>("Football/Rows/StatRow/Value")->GetText(); }

  // The panel open on the collection page.
  static Handle<CollectionContent> OpenCollection() {
    Panel()->Open();
    // Open starts on the first tab and the collection is the second, so one step is enough.
    Panel()->TabController()->NextTab();
    return Panel()->TabController()->ActiveContent().As<CollectionContent>();
  }
  static Handle<CollectableCardsContent> CardPage(const std::string& name) {
    return Part<CollectableCardsContent>("Pages/Collection/Pages/" + name);
  }
  // Searches the tiles that the page's layout has in use, so the page must be the open one.
  // Returns null when no tile stands for the item.
  static Handle<CollectableCardSelectionElement> Tile(const std::string& page, const std::string& item) {
    for (const Handle<CollectableCardSelectionElement>& tile : CardPage(page)->Layout()->ActiveItems()) {
      if (tile->ItemData()->Name == item) {
        return tile;
      }
    }
    return nullptr;
  }
  // Reads the part's own flag, so the answer does not depend on whether a parent is hidden.
  static bool Shows(const Handle<CollectableCardSelectionElement>& tile, const std::string& part) {
    return tile->Owner().FindDescendant(part)->IsActiveSelf();
  }
};

TEST_F(CharacterPanelTest, OpeningHoldsTheGameOnTheFirstTabAndEveryWayOutGivesItBack) {
  Panel()->Open();
  EXPECT_TRUE(Panel()->IsVisible());
  EXPECT_TRUE(GameClock()->IsTimePaused());
  // The first tab looks selected although the panel's activation had already chosen it.
  EXPECT_TRUE(Part<Toggle>("Tabs/Stats")->IsOn());
  EXPECT_TRUE(Part<StatsContentTab>("Main/Header/Tabs/Football")->IsActivated());
  // A second Open must not take a second hold on the game, since the single Close after it has to
  // set time running again. The extra Close further down must likewise change nothing.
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
  // Taking the system down also leaves no tab active, unlike a Close, after which the first
  // sub-page stays active.
  EXPECT_FALSE(Panel()->TabController()->ActiveTab());
}

TEST_F(CharacterPanelTest, ASkillReadsAsItsLevelWithABarThatShowsFromFourPerCent) {
  ShootingStat& shooting = PlayerStat<ShootingStat>();
  // A base value of 12.9 reads as level 12: the fraction is cut off, not rounded.
  shooting.SetBaseValue(12.9f);
  const int threshold = shooting.CurrentXpThreshold();
  const Handle<Image> fill = Part<Image>("Football/Rows/StatRow/Bar/Fill");
  struct Case {
    int xpPercent;
    bool filled;
  };
  // The two cases lie on either side of four per cent. With a threshold of 1000, for example, they
  // give 30 XP, where the fill stays hidden, and 50 XP, where it shows.
  for (const Case& step : {Case{3, false}, Case{5, true}}) {
    // Emptying the XP first makes the amount added below the whole amount; otherwise the second
    // case would hold 8 per cent.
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
  // Leaves the panel on another sub-page, so that the reopening has something to reset.
  Part<StatsContentTab>("Main/Header/Tabs/Profile")->Select();
  EXPECT_TRUE(Part<StatsContent>("Pages/Stats")->ActiveContent() == Part<StatsContentTabContentBase>("Profile"));
  EXPECT_FALSE(Part<StatsContentTab>("Main/Header/Tabs/Football")->IsActivated());
  Panel()->Close();
  Panel()->Open();
  EXPECT_TRUE(Part<StatsContentTab>("Main/Header/Tabs/Football")->IsActivated());
  EXPECT_FALSE(Part<StatsContentTab>("Main/Header/Tabs/Profile")->IsActivated());
  Panel()->Close();

  // While closed, the first sub-page stays the active one; what changed meanwhile shows all the same.
  PlayerStat<ShootingStat>().SetBaseValue(33);
  Panel()->Open();
  EXPECT_EQ(ShootingValue(), "Lv 33");
  // This change comes with the panel open and has to reach the row at once, without another
  // opening.
  PlayerStat<ShootingStat>().SetBaseValue(34);
  EXPECT_EQ(ShootingValue(), "Lv 34");
  Panel()->Close();
}

TEST_F(CharacterPanelTest, AFoundCardShowsItsPictureAndTheOthersALockAndEitherShowsLargeWhenPicked) {
  // The card goes into the stash before the panel opens, so the first drawing already finds it
  // owned.
  PlayerStash().Add("card_keeper");
  OpenCollection();
  const Handle<CollectableCardSelectionElement> found = Tile("Cards", "card_keeper");
  const Handle<CollectableCardSelectionElement> missing = Tile("Cards", "card_striker");
  ASSERT_TRUE(found && missing);
  // The page shows a tile for each of the 13 cards, owned or not.
  EXPECT_EQ(CardPage("Cards")->Layout()->ActiveItems().size(), 13u);
  EXPECT_TRUE(Shows(found, "Picture") && !Shows(found, "LockedPicture") && !Shows(found, "Locked"));
  EXPECT_TRUE(!Shows(missing, "Picture") && Shows(missing, "LockedPicture") && Shows(missing, "Locked"));

  const Handle<CollectableCardInfoPanelController> info = CardPage("Cards")->InfoPanel();
  const Handle<Image> large = info->Owner().FindDescendant("Picture")->GetComponent<Image>();
  // The found card is picked first and the missing one second. The info panel has to follow both
  // times, with the unlocked picture for an owned item and the locked one otherwise.
  for (const Handle<CollectableCardSelectionElement>& tile : {found, missing}) {
    tile->Select();
    EXPECT_TRUE(Shows(tile, "Picked"));
    ASSERT_TRUE(info->CurrentItemData() == tile->ItemData());
    const CollectablePictures pictures = PicturesOf(*tile->ItemData());
    EXPECT_TRUE(large->GetSprite() == (tile->IsOwned() ? pictures.unlocked : pictures.locked));
    // If both pictures were the same, the check above would pass whichever was shown.
    EXPECT_TRUE(pictures.unlocked != pictures.locked);
  }
  // Picking the second tile took the mark off the first, so one tile at a time is picked.
  EXPECT_FALSE(Shows(found, "Picked"));

  // A trophy is no card: its tile shows, but picking it opens nothing, and the other page's panel went with its tab.
  const Handle<CollectionContent> page = Panel()->TabController()->ActiveContent().As<CollectionContent>();
  page->ActivateTab(Part<StatsContentTab>("Pages/Collection/Tabs/Trophies"));
  EXPECT_FALSE(info->CurrentItemData());
  // A page that is left gives up its tiles, so Tile finds nothing on it until it is opened again.
  EXPECT_TRUE(CardPage("Cards")->Layout()->ActiveItems().empty());
  Tile("Trophies", "etc_cup_mom")->Select();
  EXPECT_FALSE(CardPage("Trophies")->InfoPanel()->CurrentItemData());
  Panel()->Close();
}

TEST_F(CharacterPanelTest, TheCollectionOpensOnItsFirstPageDrawnAfreshAndFollowsTheLanguage) {
  Handle<CollectionContent> page = OpenCollection();
  // Moves off the first page, so that the way back through the main tabs can show the reset.
  Part<StatsContentTab>("Pages/Collection/Tabs/Cars")->Select();
  ASSERT_TRUE(page->ActiveContent() == CardPage("Cars"));
  Panel()->TabController()->NextTab();
  Panel()->TabController()->PreviousTab();
  EXPECT_TRUE(page->ActiveContent() == CardPage("Cards"));
  EXPECT_TRUE(page->ActiveTab()->IsActivated());
  EXPECT_FALSE(Part<StatsContentTab>("Pages/Collection/Tabs/Cars")->IsActivated());
  // Leaves a card picked at closing; the next opening must start with an empty info panel.
  Tile("Cards", "card_striker")->Select();
  Panel()->Close();

  // Found while the panel was closed, with the first page still the active one: it shows at the next opening.
  PlayerStash().Add("card_striker");
  page = OpenCollection();
  EXPECT_TRUE(Tile("Cards", "card_striker")->IsOwned());
  EXPECT_TRUE(Shows(Tile("Cards", "card_striker"), "Picture"));
  // Still 13: a reopened page replaces its tiles instead of adding to them, and a found card takes
  // no extra tile.
  EXPECT_EQ(CardPage("Cards")->Layout()->ActiveItems().size(), 13u);
  EXPECT_FALSE(CardPage("Cards")->InfoPanel()->CurrentItemData());

  const Handle<Text> name = Tile("Cards", "card_keeper")->Owner().FindDescendant("Name")->GetComponent<Text>();
  // The name is blanked by hand because the language itself stays the same; only a tile that
  // answers LanguageChanged writes it back.
  name->SetText("");
  Use<Localization>().LanguageChanged.Raise();
  EXPECT_EQ(name->GetText(), "The Wall");
  Panel()->Close();
}

// In a language that groups digits with ".", the contract still writes its money as dollars are written.
TEST_F(CharacterPanelTest, TheContractWritesItsMoneyAsDollarsInEveryLanguage) {
  // Both separators are the reverse of those in dollar amounts, so a page that followed the
  // language would write 1.234.567 here.
  WriteContent("locale/xx/language.yaml", R"({Language/GroupSeparator: ".", Language/DecimalSeparator: ","})");
  ASSERT_TRUE(Use<Localization>().SetLanguageCode("xx"));
  const std::shared_ptr<IContract> contract = FootballSystem().ContractManager().TeamContractManager().Contract();
  // A float this large moves in steps of 0.125 and holds 1234567.375 here. The page shows whole
  // dollars, so the fraction disappears in both amounts.
  contract->GetContractClause<FloatContractClause>("Salary")->Value = 1234567.4f;
  contract->GetContractClause<FloatContractClause>("GoalBonus")->Value = 2500.4f;
  Panel()->Open();
  // The contract page may be inactive until it is opened, and a search of active objects alone
  // could then miss it.
  const Handle<ContractPanel> page = Panel()->Owner().GetComponentInChildren<ContractPanel>(Search::IncludeInactive);
  page->Open();
  // The rows go by the page's own names: the clause "Salary" is shown in the row "Wage".
  const auto amount = [&page](std::string_view term) {
    return page->Owner().Find(fmt::format("Body/Terms/{}/Value", term))->GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(amount("Wage"), "$1,234,567");
  EXPECT_EQ(amount("GoalBonus"), "$2,500");
  page->Close();
  Panel()->Close();
}

TEST_F(CharacterPanelTest, TheTitleNamesTheOpenSubPageAndAResetForgetsIt) {
  const Handle<CharacterPanelTitleController> title = Part<CharacterPanelTitleController>("Header");
  const Handle<Text> text = Part<Text>("Header/Title");
  title->SetKey("UI/CharacterPanel/Stats/Profile");
  EXPECT_EQ(text->GetText(), "// Profile");
  title->SetKey("NoSuchTerm");
  // An unknown key is shown with a note instead of leaving the title blank or keeping the old one.
  EXPECT_EQ(text->GetText(), "// NoSuchTerm (Missing Translation)");
  title->Reset();
  // SetText writes the title from the key that was kept, so an empty result shows that Reset
  // dropped the key.
  title->SetText();
  EXPECT_EQ(text->GetText(), "");
}

TEST_F(CharacterPanelTest, TheTabKeysStopAtBothEndsAndTheFixturesStepThroughTheWeeksOfTheYear) {
  Panel()->Open();
  const Handle<CharacterPanelTabController> tabs = Panel()->TabController();
  const Handle<CharacterPanelTab> first = tabs->ActiveTab();
  // On the first tab, stepping back stays put instead of wrapping round to the last.
  tabs->PreviousTab();
  EXPECT_TRUE(tabs->ActiveTab() == first);
  // Five steps are enough to reach the last tab, which the further NextTab below confirms by
  // changing nothing.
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
  // The first match of the first week, copied out of the schedule so that a result can be made up
  // for it.
  const LeagueMatchSchedule fixture = FootballSystem()
                                          .LeagueManager()
                                          .GetLeagueRunner(league.Id)
                                          ->CurrentSchedule()
                                          ->Seasons.at(0)
                                          .WeekDictionary.at(0)
                                          .Matches.front();
  // Date and both teams are taken from the fixture, so that the result belongs to that very match.
  MatchHistory played{.Date = fixture.Date, .Team1Id = fixture.Team1, .Team2Id = fixture.Team2};
  played.Team1Result.ScoredGoals = 2;
  played.Team2Result.ScoredGoals = 1;
  // The emplace starts an empty history, so this is the one result in it: row 0 shows a score and
  // row 1 does not.
  league.History.emplace().SeasonDictionary[0].WeekDictionary[0].Matches.push_back(played);
  fixtures->SetFixture(0);
  const auto score = [&](size_t row) {
    return fixtures->ActiveItems().at(row)->Owner().FindDescendant("Score")->GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(score(0), "2 - 1");
  EXPECT_EQ(score(1), "-");

  // Week buttons step within the year alone.
  const int weeks = league.GetWeekAtSeason();
  // A week out of range is ignored, not clamped: -1 and 2 * weeks both leave week 0 showing, where
  // clamping would have moved the second to the last week.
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
