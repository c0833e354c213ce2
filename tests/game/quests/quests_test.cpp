#include "game/core/quests.h"

#include "game/core/quest_signals.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/football/football_system.h"
#include "game/football/league/league_manager.h"
#include "game/quests/quest_records.h"
#include "support/career_test.h"

namespace hg {
namespace {

int Payments(const std::string& description) {
  const auto logs =
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::All, 10'000, 0, TransactionType::All);
  return static_cast<int>(std::ranges::count(logs, description, &MoneyTransactionLog::Description));
}

class QuestTest : public CareerTest {
 protected:
  void SetUp() override {}

  // Starts a career whose pool is one group "Test", written as its `onRequest` and `generated` keys.
  void BootWith(const std::string& group) {
    WriteContent("resources/Quest System/Quest Pool.yaml", "$type: QuestPool\ngroups:\n- id: Test\n" + group);
    CareerTest::SetUp();
  }
  static std::uint64_t Start(const std::string& id) { return Service<IQuestManager>()->StartQuest("Test", id); }
  void PassHours(int hours) {
    GameClock()->PassTime(hours, TimeChangeTypes::Hour);
    Settle();
  }
  void Reload() {
    SaveAndRelaunch();
    Settle();
  }
};

TEST_F(QuestTest, TheFirstQuestsOpenTheBonusAccountAndPayForTheFirstWinOnce) {
  CareerTest::SetUp();
  Reload();
  SendQuestSignal("League", "MatchWin");
  Frames(2);
  Reload();
  EXPECT_EQ(Payments("Quests/FirstWin"), 0);
  PassHours(10);
  Reload();
  PassHours(24);

  EXPECT_EQ(Payments("Quests/FirstWin"), 1);
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Tutorial", "Quest_World_FirstFlow"), 1);
  EXPECT_FALSE(QuestHistory().CheckTags("Newcomer"));
  EXPECT_FALSE(QuestHistory().IsQuestActive("LeagueSystem", "TrainingWatcher"));
  const auto& plans = Service<IFinanceManager>()->GetPlannedTransaction();
  EXPECT_EQ(std::ranges::count(plans, "PlayerBonus", &PlannedTransaction::ID), 1);
}

TEST_F(QuestTest, ADeadlineOutlastsALoadAndATagOutlastsItsFirstHolder) {
  BootWith(R"(
  onRequest:
  - id: Timed
    tags: [Busy]
    fsm:
      variables: {fresh: true, deadline: {DateTime: }}
      states:
        wait:
          $type: QuestStepBasicNode
          totalTime: {noTimeLimit: false, hours: 3}
          isFirstEnter: $fresh
          deadLine_rt: $deadline
          task: {SignalWrapperTask: {groupId: Test, signal: Never}}
  - {id: Endless, tags: [Busy], fsm: {states: {wait: {actions: [SignalWrapperTask: {groupId: Test, signal: Never}]}}}}
)");
  Start("Timed");
  const std::uint64_t endless = Start("Endless");
  EXPECT_EQ(Start("Unknown"), 0u);
  PassHours(2);
  Reload();
  EXPECT_TRUE(QuestHistory().IsQuestActive("Test", "Timed"));
  PassHours(1);
  EXPECT_FALSE(QuestHistory().IsQuestActive("Test", "Timed"));
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Test", "Timed"), 0);
  EXPECT_TRUE(QuestHistory().CheckTags("Busy"));

  Service<IQuestManager>()->StopAndDestroyQuest(endless);
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Test", "Endless"), 1);
  EXPECT_FALSE(QuestHistory().CheckTags("Busy"));
  EXPECT_GT(Start("Endless"), endless);
}

// The restored traveller moves the clock a day, and that day's fixed quest starts in the middle of the restore. It
// ends in its own start, so it must neither take a saved quest's id nor leave an entry that runs it at the next load.
TEST_F(QuestTest, AQuestStartedDuringTheRestoreTakesAFreshIdAndOneThatEndsAtOncePaysOnce) {
  WriteContent("resources/Quest System/Generator/Player Timeline.yaml",
               "{$type: PlayerQuestLineData, fixedQuests: [{date: 2025-08-02, groupId: Test, questId: Dated}]}");
  BootWith(R"(
  onRequest:
  - id: Traveller
    fsm: {states: {travel: {actions: [TimeControlTask: {timeAction: Pass, passTimeData: [{type: Day, value: 1}]}, SignalWrapperTask: {groupId: T, signal: Never}]}}}
  - {id: Keeper, fsm: {states: {keep: {actions: [SignalWrapperTask: {groupId: T, signal: Never}]}}}}
  - id: Dated
    fsm: {states: {pay: {$type: QuestResultNode, isSuccess: true, resultWorkers: [EarnMoneyTask: {Amount: 1, Description: Dated}]}}}
)");
  EXPECT_EQ(Start("Traveller"), 1u);
  EXPECT_EQ(Start("Keeper"), 2u);
  Settle();
  for (int load = 0; load < 2; ++load) {
    Reload();
    EXPECT_TRUE(QuestHistory().IsQuestActive("Test", "Keeper")) << load;
  }
  Service<IQuestManager>()->StopAndDestroyQuest(2);
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Test", "Keeper"), 1);
  EXPECT_EQ(GameTime().Date(), DateTime(2025, 8, 3));
  EXPECT_EQ(Payments("Dated"), 1);
  EXPECT_EQ(QuestHistory().GetQuestGeneratedTimes("Test", "Dated"), 1);
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Test", "Dated"), 1);
  EXPECT_FALSE(QuestHistory().IsQuestActive("Test", "Dated"));
  EXPECT_EQ(Start("Dated"), 4u);
}

TEST_F(QuestTest, AQuestSetsOnlyTheNamedPartsOfTheClockAndNeverADateThatDoesNotExist) {
  BootWith(R"(
  onRequest:
  - id: Travel
    fsm:
      states:
        travel:
          actions:
          - TimeControlTask: {timeAction: Pause}
          - TimeControlTask: {timeAction: Set, setTimeData: [{type: Hour, value: 17}, {type: Minute, value: 30}]}
          - TimeControlTask: {timeAction: Set, setTimeData: [{type: Month, value: 9}]}
          - TimeControlTask: {timeAction: Pass, passTimeData: [{type: Day, value: 1}, {type: Minute, value: 5}]}
)");
  Start("Travel");
  Settle();
  EXPECT_EQ(GameTime().ToString("yyyy-MM-dd HH:mm"), "2025-08-01 17:35");
}

TEST_F(QuestTest, ARecordedTaskRunsAgainAtEachLoadUntilItIsRemoved) {
  BootWith(R"(
  onRequest:
  - id: Saver
    fsm:
      states:
        record: {actions: [EarnMoneyTask: {Amount: 1, Description: Recorded, saveTask: true, saveId: a}], transitions: [wait]}
        wait:
          transitions: [{to: forget, when: {QuestSignalConditionStringTask: {groupId: T, signal: Go, signalData: home, isNot: true}}}]
        forget: {actions: [RemoveSavedEntryTask: [a], SignalWrapperTask: {groupId: T, signal: Never}]}
)");
  Start("Saver");
  SendQuestSignal("T", "Go", "home");
  Frames(2);
  Reload();
  EXPECT_EQ(Payments("Recorded"), 2);
  SendQuestSignal("T", "Go", "away");
  Frames(2);
  Reload();
  EXPECT_EQ(Payments("Recorded"), 2);
}

TEST_F(QuestTest, AStepThatWasLeftNoLongerActsAndAnExcludedTextDoesNotCount) {
  BootWith(R"(
  onRequest:
  - id: Errand
    fsm:
      states:
        listen:
          $type: QuestStepBasicNode
          task:
            SignalWrapperStringTask:
              {groupId: T, signal: Go, signalData: home, isNot: true, signalTask: {EarnMoneyTask: {Amount: 1, Description: Went}}}
          transitions: [{to: idle, when: {QuestSignalConditionTask: {signalGroup: T, signalId: Leave}}}]
        idle: {actions: [SignalWrapperTask: {groupId: T, signal: Never}]}
)");
  Start("Errand");
  Frames(2);
  SendQuestSignal("T", "Go", "home");
  SendQuestSignal("T", "Leave");
  Frames(2);
  SendQuestSignal("T", "Go", "away");
  EXPECT_EQ(Payments("Went"), 0);

  Start("Errand");
  Frames(2);
  SendQuestSignal("T", "Go", "away");
  EXPECT_EQ(Payments("Went"), 1);
}

TEST_F(QuestTest, ARandomWaitDrawsAfreshAtEveryRun) {
  BootWith(R"(
  onRequest:
  - id: Rounds
    fsm:
      variables: {lead: {RelativeTimeData: [{timeType: Minute, amount: 30}]}}
      states:
        wait: {actions: [RandomTimeWaitTask: {hours: [2, 3], randomWait: $lead}], transitions: [pay]}
        pay: {actions: [EarnMoneyTask: {Amount: 1, Description: Round}], transitions: [wait]}
)");
  Start("Rounds");
  for (int round = 0; round < 3; ++round) {
    PassHours(2);
    EXPECT_EQ(Payments("Round"), round);
    PassHours(1);
    EXPECT_EQ(Payments("Round"), round + 1);
  }
}

TEST_F(QuestTest, AWatcherHoldsTheClockAtTheDeadlineOnlyWhileItRuns) {
  BootWith(R"(
  onRequest:
  - id: Curfew
    fsm:
      variables: {curfew: {DeadlineTaskData: }}
      states:
        watch:
          actions:
          - DeadlineTimePauseTask: $curfew
          - EnableDeadlinePauseTask: &arm
              setTaskData: $curfew
              isForcesetDeadlineData: true
              relativeDeadlineTimeData: [{timeType: Hour, relativeType: InternalReservation, amount: 17}, {relativeType: InternalReservation}]
          transitions: [{to: armAgain, when: {QuestSignalConditionTask: {signalGroup: T, signalId: Leave}}}]
        armAgain: {actions: [EnableDeadlinePauseTask: *arm]}
)");
  Start("Curfew");
  PassHours(4);
  EXPECT_EQ(GameTime(), DateTime(2025, 7, 31, 17));
  EXPECT_TRUE(GameClock()->IsTimePaused());
  SendQuestSignal("T", "Leave");
  Frames(2);
  EXPECT_FALSE(GameClock()->IsTimePaused());
}

TEST_F(QuestTest, DatedAndPeriodicQuestsStartWithinTheirBudgetsOverAYear) {
  WriteContent("resources/instant.yaml", "{$type: StateGraph, states: {done: {}}}");
  WriteContent("resources/Quest System/Generator/Player Timeline.yaml", R"(
$type: PlayerQuestLineData
fixedQuests: [{date: 2025-09-05, groupId: Test, questId: Dated}]
_budgets: &budgets {dailyPoints: [2, 3], weeklyPoints: [9, 10], monthlyPoints: [1, 2], yearlyPoints: [9, 10]}
years: [{<<: *budgets, year: 2025}, {<<: *budgets, year: 2026}]
)");
  const auto quest = [](const char* id, const char* kind, int points, int priority,
                        const char* more = "repeatType: Infinitly") {
    return fmt::format(
        "  - {{id: {}, fsm: instant, timeType: {}, questPoint: {}, {}, prerequest: {{eventPrerequestLevels: "
        "[{{priority: {}}}]}}}}\n",
        id, kind, points, more, priority);
  };
  BootWith("  onRequest: [{id: Dated, fsm: instant}]\n  generated:\n" + quest("TooDear", "Daily", 3, 9) +
           quest("Daily", "Daily", 2, 7) + quest("CrowdedOut", "Daily", 1, 5) + quest("Weekly", "Weekly", 1, 1) +
           quest("Twice", "Monthly", 1, 1, "repeatCount: 2") + quest("Yearly", "Yearly", 1, 2) +
           quest("Second", "Yearly", 1, 1));
  // The leagues would take the player to the stadium.
  GameClock()->Unsubscribe(dynamic_cast<ITimeSubscriber*>(&FootballSystem().LeagueManager()));
  // A running clock would add a day of its own over so many frames.
  GameClock()->PauseTime();
  for (int day = 0; day < 365; ++day) {
    GameClock()->PassTime(1, TimeChangeTypes::Day);
    Frames(10);
  }
  // New Year's Day only hands over to the next year, whose first week began in the old one.
  const std::pair<const char*, int> expected[] = {{"Dated", 1},   {"TooDear", 0}, {"Daily", 364}, {"CrowdedOut", 0},
                                                  {"Weekly", 53}, {"Twice", 2},   {"Yearly", 2},  {"Second", 0}};
  for (const auto& [id, starts] : expected) {
    EXPECT_EQ(QuestHistory().GetQuestGeneratedTimes("Test", id), starts) << id;
  }
}

}  // namespace
}  // namespace hg
