/*
 * Checks the selection wheel from its angle arithmetic up to paying for a choice. The first tests
 * call SliceAt and ArrowStep directly, and the rest open real wheels and send them mouse, finger,
 * key and pad input. In the fixture's two-choice wheels the callbacks append to one string, so a
 * test sees which choices ran, in what order and how often. Input is sent only after a wheel has
 * had a second to open, except where a test is about earlier touches.
 */
#include <functional>

#include "engine/base/text.h"
#include "game/economy/finance/finance.h"
#include "game/people_lookup/npc_world.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/services/store/goods.h"
#include "game/ui/ui_manager.h"
#include "game/wheels/npc_radial_controllers.h"
#include "game/wheels/radial_selection.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

// Angles run counter-clockwise from the right, and slice 0 begins at the offset. With four slices,
// straight up is 90 degrees, the line between slices 0 and 1, and counts as 0. With an offset of
// 45, {1, 0.5} lies at about 27 degrees, 18 before the start of slice 0, and so wraps into slice
// 3.
TEST(SliceAtTest, ALineBelongsToTheEarlierSlice) {
  EXPECT_EQ(SliceAt({0, 0}, 4, 0), 0);
  EXPECT_EQ(SliceAt({0, 1}, 4, 0), 0);
  EXPECT_EQ(SliceAt({-1, 0}, 4, 0), 1);
  EXPECT_EQ(SliceAt({0, -1}, 4, 0), 2);
  EXPECT_EQ(SliceAt({1, -0.01f}, 4, 0), 3);
  EXPECT_EQ(SliceAt({1, 0.5f}, 4, 45), 3);
  EXPECT_EQ(SliceAt({1, -1}, 1, 0), 0);
}

TEST(ArrowStepTest, TheFirstPressPointsAndTheNextWalkRoundTheShorterWay) {
  // Nine slices of 40 degrees: up lies in slice 2, right in slice 0, down in slice 6.
  struct Case {
    int from;
    Vec2 arrows;
    int to;
  };
  // From -1, nothing is selected yet and the step lands on the slice the arrow points to. After
  // that it moves one slice towards it: from 0, down (slice 6) is six slices one way and three the
  // other, so the step goes to 8. From 2 it is four against five, so the step goes to 3.
  for (const Case& step : {Case{-1, {0, 1}, 2}, Case{2, {0, 1}, 2}, Case{2, {1, 0}, 1}, Case{1, {1, 0}, 0},
                           Case{0, {0, -1}, 8}, Case{2, {0, -1}, 3}, Case{-1, {1, 1}, 1}}) {
    EXPECT_EQ(ArrowStep(step.from, step.arrows, 9, 0), step.to) << "from " << step.from;
  }
  // Halfway round either way, the step goes clockwise.
  EXPECT_EQ(ArrowStep(0, {0, -1}, 4, 0), 3);
  // With a single slice there is nowhere to go, and the index must stay in range.
  EXPECT_EQ(ArrowStep(0, {0, 1}, 1, 0), 0);
}

class RadialTest : public CareerTest {
 protected:
  // The first choice has the upper half of the wheel, the second the lower.
  template <class Controller = RadialSelectionController>
  Handle<Controller> Open(const char* id, SelectionData upper, SelectionData lower) {
    // Both choices are taken by value, so the test's own callbacks can be set here without
    // touching the caller's data.
    upper.SelectedCallback = [this] { chosen += "upper"; };
    lower.SelectedCallback = [this] { chosen += "lower"; };
    const auto wheel = UI().GetElement<Controller>(id);
    wheel->CreateButtons({upper, lower});
    wheel->Show();
    Wait(1);
    return wheel;
  }

  // The pointer moves before the button goes down and again before it comes up, so press and
  // release can fall on different slices.
  static void PressAndRelease(float fromY, float toY) {
    Input(input_event::MouseAt{{640, fromY}});
    Input(input_event::Button{Key::MouseLeft, true});
    Input(input_event::MouseAt{{640, toY}});
    Input(input_event::Button{Key::MouseLeft, false});
  }

  // Screen heights at x = 640; y grows upwards, so the larger one is in the upper half.
  static constexpr float kUpper = 520;
  static constexpr float kLower = 200;
  std::string chosen;
};

TEST_F(RadialTest, TheWedgeStandsOnTheLitSliceAtAnyFrameRate) {
  // Nine slices of 40 degrees, on a machine that draws four frames a second: a second after a key or a move of the
  // pointer, the wedge stands on the slice that is lit.
  const auto wheel = UI().GetElement<RadialSelectionController>(UIIDs::kRadialSelectionController_Simple);
  std::vector<SelectionData> choices;
  for (int i = 0; i < 9; ++i) {
    choices.push_back({.Name = std::to_string(i)});
  }
  wheel->CreateButtons(choices);
  wheel->Show();
  frameSeconds = 0.25f;
  Wait(1);
  const RadialSelection& selection = *wheel->Wheel();
  const GameObject& cursor = *selection.Owner().FindDescendant("Cursor");
  const Vec2 centre = CentreOf(selection.Owner());
  struct Case {
    const char* how;
    std::function<void()> act;
    float start;  // Of the slice that is lit.
  };
  // The target is worked out at once and stored in the returned action, which sends it only when
  // the case runs. 215 degrees falls in the slice from 200 to 240, and 95 in the one from 80 to
  // 120.
  const auto pointAt = [centre](float degrees) {
    const Vec2 towards(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    return [at = centre + towards * 200.0f] { Input(input_event::MouseAt{at}); };
  };
  const auto press = [](Key key) { return [key] { Tap(key); }; };
  const Case cases[] = {
      {"up", press(Key::UpArrow), 80},
      {"right", press(Key::RightArrow), 40},
      {"right again", press(Key::RightArrow), 0},
      {"down", press(Key::DownArrow), 320},
      {"the pointer low on the left", pointAt(215), 200},
      {"the pointer at the top", pointAt(95), 80},
  };
  // The cases build on each other: right moves from slice 2 to 1 and then to 0, and down goes from
  // 0 to 8, which starts at 8 * 40 = 320. Changing their order changes the expected slices.
  for (const Case& step : cases) {
    step.act();
    Wait(1);
    ASSERT_TRUE(selection.ActiveSegment()) << step.how;
    // A segment's object is named after the angle at which it starts.
    EXPECT_EQ(selection.ActiveSegment()->Owner().Name(), ToText(step.start)) << step.how;
    // Only four frames pass in the second, so the wedge's turn has to settle within a degree even
    // with such long steps.
    EXPECT_LT(Angle(cursor.LocalRotation(), Euler(0, 0, step.start)), 1) << step.how;
  }
}

TEST_F(RadialTest, OnlyAnUnlockedSliceReleasedWhereItWasPressedIsChosen) {
  const auto wheel = Open(UIIDs::kRadialSelectionController_Simple, {.Name = "1"},
                          {.Name = "2", .UnlockedCheck = [] { return false; }});
  // The first attempt is on the locked slice, the second is pressed on the open slice but released
  // over the locked one. Neither may choose anything or close the wheel.
  PressAndRelease(kLower, kLower);
  PressAndRelease(kUpper, kLower);
  EXPECT_TRUE(wheel->IsVisible());
  PressAndRelease(kUpper, kUpper);
  EXPECT_EQ(chosen, "upper");
  EXPECT_FALSE(wheel->IsVisible());
}

TEST_F(RadialTest, AFingerCountsOnlyFromItsFirstTouchAfterTheWheelOpened) {
  // Lifted over where the locked slice will be, as when a tap on the quick menu's hint opens the wheel.
  Input(input_event::Finger{1, {640, kLower}, true});
  Input(input_event::Finger{1, {640, kLower}, false});
  // The check below counts its calls and returns false each time, since the raised count is never
  // below 0.
  int asked = 0;
  const auto wheel = Open(UIIDs::kRadialSelectionController_Simple, {.Name = "1"},
                          {.Name = "2", .UnlockedCheck = [&asked] { return ++asked < 0; }});
  // Its lock is asked once, for its look, and not again for a finger that is no longer there.
  EXPECT_EQ(asked, 1);
  // A new finger id that goes down and up on the open wheel counts as a full press.
  Input(input_event::Finger{2, {640, kUpper}, true});
  Input(input_event::Finger{2, {640, kUpper}, false});
  EXPECT_EQ(chosen, "upper");
  EXPECT_FALSE(wheel->IsVisible());
}

TEST_F(RadialTest, APricedChoiceIsPaidForOrRefused) {
  const auto gems = [](float amount) { return std::make_shared<PriceBlock>(PriceBlock{amount, "", Currency::Gem}); };
  PlayerStat<DiamondStat>().SetBaseValue(5);
  // With 5 gems, the price of 6 is refused and the price of 5 leaves exactly 0.
  Open(UIIDs::kRadialSelectionController_Celebration, {.Name = "1", .Price = gems(6)}, {.Name = "2", .Price = gems(5)});
  PressAndRelease(kUpper, kUpper);
  EXPECT_TRUE(UI().GetElement(UIIDs::kFloatingTextCanvas)->IsVisible());

  // The refusal left the wheel open, so the pad can go on with it: down moves to the lower choice
  // and the south button takes it.
  Tap(Key::PadDown);
  Tap(Key::PadSouth);
  EXPECT_EQ(chosen, "lower");
  EXPECT_EQ(PlayerStat<DiamondStat>().ModifiedValue(), 0);

  // Money goes through the bank, under the choice's name.
  PlayerStat<MoneyStat>().SetBaseValue(100);
  Open(UIIDs::kRadialSelectionController_Celebration,
       {.Name = "1", .Price = std::make_shared<PriceBlock>(PriceBlock{30, "", Currency::Coin})}, {.Name = "2"});
  PressAndRelease(kUpper, kUpper);
  const auto logged =
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::All, 1, 0, TransactionType::All);
  // The size is checked first because the next line reads the first entry.
  ASSERT_EQ(logged.size(), 1U);
  EXPECT_EQ(logged[0].GetDescription(), "Knee slide");
  EXPECT_EQ(PlayerStat<MoneyStat>().ModifiedValue(), 70);
}

TEST_F(RadialTest, AnNpcMenuExplainsALockAndItsCloseAndBackButtonsChooseNothing) {
  const auto menu = Open<NPCActionRadialSelectionController>(
      UIIDs::kRadialSelectionController_NPCAction, {.Name = "1", .Info = "Unseen"},
      {.Name = "2", .Info = "Too soon", .UnlockedCheck = [] { return false; }});
  menu->AssignExitAction([this] { chosen += "exit"; });
  const Handle<GameObject> reason = menu->Owner().Find("Reason");
  // Only a locked choice explains itself: pointing at the open one clears the text, and its own
  // Info, "Unseen", does not appear.
  Input(input_event::MouseAt{{640, kLower}});
  EXPECT_EQ(TextsIn(*reason), Texts{"Too soon"});
  Input(input_event::MouseAt{{640, kUpper}});
  EXPECT_EQ(TextsIn(*reason), Texts{});

  Click(*menu->Owner().FindDescendant("Close"));
  EXPECT_EQ(chosen, "exit");
  EXPECT_FALSE(menu->IsVisible());

  // The menu is shown again without new buttons or a new exit action, so both must outlast a
  // close. The second "exit" below comes from that same action.
  menu->Show();
  Wait(1);
  Tap(Key::PadEast);
  EXPECT_EQ(chosen, "exitexit");
  EXPECT_FALSE(menu->IsVisible());
}

}  // namespace
}  // namespace hg
