/*
 * Exercises the game's clock and what rests on it: subscribers, saving, the calendar, time skips
 * and sleep. Tests move time with PassTime, SetTime or real waiting, and Settle lets pending
 * deliveries finish, so an expectation placed before it sees one still under way. The game starts
 * on Thursday at 15:00, which the relative steps build on: an hour and a day later it is Friday
 * 16:00.
 */
#include "engine/base/time.h"
#include "game/core/data/data_manager.h"
#include "game/core/notifications.h"
#include "game/core/time/calendar.h"
#include "game/core/time/sleep_cycle.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_skip.h"
#include "game/player/player_system.h"
#include "support/career_test.h"

namespace hg {
namespace {

using enum TimeChangeTypes;

DateTime Thursday(int hour, int minute = 0) {
  return {2025, 7, 31, hour, minute};
}
DateTime Friday(int hour, int minute = 0) {
  return {2025, 8, 1, hour, minute};
}

// The count goes up before onCall runs, so a call that fails is counted too.
struct Listener final : Object, ITimeSubscriber {
  void UpdateTime(DateTime) override {
    ++calls;
    onCall();
  }
  int calls = 0;
  std::function<void()> onCall = [] {};
};

struct Fixtures final : Object, ICalendarEventOwner {
  CalendarEvents GetAllEvents() override { return events; }
  bool Notify(const std::string&, CalendarEventActionType) override { return false; }
  // Each reservation lasts three hours, a length the gaps and overlaps in the tests depend on.
  void Reserve(std::string title, DateTime start) {
    const auto event = std::make_shared<ReservedBasicCalendarEvent>();
    event->Title = std::move(title);
    event->StartDateTime = start;
    event->EndDateTime = start.AddHours(3);
    events.push_back(event);
  }
  CalendarEvents events;
};

// The lists are compared in order, smaller units first. A field is reported once however far it
// moved, so 10:15 to 12:15 gives one Hour. Week appears when Saturday 2 August becomes Sunday, but
// not between two Sundays a week apart.
TEST(TimeChanges, AreFoundFieldByField) {
  const struct {
    DateTime before;
    DateTime after;
    std::vector<TimeChangeTypes> changes;
  } cases[] = {
      {Thursday(10, 15), Thursday(10, 15), {}},
      {Thursday(10, 15), Thursday(12, 15), {Hour}},
      {{2025, 8, 2, 23, 59}, {2025, 8, 3}, {Minute, Hour, Day, Week}},
      {{2025, 8, 3}, {2025, 8, 10}, {Day}},
      {{2025, 12, 31, 23, 59}, {2026, 1, 1}, {Minute, Hour, Day, Month, Year}},
  };
  for (const auto& [before, after, changes] : cases) {
    EXPECT_EQ(ChangesBetween(before, after), changes) << after.ToIso();
  }
}

// Before the wizard the clock is paused and the calendar is empty.
class TimeTest : public GameTest {
 protected:
  TimeTest() { options.contentFolders.push_back(Fixture("small_world")); }

  int MinutesIn(float seconds) {
    const DateTime start = GameTime();
    Wait(seconds);
    return RoundToInt((GameTime() - start).TotalMinutes());
  }

  Fixtures fixtures;
};

TEST_F(TimeTest, AMinuteTakesHalfASecondAndAtLeastOneStep) {
  EXPECT_EQ(GameTime(), ITimeManager::GameStartTime());
  GameClock()->PauseTime();
  GameClock()->ResumeTime();
  // Pauses are counted: the initial one and the one added here need two resumes, so after the
  // first the clock still stands.
  EXPECT_EQ(MinutesIn(2), 0);
  GameClock()->ResumeTime();
  EXPECT_EQ(MinutesIn(30.1f), 60);
  // At this speed minutes would fall due faster than steps come, so the fixed step sets the pace,
  // at one minute a step.
  GameClock()->SetTimeSpeed(1000);
  EXPECT_NEAR(MinutesIn(1), 1 / Time::kFixedStep, 1);
}

TEST_F(TimeTest, ChangesAreDeliveredSevenAtATimeToThoseStillListening) {
  std::array<Listener, 20> listeners;
  Listener minutesOnly;
  GameClock()->Subscribe(&minutesOnly, Minute);
  for (Listener& listener : listeners) {
    GameClock()->Subscribe(&listener, Minute, /*listenAbove=*/true);
  }
  // Counts those called exactly once, so a listener told twice would lower the number.
  const auto told = [&] { return std::ranges::count(listeners, 1, &Listener::calls); };

  Listener passerBy;
  listeners.back().onCall = [&] {
    GameClock()->Subscribe(&passerBy, Hour);
    GameClock()->Unsubscribe(&passerBy);
  };
  // From 15:00 to 17:00 the hour changes but the minute doesn't. The twenty hear of it through
  // listenAbove, while minutesOnly gets nothing.
  GameClock()->PassTime(2, Hour);
  EXPECT_EQ(told(), 7);
  // The first listener is still waiting for its turn, so leaving now takes it out of the running
  // delivery and 19 are told.
  GameClock()->Unsubscribe(&listeners.front());
  Settle();
  EXPECT_EQ(told(), 19);

  GameClock()->PassTime(1, Hour);
  Settle();
  EXPECT_EQ(passerBy.calls + minutesOnly.calls + listeners.front().calls, 0);
}

TEST_F(TimeTest, AFailingSubscriberIsDroppedAndTheRestAreTold) {
  Listener sound;
  Listener failing;
  failing.onCall = [] { Fail("broken"); };
  GameClock()->Subscribe(&sound, Hour);
  GameClock()->Subscribe(&failing, Hour);
  for (int i = 0; i < 2; ++i) {
    GameClock()->PassTime(1, Hour);
    Settle();
  }
  EXPECT_EQ(sound.calls, 2);
  EXPECT_EQ(failing.calls, 1);
}

TEST_F(TimeTest, ANewDayIsSavedOnceAndOnlyAfterItsSubscribersHeardOfIt) {
  Listener daily;
  GameClock()->Subscribe(&daily, Day);
  // Each save notes the calls made by then, so a single entry of 1 proves both that there was one
  // save and that it came after the delivery.
  std::vector<int> callsAtSave;
  SaveEvents().SaveStarted.Subscribe(&daily, [&] { callsAtSave.push_back(daily.calls); });

  // The day changes while the hour is still being delivered.
  GameClock()->PassTime(1, Hour);
  GameClock()->PassTime(1, Day);
  EXPECT_TRUE(callsAtSave.empty());
  Settle();
  EXPECT_EQ(callsAtSave, std::vector{1});
  Relaunch();
  EXPECT_EQ(GameTime(), Friday(16));
}

TEST_F(TimeTest, TheCalendarReportsTheEarliestReservationAndForgetsOwnersThatLeave) {
  const Handle<ICalendarManager> calendar = Service<ICalendarManager>();
  fixtures.Reserve("late", Thursday(20));
  fixtures.Reserve("early", Thursday(16));
  calendar->Subscribe(&fixtures);
  EXPECT_EQ(calendar->CheckReserved(Thursday(15), Thursday(23)).EventName, "early");
  // The early event ends at 19:00 and the late one starts at 20:00, so a range that merely touches
  // both is free.
  EXPECT_FALSE(calendar->CheckReserved(Thursday(19), Thursday(20)).IsReserved);
  EXPECT_EQ(calendar->GetEvents(Thursday(1)).size(), 2u);

  calendar->Unsubscribe(&fixtures);
  fixtures.events.clear();
  calendar->Subscribe(&fixtures);
  EXPECT_TRUE(calendar->GetEvents(Thursday(1)).empty());
}

TEST_F(TimeTest, ASkipStopsAtTheMorningOrAtAnEarlierMatch) {
  // Without a match the limit is the next 8:00 strictly after now. An event before that or exactly
  // at it wins: 15:30 is rounded down to 15:00, and one that began at 15:00 still runs at 16:40,
  // leaving nothing to skip.
  const struct {
    DateTime now;
    std::optional<DateTime> match;
    DateTime limit;
    bool isTheMatch;
  } cases[] = {
      {Thursday(7, 30), {}, Thursday(8), false},
      {Thursday(8), {}, Friday(8), false},
      {Thursday(10, 20), Thursday(15, 30), Thursday(15), true},
      {Thursday(16, 40), Thursday(15), Thursday(16, 40), true},
      {Thursday(22), Friday(9), Friday(8), false},
      {Thursday(22), Friday(8), Friday(8), true},
  };
  Service<ICalendarManager>()->Subscribe(&fixtures);
  for (const auto& [now, match, limit, isTheMatch] : cases) {
    fixtures.events.clear();
    if (match) {
      fixtures.Reserve("match", *match);
    }
    const CanTimeSkipResult result = Service<ITimeSkipManager>()->CanTimeSkip(now, now.AddDays(1));
    EXPECT_EQ(result.EventTime, limit) << now.ToIso();
    EXPECT_EQ(result.Message == "match", isTheMatch) << now.ToIso();
  }
}

TEST_F(TimeTest, SleepEndsAtAMinutePastEightAndGivesEnergyByTheHour) {
  GameClock()->SetTime(Friday(5, 59));
  Settle();
  PlayerSystem().StatManager().PauseAllStatChanges();
  // From 5:59 to 8:01 is 122 minutes; at 10 energy an hour that adds 20.33 to the 50.
  PlayerStat<EnergyStat>().SetBaseValue(50);
  bool hasSlept = false;
  Service<ISleepCycleManager>()->Sleep([&] { hasSlept = true; });
  EXPECT_TRUE(hasSlept);
  EXPECT_EQ(GameTime(), Friday(8, 1));
  EXPECT_NEAR(PlayerStat<EnergyStat>().BaseValue(), 70.33f, 0.01f);

  // A night that crosses midnight, begun while the clock is still telling of the last minute, is saved with the
  // morning and the energy of the sleep.
  GameClock()->SetTime(Friday(23));
  Settle();
  PlayerStat<EnergyStat>().SetBaseValue(5);
  GameClock()->PassTime(1, Minute);
  // From 23:01 to 8:01 is nine hours, worth 90 energy on top of the 5.
  Service<ISleepCycleManager>()->Sleep({});
  Settle();
  Relaunch();
  EXPECT_EQ(StartOfHour(GameTime()), DateTime(2025, 8, 2, 8));
  EXPECT_NEAR(PlayerStat<EnergyStat>().BaseValue(), 95, 1.5f);
}

TEST_F(TimeTest, SleepIsRefusedInTheMorningAndBeforeAnEarlyEvent) {
  const Handle<ISleepCycleManager> sleep = Service<ISleepCycleManager>();
  const auto refusalAt = [&](DateTime now) {
    GameClock()->SetTime(now);
    EXPECT_FALSE(sleep->CanSleep(false));
    sleep->Sleep([] { ADD_FAILURE(); });
    EXPECT_EQ(GameTime(), now);
    return Service<INotificationManager>()->GetList(/*isSeen=*/false).back()->Title;
  };
  EXPECT_EQ(refusalAt(Thursday(12, 59)), "Too Early");
  // Sleep would last until 8:01, so an event at 8:00 falls inside it.
  fixtures.Reserve("match", Friday(8));
  Service<ICalendarManager>()->Subscribe(&fixtures);
  EXPECT_EQ(refusalAt(Thursday(13)), "Check Your calendar!!");
}

}  // namespace
}  // namespace hg
