/*
 * Plays whole football seasons on the game clock and checks that tables, divisions, the player's
 * records, money and saves still agree. A league moves through its states as the clock passes its
 * important dates, and GoTo jumps there in one step. The tests reach the player's match either by
 * entering the stadium and raising the match signals by hand, or by letting it be settled without
 * him. Many of them reload the career along the way, or break a save off partway, and compare it
 * with what it was before.
 */
#include <array>
#include <filesystem>
#include <map>
#include <set>

#include "engine/base/text.h"
#include "engine/reflect/json.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/data/data_manager.h"
#include "game/core/notifications.h"
#include "game/core/signals.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"
#include "game/core/time/time_utilities.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/inventory.h"
#include "game/football/career_audit.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/league/league_manager.h"
#include "game/football/league/league_runner.h"
#include "game/football/match_rules/match_result.h"
#include "game/football/match_rules/match_stats.h"
#include "game/football/season_end/season_end_popup.h"
#include "game/football/season_end/settlement.h"
#include "game/football/transfers/transfers.h"
#include "game/player/player_system.h"
#include "game/ui/ui_manager.h"
#include "game/world/setup/world_setup.h"
#include "support/career_test.h"

namespace hg {
namespace {

// A Sunday: the round opens on Saturday 2 August at 14, and the player's match is moved to the
// next day at 18.
const DateTime kFirstKickOff(2025, 8, 3, 18);

// Base of the season tests: bare scenes, shortcuts for moving the clock, and checks that hold for
// any finished league. The tests use a world with two divisions of six clubs, in which the player
// belongs to TR-06.
class SeasonsTest : public CareerTest {
 protected:
  void SetUp() override {
    // Bare places: these tests play the part of the stadium themselves.
    for (const char* scene : {"BaseFootballGameplay", "HomeScene", "MapScene"}) {
      WriteContent(fmt::format("scenes/{}.yaml", scene),
                   fmt::format("objects: [{{name: World, GameWorldManager: {{worldName: {}}}}}]", scene));
    }
    // Comes after the scenes, so that they are in place before the career is set up and loads
    // them.
    CareerTest::SetUp();
  }

  static LeagueData& League(const std::string& id) { return *FootballDatabase().LeagueTable->Require(id); }
  static Handle<SeasonEndTeleportPopup> Popup() {
    return UI().GetElement<SeasonEndTeleportPopup>(UIIDs::kSeasonEndTeleportPopup);
  }
  // Compares with the worldName that SetUp wrote into each scene, which is the scene's own name.
  static bool IsIn(std::string_view place) { return Service<IWorldSetupManager>()->CurrMainWorldId() == place; }

  // His fixtures are then decided without him.
  static void Injure() {
    PlayerStat<InjuredStat>().SetBaseValue(true);
    PlayerStat<InjuredStat>().Reset();
  }

  // Jumps straight to the time instead of playing through the hours between, so several fixtures
  // or league dates can fall due in one call.
  void GoTo(DateTime time) {
    GameClock()->SetTime(time);
    Settle();
  }

  // Needs an uninjured player, since otherwise his match is decided without him and the stadium
  // never loads. A failing ASSERT leaves just this helper; the calling test goes on.
  void EnterStadium(DateTime kickOff) {
    GoTo(kickOff);
    ASSERT_TRUE(RunUntil([] { return IsIn("BaseFootballGameplay"); }));
    Settle();
  }

  // Builds the result of a won match, in which the player's side scores one goal more than he
  // does: Win(2, 8.5f) credits it with 3, two of them his. It takes his side from the current
  // MatchSchedule, so the match must already be set up.
  static std::shared_ptr<MatchStats> Win(int playerGoals, float rating) {
    const TeamType side = Use<MatchSchedule>().MatchData->PlayerTeam;
    auto stats = std::make_shared<MatchStats>(nullptr, MatchPositions(), nullptr, MatchPositions(), side);
    stats->AddScore(side, playerGoals + 1);
    stats->AddPlayerGoalCount(playerGoals);
    stats->UpdatePlayerRating(rating);
    return stats;
  }

  void Press(std::string_view caption) {
    Handle<Button> found;
    // The buttons are collected anew on every try, because the popup changes its page between two
    // steps and the wanted caption may appear some frames later.
    RunUntil([&] {
      for (const Handle<Button>& button : Popup()->Owner().GetComponentsInChildren<Button>()) {
        found = button->Label()->GetText() == caption ? button : found;
      }
      return found != nullptr;
    });
    found->Press();
  }

  // Holds for a league whose season is over. Six clubs play 2 * 5 = 10 matches each. A goal for
  // one club is a goal against another and a win is someone's defeat, so both sums must be zero; a
  // result booked for one side alone breaks them. The order is checked by points only, so ties may
  // stand either way.
  static void ExpectCompleteTable(const LeagueData& league) {
    int goalDifference = 0;
    int winsOverLosses = 0;
    for (const std::string& team : league.Teams) {
      const TeamBasicMatchHistory& line = league.BasicHistory.value().TeamResults.at(team);
      EXPECT_EQ(line.Played, 2 * (std::ssize(league.Teams) - 1)) << team << " on " << GameTime().ToIso();
      EXPECT_EQ(line.Won + line.Drawn + line.Lost, line.Played);
      goalDifference += line.Average();
      winsOverLosses += line.Won - line.Lost;
    }
    EXPECT_EQ(goalDifference, 0);
    EXPECT_EQ(winsOverLosses, 0);
    EXPECT_TRUE(std::ranges::is_sorted(league.Teams, std::greater(), [&league](const std::string& team) {
      return league.BasicHistory->TeamResults.at(team).Score();
    }));
  }

  // Only the player's league keeps its matches.
  static void ExpectEveryPairingOnce(const LeagueData& league) {
    // Home and away are kept in order, so the return match counts as a pairing of its own. A
    // multiset also shows a match that was recorded twice.
    std::multiset<std::pair<std::string, std::string>> played;
    for (const auto& [halfNumber, half] : league.History.value().SeasonDictionary) {
      for (const auto& [weekNumber, week] : half.WeekDictionary) {
        for (const MatchHistory& match : week.Matches) {
          played.emplace(match.Team1Id, match.Team2Id);
        }
      }
    }
    for (const std::string& home : league.Teams) {
      for (const std::string& away : league.Teams) {
        EXPECT_EQ(played.count({home, away}), home == away ? 0U : 1U) << home << " against " << away;
      }
    }
  }

  // Plays to the season's end and through the summer, calling `atEveryStop` in every state on the way, three times in
  // the hour of a kick-off. The popup jumps over the camp, so stopping there means leaving the popup unanswered.
  void PlaySeason(const std::function<void()>& atEveryStop, bool stopsInCamp = false) {
    // A copy: the league replaces these dates when it prepares the next season, while the stops
    // below still need those of this one.
    const auto dates = League("TR-L1").ImportantDateDictionary;
    // The first, second and fourth stop fall in the hour of a kick-off; in the first season they
    // are 2 August at 14, 9 August at 16 and 13 September at 14. A load there meets matches that
    // are due at that very moment.
    for (const DateTime stop : {dates.at("FirstHalf"), dates.at("FirstHalf").AddDays(7).AddHours(2),
                                dates.at("HalfTime").AddDays(3), dates.at("SecondHalf"), dates.at("End").AddDays(3)}) {
      GoTo(stop);
      atEveryStop();
      EXPECT_EQ(FindCareerFaults(), std::vector<std::string>()) << GameTime().ToIso();
    }
    ExpectCompleteTable(League("TR-L1"));
    ExpectCompleteTable(League("TR-L2"));
    ExpectEveryPairingOnce(*PlayerLeague());
    // The final order is copied before the Waiting date, when the divisions exchange clubs and
    // rewrite these lists.
    const std::vector<std::string> upper = League("TR-L1").Teams;
    const std::vector<std::string> lower = League("TR-L2").Teams;

    ASSERT_TRUE(Popup()->IsVisible());
    GoTo(dates.at("Waiting").AddDays(1));
    atEveryStop();
    // The top three of the upper division stay and are joined by the top three of the lower one.
    // The lower division receives the other three from above, placed ahead of those that stayed.
    EXPECT_EQ(League("TR-L1").Teams, (std::vector{upper[0], upper[1], upper[2], lower[0], lower[1], lower[2]}));
    EXPECT_EQ(League("TR-L2").Teams, (std::vector{upper[3], upper[4], upper[5], lower[3], lower[4], lower[5]}));
    // The player's league is looked up anew, so it must have followed his club if that club
    // changed divisions.
    EXPECT_TRUE(PlayerLeague()->HasTeam("TR-06"));

    ASSERT_TRUE(Popup()->IsVisible());
    if (stopsInCamp) {
      GoTo(dates.at("NextSeasonCamp").AddDays(1));
      atEveryStop();
      GoTo(dates.at("NextLastChange"));
    } else {
      // Closing the popup moves the clock straight to the last summer date, past the camp.
      Popup()->Hide();
      EXPECT_EQ(GameTime(), dates.at("NextLastChange"));
      Wait(3);
    }
    atEveryStop();
    EXPECT_FALSE(GameClock()->IsTimePaused());
    EXPECT_EQ(League("TR-L1").State, "LastChance");
    EXPECT_EQ(League("TR-L2").State, "LastChance");
  }
};

TEST_F(SeasonsTest, ANewCareerStandsBeforeItsFirstMatchWithTheSeasonInTheCalendar) {
  EXPECT_EQ(PlayerLeague()->State, "LastChance");
  // Six clubs need five rounds a half, from 2 to 30 August. Two weeks' break lead to 13 September,
  // and five more rounds to 11 October.
  EXPECT_EQ(ToJson(PlayerLeague()->ImportantDateDictionary, JsonStyle::Plain),
            R"({"Camp":"2025-07-05T14:00:00","LastChance":"2025-07-26T14:00:00","FirstHalf":"2025-08-02T14:00:00",)"
            R"("HalfTime":"2025-08-30T18:00:00","SecondHalf":"2025-09-13T14:00:00","End":"2025-10-11T18:00:00",)"
            R"("Waiting":"2026-06-20T14:00:00","NextSeasonCamp":"2026-07-04T14:00:00",)"
            R"("NextLastChange":"2026-07-25T14:00:00"})");
  const LeagueRunner& runner = *FootballSystem().LeagueManager().GetLeagueRunner("TR-L1");
  // The index counts the club's coming matches from zero. Ten are left, so index 10 finds none,
  // and neither does a club of another division.
  EXPECT_EQ(runner.GetNextMatchData("TR-06", 0)->Date, kFirstKickOff);
  EXPECT_FALSE(runner.GetNextMatchData("TR-06", 10));
  EXPECT_FALSE(runner.GetNextMatchData("TR-07", 0));
  EXPECT_EQ(Service<ICalendarManager>()->CheckReserved(GameTime(), GameTime().AddDays(7)).StartDateTime, kFirstKickOff);
}

TEST_F(SeasonsTest, TenSeasonsInARowAddUp) {
  Injure();
  // HasFailure ends the loop early, so one broken season does not bury its cause under the
  // failures of the next ones.
  for (int season = 0; season < 10 && !HasFailure(); ++season) {
    PlaySeason([] {});
  }
  EXPECT_EQ(GameTime().Year(), 2035);
}

TEST_F(SeasonsTest, TenSeasonsAddUpWithALoadInEveryStateAndKickOffHour) {
  Injure();
  std::map<std::string, int> loadsByState;
  // The clock runs on after a load, and with it the time up to which fixtures count as settled.
  const auto leagues = [] {
    std::string json;
    // The leagues are copied, so clearing LastUpdate for the comparison leaves the running career
    // alone.
    for (LeagueData league : {League("TR-L1"), League("TR-L2")}) {
      if (league.BasicHistory) {
        league.BasicHistory->LastUpdate = {};
      }
      json += ToJson(league);
    }
    return json;
  };
  for (int season = 0; season < 10 && !HasFailure(); ++season) {
    const auto saveAndLoad = [&] {
      const std::string before = leagues();
      ++loadsByState[PlayerLeague()->State];
      Service<IDataManager>()->SaveAllData();
      // Loading from the menu costs a fraction of a new start.
      if (season == 0) {
        Relaunch();
      } else {
        SwitchCareer(0);
      }
      Frames(3);
      EXPECT_EQ(leagues(), before);
    };
    // Odd seasons leave the popup unanswered and stop in camp, which makes five of the ten loads
    // there.
    PlaySeason(saveAndLoad, /*stopsInCamp=*/season % 2 == 1);
  }
  EXPECT_EQ(GameTime().Year(), 2035);
  // Proves that the loads really happened in every state. FirstHalf has two stops a season, hence
  // 20.
  EXPECT_EQ(loadsByState, (std::map<std::string, int>{{"Waiting", 10},
                                                      {"Camp", 5},
                                                      {"LastChance", 10},
                                                      {"FirstHalf", 20},
                                                      {"HalfTime", 10},
                                                      {"SecondHalf", 10},
                                                      {"End", 10}}));
}

// The popup usually jumps over this state.
TEST_F(SeasonsTest, ASeasonLoadedInCampAddsUp) {
  Injure();
  // One date per state: after the End on 11 October, after Waiting on 20 June and after the camp's
  // start on 4 July.
  GoTo(DateTime(2025, 10, 13));
  GoTo(DateTime(2026, 6, 21));
  GoTo(DateTime(2026, 7, 10));
  SaveAndRelaunch();
  EXPECT_EQ(League("TR-L1").State, "Camp");
  EXPECT_EQ(League("TR-L2").State, "Camp");
  PlaySeason([] {});
}

TEST_F(SeasonsTest, TheHolidayEndsThreeDaysBeforeTheSecondHalfAndNeverSetsTheClockBack) {
  const auto question = [] { return UI().GetElement<UIElement>(UIIDs::kDynamicRequestPopup); };
  Injure();
  GoTo(DateTime(2025, 9, 1));
  ASSERT_TRUE(RunUntil([&] { return question()->IsVisible(); }));
  // The question has not been answered yet, so it must be asked again after the load.
  SaveAndRelaunch();
  ASSERT_TRUE(RunUntil([&] { return question()->IsVisible(); }));
  question()->Owner().GetComponentInChildren<Button>()->Press();
  Wait(2);
  // The second half starts on 13 September at 14, and three days before that is the 10th. The
  // minutes are cut off because the clock runs on during Wait.
  EXPECT_EQ(StartOfHour(GameTime()), DateTime(2025, 9, 10, 14));
  EXPECT_GT(PlayerStat<HungerStat>().BaseValue(), 95);
  // Hunger has to fall again once the holiday is over; eight hours take it from above 95 to below
  // 75.
  GoTo(GameTime().AddHours(8));
  EXPECT_LT(PlayerStat<HungerStat>().BaseValue(), 75);

  // Next year the break is nearly over by the time that the league notices it.
  GoTo(DateTime(2025, 10, 13));
  Popup()->Hide();
  Wait(3);
  // The next season starts on 1 August 2026, so its second half begins on 12 September. Three days
  // earlier is the 9th, which has already passed, so no holiday may be offered.
  GoTo(DateTime(2026, 9, 10));
  Wait(5);
  EXPECT_EQ(PlayerLeague()->State, "HalfTime");
  EXPECT_FALSE(question()->IsVisible());
}

TEST_F(SeasonsTest, TheChampionGetsHisCupAndHisHeadlineAndTheWindowOpens) {
  Injure();
  GoTo(DateTime(2025, 8, 4));
  // A hundred extra wins are worth 300 points, so no random result can take the title away. The
  // jump to 4 August comes first, because the table has the club's line once the first round is
  // played.
  League("TR-L1").BasicHistory->TeamResults["TR-06"].Won += 100;
  GoTo(DateTime(2025, 10, 13));
  EXPECT_FALSE(FootballSystem().TransferManager().CanTransfer("TR-L2", "TR-07").CanTransfer);
  GoTo(DateTime(2026, 6, 21));
  EXPECT_TRUE(FootballSystem().TransferManager().CanTransfer("TR-L2", "TR-07").CanTransfer);
  EXPECT_TRUE(FootballSystem().ContractManager().TeamContractManager().Contract()->IsExpired());
  // Remove returning true shows that the cup was in the stash.
  EXPECT_TRUE(PlayerStash().Remove("etc_cup_league-champion"));

  Popup()->Hide();
  EXPECT_TRUE(RunUntil([] { return UI().GetElement(UIIDs::kNewsFlashCanvas)->IsVisible(); }));
}

TEST_F(SeasonsTest, ADivisionWaitsForTheOneAboveAfterALongJump) {
  Injure();
  GoTo(DateTime(2025, 8, 4));
  // One jump passes the End, Waiting, camp and last-change dates together. The lower division
  // cannot exchange clubs until the one above has finished, so two more days are passed to let it
  // catch up.
  GoTo(DateTime(2026, 7, 26));
  Popup()->Hide();
  GoTo(DateTime(2026, 7, 27));
  GoTo(DateTime(2026, 7, 28));
  for (const char* id : {"TR-L1", "TR-L2"}) {
    EXPECT_EQ(League(id).State, "LastChance");
    EXPECT_EQ(League(id).ImportantDate("FirstHalf"), DateTime(2026, 8, 1, 14));
  }
}

TEST_F(SeasonsTest, TimePassedOverHisMatchesSettlesThemAsTheOtherClubsAreAndKeepsTheStagesInOrder) {
  const auto question = [] { return UI().GetElement<UIElement>(UIIDs::kDynamicRequestPopup); };
  for (const int days : {30, 60, 200}) {
    SCOPED_TRACE(days);
    // The days count from the first kick-off, not from the last stop: 2 September lies in the
    // break, 2 October in the second half, and 19 February after the season's end. The player is
    // not injured here, so it is the long jump itself that must settle his matches.
    GoTo(kFirstKickOff.AddDays(days));
    EXPECT_FALSE(IsIn("BaseFootballGameplay"));
    // A paused clock is allowed only while the season-end popup is waiting for an answer.
    EXPECT_FALSE(GameClock()->IsTimePaused() && !Popup()->IsVisible());
    const LeagueData& league = *PlayerLeague();
    for (const std::string& team : league.Teams) {
      EXPECT_EQ(league.BasicHistory->PlayedBy(team), league.BasicHistory->PlayedBy("TR-06")) << team;
    }
    // Matches settled without him count for the club, not as his own appearances.
    EXPECT_EQ(league.PlayerMatchHistory->PlayedMatchCount, 0);
    EXPECT_FALSE(question()->IsVisible() && Popup()->IsVisible());
  }
  EXPECT_TRUE(Popup()->IsVisible());
  ExpectCompleteTable(*PlayerLeague());
}

TEST_F(SeasonsTest, HisMatchIsRecordedAndPaidOnceAndTheClockGoesOnAtTen) {
  EnterStadium(kFirstKickOff);
  EXPECT_TRUE(GameClock()->IsTimePaused());
  // Read before the match signals, which are expected to raise it.
  const float fame = PlayerStat<FameStat>().BaseValue();
  const std::shared_ptr<MatchStats> stats = Win(2, 8.5f);
  Signals().Raise(OnMatchFinished{stats});
  // The signal is raised twice on purpose: a second booking would show as 6 points, 4 goals and 2
  // matches below.
  Signals().Raise(OnMatchFinished{stats});
  Signals().Raise(OnExitMatch{stats});

  EXPECT_FALSE(GameClock()->IsTimePaused());
  // Kick-off at 18 plus four hours gives 22, wherever the paused clock stood.
  EXPECT_EQ(GameTime(), kFirstKickOff.AddHours(4));
  EXPECT_EQ(PlayerLeague()->BasicHistory->TeamResults.at("TR-06").Score(), 3);
  EXPECT_EQ(PlayerLeague()->PlayerMatchHistory->Goals, 2);
  EXPECT_EQ(FootballDatabase().StatisticsTable->AllTimeStatistics.PlayedMatchCount, 1);
  EXPECT_GT(PlayerStat<FameStat>().BaseValue(), fame);
  // The goals are paid through the planned GoalBonus, whose amount has grown to two base bonuses,
  // rather than into the purse at once.
  EXPECT_EQ(Service<IFinanceManager>()->GetPlannedTransaction("GoalBonus")->Amount,
            2 * PlayerTeam()->ContractData.BaseBonus);
  EXPECT_TRUE(PlayerStash().Remove("etc_cup_mom"));
  const auto contract = FootballSystem().ContractManager().TransferContractManager().Contract();
  EXPECT_EQ(contract->GetContractClause<ContractQuestClause>("ReachGoalQuest")->Value.CurrentValue, 2);
}

TEST_F(SeasonsTest, TheCareersRecordsAgreeAfterAMatchAndEachDisagreementIsNamed) {
  EnterStadium(kFirstKickOff);
  const std::shared_ptr<MatchStats> stats = Win(2, 8.5f);
  Signals().Raise(OnMatchFinished{stats});
  Signals().Raise(OnExitMatch{stats});
  Settle();
  EXPECT_EQ(FindCareerFaults(), std::vector<std::string>());
  // This save is the sound state to which each case below returns.
  Service<IDataManager>()->SaveAllData();

  const auto career = [] { return &FootballDatabase().StatisticsTable->AllTimeStatistics; };
  // Each entry damages one record in memory and names a part of the fault that must be reported.
  // The match gave him 1 appearance and 2 goals, so one goal more in the season reads as 3, and
  // one less in the career as 1.
  const std::pair<std::function<void()>, const char*> damages[] = {
      {[] { PlayerStat<MoneyStat>().SetBaseValue(PlayerStat<MoneyStat>().BaseValue() + 100); }, "The money is"},
      {[] { PlayerLeague()->BasicHistory->TeamResults["TR-06"].Won += 1; }, "The table of TR-L1 gives TR-06"},
      {[] {
         std::vector<MatchHistory>& week = PlayerLeague()->History->SeasonDictionary[0].WeekDictionary[0].Matches;
         week.push_back(week.front());
       },
       "two matches recorded on 2025-08-02"},
      {[] { PlayerLeague()->PlayerMatchHistory->Goals += 1; }, "His season in TR-L1 counts 1 matches and 3 goals"},
      {[&] { career()->PlayedMatchCount += 1; }, "His career statistics count 2 matches"},
      {[&] { career()->Goals -= 1; }, "His career statistics count 1 matches and 1 goals"},
      {[] {
         FootballSystem()
             .ContractManager()
             .TransferContractManager()
             .Contract()
             ->GetContractClause<ContractQuestClause>("ReachGoalQuest")
             ->Value.CurrentValue = 3;
       },
       "counts 3 for ReachGoalQuest, more than the career's 2"},
      {[] { PlayerStat<LeagueStat>().SetBaseValue("TR-L2"); }, "His club TR-06 does not play in TR-L2"},
  };
  for (const auto& [damage, told] : damages) {
    SCOPED_TRACE(told);
    // Loading again undoes the damage of the previous case, which was never saved. The check for
    // no faults after it makes sure that the next fault comes from its own damage.
    Relaunch();
    ASSERT_EQ(FindCareerFaults(), std::vector<std::string>());
    damage();
    const std::vector<std::string> faults = FindCareerFaults();
    EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& fault) { return ContainsText(fault, told); }))
        << Join(faults, "\n");
  }
}

TEST_F(SeasonsTest, AKillAtAnyStepOfTheSaveAfterAMatchLeavesTheCareerWholeAsBeforeOrAfter) {
  // Lives outside the two steps, because the first one fills it at the final whistle and the
  // second raises the exit with the same result.
  std::shared_ptr<MatchStats> stats;
  KillAtEveryStepOf(
      [&] {
        EnterStadium(kFirstKickOff);
        stats = Win(2, 8.5f);
        Signals().Raise(OnMatchFinished{stats});
      },
      [&] {
        Signals().Raise(OnExitMatch{stats});
        // Back to the town, which saves on arrival.
        Await(Service<IWorldSetupManager>()->LoadSetup("MapScene", true));
        Settle();
      },
      [] { return PlayerLeague()->PlayerMatchHistory.value_or(PlayerMatchHistory()).PlayedMatchCount == 1; });
}

TEST_F(SeasonsTest, AKillAtAnyStepOfTheSeasonsEndOrATransferLeavesTheCareerWholeAsBeforeOrAfter) {
  Injure();
  const DateTime end = PlayerLeague()->ImportantDate("End");
  GoTo(end.AddDays(-1));
  // The step under test is the jump past the season's end. Starting one day before it keeps the
  // earlier fixtures out of it.
  KillAtEveryStepOf([] {}, [&] { GoTo(end.AddDays(3)); }, [] { return PlayerLeague()->State == "End"; });

  GoTo(end.AddDays(3));
  GoTo(PlayerLeague()->ImportantDate("Waiting").AddDays(1));
  // Cleared between the two runs, because the career has moved on since the first one.
  std::filesystem::remove_all(DataFolder() / "sound");
  // Looked up now, because the divisions have just exchanged clubs and TR-07 may have been
  // promoted.
  const std::string league = FootballDatabase().LeagueTable->GetLeagueFromTeam("TR-07")->Id;
  KillAtEveryStepOf([] {},
                    [&] {
                      FootballSystem().TransferManager().Transfer(league, "TR-07", 333, 150, 0, 0, 2);
                      Service<IDataManager>()->SaveAllData();
                    },
                    [] { return PlayerTeamId() == "TR-07"; });
}

TEST_F(SeasonsTest, AMatchThatHeNeverFinishesStillCountsOnce) {
  EnterStadium(kFirstKickOff);
  const std::shared_ptr<MatchStats> stats = Win(1, 7);
  // Leaving comes before the final whistle here. The result is settled at the exit, so the late
  // OnMatchFinished must not count it again.
  Signals().Raise(OnExitMatch{stats});
  Signals().Raise(OnMatchFinished{stats});
  EXPECT_EQ(PlayerLeague()->BasicHistory->PlayedBy("TR-06"), 1);

  Await(Service<IWorldSetupManager>()->LoadSetup("MapScene", false));
  EnterStadium(kFirstKickOff.AddDays(7));
  // The career is saved in the middle of the second match. After the load he must not stand in the
  // stadium with a stopped clock, and the match has to be settled without him.
  SaveAndRelaunch();
  Settle();
  EXPECT_FALSE(IsIn("BaseFootballGameplay"));
  EXPECT_FALSE(GameClock()->IsTimePaused());
  EXPECT_EQ(PlayerLeague()->BasicHistory->PlayedBy("TR-06"), 2);
  EXPECT_EQ(PlayerLeague()->PlayerMatchHistory->PlayedMatchCount, 0);
  // He hears how each match that he left before its final whistle ended, once, whether the card is still to come or
  // has already come on the map.
  std::vector<std::string> told;
  // Both lists are read, because a card may have been shown before the test looks.
  for (const bool isSeen : {false, true}) {
    for (const auto& notification : Service<INotificationManager>()->GetList(isSeen)) {
      if (notification->Title == "Played Without You") {
        told.push_back(notification->DescriptionParams.at(0));
      }
    }
  }
  ASSERT_EQ(told.size(), 2u);
  for (const std::string& line : told) {
    EXPECT_TRUE(ContainsText(line, FootballDatabase().TeamTable->Require("TR-06")->Name + " ")) << line;
    EXPECT_TRUE(ContainsText(line, " - ")) << line;
  }
}

// Away from the cards for half a season, he is told of his latest match alone: each match that went on without him
// stands for those before it that he has not seen.
TEST_F(SeasonsTest, MatchesThatWentOnWithoutHimLeaveOnlyTheLatestResultWaiting) {
  Injure();
  // With the view hidden no card can be seen, so the notices pile up unless a newer one replaces
  // them.
  Service<INotificationManager>()->HideView();
  GoTo(League("TR-L1").ImportantDate("HalfTime").AddDays(3));
  const std::vector<MatchHistory> played = PlayerLeague()->History->SeasonDictionary.at(0).GetAllMatches("TR-06");
  // Several matches must have gone by, or a single remaining notice would prove nothing.
  ASSERT_GT(played.size(), 2u);
  std::vector<std::string> told;
  for (const bool isSeen : {false, true}) {
    for (const auto& notification : Service<INotificationManager>()->GetList(isSeen)) {
      if (notification->Title == "Played Without You") {
        told.push_back(notification->DescriptionParams.at(0));
      }
    }
  }
  const MatchHistory& latest = played.back();
  const auto name = [](const std::string& team) { return FootballDatabase().TeamTable->Require(team)->Name; };
  EXPECT_EQ(told, (std::vector{fmt::format("{} {} - {} {}", name(latest.Team1Id), latest.Team1Result.ScoredGoals,
                                           latest.Team2Result.ScoredGoals, name(latest.Team2Id))}));
}

TEST_F(SeasonsTest, AMatchThatIsDueAtLoadIsPlayedOnceTheWorldIsThere) {
  GoTo(kFirstKickOff.AddHours(-1));
  // The clock is set without Settle, so the career is saved when the match is due but its stadium
  // has not been entered.
  GameClock()->SetTime(kFirstKickOff);
  SaveAndRelaunch();
  Wait(5);
  EXPECT_TRUE(IsIn("BaseFootballGameplay"));
  Signals().Raise(OnExitMatch{Win(0, 6)});
  EXPECT_FALSE(GameClock()->IsTimePaused());
}

// The stadium may be left by another way than its own exit: a place asked for while it still loads, as after a load on
// a match day, or once he is in it. The match is then settled without him, once, and the clock goes on.
TEST_F(SeasonsTest, AStadiumLeftByAnyOtherWayEndsItsMatchAndTheClockRunsAgain) {
  Service<IDataManager>()->SaveAllData();
  KeepSoundCopy();
  for (const bool whileLoading : {true, false}) {
    SCOPED_TRACE(whileLoading ? "asked for while the stadium loads" : "asked for in the stadium");
    // Both rounds start from the same career, before the first kick-off, whatever the previous
    // round did to its save.
    PutBackSoundCopy();
    Relaunch();
    GoTo(kFirstKickOff.AddHours(-1));
    bool stadiumAsked = false;
    Scope watch;
    Service<IWorldSetupManager>()->OnSceneLoadTriggered.Subscribe(
        &watch, [&](const std::string& setup) { stadiumAsked = stadiumAsked || setup == "BaseFootballGameplay"; });
    // No Settle here either: the test has to catch the moment at which the stadium has been asked
    // for but has not finished loading.
    GameClock()->SetTime(kFirstKickOff);
    ASSERT_TRUE(RunUntil([&] { return stadiumAsked; }));
    // The watch has seen what it was there for; resetting it ends the subscription before other
    // places are loaded.
    watch.Reset();
    if (!whileLoading) {
      ASSERT_TRUE(RunUntil([] { return IsIn("BaseFootballGameplay"); }));
      Settle();
    }
    Await(Service<IWorldSetupManager>()->LoadSetupImmediate("MapScene", true));
    Settle();

    EXPECT_TRUE(IsIn("MapScene"));
    EXPECT_FALSE(GameClock()->IsTimePaused());
    // At least four hours, not exactly, since the clock is running again by the time it is read.
    EXPECT_GE(GameTime(), kFirstKickOff.AddHours(4));
    EXPECT_EQ(PlayerLeague()->BasicHistory->PlayedBy("TR-06"), 1);
    EXPECT_EQ(PlayerLeague()->PlayerMatchHistory.value_or(PlayerMatchHistory()).PlayedMatchCount, 0);
    EXPECT_EQ(FindCareerFaults(), std::vector<std::string>());
    // An unpaused clock might still stand, so the time itself must be seen to move.
    const DateTime before = GameTime();
    Wait(2);
    EXPECT_GT(GameTime(), before);
  }
}

TEST_F(SeasonsTest, ADoubledResultIsRepairedFromTheHistoryOnLoad) {
  Injure();
  GoTo(kFirstKickOff.AddDays(1));
  // LastUpdate is left out by comparing just the team lines and the history.
  const std::string sound = ToJson(PlayerLeague()->BasicHistory->TeamResults) + ToJson(PlayerLeague()->History);
  std::vector<MatchHistory>& week = PlayerLeague()->History->SeasonDictionary[0].WeekDictionary[0].Matches;
  week.push_back(week.front());
  // The result is doubled in the history and in the host's line, while the guest's line stays as
  // it was. After the load both must equal the earlier text, so the copy is dropped and the table
  // follows the repaired history.
  PlayerLeague()->BasicHistory->TeamResults[week.front().Team1Id].AddResult(week.front().Team1Result);
  PlayerLeague()->UpdateData();
  SaveAndRelaunch();
  EXPECT_EQ(ToJson(PlayerLeague()->BasicHistory->TeamResults) + ToJson(PlayerLeague()->History), sound);
}

TEST_F(SeasonsTest, ThePopupLeadsThroughTheSummerToTheMap) {
  Injure();
  GoTo(DateTime(2025, 10, 13));
  PlayerStat<EnergyStat>().SetBaseValue(5);
  // The clock tells the latest subscribers first, and only a few in a frame.
  struct Bystander final : Object, ITimeSubscriber {
    void UpdateTime(DateTime) override {}
  };
  // They subscribe after the leagues and are therefore told first, which delays the news of the
  // new day by several frames. The popup has to wait until the leagues have moved on, instead of
  // listing offers at once.
  std::array<Bystander, 30> bystanders;
  for (Bystander& bystander : bystanders) {
    GameClock()->Subscribe(&bystander, TimeChangeTypes::Day);
  }
  Press("Continue");
  Press("See offers");
  const Handle<IUIElement> offers = UI().GetElement(UIIDs::kTransferPopup);
  ASSERT_TRUE(RunUntil([offers] { return offers->IsVisible(); }));
  EXPECT_EQ(League("TR-L1").State, "Waiting") << "the offers were listed before the clubs had changed divisions";
  offers->Hide();
  Press("Start the season");
  EXPECT_FALSE(Popup()->IsVisible());
  EXPECT_EQ(GameTime(), DateTime(2026, 7, 25, 14));
  EXPECT_TRUE(RunUntil([] { return IsIn("MapScene"); }));
  Settle();
  // Energy was set to 5 before the summer, so a full value shows that the break restored it.
  EXPECT_TRUE(PlayerStat<EnergyStat>().IsMaxedOut());
}

// Fifteen clubs of the shipped world. The player's matches are on Sunday evening, but a half of fifteen reaches its
// last date on the Saturday, and he may have the bye that weekend.
class OddLeagueTest : public SeasonsTest {
 protected:
  // Removing the small world leaves the shipped content, and the Restart makes the changed folder
  // list count.
  OddLeagueTest() {
    std::erase(options.contentFolders, Fixture("small_world"));
    Restart();
  }

  void SetUp() override {
    // Writes one league of fifteen clubs with consecutive numbers: TR-01 to TR-15 for the first,
    // TR-16 to TR-30 for the second. Doubled braces stand for single ones in the JSON.
    const auto league = [](const char* id, int order, int first) {
      std::vector<std::string> teams;
      for (int club = first; club < first + 15; ++club) {
        teams.push_back(fmt::format("\"TR-{:02}\"", club));
      }
      return fmt::format(R"({{"Id": "{}", "Country": "TR", "Order": {}, "Teams": [{}],
                             "Config": {{"HalfTimeWeek": 2, "MonthOfLeagueStart": 8}}}})",
                         id, order, fmt::join(teams, ", "));
    };
    WriteContent("football/league.json",
                 fmt::format(R"({{"Leagues": [{}, {}]}})", league("TR-L1", 1, 1), league("TR-L2", 2, 16)));
    SeasonsTest::SetUp();
    // He moves to the club that sits out the first half's last weekend.
    const auto& weeks =
        FootballSystem().LeagueManager().GetLeagueRunner("TR-L1")->CurrentSchedule()->Seasons.at(0).WeekDictionary;
    // Starts with all fifteen clubs and strikes out those that play in the last week. Seven
    // matches occupy fourteen, so exactly one club is left.
    std::set<std::string> idle(League("TR-L1").Teams.begin(), League("TR-L1").Teams.end());
    for (const LeagueMatchSchedule& fixture : weeks.rbegin()->second.Matches) {
      idle.erase(fixture.Team1);
      idle.erase(fixture.Team2);
    }
    ASSERT_EQ(idle.size(), 1u);
    FootballSystem().TransferManager().Transfer("TR-L1", *idle.begin(), 1);
  }
};

TEST_F(OddLeagueTest, AHalfEndsOnlyWhenTheOtherClubsHavePlayedTheirLastWeekendToo) {
  Injure();
  const auto dates = League("TR-L1").ImportantDateDictionary;
  // The clock stops on the half's last date, as an hour of play would.
  GoTo(dates.at("HalfTime"));
  GoTo(dates.at("HalfTime").AddDays(3));
  EXPECT_EQ(League("TR-L1").State, "HalfTime");
  for (const auto& [team, line] : League("TR-L1").BasicHistory.value().TeamResults) {
    // Fifteen clubs meet fourteen rivals in a half. Had it closed before the last weekend was
    // complete, the clubs still due to play would stand at 13.
    EXPECT_EQ(line.Played, 14) << team;
  }
  GoTo(dates.at("End"));
  GoTo(dates.at("End").AddDays(3));
  ExpectCompleteTable(League("TR-L1"));
}

// The shipped world, where a middle division takes three clubs from each side and gives three to each.
class ShippedWorldSeasonsTest : public SeasonsTest {
 protected:
  ShippedWorldSeasonsTest() {
    std::erase(options.contentFolders, Fixture("small_world"));
    Restart();
  }

  using Divisions = std::map<std::pair<CountryCode, int>, std::vector<std::string>>;
  // Copies the club lists, so the result still shows the old divisions after the leagues have
  // exchanged their clubs.
  static Divisions TeamsByDivision() {
    Divisions divisions;
    for (const std::shared_ptr<LeagueData>& league : FootballDatabase().LeagueTable->Leagues) {
      divisions[{league->Country, league->Order}] = league->Teams;
    }
    return divisions;
  }
};

TEST_F(ShippedWorldSeasonsTest, TenSeasonsMoveThreeClubsAcrossEachBoundaryAndLoseNone) {
  Injure();
  const auto slice = [](const std::vector<std::string>& teams, int first, int last) {
    return std::vector(teams.begin() + first, teams.begin() + last);
  };
  const auto joined = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> teams;
    for (const std::vector<std::string>& part : parts) {
      teams.insert(teams.end(), part.begin(), part.end());
    }
    return teams;
  };
  for (int season = 0; season < 10 && !HasFailure(); ++season) {
    const auto dates = League("TR-L1").ImportantDateDictionary;
    GoTo(dates.at("End").AddDays(3));
    for (const std::shared_ptr<LeagueData>& league : FootballDatabase().LeagueTable->Leagues) {
      ExpectCompleteTable(*league);
    }
    const Divisions before = TeamsByDivision();
    ASSERT_TRUE(Popup()->IsVisible());

    GoTo(dates.at("Waiting").AddDays(1));
    std::set<std::string> everyClub;
    for (const auto& [division, teams] : TeamsByDivision()) {
      const auto& [country, order] = division;
      const std::vector<std::string>& old = before.at(division);
      // Each division has 16 clubs in final order. The first keeps places 0 to 12, the middle one
      // 3 to 12, and the last 3 to 15. Those relegated from above go in front and those promoted
      // from below at the end, which makes 16 again, as in 3 + 10 + 3.
      std::vector<std::string> expected = slice(old, order == 1 ? 0 : 3, order == 3 ? 16 : 13);
      if (order > 1) {
        expected = joined({slice(before.at({country, order - 1}), 13, 16), expected});
      }
      if (order < 3) {
        expected = joined({expected, slice(before.at({country, order + 1}), 0, 3)});
      }
      EXPECT_EQ(teams, expected) << EnumName(country) << order;
      everyClub.insert(teams.begin(), teams.end());
    }
    // A set drops duplicates, so a club that was lost or stood in two divisions would make the
    // count fall short of 864.
    EXPECT_EQ(everyClub.size(), 18u * 3 * 16);

    Popup()->Hide();
    EXPECT_EQ(GameTime(), dates.at("NextLastChange"));
    Wait(3);
  }
  EXPECT_EQ(GameTime().Year(), 2035);
}

// A second country whose season starts a month later.
class TwoCountriesTest : public SeasonsTest {
 protected:
  void SetUp() override {
    WriteContent("football/league.json", R"({"Leagues": [
      {"Id": "TR-L1", "Country": "TR", "Order": 1, "Teams": ["TR-01", "TR-02", "TR-03", "TR-04", "TR-05", "TR-06"],
       "Config": {"HalfTimeWeek": 2, "MonthOfLeagueStart": 8}},
      {"Id": "ES-L1", "Country": "ES", "Order": 1, "Teams": ["TR-07", "TR-08", "TR-09", "TR-10", "TR-11", "TR-12"],
       "Config": {"HalfTimeWeek": 2, "MonthOfLeagueStart": 9}}]})");
    SeasonsTest::SetUp();
  }
};

TEST_F(TwoCountriesTest, TheLeagueHeLeftEndsItsSeasonWithoutTakingHisSummer) {
  Injure();
  // He leaves after the first round, while the old league still has most of its season ahead. It
  // must finish without him.
  GoTo(kFirstKickOff.AddDays(7));
  FootballSystem().TransferManager().Transfer("ES-L1", "TR-07", 1);
  const DateTime afterTheOldEnd = League("TR-L1").ImportantDate("End").AddDays(3);
  GoTo(afterTheOldEnd);
  EXPECT_FALSE(Popup()->IsVisible());
  // Closing his season would jump the clock to the summer. Less than an hour past the target means
  // that no such jump took place.
  EXPECT_LT(GameTime(), afterTheOldEnd.AddHours(1)) << "the clock jumped over his new league's matches";
  EXPECT_NE(League("ES-L1").State, "Waiting");

  GoTo(League("ES-L1").ImportantDate("End").AddDays(3));
  EXPECT_TRUE(Popup()->IsVisible());
}

TEST(FinalTableTest, TiesKeepTheOrderOfFirstResultsAndAClubWithoutOneStays) {
  LeagueData league;
  // All three results are wins with 3 points. The best club leads by its goal difference of 2
  // although its result came last. The others are level at +1, and a stays ahead because its
  // result was entered first, even though b scored more and stood earlier in the list. The club
  // without a result ends up behind them.
  league.Teams = {"idle", "b", "a", "best"};
  auto& results = league.BasicHistory.emplace().TeamResults;
  results["a"].AddResult({1, 0});
  results["b"].AddResult({2, 1});
  results["best"].AddResult({2, 0});
  SortIntoFinalTable(league);
  EXPECT_EQ(league.Teams, (std::vector<std::string>{"best", "a", "b", "idle"}));
}

}  // namespace
}  // namespace hg
