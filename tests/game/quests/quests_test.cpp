/*
 * Runs quests from YAML state graphs against a live career and checks what they leave behind:
 * payments, history entries, tags, locks, the clock and the player's state. Most tests boot a
 * career with a small quest pool, start a quest by id, send the signals or pass the hours it waits
 * for, and often save and load in between to see that nothing is lost or done twice. Payments
 * serve as counters, since a quest marks a step it reached by a transaction with a known
 * description. Signals and time act on the running graphs over the next frames, so checks come
 * after some frames or a settled clock.
 */
#include "game/core/quests.h"

#include "engine/assets/assets.h"
#include "engine/graph/state_graph.h"
#include "engine/physics/character_controller.h"
#include "engine/reflect/json.h"
#include "engine/scene/scenes.h"
#include "game/core/data/data_manager.h"
#include "game/core/quest_signals.h"
#include "game/core/runtime/lock_system.h"
#include "game/core/signals.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"
#include "game/core/time/sleep_cycle.h"
#include "game/core/time/time_skip.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/inventory.h"
#include "game/football/football_system.h"
#include "game/football/league/league_manager.h"
#include "game/football/match_rules/match_data.h"
#include "game/football/records/team.h"
#include "game/people/npc_stations.h"
#include "game/phone/messages/messenger.h"
#include "game/player/player_system.h"
#include "game/quests/quest_records.h"
#include "game/ui/popups/dynamic_request_popup.h"
#include "game/ui/ui_manager.h"
#include "game/world/input/input_manager.h"
#include "game/world/player/player_body.h"
#include "game/world/player/player_controller.h"
#include "game/world/setup/world_setup.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

// Counts the log entries with exactly this description, among up to 10,000 of all topics and
// types. The description is the key as written in the content, not its translation.
int Payments(const std::string& description) {
  const auto logs =
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::All, 10'000, 0, TransactionType::All);
  return static_cast<int>(std::ranges::count(logs, description, &MoneyTransactionLog::Description));
}

class QuestTest : public CareerTest {
 protected:
  // Left empty on purpose of the order: the content must be in place before the career starts, so
  // each test or BootWith calls the career's own SetUp when it is ready.
  void SetUp() override {}

  // Starts a career whose pool is one group "Test", written as its `onRequest` and `generated` keys. The test quests
  // and the signals "T"/"Go", "Leave" and "Never" are there too.
  void BootWith(const std::string& group) {
    // The fixture goes in just before the last folder, which stays last. The list must therefore
    // not be empty when this runs.
    options.contentFolders.insert(options.contentFolders.end() - 1, Fixture("quest_tasks"));
    Restart();
    // The pool replaces the whole quest pool of the content. The group's text continues the list
    // item begun here, so its keys must be indented by two spaces.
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

// A career begins on Thursday 2025-07-31 at 15:00, so 10 + 24 + 48 hours lead to the early hours
// of Monday 4 August, where the newcomer's tag ends. The loads fall between the win, the wait and
// the payment, so a step that ran again after a load would show as a second payment or a second
// bonus plan.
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
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Club", "FirstWin"), 1);
  // Having turned the tour down, he is a newcomer until the Monday after his first match.
  EXPECT_TRUE(QuestHistory().CheckTags("Newcomer"));
  PassHours(48);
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
  // Timed keeps both its deadline and the mark of its first entry in graph variables. The save
  // comes after 2 of its 3 hours, so the one hour that follows the loads ends it. A deadline set
  // anew on loading would leave it running.
  Start("Timed");
  const std::uint64_t endless = Start("Endless");
  EXPECT_EQ(Start("Unknown"), 0u);
  PassHours(2);
  Reload();
  EXPECT_TRUE(QuestHistory().IsQuestActive("Test", "Timed"));
  // A load restores the running quests; it starts none of them again.
  Reload();
  EXPECT_EQ(QuestHistory().GetQuestGeneratedTimes("Test", "Endless"), 1);
  PassHours(1);
  EXPECT_FALSE(QuestHistory().IsQuestActive("Test", "Timed"));
  // Running out of time ends the quest without counting as a completion, whereas stopping Endless
  // below does count as one.
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Test", "Timed"), 0);
  // Both quests carry the tag, so it remains as long as one of them runs.
  EXPECT_TRUE(QuestHistory().CheckTags("Busy"));

  Service<IQuestManager>()->StopAndDestroyQuest(endless);
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Test", "Endless"), 1);
  EXPECT_FALSE(QuestHistory().CheckTags("Busy"));
  // Ids are not used again: the second run of the same quest gets a higher number than the first.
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
  // The traveller passes a day each time it is entered: the start leads to 1 August, the first
  // load to the 2nd, where the dated quest falls due, and the second load to the 3rd.
  EXPECT_EQ(GameTime().Date(), DateTime(2025, 8, 3));
  EXPECT_EQ(Payments("Dated"), 1);
  EXPECT_EQ(QuestHistory().GetQuestGeneratedTimes("Test", "Dated"), 1);
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Test", "Dated"), 1);
  EXPECT_FALSE(QuestHistory().IsQuestActive("Test", "Dated"));
  // The traveller took id 1, the keeper 2 and the dated quest 3 during the restore, so the next
  // one is 4. Had the dated quest taken a saved id, stopping number 2 above would not have
  // completed the keeper.
  EXPECT_EQ(Start("Dated"), 4u);
}

// What a kill in the middle of a save could leave: a runner doubled, or one whose quest is no longer active.
TEST_F(QuestTest, TheAuditFindsARunnerDoubledOrLeftWithoutItsActiveQuest) {
  BootWith(R"(
  onRequest:
  - {id: Keeper, fsm: {states: {keep: {actions: [SignalWrapperTask: {groupId: T, signal: Never}]}}}}
)");
  Start("Keeper");
  Reload();
  EXPECT_EQ(FindQuestFaults(), std::vector<std::string>());

  QuestRunnerData& running = *Service<IDataManager>()->GetOrCreateData<QuestRunnerData>();
  // The doubled entry has the same id as the first, and removing the quest from the history leaves
  // both without an active quest. The audit goes entry by entry: the first is reported as
  // inactive, the second as taken, doubled and inactive, in that order.
  running.runnerDataEntries.push_back(running.runnerDataEntries.front());
  QuestHistory().RemoveActiveQuest("Test", "Keeper");
  const std::string inactive = "The quest Test/Keeper runs, but its history has it inactive.";
  const std::string taken = "The quest Test/Keeper runs as number 1, which is taken or not given out (2 is next).";
  EXPECT_EQ(FindQuestFaults(),
            (std::vector<std::string>{inactive, taken, "The quest Test/Keeper runs twice.", inactive}));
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
  // Setting the hour and the minute keeps the date and gives 31 July 17:30. September has no 31st,
  // so the change of month is dropped as a whole. Moving to 30 September instead would have ended
  // in October. A day and five minutes later it is 1 August 17:35.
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
  // The condition is reversed by isNot, so "home" is the one text that does not move the quest on.
  // It still waits at the load, which runs the recorded payment a second time.
  SendQuestSignal("T", "Go", "home");
  Frames(2);
  Reload();
  EXPECT_EQ(Payments("Recorded"), 2);
  SendQuestSignal("T", "Go", "away");
  Frames(2);
  // The entry was removed before this load, so the payment stays at two.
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
  // The frames let the graph enter its first state, where the listening begins, before a signal is
  // sent.
  Frames(2);
  SendQuestSignal("T", "Go", "home");
  SendQuestSignal("T", "Leave");
  Frames(2);
  SendQuestSignal("T", "Go", "away");
  // The text "home" was excluded and "away" came after the listening state was left, so neither
  // pays. The first errand goes on waiting in its idle state, which makes the single payment below
  // the work of the second one.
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
  // Each round must last more than two hours and at most three. A moment drawn once and kept would
  // already lie in the past when the second round begins, and would pay before its two hours are
  // over.
  for (int round = 0; round < 3; ++round) {
    PassHours(2);
    EXPECT_EQ(Payments("Round"), round);
    PassHours(1);
    EXPECT_EQ(Payments("Round"), round + 1);
  }
}

TEST_F(QuestTest, ADelayedMessageShowsTypingTenMinutesBeforeItArrivesOnTheMinute) {
  BootWith(R"(
  onRequest:
  - id: Later
    fsm:
      variables: {inAnHour: {RelativeTimeData: [{timeType: Hour, amount: 1}]}}
      states:
        send: {actions: [MessageSender: {term: Quests/Messages/Coach/GoodLad, messageFrom: Coach, messageDelay: $inAnHour}]}
)");
  // The clock is stopped first, so that the frames which let the new time settle do not move it
  // past 15:03.
  GameClock()->PauseTime();
  const DateTime start(2025, 8, 1, 15, 3);
  GameClock()->SetTime(start);
  Frames(3);
  Messenger& sms = *Service<IMessengerComponent>()->GetMessenger(Platform::SMS);
  // Empty until the event comes, so an event that stays out fails the comparison instead of
  // passing for minute 0.
  std::optional<int> typing;
  std::optional<int> arrived;
  const auto minutes = [start] { return static_cast<int>((GameTime() - start).TotalMinutes()); };
  // Declared after the values that its handlers write to, and so destroyed before them. A handler
  // cannot outlive what it refers to.
  Scope listening;
  // Keeps the minute at which typing last began. The notice that typing has stopped leaves it
  // unchanged.
  sms.Typing.Subscribe(&listening, [&](const std::string&, bool isTyping) { typing = isTyping ? minutes() : typing; });
  sms.MessageAppended.Subscribe(&listening, [&](const MessageKvp&, const std::string&) { arrived = minutes(); });
  Start("Later");
  Frames(3);
  // The clock runs at its own pace, a minute every half second. Time stepped faster than the clock hands out its
  // changes (batches of seven, a frame and 0.016 s apart, each with the time at its delivery) shows some minutes to
  // a subscriber late, and the typing and the message with them.
  GameClock()->ResumeTime();
  // At 30 frames to a game minute this allows 70 minutes, ten more than the delay, so a message
  // that does not arrive ends the loop and fails below.
  for (int frame = 0; frame < 70 * 30 && !arrived; ++frame) {
    Frames(1);
  }
  listening.Reset();
  EXPECT_EQ(typing, 51);
  EXPECT_EQ(arrived, 60);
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
  // Four hours would lead from 15:00 to 19:00, but the watcher stops the clock at its deadline of
  // 17:00 and leaves it paused.
  PassHours(4);
  EXPECT_EQ(GameTime(), DateTime(2025, 7, 31, 17));
  EXPECT_TRUE(GameClock()->IsTimePaused());
  // The signal leaves the state in which the watcher runs, which frees the clock. The next state
  // arms the same deadline again through the YAML alias, and with nothing watching it the clock
  // stays free.
  SendQuestSignal("T", "Leave");
  Frames(2);
  EXPECT_FALSE(GameClock()->IsTimePaused());
}

// A year's awards night that the clock jumped past still waits for its evening when the next year's falls due.
TEST_F(QuestTest, ADatedQuestThatStillRunsIsNotStartedAgainOnItsNextDate) {
  WriteContent("resources/Quest System/Generator/Player Timeline.yaml", R"(
$type: PlayerQuestLineData
fixedQuests: [{date: 2025-08-02, groupId: Test, questId: Dated}, {date: 2025-08-04, groupId: Test, questId: Dated}]
)");
  BootWith(R"(
  onRequest:
  - {id: Dated, fsm: {states: {wait: {actions: [SignalWrapperTask: {groupId: T, signal: Never}]}}}}
)");
  // Without the league manager no match falls into the days passed here, so the quests alone
  // decide the outcome.
  GameClock()->Unsubscribe(dynamic_cast<ITimeSubscriber*>(&FootballSystem().LeagueManager()));
  GameClock()->PauseTime();
  // The five days reach 5 August and so pass both dates, while the quest started on the 2nd is
  // still waiting.
  for (int day = 0; day < 5; ++day) {
    GameClock()->PassTime(1, TimeChangeTypes::Day);
    Frames(10);
  }
  EXPECT_EQ(QuestHistory().GetQuestGeneratedTimes("Test", "Dated"), 1);
  EXPECT_EQ(FindQuestFaults(), std::vector<std::string>());
}

TEST_F(QuestTest, DatedAndPeriodicQuestsStartWithinTheirBudgetsOverAYear) {
  // A graph whose single state does nothing ends at once, so a quest is not held back from its
  // next date by an earlier run that still goes on.
  WriteContent("resources/instant.yaml", "{$type: StateGraph, states: {done: {}}}");
  WriteContent("resources/Quest System/Generator/Player Timeline.yaml", R"(
$type: PlayerQuestLineData
fixedQuests: [{date: 2025-09-05, groupId: Test, questId: Dated}]
_budgets: &budgets {dailyPoints: [2, 3], weeklyPoints: [9, 10], monthlyPoints: [1, 2], yearlyPoints: [9, 10]}
years: [{<<: *budgets, year: 2025}, {<<: *budgets, year: 2026}]
)");
  // Writes one generated quest. The doubled braces become YAML braces, and more is placed as a
  // whole key, which lets a quest repeat without end or a set number of times.
  const auto quest = [](const char* id, const char* kind, int points, int priority,
                        const char* more = "repeatType: Infinitly") {
    return fmt::format(
        "  - {{id: {}, fsm: instant, timeType: {}, questPoint: {}, {}, prerequest: {{eventPrerequestLevels: "
        "[{{priority: {}}}]}}}}\n",
        id, kind, points, more, priority);
  };
  // The daily budget does not reach the upper end of [2, 3], so the quest for 3 points does not
  // start in spite of its highest priority. The next one takes both points and leaves none for the
  // third. The yearly budget would have room for both yearly quests, yet only the one of higher
  // priority starts, once in 2025 and once in 2026.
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
    // The clock hands out its changes in batches over several frames, so each day gets time to
    // arrive before the next one is passed.
    Frames(10);
  }
  // New Year's Day only hands over to the next year, whose first week began in the old one.
  const std::pair<const char*, int> expected[] = {{"Dated", 1},   {"TooDear", 0}, {"Daily", 364}, {"CrowdedOut", 0},
                                                  {"Weekly", 53}, {"Twice", 2},   {"Yearly", 2},  {"Second", 0}};
  for (const auto& [id, starts] : expected) {
    EXPECT_EQ(QuestHistory().GetQuestGeneratedTimes("Test", id), starts) << id;
  }
}

// The quests of tests/fixtures/quest_tasks and its pool, which between them use every task that the story does not.
class QuestTaskTest : public QuestTest {
 protected:
  // Uses the fixture's own quest pool, where BootWith would have written another one over it.
  void SetUp() override {
    options.contentFolders.insert(options.contentFolders.end() - 1, Fixture("quest_tasks"));
    Restart();
    CareerTest::SetUp();
  }

  static PlayerController& Player() { return PlayerSystem().GetPlayerController()->GetPlayer(); }
  // A world system of that name, which shows its lock as the active child "Shut".
  Handle<GameObject> Lockable(const char* name) {
    // The child starts inactive, that is unlocked, and the two events switch it on and off. A test
    // can thus read the lock from the scene without asking the lock system.
    return Spawn(fmt::format(R"(
LockableAgent:
  systemName: {}
  lockEvent: {{target: Shut, method: SetActive, argument: true}}
  unlockEvent: {{target: Shut, method: SetActive, argument: false}}
children: [{{name: Shut, active: false}}]
)",
                             name));
  }
  static bool IsLocked(const Handle<GameObject>& system) { return system->Find("Shut")->IsActiveSelf(); }
  static bool IsActive(const char* id) { return QuestHistory().IsQuestActive("Test", id); }
  template <class T>
  static std::shared_ptr<T> Read(std::string_view yaml) {
    return FromValue<std::shared_ptr<T>>(ParseYaml(yaml), Reader::Source::Content);
  }
  // A graph for tasks and conditions run on their own.
  Graph& LoneGraph() { return *_graph; }

 private:
  // The tasks and conditions run here need a graph to act on, but not a quest that is registered
  // and running.
  std::shared_ptr<StateGraph> _graph = std::make_shared<StateGraph>();
};

TEST_F(QuestTaskTest, AScriptedMomentHoldsThePlayerAndGivesHimBackWhenHeAnswers) {
  const float hunger = PlayerStat<HungerStat>().BaseValue();
  GameObject& hand = *Player().GetPlayerSocketController().GetTargetHandSocket(1);
  Start("ScriptedMoment");
  Frames(2);
  EXPECT_TRUE(Player().IsInteracting());
  EXPECT_LT(glm::distance(Player().Owner().Position(), Vec3(0.2f, 0.02f, -1.2f)), 0.05f);
  EXPECT_EQ(hand.Children().size(), 1u);
  // Needs stand still while the scripted moment holds the player: three hours cost no hunger. The
  // same three hours at the end of the test do, which shows that the hold was lifted.
  GameClock()->PassTime(3, TimeChangeTypes::Hour);
  EXPECT_EQ(PlayerStat<HungerStat>().BaseValue(), hunger);

  const auto popup = UI().GetElement<DynamicRequestPopup>(UIIDs::kDynamicRequestPopup);
  ASSERT_TRUE(RunUntil([&] { return popup->IsVisible(); }, 10));
  // The player is let go by the time the question appears, so the answer is given outside the
  // interaction.
  EXPECT_FALSE(Player().IsInteracting());
  EXPECT_EQ(TextsIn(popup->Owner()), (std::vector<std::string>{"A WORD", "Shall we go on?", "GO ON", "NOT NOW"}));
  const auto buttons = popup->Owner().GetComponentsInChildren<DynamicRequestPopupButton>();
  // The second button is the refusal. Ending the test on a wrong count keeps the access by index
  // within the list.
  ASSERT_EQ(buttons.size(), 2u);
  Click(buttons[1]->Owner());
  Frames(3);
  EXPECT_EQ(Payments("Tests/Refused"), 1);
  EXPECT_EQ(Payments("Tests/Agreed"), 0);
  EXPECT_FALSE(IsActive("ScriptedMoment"));
  EXPECT_TRUE(hand.Children().empty());
  PassHours(3);
  EXPECT_LT(PlayerStat<HungerStat>().BaseValue(), hunger);
}

// Leaving the state in the middle of the slide gives the player and his keys back as its end would have, and the end
// that comes later takes nothing from an interaction begun since.
TEST_F(QuestTaskTest, AnAnimationCutShortByItsStateStillGivesThePlayerBack) {
  // The input group is remembered instead of assumed, because the cut must bring back whichever
  // group was in use before.
  const std::string group = Service<IInputManager>()->GetCurrentInputActionMapGroup();
  Start("CutShort");
  Frames(2);
  EXPECT_TRUE(Player().IsInteracting());
  EXPECT_EQ(Service<IInputManager>()->GetCurrentInputActionMapGroup(), ActionMapGroups::kInteractionPanelGroup);
  SendQuestSignal("T", "Leave");
  Frames(2);
  EXPECT_FALSE(IsActive("CutShort"));
  EXPECT_FALSE(Player().IsInteracting());
  EXPECT_EQ(Service<IInputManager>()->GetCurrentInputActionMapGroup(), group);
  Player().StartInteraction();
  // Long enough for the end of the slide that was cut short to come due during the new
  // interaction.
  Wait(3);
  EXPECT_TRUE(Player().IsInteracting());
  Player().EndInteraction();
}

// The player controller tells the signal bus of the end of an interaction, on which the quest's transition waits.
TEST_F(QuestTaskTest, ADelayedEndLetsThePlayerGoLaterAndTheEndOfTheInteractionMovesTheQuestOn) {
  Start("Interlude");
  Frames(2);
  Wait(1);
  EXPECT_TRUE(Player().IsInteracting());
  EXPECT_TRUE(IsActive("Interlude"));
  Wait(1);
  // The first second is not enough for the delayed end and the second one is, and the payment
  // shows that the quest followed the release.
  EXPECT_FALSE(Player().IsInteracting());
  EXPECT_EQ(Payments("Tests/LetGo"), 1);

  const auto ended = Read<ConditionTask>("PlayerInteractionEndConditionTask");
  ended->Enable(LoneGraph());
  Player().StartInteraction();
  Player().EndInteraction();
  Signals().Raise(PlayerInteractionEndedSignal{});
  // The controller's own notice and the one raised by hand make two signals, but the condition
  // answers yes one time and is then used up.
  EXPECT_TRUE(ended->Check());
  EXPECT_FALSE(ended->Check());
  ended->Disable();
  Signals().Raise(PlayerInteractionEndedSignal{});
  // A signal raised while the condition is disabled is not kept for the next time it is enabled.
  ended->Enable(LoneGraph());
  EXPECT_FALSE(ended->Check());
}

TEST_F(QuestTaskTest, ABlockerKeepsSleepAndTimeSkipsOffTheNextDayUntilItIsReleased) {
  GameClock()->SetTime(DateTime(2025, 7, 31, 21));
  Settle();
  const auto calendar = Service<ICalendarManager>();
  const auto isFree = [&] {
    // Looks at the last hour of the coming 24, counted from the present time and not from the
    // start of the quest.
    return !calendar->CheckReserved(GameTime().AddHours(23), GameTime().AddHours(24)).IsReserved;
  };
  for (const char* release : {"Go", "Leave"}) {
    Start("CalendarBlock");
    Frames(2);
    EXPECT_FALSE(Service<ISleepCycleManager>()->CanSleep(false)) << release;
    const CanTimeSkipResult skip = Service<ITimeSkipManager>()->CanTimeSkip(GameTime(), GameTime().AddHours(3));
    EXPECT_EQ(skip.Message, "UI/Calendar/EventName/Tutorial Block") << release;
    EXPECT_FALSE(isFree()) << release;
    // The block reaches 24 hours ahead and no further: the two hours after that are free.
    EXPECT_FALSE(calendar->CheckReserved(GameTime().AddHours(24), GameTime().AddHours(26)).IsReserved) << release;
    PassHours(2);
    // Two hours later the hour checked lies beyond the end of the first 24 hours, so the block has
    // moved along with the clock.
    EXPECT_FALSE(isFree()) << release;

    SendQuestSignal("T", release);
    Frames(2);
    EXPECT_TRUE(Service<ISleepCycleManager>()->CanSleep(false)) << release;
    EXPECT_TRUE(isFree()) << release;
    // One signal lifts the block and leaves the quest running, the other ends the quest, and both
    // must free the calendar. The string_view makes this a comparison of texts, where two plain
    // char pointers would be compared by address.
    EXPECT_EQ(IsActive("CalendarBlock"), release == std::string_view("Go"));
    // Ends the quest where it still runs, so that the next round starts with no block in place.
    SendQuestSignal("T", "Leave");
    Frames(2);
  }
}

TEST_F(QuestTaskTest, CountersGuardsAFollowerAndARecordedListEachDoTheirShare) {
  Start("Counters");
  Wait(1);
  EXPECT_EQ(Payments("Tests/Guarded"), 2);
  EXPECT_EQ(Payments("Tests/Followed"), 1);
  EXPECT_EQ(Payments("Tests/Recorded"), 2);
  EXPECT_FALSE(IsActive("Counters"));
}

TEST_F(QuestTaskTest, ConditionsFollowTheStashThePlaceAndTheEffects) {
  const auto check = [this](std::string_view yaml) { return Read<ConditionTask>(yaml)->CheckOnce(LoneGraph()); };
  EXPECT_TRUE(check("{CurrentWorldSetupConditionTask: {setup: HomeScene}}"));
  EXPECT_FALSE(check("{CurrentWorldSetupConditionTask: {setup: HomeScene, reverse: true}}"));
  EXPECT_TRUE(check("{CurrentWorldSetupConditionTask: {setup: MapScene, reverse: true}}"));
  EXPECT_TRUE(check("{CheckItemAtInventoryConditionTask: {ItemGuid: cons_pasta, isNot: true}}"));
  EXPECT_FALSE(check("{PlayerEffectConditionTask: {effectID: \"\"}}"));

  Start("Conditions");
  Frames(2);
  // The quest waits for the pasta twice: having it in the stash leads the player to the map, and
  // using it there brings the payment. In between the quest must still be active.
  PlayerStash().Add("cons_pasta");
  ASSERT_TRUE(RunUntil([] { return Service<IWorldSetupManager>()->CurrMainWorldId() == "MapScene"; }));
  EXPECT_TRUE(IsActive("Conditions"));
  PlayerStash().Use(nullptr, ItemCatalogue().Get("cons_pasta")->Guid);
  Frames(2);
  EXPECT_EQ(Payments("Tests/Fed"), 1);
}

TEST_F(QuestTaskTest, EachLockTaskLeavesTheSystemsAsItSays) {
  const Handle<GameObject> gate = Lockable("Gate");
  const Handle<GameObject> door = Lockable("Door");
  Frames();
  // The two flags say whether the gate and the door end up locked. An exception leaves the named
  // system open and locks the other, while a list of systems locks just those named.
  const std::tuple<const char*, bool, bool> cases[] = {
      {"WorldSmartLockTask: {}", true, true},
      {"WorldSmartLockTask: {lockExept: [Gate]}", false, true},
      {"WorldSmartLockTask: {useUnlock: false, locked: [Gate]}", true, false},
      {"WorldLockTask: {lockSystem: [Door]}", false, true},
      {"WorldLockTask: {lockAll: true}", true, true},
  };
  for (const auto& [task, gateLocked, doorLocked] : cases) {
    // Each case starts with everything open, so a lock left by the case before cannot make a
    // result look right.
    LockSystem::SmartUnlockAll();
    Read<ActionTask>(task)->Execute(LoneGraph());
    EXPECT_EQ(IsLocked(gate), gateLocked) << task;
    EXPECT_EQ(IsLocked(door), doorLocked) << task;
  }
  // The last case above has locked both systems. Opening the gate by name must leave the door
  // shut, and the general unlock then opens what remains.
  Read<ActionTask>("WorldUnlockTask: {lockSystem: [Gate]}")->Execute(LoneGraph());
  EXPECT_FALSE(IsLocked(gate));
  EXPECT_TRUE(IsLocked(door));
  Read<ActionTask>("WorldSmartUnlockTask")->Execute(LoneGraph());
  EXPECT_FALSE(IsLocked(door));
}

TEST_F(QuestTaskTest, AStatSetToTheValueItHasStaysUntouched) {
  int changes = 0;
  PlayerStat<MoodStat>().OnBaseValueChanged.Subscribe(&CareerScope(), [&changes](IStat&) { ++changes; });
  const float mood = PlayerStat<MoodStat>().BaseValue();
  // fmt writes the shortest text that reads back as the same float, so the value set is exactly
  // the one the stat has and no change is announced.
  Read<ActionTask>(fmt::format("SetStatToTask: {{statName: MoodStat, floatValue: {}}}", mood))->Execute(LoneGraph());
  EXPECT_EQ(changes, 0);
  Read<ActionTask>("SetStatToTask: {statName: MoodStat, floatValue: 12}")->Execute(LoneGraph());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(PlayerStat<MoodStat>().BaseValue(), 12);
}

// The quest has moved past its lock when it is loaded, so only the recording brings the lock back.
TEST_F(QuestTaskTest, ARecordedLockComesBackWithTheWorldUntilTheQuestForgetsIt) {
  Start("GateLock");
  Frames(2);
  Reload();
  // The system appears after the load, so the recorded lock has to reach one that did not exist
  // when the save was restored.
  const auto gate = Lockable("Gate");
  Frames();
  EXPECT_TRUE(IsLocked(gate));
  SendQuestSignal("T", "Go");
  Frames(2);
  EXPECT_FALSE(IsActive("GateLock"));
  Reload();
  // A new object is needed because the load took the earlier one away with its scene. It stays
  // open, since the quest removed its recording before it ended.
  const auto later = Lockable("Gate");
  Frames();
  EXPECT_FALSE(IsLocked(later));
}

TEST_F(QuestTaskTest, ThePlayersPartsGoOffOneByOneAndComeBackWithWhatHeHeld) {
  const Handle<GameObject> gate = Lockable("Gate");
  const Handle<GameObject> door = Lockable("Door");
  Start("PlayerParts");
  Frames(2);
  EXPECT_FALSE(Player().GetCharacterController().IsEnabled());
  EXPECT_TRUE(Use<Scenes>().FindObject("HeldBall"));
  EXPECT_TRUE(IsLocked(gate));
  // The quest locks one system and leaves the other alone, so the door shows that the lock did not
  // spread.
  EXPECT_FALSE(IsLocked(door));
  SendQuestSignal("T", "Go");
  Frames(2);
  EXPECT_TRUE(Player().GetCharacterController().IsEnabled());
  EXPECT_FALSE(Use<Scenes>().FindObject("HeldBall"));
  EXPECT_FALSE(IsLocked(gate));
  EXPECT_FALSE(IsActive("PlayerParts"));
}

TEST_F(QuestTaskTest, ABankVisitTriesEachMoneyTaskAndLeavesNoRentBooked) {
  Start("BankVisit");
  Frames(3);
  EXPECT_FALSE(IsActive("BankVisit"));
  EXPECT_EQ(Payments("Tests/Fee"), 1);
  EXPECT_FALSE(Service<IFinanceManager>()->GetPlayerInvests(false).empty());
  const auto& plans = Service<IFinanceManager>()->GetPlannedTransaction();
  // A plan with this id would go on charging the player after the quest has ended, so none may be
  // left.
  EXPECT_EQ(std::ranges::count(plans, "TestsRent", &PlannedTransaction::ID), 0);
}

TEST_F(QuestTaskTest, TownErrandsTellThePlayerWaitAndArmACurfewThatHoldsNothing) {
  Start("TownErrands");
  Frames(3);
  EXPECT_TRUE(UI().GetElement(UIIDs::kInfoPopupUI)->IsVisible());
  UI().CloseUI(UIIDs::kInfoPopupUI);
  // These three hours pass without the clock being held at a deadline, unlike in the curfew test,
  // where a running watcher stops it.
  PassHours(3);
  EXPECT_FALSE(GameClock()->IsTimePaused());
  EXPECT_TRUE(IsActive("TownErrands"));
  SendQuestSignal("T", "Leave");
  Frames(2);
  EXPECT_EQ(Payments("Tests/ErrandsDone"), 1);
}

TEST_F(QuestTaskTest, AVisitorIsMadeNamedAndSeatedOnTheSofa) {
  Start("Neighbour");
  ASSERT_TRUE(RunUntil([] { return !IsActive("Neighbour"); }, 10));
  const auto npcs = Service<IPeopleWorld>()->CurrentNpcs();
  EXPECT_TRUE(std::ranges::any_of(npcs, [](const Handle<INpcController>& npc) {
    // A handle in the list may be empty, so it is checked before the ids are read.
    return npc && npc->NpcId() == "Visitor" && npc->StationId() == "Home_Date_Sofa";
  }));
}

TEST_F(QuestTaskTest, AFriendlyIsDecidedForTheNextVisitToTheStadiumWithAnEarlyChance) {
  Start("Friendly");
  Frames(2);
  // The match is read from the schedule, where it waits for the next visit to the stadium. Nothing
  // is played here.
  const std::shared_ptr<MatchData> friendly = Use<MatchSchedule>().MatchData;
  ASSERT_TRUE(friendly);
  EXPECT_EQ(friendly->PlayerTeam, TeamType::Home);
  EXPECT_EQ(friendly->OpponentTeam->Id, "TR-01");
  const auto& chances = friendly->MatchRules.PlayerScenarioMarkers;
  ASSERT_FALSE(chances.empty());
  // One scoring chance before minute 15 is enough. The others may lie anywhere in the match.
  EXPECT_TRUE(std::ranges::any_of(chances, [](const auto& chance) { return chance.Time < 15; }));
}

// Each file of tests/fixtures/broken_quests names one thing that the rest of the content lacks.
class BrokenQuestTest : public EngineTest {};

TEST_F(BrokenQuestTest, AQuestNamingAnUnknownTownspersonItemPlaceOrSignalIsRefusedWithItsFileAndTheName) {
  options.contentFolders.insert(options.contentFolders.end() - 1, Fixture("broken_quests"));
  // The start succeeds with the broken folder in place, because a graph's names are looked up when
  // the graph is loaded.
  Restart();
  const std::pair<const char*, const char*> cases[] = {{"unknown_npc", "\"Nobody\""},
                                                       {"unknown_item", "\"cons_unicorn\""},
                                                       {"unknown_setup", "\"Atlantis\""},
                                                       {"unknown_signal", "\"MatchDraw\""}};
  for (const auto& [file, name] : cases) {
    const std::string failure = FailureOf([file] { Load<StateGraph>(fmt::format("Quests/Broken/{}", file)); });
    // The colon after the file name is where the position within the file begins, so the message
    // must name the file as the source of the failure and not merely mention it.
    EXPECT_NE(failure.find(fmt::format("Quests/Broken/{}.yaml:", file)), std::string::npos) << failure;
    EXPECT_NE(failure.find(name), std::string::npos) << failure;
  }
}

}  // namespace
}  // namespace hg
