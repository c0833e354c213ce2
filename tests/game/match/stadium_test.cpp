/*
 * Takes a career to its first fixture, plays it through the stadium's screens and checks the
 * commentary, records, rewards and clocks it leaves behind. Arrive moves the calendar to just
 * before kick-off and keeps the match engine; PlayUntil then presses whatever leads on and speeds
 * the clock up until a condition holds. Tests that want a fixed course of play rewrite MatchRules
 * after Arrive and before the first press. ExpectTheCareerGoesOn closes the runs that end back in
 * the world by asking for exactly one counted fixture. The last two tests play no match and check
 * the narrator's text helpers alone.
 */
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/game_flow.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/football/football_system.h"
#include "game/football/records/league.h"
#include "game/match/screen/narrator_panel.h"
#include "game/match/stadium/match_engine_manager.h"
#include "game/match/stadium/match_scene_manager.h"
#include "game/match/stadium/narration.h"
#include "game/player/player_system.h"
#include "game/player/stats/modifiers.h"
#include "game/world/audio/game_audio_source.h"
#include "game/world/setup/world_setup.h"
#include "support/career_test.h"

namespace hg {
namespace {

const DateTime kFirstKickOff(2025, 8, 3, 18);

// Plays the career's first fixture through the stadium's own screens, letting every chance go by.
class StadiumTest : public CareerTest {
 protected:
  static bool IsLoaded(std::string_view scene) { return Use<Scenes>().Find(scene) != nullptr; }
  // Zero stands both for a league without a history and for a team without an entry in it, so this
  // can be asked before the first result is booked.
  static int FixturesCounted() {
    const auto& history = PlayerLeague()->BasicHistory;
    const auto* results = !history ? nullptr : history->TeamResults.Find(PlayerTeamId());
    return results ? results->Played : 0;
  }
  static Handle<GameObject> Find(std::string_view root, std::string_view name) {
    const Handle<GameObject> screen = Use<Scenes>().FindObject(root);
    return screen ? screen->FindDescendant(name) : nullptr;
  }
  static auto MatchAudioSources() {
    return std::ranges::count_if(Use<Scenes>().FindComponents<GameAudioSource>(), [](const auto& source) {
      return source->IsInUse() && source->SourceName().starts_with("Match_");
    });
  }
  // Does nothing when the screen or the button is not there, which lets MoveOn fire at every
  // screen without knowing which one is up.
  static void Press(std::string_view root, std::string_view name) {
    if (const Handle<GameObject> button = Find(root, name)) {
      button->GetComponent<Button>()->Press();
    }
  }

  // Sets the clock to 17:58 for the 18:00 kick-off and waits for the stadium to load. The
  // condition is written twice: before the load, and again after it in case the time in between
  // has changed it. The manager can be fetched only at the end, once the scene is there.
  void Arrive(float condition = 100) {
    GameClock()->SetTime(kFirstKickOff.AddMinutes(-2));
    Frames(30);
    PlayerStat<MatchConditionStat>().SetBaseValue(condition);
    ASSERT_TRUE(RunUntil([] { return IsLoaded(SceneIDs::kStadiumScene); }));
    Wait(3);
    PlayerStat<MatchConditionStat>().SetBaseValue(condition);
    manager = MatchEngineManager::Current();
  }

  // Presses whichever button leads on.
  static void MoveOn() {
    Press("PreMatch", "KickOff");
    // Exit turns down the second try. A test that wants to answer the offer itself must not call
    // MoveOn while it is up.
    Press("ReplayOffer", "Exit");
    Press("Conversation", "Next");
    for (const char* screen : {"Statistics", "MatchResult", "NextMatch"}) {
      Press(screen, "Continue");
    }
  }

  // Gives up after 2000 turns of a quarter second, 500 s in all. The multiplier is set again on
  // each turn, and the manager is tested first because it goes away with the stadium. The
  // condition is evaluated once more at the end, so it should have no side effects.
  bool PlayUntil(const std::function<bool()>& condition) {
    for (int turn = 0; turn < 2000 && !condition(); ++turn) {
      MoveOn();
      if (manager) {
        manager->SetTimeMultiplier(8);
      }
      Wait(0.25f);
    }
    return condition();
  }
  static bool HasLeft() { return !IsLoaded(SceneIDs::kStadiumScene); }
  // Needs the stadium to be up, since the service is gone once the scene has been left.
  static bool IsOver() { return FindService<MatchSceneManager>()->State() == MatchSceneState::Postgame; }

  // The first wait lets the return settle before the clock is measured. A count of exactly one
  // catches a result that was lost as well as one that was booked twice.
  void ExpectTheCareerGoesOn() {
    Wait(3);
    const DateTime before = GameTime();
    Wait(2);
    EXPECT_GT(GameTime(), before);
    EXPECT_FALSE(IsLoaded(SceneIDs::kStadiumScene));
    EXPECT_EQ(FixturesCounted(), 1);
  }

  Handle<MatchEngineManager> manager;
};

TEST_F(StadiumTest, AMatchIsNarratedWithoutRepeatsAndPaidAndRemembered) {
  Arrive();
  MatchRules& rules = manager->GetMatchData().MatchRules;
  // Four goals at fixed times make a 3-1 win. Two of them fall within the same minute, at 10 and
  // 10.5, where the commentary could most easily repeat itself.
  rules.AllyScoreTimes = {10, 10.5f, 70};
  rules.OpponentScoreTimes = {45.5f};
  const float fame = PlayerStat<FameStat>().BaseValue();
  ASSERT_TRUE(PlayUntil(IsOver));
  Frames(5);

  std::set<std::string> lines;
  int goals = 0;
  for (const Handle<GameObject>& line : Find("Narrator", "Lines")->Children()) {
    const std::string words = line->FindDescendant("Words")->GetComponent<Text>()->VisibleText();
    // insert reports false for a line that is already in the set, so the second telling of the
    // same words fails here and is printed.
    EXPECT_TRUE(lines.insert(words).second) << words;
    EXPECT_EQ(words.find('['), std::string::npos) << words;
    EXPECT_EQ(words.starts_with("GOAL!"), line->FindDescendant("Goal")->IsActiveSelf()) << words;
    goals += words.starts_with("GOAL!");
  }
  EXPECT_GE(lines.size(), 15u);
  EXPECT_EQ(goals, 4);

  ASSERT_TRUE(PlayUntil(HasLeft));
  ExpectTheCareerGoesOn();
  SaveAndRelaunch();
  // These are read after the relaunch and so come from the save, not from what the match left in
  // memory.
  EXPECT_GT(PlayerStat<FameStat>().BaseValue(), fame);
  EXPECT_LT(PlayerStat<MatchConditionStat>().BaseValue(), 100);
  EXPECT_GT(Service<IFinanceManager>()->GetPlannedTransaction("PlayerBonus")->Amount, 0);
  const auto previous = std::dynamic_pointer_cast<PreviousMatchResultContainer>(
      Service<IDataContainerManager>()->GetCustomContainer(PreviousMatchResultContainer::kName));
  ASSERT_TRUE(previous);
  EXPECT_EQ(previous->Data.Result, MatchResultType::Won);
  EXPECT_FALSE(previous->Data.PlayedScenarios.empty());
}

TEST_F(StadiumTest, EachGoalTheCommentaryTellsOfIsKeptWithTheScorerItNames) {
  Arrive();
  MatchRules& rules = manager->GetMatchData().MatchRules;
  rules.AllyScoreTimes = {10, 70};
  rules.OpponentScoreTimes = {45.5f};
  ASSERT_TRUE(PlayUntil(IsOver));
  Frames(5);
  std::vector<std::string> goalLines;
  for (const Handle<GameObject>& line : Find("Narrator", "Lines")->Children()) {
    const std::string words = line->FindDescendant("Words")->GetComponent<Text>()->VisibleText();
    if (words.starts_with("GOAL!")) {
      goalLines.push_back(words);
    }
  }
  ASSERT_TRUE(PlayUntil(HasLeft));
  SaveAndRelaunch();

  const LeagueData& league = *PlayerLeague();
  std::optional<MatchHistory> played;
  for (const auto& [number, half] : league.History->SeasonDictionary) {
    for (const MatchHistory& match : half.GetAllMatches(PlayerTeamId())) {
      // The fixture he took part in is the one that carries a PlayerHistory; for the others the
      // value found so far is kept.
      played = match.PlayerHistory ? match : played;
    }
  }
  ASSERT_TRUE(played);
  ASSERT_EQ(played->Scorers.size(), goalLines.size());
  std::map<std::string, int> byClub;
  for (std::size_t i = 0; i < goalLines.size(); ++i) {
    // Goal i of the record is held against goal line i of the panel, so the order must agree too.
    // The size check above keeps the index in range.
    const MatchGoal& goal = played->Scorers[i];
    ++byClub[goal.TeamId];
    // A goal without a FootballerId is the player's own. His name lives in a stat, not in the
    // footballer table.
    const std::string name = goal.FootballerId.empty()
                                 ? PlayerStat<NameStat>().BaseValue()
                                 : FootballDatabase().FootballerTable->Get(goal.FootballerId)->Name;
    EXPECT_NE(goalLines[i].find(name), std::string::npos) << goalLines[i] << " / " << name;
  }
  EXPECT_EQ(byClub[played->Team1Id], played->Team1Result.ScoredGoals);
  EXPECT_EQ(byClub[played->Team2Id], played->Team2Result.ScoredGoals);
}

TEST_F(StadiumTest, ATiredPlayerStartsOnTheBenchAndComesOn) {
  Arrive(30);
  MoveOn();
  EXPECT_TRUE(Find("MatchUIController", "Bench")->IsActiveSelf());
  ASSERT_TRUE(PlayUntil([] { return !Find("MatchUIController", "Bench")->IsActiveSelf(); }));
  // He comes on after the 45th minute, and the minutes on the bench must not have given him a
  // single chance.
  EXPECT_GT(manager->GetMatch().MatchStats.CurrentTime, 45);
  EXPECT_EQ(manager->GetMatch().MatchStats.PlayerStats->TotalScenarioCount, 0);
  ASSERT_TRUE(PlayUntil(HasLeft));
  ExpectTheCareerGoesOn();
}

// Boots or a boost put on at the pre-match screen count in the match they were chosen for, and so does what he
// ate before kick-off: the match day's hours pass at the final whistle.
TEST_F(StadiumTest, WhatHePutsOnBeforeKickOffHoldsInTheMatch) {
  // Markers of difficulty None, such as the substitution, are not chances and are left out of the
  // count.
  const auto chances = [](const MatchRules& rules) {
    return std::ranges::count_if(rules.PlayerScenarioMarkers, [](const PlayerScenarioMarker& marker) {
      return marker.Difficulty != MatchScenarioDifficulty::None;
    });
  };
  PlayerStat<PositioningStat>().SetBaseValue(50);
  Arrive();
  // A reference, so it shows what kick-off does to the rules, while the goal times below are
  // copies kept for comparison.
  const MatchRules& rules = manager->GetMatchData().MatchRules;
  const std::vector<float> goals = rules.AllyScoreTimes;
  const std::vector<float> conceded = rules.OpponentScoreTimes;
  ASSERT_LE(chances(rules), 3);
  EXPECT_LT(GameTime(), kFirstKickOff.AddHours(1));

  // Lifts positioning from 50 to 95 while the pre-match screen is up. Kick-off must then work out
  // the chances again, from at most 3 to at least 4, without drawing new goal times.
  PlayerStat<PositioningStat>().AddModifier(
      MakeModifier<FloatStatModifier>(TypeOf<PositioningStat>(), ModifierOperationType::CumulativeAdd, 45, "boots"));
  Press("PreMatch", "KickOff");
  Frames(2);
  EXPECT_GE(chances(rules), 4);
  EXPECT_EQ(rules.AllyScoreTimes, goals);
  EXPECT_EQ(rules.OpponentScoreTimes, conceded);

  ASSERT_TRUE(PlayUntil([this] { return manager->GetMatch().MatchStats.CurrentTime > 60; }));
  // Past the 60th minute of play the calendar still stands before 19:00. It jumps to 22:00 or
  // later when the match is over.
  EXPECT_LT(GameTime(), kFirstKickOff.AddHours(1));
  ASSERT_TRUE(PlayUntil(IsOver));
  EXPECT_GE(GameTime(), kFirstKickOff.AddHours(4));
  ASSERT_TRUE(PlayUntil(HasLeft));
  ExpectTheCareerGoesOn();
}

TEST_F(StadiumTest, ACutSceneThatReportsAGoalNeitherScoresNorStopsTheClock) {
  Arrive(30);
  MatchRules& rules = manager->GetMatchData().MatchRules;
  // Replaces the rules as a whole: no goals for either side and one marker at minute 50 that
  // carries no chance. A lead at the end could come only from the goal raised by hand below.
  rules = {.PlayerScenarioMarkers = {{50, MatchScenarioDifficulty::None, PlayerScenarioMarker::kSubstitute}}};
  PlayerStat<PositioningStat>().SetBaseValue(0);
  const auto scenarios = Use<Scenes>().FindComponent<FootballScenarioManager>();
  bool hasStarted = false;
  scenarios->OnInitialScenarioStarted.Subscribe(manager.Get(), [&] { hasStarted = true; });
  ASSERT_TRUE(PlayUntil([&] { return hasStarted; }));
  scenarios->OnMainScenarioFinished.Raise(ScenarioResult::Goal);
  // RunUntil presses nothing, unlike PlayUntil, so the clock has to reach the final whistle by
  // itself after the cut scene.
  ASSERT_TRUE(RunUntil(IsOver));
  EXPECT_EQ(manager->GetMatch().MatchStats.PlayersLead(), 0);
}

TEST_F(StadiumTest, TryingAgainReplaysTheSameChanceOnceAndCountsItOnce) {
  Arrive();
  manager->GetMatchData().MatchRules = {.PlayerScenarioMarkers = {{2, MatchScenarioDifficulty::Easy, "penalty"}}};
  // Kick-off works the chances out from positioning, so it is set to 0 to leave the penalty of
  // minute 2 as the one chance in the match.
  PlayerStat<PositioningStat>().SetBaseValue(0);
  int starts = 0;
  Use<Scenes>().FindComponent<FootballScenarioManager>()->OnInitialScenarioStarted.Subscribe(manager.Get(),
                                                                                             [&] { ++starts; });
  const MatchStats& stats = manager->GetMatch().MatchStats;
  MoveOn();
  // No MoveOn from here on, as it would press Exit on the offer.
  ASSERT_TRUE(RunUntil([] { return Find("ReplayOffer", "Try") != nullptr; }, 60));
  Press("ReplayOffer", "Try");
  // The match's own screen, hidden for the first try, does not flash up over the second.
  const Handle<CanvasGroup> matchScreen = Use<Scenes>().FindObject("MatchUIController")->GetComponent<CanvasGroup>();
  const bool cameBack = RunUntil([&] { return matchScreen->Alpha() > 0; }, 4);
  EXPECT_FALSE(cameBack);
  // Nobody answers a second offer, so the clock would stand for good.
  ASSERT_TRUE(RunUntil([&] { return stats.CurrentTime > 3; }, 60));
  // The scene has started twice, for the first try and the replay, yet the statistics hold one
  // chance and one miss.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(stats.PlayerStats->TotalScenarioCount, 1);
  EXPECT_EQ(stats.PlayerStats->UnsuccessfulScenarioCount, 1);
}

TEST_F(StadiumTest, LeavingTheCareerInMidMatchGivesTheMatchsSoundsBack) {
  Arrive();
  ASSERT_TRUE(PlayUntil([this] { return manager->GetMatch().MatchStats.CurrentTime > 30; }));
  // Asserted before leaving, so that the zero below means two sounds were given back and not that
  // none had been taken.
  ASSERT_EQ(MatchAudioSources(), 2);
  Service<IGamePlayFlowManager>()->ExitToMainMenu();
  ASSERT_TRUE(RunUntil([] { return HasLeft() && IsLoaded(SceneIDs::kMainMenuScene); }));
  EXPECT_EQ(MatchAudioSources(), 0);
  EXPECT_FALSE(FindService<MatchSceneManager>());
}

TEST_F(StadiumTest, APauseAtAnyMomentHoldsTheClockAndLosesNothing) {
  Arrive();
  // Behind at half time, so that the coach's talk is among the moments.
  manager->GetMatchData().MatchRules.OpponentScoreTimes = {5, 6, 7, 8, 9, 10, 11};
  // A fixed seed draws the same lengths on each run, so a pause that loses something can be met
  // again.
  Random moments(3);
  for (int turn = 0; turn < 6000 && !HasLeft(); ++turn) {
    MoveOn();
    Frames(moments.Range(1, 12));
    PauseService::Pause(this);
    const float minute = manager ? manager->GetMatch().MatchStats.CurrentTime : 0;
    Frames(moments.Range(1, 8));
    // Asked again rather than remembered from above, because the stadium can go away during the
    // frames in between. The minute must be exactly equal: a paused clock may not creep.
    if (manager) {
      ASSERT_EQ(manager->GetMatch().MatchStats.CurrentTime, minute);
      manager->SetTimeMultiplier(8);
    }
    PauseService::Resume(this);
  }
  ExpectTheCareerGoesOn();
}

// The process is killed at that moment: nothing is saved on the way out.
class StadiumKillTest : public StadiumTest, public testing::WithParamInterface<MatchSceneState> {};

TEST_P(StadiumKillTest, PlaysOrSettlesTheFixtureOnce) {
  Arrive();
  ASSERT_TRUE(PlayUntil([this] {
    const MatchSceneState state = FindService<MatchSceneManager>()->State();
    // MatchInProgress begins at kick-off, so the minute is asked instead, which puts the kill in
    // the second half. The other states are caught as soon as they are seen.
    return GetParam() == MatchSceneState::MatchInProgress ? manager->GetMatch().MatchStats.CurrentTime > 50
                                                          : state == GetParam();
  }));
  Relaunch();
  // Moves the clock up to kick-off if the save is from before it, and never turns it back.
  GameClock()->SetTime(std::max(GameTime(), kFirstKickOff));
  Wait(8);
  // The old handle belongs to the world before the relaunch. If the fixture was settled without a
  // visit there is no stadium, and PlayUntil returns at once because HasLeft already holds.
  manager = MatchEngineManager::Current();
  ASSERT_TRUE(PlayUntil(HasLeft));
  ExpectTheCareerGoesOn();
}

// The last argument names each case after its state, as in
// Moments/StadiumKillTest.PlaysOrSettlesTheFixtureOnce/Halftime.
INSTANTIATE_TEST_SUITE_P(Moments, StadiumKillTest,
                         testing::Values(MatchSceneState::Pregame, MatchSceneState::MatchInProgress,
                                         MatchSceneState::Halftime, MatchSceneState::Postgame),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(StadiumTest, AnInjuredPlayersFixtureIsSettledWithoutHim) {
  PlayerStat<InjuredStat>().SetBaseValue(true);
  PlayerStat<InjuredStat>().Reset();
  // Goes straight to kick-off without Arrive, as no stadium is expected to load for him. The
  // fixture must still be counted once.
  GameClock()->SetTime(kFirstKickOff);
  ExpectTheCareerGoesOn();
}

TEST_F(StadiumTest, AnInjuryInAScenarioEndsTheVisitWithoutAResult) {
  Arrive();
  const auto scenarios = Use<Scenes>().FindComponent<FootballScenarioManager>();
  // Reports the injury the moment the first scenario starts, so PlayUntil only has to lead up to a
  // chance.
  scenarios->OnInitialScenarioStarted.Subscribe(scenarios.Get(), &FootballScenarioManager::OnInjuredSignal);
  ASSERT_TRUE(PlayUntil(HasLeft));
  Wait(2);
  EXPECT_TRUE(IsLoaded(SceneIDs::kPrologueEndScene));
  EXPECT_EQ(FixturesCounted(), 0);
  EXPECT_EQ(MatchAudioSources(), 0);
  Press("PrologueEnd", "Return");
  EXPECT_TRUE(RunUntil([] { return IsLoaded(SceneIDs::kMainMenuScene); }));
}

TEST(MatchNarratorTextTest, NamesKeepTheirKitColourAndThePanelLiftsOnlyTheDarkOnes) {
  // Each channel is scaled to 255 and written in hex: 0.2 gives 51, or 33, and 0.4 gives 102, or
  // 66.
  EXPECT_EQ(ColorText("Ali", Color{0.2f, 0, 0.4f, 1}), "<color=#330066><b>Ali</b></color>");
  EXPECT_TRUE(IsDarkOnThePanel(Color{0.2f, 0, 0.4f, 1}));
  EXPECT_FALSE(IsDarkOnThePanel(Color{1, 0.85f, 0.2f, 1}));
  // The dark purple keeps its hue, lifted just enough to read; the gold and the rest of the line stay as they are.
  EXPECT_EQ(ReadableOnThePanel(
                "<color=#330066><b>Ali</b></color> beats <color=#FFD933><b>Can</b></color>, unclosed <color=#330066"),
            "<color=#B29EC5><b>Ali</b></color> beats <color=#FFD933><b>Can</b></color>, unclosed <color=#330066");
}

TEST(MatchNarratorTextTest, AddedTimeCountsFromTheEndOfItsHalf) {
  // The period decides, not the minute alone: 47 is 45+2 in the first half and plain 47 in the
  // second, while 93 is 90+3. Exactly 45 gets no plus.
  EXPECT_EQ(MatchNarratorText::GetTimeText(45, MatchPeriod::FirstHalf), "45''");
  EXPECT_EQ(MatchNarratorText::GetTimeText(47, MatchPeriod::FirstHalf), "45+2''");
  EXPECT_EQ(MatchNarratorText::GetTimeText(47, MatchPeriod::SecondHalf), "47''");
  EXPECT_EQ(MatchNarratorText::GetTimeText(93, MatchPeriod::SecondHalf), "90+3''");
}

}  // namespace
}  // namespace hg
