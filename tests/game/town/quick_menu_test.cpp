/*
 * Exercises the radial menu by tapping its key and spawning registrar components, then reads the
 * result from the wheel, the pause service and the notification list. The fixture first empties
 * the menu manager, so the counts and order checked later come from the test's own entries. The
 * lock tests ask an entry directly and never open the wheel.
 */
#include "game/core/notifications.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/game_clock.h"
#include "game/town/quick_menu/radial_menu.h"
#include "game/ui/ui_manager.h"
#include "game/wheels/radial_controller.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class QuickMenuTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    // Entries registered during this second are already in the list when the loop runs; one left
    // behind would upset the exact count of two slices.
    Wait(1);
    for (const Handle<IRadialMenuItem>& item : Service<IRadialMenuManager>()->RadialMenuItems()) {
      item->UnregisterFromRadialMenuManager();
    }
  }

  static RadialSelectionController& Wheel() {
    return *UI().GetElement<RadialSelectionController>(UIIDs::kRadialSelectionController_Simple);
  }
};

TEST_F(QuickMenuTest, AnOpenWheelFollowsItsEntriesAndResumesWhenTheLastGoes) {
  Tap(Key::Tab);
  EXPECT_FALSE(PauseService::IsPaused());
  const auto second = Spawn(R"(RadialMenuItemRegistrar: {nameKey: "2"})");
  Tap(Key::Tab);
  // Spawned second and with the wheel already open, yet expected at the front, so a wheel that
  // merely appended newcomers would fail.
  const auto first = Spawn(R"(RadialMenuItemRegistrar: {nameKey: "1"})");
  ASSERT_EQ(Wheel().Selections().size(), 2u);
  EXPECT_EQ(Wheel().Selections().front()->Data.Name, "1");
  EXPECT_TRUE(Wheel().IsVisible() && PauseService::IsPaused());

  first->SetActive(false);
  EXPECT_EQ(Service<IRadialMenuManager>()->RadialMenuItems().size(), 2u) << "a hidden screen keeps its entry";
  Destroy(first);
  Destroy(second);
  Frames();
  EXPECT_FALSE(Wheel().IsVisible() || PauseService::IsPaused());
}

TEST_F(QuickMenuTest, ConditionsOverruleTheEntrysOwnLock) {
  // One locking condition is enough: the date condition alone leaves the second row open, so in
  // the last row the lock comes from PrologLockCondition.
  const std::pair<const char*, bool> cases[] = {
      {"isLocked: true", true},
      {"isLocked: true, lockConditions: [CheckForDateCondition]", false},
      {"lockConditions: [{CheckForBoughtItemCondition: no_such_item}]", false},
      {"lockConditions: [{CheckForBoughtItemCondition: shoes_maestro}]", true},
      {"lockConditions: [CheckForDateCondition, PrologLockCondition]", true},
  };
  const auto told = [] {
    return std::ranges::count(Service<INotificationManager>()->GetList(false), "Prolog Lock", &NotificationData::Title);
  };
  // Outlives the loop because ExplainLock is called on the last row's entry, whose lock gives the
  // title counted above.
  Handle<IRadialMenuItem> entry;
  for (const auto& [fields, locked] : cases) {
    // Doubled braces print as single ones, so the first row spawns RadialMenuItemRegistrar:
    // {isLocked: true}.
    entry = Spawn(fmt::format("RadialMenuItemRegistrar: {{{}}}", fields))->GetComponent<IRadialMenuItem>();
    EXPECT_EQ(entry->IsLockedWithConditions(), locked) << fields;
  }
  EXPECT_EQ(told(), 0) << "a lock that is only asked, as the wheel draws its slices, says nothing";
  entry->ExplainLock();
  EXPECT_EQ(told(), 1) << "pressed, it says why";
}

// The schedule's own key opens it from 2 August at 15:00; its entry on the wheel stays locked a day longer.
TEST_F(QuickMenuTest, TheSchedulesEntryIsLockedToTheThirdOfAugustAtThreeInclusive) {
  const auto entry = Spawn("RadialMenuItemRegistrar: {lockConditions: [PrologLockCondition]}");
  const std::pair<DateTime, bool> cases[] = {
      {{2025, 8, 2, 15}, true},
      {{2025, 8, 3, 14, 59}, true},
      {{2025, 8, 3, 15}, true},
      {{2025, 8, 3, 15, 1}, false},
  };
  // The same entry is asked after every clock change, so an answer kept from its spawning would
  // fail on the last row.
  for (const auto& [time, locked] : cases) {
    GameClock()->SetTime(time);
    EXPECT_EQ(entry->GetComponent<IRadialMenuItem>()->IsLockedWithConditions(), locked) << time.ToIso();
  }
}

}  // namespace
}  // namespace hg
