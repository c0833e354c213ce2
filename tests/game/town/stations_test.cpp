/*
 * Checks what stations and their workers do: needs met at home, reminders during sleep, doors,
 * fast time, appointments, branching groups and the purchase of a phone. Stations at home are
 * found by name and used through InteractObject, which must end with the player free again; the
 * others are built from YAML and run through Interact or Work. SpawnStation ties a station's exit
 * to a counter, which shows how often control was handed back. Results are read from stats, the
 * clock, the log and the notifications.
 */
#include "game/core/notifications.h"
#include "game/core/time/calendar.h"
#include "game/economy/items/inventory.h"
#include "game/town/reminders/reminders.h"
#include "game/town/stations/door_stations.h"
#include "game/town/workers/worker_groups.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_controller.h"
#include "town_test.h"

namespace hg {
namespace {

class StationsTest : public TownTest {
 protected:
  static PlayerController& Player() { return PlayerSystem().GetPlayerController()->GetPlayer(); }

  // Four seconds must be enough for a use to finish; after that the player must be free and have
  // his input back, also when the station refused him.
  void UseAtHome(std::string_view station) {
    Find<InteracableBase>(station)->InteractObject(0, &Player());
    Wait(4);
    EXPECT_FALSE(Player().IsInteracting()) << station;
    EXPECT_TRUE(Player().HasWorldInput()) << station;
  }

  Handle<IInteraction> SpawnStation(std::string_view yaml) {
    const Handle<IInteraction> station = Spawn(yaml)->GetComponentInChildren<IInteraction>();
    // Must come before Interact, since it hands the station the callback that counts its exits.
    station->Init({[this] { ++exits; }});
    return station;
  }

  int exits = 0;
};

TEST_F(StationsTest, EachNeedHasItsPlaceAtHome) {
  // The bed stands last because sleeping moves the clock to 08:01, an hour at which the bed
  // refuses him.
  const std::pair<const char*, const char*> cases[] = {
      {"Cooker", "HungerStat"},  {"Fridge", "HungerStat"}, {"Toilet", "ToiletStat"},
      {"Shower", "HygieneStat"}, {"Bed", "EnergyStat"},
  };
  for (const auto& [station, need] : cases) {
    const Handle<FloatStat> stat = PlayerStatController().GetStatByName(need).As<FloatStat>();
    // From 40, each place has to give more than 10 to pass the check for over 50.
    stat->SetBaseValue(40);
    UseAtHome(station);
    EXPECT_GT(stat->BaseValue(), 50) << station;
  }
  EXPECT_EQ(GameTime(), DateTime(2025, 8, 1, 8, 1));
  EXPECT_EQ(PlayerStat<EnergyStat>().BaseValue(), 100);

  UseAtHome("Bed");
  EXPECT_EQ(GameTime(), DateTime(2025, 8, 1, 8, 1)) << "nobody sleeps in the morning";
}

TEST_F(StationsTest, TheRemindersSleepWithTheHudAndStayDownWhenSomethingElseHidThem) {
  IReminderManager& reminders = *Service<IReminderManager>();
  // Looks at the panel one second into the sleep and lets the sleep run out in four more. The
  // clock then goes to 22:00, because the bed would refuse a second sleep in the morning.
  const auto shownWhileAsleep = [&] {
    Find<InteracableBase>("Bed")->InteractObject(0, &Player());
    Wait(1);
    const bool shown = reminders.IsPanelShown();
    Wait(4);
    GameClock()->SetTime(GameTime().Date().AddHours(22));
    return shown;
  };
  EXPECT_FALSE(shownWhileAsleep());
  EXPECT_TRUE(reminders.IsPanelShown());

  // Hidden before the sleep by someone else, the panel must not come back on waking: the sleep
  // restores only what it put away itself.
  reminders.HidePanel();
  EXPECT_FALSE(shownWhileAsleep());
  EXPECT_FALSE(reminders.IsPanelShown());
}

TEST_F(StationsTest, TwoShowersCountOnEveryDay) {
  const auto checker = Spawn(R"(
ShowerStatChangeChecker: {stateSuccsesWorkers: [Count]}
children: [{name: Count, StatWorker: {results: [{statType: TicketStat, addValue: 1}]}}]
)")
                           ->GetComponent<IStateWorker>();
  for (int day = 0; day < 2; ++day) {
    PlayerStat<TicketStat>().SetBaseValue(0);
    // Of four showers two count, so the stat stops at 2. Passing a day starts the count afresh;
    // otherwise the second round would end at 0.
    for (int shower = 0; shower < 4; ++shower) {
      checker->Work(nullptr, nullptr);
    }
    EXPECT_EQ(PlayerStat<TicketStat>().BaseValue(), 2) << day;
    GameClock()->PassTime(1, TimeChangeTypes::Day);
  }
}

TEST_F(StationsTest, ADoorClosesFromTheOtherSideOrByItself) {
  // Both sides carry the same door description: the leaf turns from 0 to 90 degrees in one second
  // and has a closing delay of five.
  const auto door = Spawn(R"(
_door: &door {door: Leaf, moveTime: 1, rotataionTime: 1, transformCheckPoints: [{}, {rotation: [0, 90, 0]}]}
children:
  - {name: Inside, DoorStation: {otherSide: Outside, door: *door, closeBackTimeDelay: 5}}
  - {name: Outside, DoorStation: {otherSide: Inside, door: *door, closeBackTimeDelay: 5}}
  - {name: Leaf}
)");
  const auto sides = door->GetComponentsInChildren<DoorStation>();
  const auto angleAfter = [&](float seconds) {
    Wait(seconds);
    return door->Find("Leaf")->LocalEuler().y;
  };

  sides[0]->Interact(nullptr);
  EXPECT_NEAR(angleAfter(0.5f), 45, 3);
  // Comes halfway through the turn, at 45 degrees; if it were obeyed, the leaf would not stand at
  // 90 a second later.
  sides[0]->Interact(nullptr);
  EXPECT_NEAR(angleAfter(1), 90, 0.1f) << "a moving door ignores the player";
  sides[1]->Interact(nullptr);
  EXPECT_NEAR(angleAfter(1.1f), 0, 0.1f);

  // The five seconds run from this call, not from the end of the opening: closing starts at 5 s
  // and ends at 6 s, before the last check at 6.2 s. Counted from the open position, the door
  // would be shut only at 7 s.
  sides[1]->Interact(nullptr);
  EXPECT_NEAR(angleAfter(4.9f), 90, 0.1f);
  EXPECT_NEAR(angleAfter(1.3f), 0, 0.1f);
}

TEST_F(StationsTest, AFastTimeStationHandsControlBackOnce) {
  const auto station = SpawnStation("FastTimeStation: {}");
  Player().StartInteraction();
  station->Interact(&Player());
  Wait(1);
  station->ExitStation();
  station->ExitStation();
  Wait(1);

  // Two calls to ExitStation give one exit. The station reports through its callback and leaves
  // the interaction to whoever started it, so the player is still interacting until
  // EndInteraction.
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(Player().IsInteracting());
  Player().EndInteraction();
  EXPECT_FALSE(Player().IsInteracting());
}

struct Appointment final : ICalendarEvent {
  ReservedCheckResult CheckReserved(DateTime from, DateTime to) const override {
    // Both bounds are strict: an appointment that starts exactly when the span begins or ends does
    // not reserve it.
    return {start, "", from < start && start < to};
  }

  DateTime start = GameTime().AddMinutes(90);
};

struct Diary final : Object, ICalendarEventOwner {
  // Builds a new appointment at each call, so it lies 90 minutes ahead of the game time at that
  // moment.
  CalendarEvents GetAllEvents() override { return {std::make_shared<Appointment>()}; }
  bool Notify(const std::string&, CalendarEventActionType) override { return false; }
};

TEST_F(StationsTest, AStationRefusesWhatWouldRunIntoAnAppointment) {
  Diary diary;
  Service<ICalendarManager>()->Subscribe(&diary);
  // The appointment in 90 minutes falls inside a span of two hours, which is refused, and 30
  // minutes after the end of a span of one hour, which goes through.
  for (const int hours : {2, 1}) {
    SpawnStation(fmt::format("{{AnimationStations: {{hasTimeCheck: true, hours: {0}, stateEnterWorkerObjs: [.]}}, "
                             "DebugStateWorker: took {0}}}",
                             hours))
        ->Interact(nullptr);
  }
  EXPECT_FALSE(WasLogged("took 2"));
  EXPECT_TRUE(WasLogged("took 1"));
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(Service<INotificationManager>()->GetList(false).back()->Title, "You have no time.");
}

TEST_F(StationsTest, TheExitBranchFollowsTheEnterBranchsChoice) {
  const auto branches = Spawn(R"(
EnterGroupBranchWorker: {groupId: tea, workerGroups: [{groupId: tea}, {groupId: coffee, stateWorkers: [Brew]}]}
ExitGroupBranchWorker: {enterGroupBranchWorker: ., workerGroups: [{groupId: coffee, stateWorkers: [Rinse]}]}
children: [{name: Brew, DebugStateWorker: brewing}, {name: Rinse, DebugStateWorker: rinsing}]
)");
  const auto enter = branches->GetComponent<EnterGroupBranchWorker>();
  const auto exit = branches->GetComponent<ExitGroupBranchWorker>();
  // Without a choice the enter branch still stands at tea, a group the exit branch does not have,
  // so it logs that and runs nothing.
  exit->Work(nullptr, nullptr);
  EXPECT_TRUE(WasLogged("No group wit ID tea"));

  // The subscriber changes the id in the object it is handed, and the enter branch reads it back:
  // coffee runs Brew, and the exit branch then picks Rinse.
  enter->ChooseAction.Subscribe(&App(), [](Handle<IdBride> choice) { choice->Id = "coffee"; });
  enter->Work(nullptr, nullptr);
  exit->Work(nullptr, nullptr);
  EXPECT_TRUE(WasLogged("brewing") && WasLogged("rinsing"));
}

TEST_F(StationsTest, ThePhoneIsBoughtOnceEvenWithoutTheMoney) {
  PlayerStat<MoneyStat>().SetBaseValue(1);
  const auto counter = Spawn("BuyPhoneWorker: {}")->GetComponent<IStateWorker>();
  counter->Work(nullptr, nullptr);
  counter->Work(nullptr, nullptr);

  const auto phone = ItemCatalogue().Get(std::string("tech_phone-3"));
  EXPECT_EQ(PlayerStash().Find(phone->Guid)->Quantity(), 1);
  // Paid once and in full, even below zero: a price of 300 would leave -299.
  EXPECT_EQ(PlayerStat<MoneyStat>().BaseValue(), 1 - phone->Price);
}

}  // namespace
}  // namespace hg
