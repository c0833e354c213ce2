/*
 * Runs the inspection of one item in the casino scene, from turning and zooming it to its side
 * buttons and the colour picker. The handler is steered directly with made-up drag, scroll and
 * time values, so no input device is involved. The fixture has already started an inspection when
 * a test begins, and a test that wants its own start must stop that one first.
 */
#include "game/town/inspection/inspection.h"
#include "engine/render/renderer.h"
#include "engine/ui/selectable.h"
#include "game/character_panel/customize/color_picker.h"
#include "game/ui/ui_manager.h"
#include "town_test.h"

namespace hg {
namespace {

class InspectionTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    GoTo("CasinoScene");
    handler = Find<ItemInspectionHandler>("Inspection");
    item = Find<InspectableItem>("Replica");
    camera = Spawn("{name: Eye, position: [0, 1.6, 0]}");
    handler->StartInspection(*item, *camera);
  }

  Handle<ItemInspectionHandler> handler;
  Handle<InspectableItem> item;
  Handle<GameObject> camera;
};

TEST_F(InspectionTest, DraggingTurnsTheHolderAndTheWheelStaysWithinItsDistances) {
  handler->Steer(true, {10, 0}, 0, 0.016f);
  // 10 units at 0.4 degrees each, about the camera's up axis.
  EXPECT_NEAR(handler->Holder().EulerAngles().y, 360 - 4, 0.01f);
  handler->Steer(false, {0, 0}, 100, 1);
  // Scrolling far past either end shows the limits: 0.25 at the nearest and 0.6 at the farthest.
  EXPECT_FLOAT_EQ(handler->CurrentZoom(), 0.25f);
  handler->Steer(false, {0, 0}, -100, 1);
  EXPECT_FLOAT_EQ(handler->CurrentZoom(), 0.6f);
}

TEST_F(InspectionTest, ASideGivesItsRotationAndEachInspectionShowsItsOwnButtons) {
  // Turns the item away first, so the side's rotation has to replace the drag and not add to it.
  handler->Steer(true, {30, 10}, 0, 0.016f);
  Signals().Raise(InspectSideClickedSignal{{"Back", {0, 180, 0}}});
  Settle();
  // The sign is dropped because 180 and -180 degrees are the same turn.
  EXPECT_NEAR(std::abs(item->Owner().EulerAngles().y), 180, 0.01f);
  const Handle<InspectionCanvas> canvas = UI().GetElement<InspectionCanvas>(UIIDs::kInspectionCanvas);
  EXPECT_EQ(canvas->ButtonCount(), 3);
  handler->StopInspection();
  handler->StartInspection(*item, *camera);
  // Still 3 and not 6: a new inspection replaces the buttons of the last one.
  EXPECT_EQ(canvas->ButtonCount(), 3);
  handler->StopInspection();
}

TEST_F(InspectionTest, TheTestersColourButtonOpensAPickerWhoseColourStaysOnApplyAndGoesOnCancel) {
  handler->StopInspection();
  Find<InspectionTester>("Inspection")->StartInspection();
  GameObject& canvas = UI().GetElement<CustomizationCanvas>(UIIDs::kCustomizationCanvas)->Owner();
  GameObject& buttons = *canvas.FindDescendant("Buttons");
  const Handle<Renderer> body = item->Owner().FindDescendant("Body")->GetComponent<Renderer>();
  const Color gold = body->Properties().GetColor("_BaseColor");
  // Opens the picker through the first button, which hides the buttons, and sets a colour without
  // confirming it. The caller then applies or cancels.
  const auto pick = [&](float saturation) {
    buttons.Child(0).GetComponent<Button>()->Press();
    EXPECT_FALSE(buttons.IsActiveSelf());
    const Handle<ColorPicker> picker = canvas.FindDescendant("ColorPicker")->GetComponent<ColorPicker>();
    picker->SetSV(saturation, 1);
    return picker;
  };

  pick(1)->ApplyColor();
  EXPECT_TRUE(buttons.IsActiveSelf());
  const Color chosen = body->Properties().GetColor("_BaseColor");
  EXPECT_NE(chosen, gold);
  pick(0)->Cancel();
  // Saturation 0 at full value is white, so a cancel that kept the preview would show. It must
  // return to the colour applied before, not to the first gold.
  EXPECT_EQ(body->Properties().GetColor("_BaseColor"), chosen);

  Find<InspectionTester>("Inspection")->StopInspection();
  EXPECT_FALSE(UI().GetElement<CustomizationCanvas>(UIIDs::kCustomizationCanvas)->IsVisible());
}

}  // namespace
}  // namespace hg
