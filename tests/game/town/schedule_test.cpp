/*
 * Drives the weekly work schedule through the widgets the player uses and checks plan limits,
 * refusals, the living of a day or a week, the preview, and the panel's hold on the clock and the
 * player. The fixture sets the game to Monday 14:37 and finds the manager; its helpers reach slots
 * by day and part name, pick activities through the dropdown and search the notifications. A test
 * plans first, then applies the day or week directly, or goes through OpenPanel, a Simulate call
 * and the preview's ConnfirmEvent. Outcomes are read from shared state: the clock, the player's
 * stats and the notification lists.
 */
#include "engine/ui/dropdown.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/notifications.h"
#include "game/core/time/calendar.h"
#include "game/town/schedule/schedule_widgets.h"
#include "game/town/schedule/work_schedule.h"
#include "game/town/schedule/work_schedule_manager.h"
#include "game/world/player/player_controller.h"
#include "town_test.h"

namespace hg {
namespace {

// A calendar entry that reserves a span, as a match does.
class Reservation final : public Object, public ICalendarEventOwner {
 public:
  explicit Reservation(DateTime start) {
    auto event = std::make_shared<ReservedBasicCalendarEvent>();
    event->Id = "match";
    event->StartDateTime = start;
    // A start at 07:00 reserves the time until 09:00.
    event->EndDateTime = start.AddHours(2);
    _events.push_back(std::move(event));
  }
  CalendarEvents GetAllEvents() override { return _events; }
  bool Notify(const std::string& /*eventId*/, CalendarEventActionType /*actionType*/) override { return false; }

 private:
  CalendarEvents _events;
};

class ScheduleTest : public TownTest {
 protected:
  void SetUp() override {
    // The base must run first: it pauses the clock, so 14:37 stays put and the tests can compare
    // exact minutes.
    TownTest::SetUp();
    GameClock()->SetTime({2025, 8, 4, 14, 37});  // a Monday
    Settle();
    manager = Find<WorkScheduleManager>("WorkSchedule");
    ASSERT_TRUE(manager);
  }

  // Goes from the day's widget to its owner, then to the child named after the part. The chain has
  // no null check, so both names must exist in the scene.
  static Handle<DayPartSchedule> Slot(std::string_view day, std::string_view part) {
    return Find<DaySchedule>(day)->Owner().Find(part)->GetComponent<DayPartSchedule>();
  }

  // As the player picks from the slot's dropdown.
  static void Choose(std::string_view day, std::string_view part, ActivityType activity) {
    const Handle<DayPartSchedule> slot = Slot(day, part);
    const Handle<DropDownRefresher> refresher = slot->Owner().Find("Choice")->GetComponent<DropDownRefresher>();
    // Runs before the options are searched, since what is on offer depends on the rest of the
    // plan.
    refresher->FillDaySummary();
    // None ends the options, except at index 0, where it can be an entry of its own; the test for
    // i == 0 keeps the loop going there. With None, Home and Bar on offer, the loop reads 0, 1 and
    // 2 and stops at 3.
    for (int i = 0; refresher->GetActivity(i) != ActivityType::None || i == 0; ++i) {
      if (refresher->GetActivity(i) == activity) {
        refresher->GetDropdown().SetValue(i);
        return;
      }
    }
    // Reached only when the activity is not on offer; -1 is the index of no option.
    slot->OnDropdownValueChanged(-1);
  }

  // Each choice is made with the earlier ones in place, so a limit can bind within one call.
  static void Plan(std::string_view day, ActivityType a, ActivityType b, ActivityType c) {
    Choose(day, "Morning", a);
    Choose(day, "Afternoon", b);
    Choose(day, "Evening", c);
  }

  // Pending or already seen.
  static bool Told(std::string_view title) {
    // Titles must match in full, odd spelling included. An older notice with the same title would
    // also be found, so the tests ask for a different title at each step.
    const INotificationManager& notifications = *Service<INotificationManager>();
    for (const bool seen : {false, true}) {
      for (const auto& notification : notifications.GetList(seen)) {
        if (notification->Title == title) {
          return true;
        }
      }
    }
    return false;
  }

  Handle<WorkScheduleManager> manager;
};

TEST_F(ScheduleTest, APracticeFillsThreePartsOfTheWeekAndNoMore) {
  Plan("Monday", ActivityType::Shooting, ActivityType::Shooting, ActivityType::Shooting);
  // Monday has used up all three, so the helper finds no such option and falls back to -1.
  Choose("Tuesday", "Morning", ActivityType::Shooting);
  EXPECT_EQ(Slot("Tuesday", "Morning")->Activity(), ActivityType::None) << "a fourth is not offered";
  Slot("Tuesday", "Morning")->SetNewActivity(ActivityType::None, true);
  // Answers whether one more part may be added: false at 3, true again at 2.
  EXPECT_FALSE(work_plan::CheckAmounts(ActivityType::Shooting));
  EXPECT_EQ(work_plan::Count(ActivityType::Shooting), 3);

  // Overwriting a slot gives its share back without a separate clearing step: Shooting falls from
  // 3 to 2 while Power rises to 1.
  Choose("Monday", "Evening", ActivityType::Power);
  EXPECT_EQ(work_plan::Count(ActivityType::Shooting), 2);
  EXPECT_EQ(work_plan::Count(ActivityType::Power), 1);
  EXPECT_TRUE(work_plan::CheckAmounts(ActivityType::Shooting));

  // Five days of three parts make 15; Monday keeps its football and power training.
  for (const char* day : {"Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) {
    Plan(day, ActivityType::Home, ActivityType::Home, ActivityType::Home);
  }
  EXPECT_EQ(work_plan::Count(ActivityType::Home), 15) << "resting has no limit";
}

// Tries four causes in turn: the wrong day, an empty slot, a reserved calendar and too few
// diamonds. Each is removed before the next is tried, so every refusal has a single cause.
TEST_F(ScheduleTest, ARefusedDayIsToldAndCostsNothing) {
  PlayerStat<DiamondStat>().SetBaseValue(10);
  Plan("Monday", ActivityType::Home, ActivityType::Home, ActivityType::None);
  // Tuesday is filled completely, so the only thing against it is that today is Monday.
  Plan("Tuesday", ActivityType::Home, ActivityType::Home, ActivityType::Home);

  EXPECT_FALSE(Find<DaySchedule>("Tuesday")->ApplyDaySchedule());
  EXPECT_TRUE(Told("Wrong Day"));
  EXPECT_FALSE(Find<DaySchedule>("Monday")->ApplyDaySchedule());
  EXPECT_TRUE(Told("Can't Schedule There is empty slot at your Schedule"));

  Choose("Monday", "Evening", ActivityType::Home);
  // Tuesday 07:00 to 09:00. A lived Monday lasts until 08:01 on Tuesday, so the two overlap by 61
  // minutes, and the calendar check has to reach past midnight to see it.
  Reservation match(GameTime().Date().AddDays(1).AddHours(7));
  Service<ICalendarManager>()->Subscribe(&match);
  EXPECT_FALSE(Find<DaySchedule>("Monday")->ApplyDaySchedule());
  EXPECT_TRUE(Told("Cant Schedule please check your calender"));
  // The calendar was given the address of a local object, which must be taken out before it goes
  // out of scope. It also leaves the diamonds as the only cause of the next refusal.
  Service<ICalendarManager>()->Unsubscribe(&match);

  // A day costs 2 diamonds, so 1 is just too few, and it must not be taken.
  PlayerStat<DiamondStat>().SetBaseValue(1);
  EXPECT_FALSE(Find<DaySchedule>("Monday")->ApplyDaySchedule());
  EXPECT_EQ(PlayerStat<DiamondStat>().BaseValue(), 1);
  EXPECT_EQ(GameTime(), DateTime(2025, 8, 4, 14, 37));
}

TEST_F(ScheduleTest, ALivedDayPaysAndWakesHimAtOneMinutePastEight) {
  PlayerStat<DiamondStat>().SetBaseValue(10);
  // The night to the next morning costs him 3.
  PlayerStat<MatchConditionStat>().SetBaseValue(53);
  Plan("Monday", ActivityType::Shooting, ActivityType::Dribbling, ActivityType::Home);
  const int shootingXp = PlayerStatController().GetStat<ShootingStat>()->CurrentXpAmount();

  manager->OpenPanel();
  // This only shows the preview of Monday; nothing is lived before ConnfirmEvent.
  manager->SimulateDay(1);
  Find<PopupResultContainer>("Preview")->ConnfirmEvent();
  Wait(1);

  EXPECT_EQ(GameTime(), DateTime(2025, 8, 5, 8, 1));
  EXPECT_EQ(PlayerStat<DiamondStat>().BaseValue(), 8);
  EXPECT_GT(PlayerStatController().GetStat<ShootingStat>()->CurrentXpAmount(), shootingXp);
  EXPECT_NEAR(PlayerStat<MatchConditionStat>().BaseValue(), 60, 1) << "+5 for each football slot";
  // However low the day leaves them, these needs are back at 20 or more when he wakes.
  for (const char* need : {"EnergyStat", "HungerStat", "MoodStat", "ToiletStat"}) {
    EXPECT_GE(PlayerStatController().GetStatByName(need).As<FloatStat>()->BaseValue(), 20) << need;
  }
  manager->ClosePanel();
}

TEST_F(ScheduleTest, ANeedAtTwentyOrLessIsRaisedToTwentyAndAnyOtherLeftAlone) {
  const struct {
    float before;
    // The pairs close in on the edge from both sides: 19.5 is raised to 20, while 20.5 stays as it
    // is.
    float after;
  } cases[] = {{0, 20}, {19.5f, 20}, {20, 20}, {20.5f, 20.5f}, {80, 80}};
  for (const auto& [before, after] : cases) {
    PlayerStat<HungerStat>().SetBaseValue(before);
    // Energy gets the same value as a control: at 0 it must still read 0 after hunger has been
    // raised.
    PlayerStat<EnergyStat>().SetBaseValue(before);
    WeekSchedule::CheckStat("HungerStat");
    EXPECT_FLOAT_EQ(PlayerStat<HungerStat>().BaseValue(), after) << before;
    EXPECT_FLOAT_EQ(PlayerStat<EnergyStat>().BaseValue(), before) << "only the need named is checked";
  }
  // An unknown name is let pass, and the test simply goes on.
  WeekSchedule::CheckStat("NoSuchStat");
  PlayerStat<ToiletStat>().SetBaseValue(3);
  // Takes no name and goes over the needs itself, so toilet rises from 3 to 20.
  WeekSchedule::CheckBaseStats();
  EXPECT_FLOAT_EQ(PlayerStat<ToiletStat>().BaseValue(), 20);
}

TEST_F(ScheduleTest, TheWeekRunsFromTodayUntilADayIsRefused) {
  GameClock()->SetTime({2025, 8, 6, 10});  // a Wednesday
  PlayerStat<DiamondStat>().SetBaseValue(10);
  // Wednesday to Friday are lived, each ending at 08:01 the next day, which leads to Saturday the
  // 9th. Three days at 2 diamonds turn 10 into 4; were the past Monday lived too, 2 would be left.
  for (const char* day : {"Monday", "Wednesday", "Thursday", "Friday"}) {
    Plan(day, ActivityType::Home, ActivityType::Bar, ActivityType::Home);
  }
  Find<WeekSchedule>("Week")->ApplyWeekSchedule();
  EXPECT_EQ(GameTime(), DateTime(2025, 8, 9, 8, 1)) << "Saturday is empty, so the week ends there";
  EXPECT_EQ(PlayerStat<DiamondStat>().BaseValue(), 4);
}

// A plan that cannot be lived says why while it is planned, and its preview cannot be confirmed; a preview shows what
// the days it lives bring and where it stops, and the panel no longer lists a day that has passed.
TEST_F(ScheduleTest, APlanThatCannotBeLivedSaysSoAtOnceAndCannotBeConfirmed) {
  PlayerStat<DiamondStat>().SetBaseValue(10);
  const Handle<PopupResultContainer> preview = Find<PopupResultContainer>("Preview");
  // The panel and its preview each have a line for the refusal.
  const auto shown = [this](std::string_view where) {
    const Handle<GameObject> label = manager->Owner().Find(where)->FindDescendant("Refusal");
    // An inactive label counts as empty, whatever text it still holds, so an empty result means
    // that no refusal is on show.
    return label->IsActiveSelf() ? label->GetComponent<Text>()->GetText() : "";
  };
  const Handle<Selectable> confirm = preview->Owner().FindDescendant("Confirm")->GetComponent<Selectable>();
  const std::string unfilled = "Fill every part of the day first.";

  Plan("Monday", ActivityType::Home, ActivityType::Home, ActivityType::None);
  manager->OpenPanel();
  EXPECT_EQ(shown("Body"), unfilled);
  for (const int way : {0, 1}) {
    SCOPED_TRACE(way == 0 ? "the week" : "the day");
    if (way == 0) {
      manager->SimulateWeek();
    } else {
      manager->SimulateDay(1);
    }
    ASSERT_TRUE(preview->IsShown());
    EXPECT_EQ(shown("Preview"), unfilled);
    EXPECT_FALSE(confirm->IsInteractable());
    // Calls the handler itself, past the disabled button, so the code behind the button has to
    // refuse as well.
    preview->ConnfirmEvent();
    EXPECT_EQ(GameTime(), DateTime(2025, 8, 4, 14, 37));
    EXPECT_EQ(PlayerStat<DiamondStat>().BaseValue(), 10);
    // Without this the second round could find the first round's preview still shown.
    manager->CancelPreview();
  }
  // Filling the last part clears the refusal while the panel stays open.
  Choose("Monday", "Evening", ActivityType::Home);
  EXPECT_EQ(shown("Body"), "");
  manager->ClosePanel();

  // On Wednesday, Monday's rest at home is past: the week lives Wednesday alone, for its bar night, and stops on
  // Thursday, which is not filled.
  GameClock()->SetTime({2025, 8, 6, 10});
  Plan("Wednesday", ActivityType::Bar, ActivityType::Bar, ActivityType::Bar);
  manager->OpenPanel();
  EXPECT_FALSE(Find<DaySchedule>("Monday")->Owner().IsActiveSelf());
  EXPECT_FALSE(Find<DaySchedule>("Tuesday")->Owner().IsActiveSelf());
  EXPECT_TRUE(Find<DaySchedule>("Wednesday")->Owner().IsActiveSelf());
  EXPECT_TRUE(Find<DaySchedule>("Saturday")->Owner().IsActiveSelf());
  manager->SimulateWeek();
  // A plan can be confirmed as long as its first day can be lived; the line below then names the
  // day on which it stops.
  EXPECT_TRUE(confirm->IsInteractable());
  EXPECT_EQ(shown("Preview"), "The plan stops on Thursday: " + unfilled);
  const PlanPreview week = Find<WeekSchedule>("Week")->Preview(true);
  EXPECT_EQ(week.days, 1);
  // Rest at home would bring energy, so its absence shows that the past Monday is not counted.
  EXPECT_FALSE(
      std::ranges::any_of(week.results, [](const PlanResult& result) { return result.statName == "EnergyStat"; }));
  preview->ConnfirmEvent();
  EXPECT_EQ(GameTime(), DateTime(2025, 8, 7, 8, 1));
  manager->ClosePanel();
}

TEST_F(ScheduleTest, TheSummaryMergesAStatCappedAtAHundredWhileLivingAddsEachSlot) {
  Plan("Monday", ActivityType::Home, ActivityType::Home, ActivityType::Home);
  // Three Home slots bring four stats each. The week's own list keeps the slots apart, 3 x 4 = 12,
  // while the manager joins entries of the same stat into 4 and holds the energy at 100.
  const std::vector<PlanResult> merged = manager->CalculateResults(true);
  ASSERT_EQ(merged.size(), 4U);
  EXPECT_EQ(merged[0].statName, "EnergyStat");
  EXPECT_EQ(merged[0].addValue, 100);
  EXPECT_EQ(Find<WeekSchedule>("Week")->CalculateResults(true).size(), 12U);
  // The manager's list comes to four entries with either value of the flag.
  EXPECT_TRUE(manager->CalculateResults(false).size() == 4U);
}

TEST_F(ScheduleTest, EveryWayOutClosesPanelAndPreviewOnceAndGivesBackTheClockAndThePlayer) {
  PlayerController& player = PlayerSystem().GetPlayerController()->GetPlayer();
  // The fixture stops the clock, so it is set going first; otherwise closing could not be seen to
  // give it back.
  GameClock()->ResumeTime();
  Plan("Monday", ActivityType::Home, ActivityType::Home, ActivityType::Home);
  for (int way = 0; way < 3; ++way) {
    manager->OpenCloseToggle();
    manager->SimulateWeek();
    ASSERT_TRUE(Find<PopupResultContainer>("Preview")->IsShown());
    EXPECT_TRUE(manager->IsOpen()) << "the preview leaves the panel open";
    EXPECT_TRUE(GameClock()->IsTimePaused());
    if (way == 0) {
      manager->OpenCloseToggle();
    } else if (way == 1) {
      manager->Hide();
    } else {
      manager->ClosePanel();
    }
    // The panel is already closed here. A second close must not give back the clock or the player
    // again, and the next round starts from the same state.
    manager->ClosePanel();
    Settle();
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_FALSE(Find<PopupResultContainer>("Preview")->IsShown());
    EXPECT_FALSE(GameClock()->IsTimePaused()) << way;
    EXPECT_TRUE(player.HasWorldInput()) << way;
  }
}

TEST_F(ScheduleTest, ThePrologueKeepsItShutUntilTheSecondOfAugustAtThree) {
  // One minute before three the panel stays shut with a notice; at 15:00 sharp it opens, so the
  // limit itself belongs to the open side.
  GameClock()->SetTime({2025, 8, 2, 14, 59});
  manager->OpenPanel();
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_TRUE(Told("Prolog Lock"));
  GameClock()->SetTime({2025, 8, 2, 15});
  manager->OpenPanel();
  EXPECT_TRUE(manager->IsOpen());
  manager->ClosePanel();
}

}  // namespace
}  // namespace hg
