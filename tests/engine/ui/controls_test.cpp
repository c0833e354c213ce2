/*
 * Builds screens from YAML, feeds them mouse, finger, key and pad input, and checks what the
 * controls make of it. Most tests go through Screenful, which gathers the names of clicked buttons
 * into one string, so a press that was swallowed or went elsewhere shows in that text. Others read
 * what the canvases know: how often they looked for a hit, which areas they show above or beneath
 * another canvas, and how visible their nodes are.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class ControlsTest : public EngineTest {
 protected:
  // Puts the children on a canvas with an event system and has each button found there write its
  // name when clicked. A fresh screen does not take presses at once, so this waits on each canvas,
  // including those nested in the children, before a test begins.
  Handle<GameObject> Screenful(const std::string& children) {
    const Handle<GameObject> screen = Spawn("{Canvas: {}, EventSystem: {}, children: [" + children + "]}");
    for (const Handle<Button>& button : screen->GetComponentsInChildren<Button>()) {
      button->Clicked.Subscribe(&App(), [this, button] { clicks += button->Owner().Name(); });
    }
    Frames();
    for (const Handle<Canvas>& canvas : screen->GetComponentsInChildren<Canvas>()) {
      UntilItTakesPresses(canvas->Owner());
    }
    return screen;
  }

  // Presses at one end and releases at the other, with a stop halfway, so the movement arrives in
  // two parts while the button is held.
  static void Drag(Vec2 from, Vec2 to) {
    Input(input_event::MouseAt{from});
    Input(input_event::Button{Key::MouseLeft, true});
    Input(input_event::MouseAt{(from + to) / 2.0f});
    Input(input_event::MouseAt{to});
    Input(input_event::Button{Key::MouseLeft, false});
  }

  std::string clicks;
};

TEST_F(ControlsTest, AClickNeedsALeftPressAndReleaseOnAnInteractableButton) {
  const auto screen = Screenful("{template: ui/button, name: A, CanvasGroup: {}}");
  GameObject& button = *screen->Find("A");
  Click(button, Key::MouseRight);
  // Pressed on the button but released in the corner, then the other way round: neither half makes
  // a click by itself.
  Drag(CentreOf(button), {5, 5});
  Drag({5, 5}, CentreOf(button));
  button.GetComponent<CanvasGroup>()->SetInteractable(false);
  Click(button);
  EXPECT_EQ(clicks, "");

  button.GetComponent<CanvasGroup>()->SetInteractable(true);
  Click(button);
  Input(input_event::Finger{3, CentreOf(button), true});
  Input(input_event::Finger{3, CentreOf(button), false});
  // One A is from the mouse and one from the finger. The five tries before added nothing to the
  // text.
  EXPECT_EQ(clicks, "AA");
}

TEST_F(ControlsTest, AButtonMayDestroyItsOwnScreen) {
  const auto screen = Screenful("{template: ui/button, name: A}");
  // Destroys the button from within its own Clicked event. Two frames later the input must no
  // longer count it as lying under the pointer or as holding the focus.
  screen->GetComponentInChildren<Button>()->Clicked.Subscribe(&App(), [screen] { Destroy(screen->Find("A")); });
  Click(*screen->Find("A"));
  Frames(2);
  EXPECT_FALSE(Use<UiInput>().IsPointerOverUI());
  EXPECT_FALSE(Use<UiInput>().Focused());
}

TEST_F(ControlsTest, AModalKeepsPointerAndFocusAndGivesTheFocusBack) {
  const auto screen = Screenful(R"(
    {template: ui/row, Rect: top, children: [{template: ui/button, name: A}, {template: ui/button, name: B}]},
    {template: ui/modal, children: [{template: ui/button, name: M}]})");
  const Handle<GameObject> modal = screen->Find("Modal");
  modal->SetActive(false);
  // The first press merely shows the focus, on A, and the second moves it to B, which PadSouth
  // then clicks.
  Tap(Key::PadRight);
  Tap(Key::PadRight);
  Tap(Key::PadSouth);
  modal->SetActive(true);
  // Going up twice would reach the row at the top if the modal let the focus out. It stays on M,
  // and once the modal is hidden the focus is back on B without another step.
  Tap(Key::PadUp);
  Tap(Key::PadUp);
  Tap(Key::PadSouth);
  modal->SetActive(false);
  Frames();
  Tap(Key::PadSouth);
  EXPECT_EQ(clicks, "BMB");

  modal->SetActive(true);
  Click(*screen->FindDescendant("A"));
  // A lies beneath the modal that was shown again, so the click does not reach it.
  EXPECT_EQ(clicks, "BMB");
}

TEST_F(ControlsTest, AScreenOfAHigherLayerTakesThePointerWhicheverWasShownFirst) {
  const auto screen = Screenful(R"(
    {template: ui/button, name: Over, Rect: {size: 200}, Canvas: {order: questions}},
    {template: ui/button, name: Under, Rect: {size: 200}, Canvas: {order: hud}})");
  // Both buttons share one place, so aiming at Under hits whichever lies on top. Over comes first
  // in the list, so its layer decides and not the order of creation.
  Click(*screen->FindDescendant("Under"));
  EXPECT_EQ(clicks, "Over");
  EXPECT_LT(ScreenLayer::Named("hud").order, ScreenLayer::Named("phone").order);
  EXPECT_THROW(Spawn("{Canvas: {order: nowhere}}"), Error);
}

// A player aims at what he has seen: a screen that comes up takes neither a press that comes in the same frame nor its
// release, with the mouse or a finger; one that a loading screen leaves takes none for a moment more, while the clicks
// he made through the load are still coming. Then his next press is its own.
TEST_F(ControlsTest, APressMadeBeforeAScreenCouldBeSeenIsSpentThere) {
  const auto screen = Screenful(R"(
    {template: ui/screen, name: Boosts, children: [{template: ui/button, name: Buy, Rect: {size: 200}}]},
    {template: ui/screen, name: Loading, active: false, Canvas: {order: loading, opaque: true},
     children: [{Rect: {anchor: fill}, Image: {}}]})");
  GameObject& boosts = *screen->Find("Boosts");
  GameObject& loading = *screen->Find("Loading");
  const Vec2 buy = CentreOf(*screen->FindDescendant("Buy"));
  Input(input_event::MouseAt{buy});
  // Shows or hides a screen, lets the given number of frames pass, and then presses and releases
  // over Buy. With 0 the press falls into the very frame of the change.
  const auto pressAsItComesUp = [this, buy](GameObject& comesUp, bool isShown, bool isFinger, int framesAfter) {
    comesUp.SetActive(isShown);
    Frames(framesAfter);
    // Naming InputEvent on one side gives both sides of the choice a common type, as Finger and
    // Button are different types.
    Input(isFinger ? InputEvent(input_event::Finger{1, buy, true}) : input_event::Button{Key::MouseLeft, true});
    Input(isFinger ? InputEvent(input_event::Finger{1, buy, false}) : input_event::Button{Key::MouseLeft, false});
  };
  for (const bool isFinger : {false, true}) {
    // Boosts is hidden for a frame first, so that showing it again counts as a screen coming up.
    boosts.SetActive(false);
    Frames();
    pressAsItComesUp(boosts, true, isFinger, 0);
    // A tenth of a second after the load, before he could have seen what it left.
    for (const int framesAfter : {0, 6}) {
      // Loading is opaque and covers Boosts. When it goes, Boosts comes into sight without being
      // activated itself, and must still refuse the press.
      loading.SetActive(true);
      Frames();
      pressAsItComesUp(loading, false, isFinger, framesAfter);
    }
  }
  EXPECT_EQ(clicks, "");

  boosts.SetActive(false);
  Frames();
  // One frame is enough when no loading screen has gone before, so here the press counts.
  pressAsItComesUp(boosts, true, false, 1);
  EXPECT_EQ(clicks, "Buy");
  loading.SetActive(true);
  Frames();
  loading.SetActive(false);
  Click(*screen->FindDescendant("Buy"));
  EXPECT_EQ(clicks, "BuyBuy");
}

TEST_F(ControlsTest, ARestingPointerLooksForItsHitAgainOnlyWhenSomethingUnderItChanges) {
  const auto screen = Screenful(R"(
    {name: A, Image: {}, PointerEvents: {}, Rect: {size: 200, pos: [-300, 0]}},
    {name: B, Image: {}, PointerEvents: {}, Rect: {size: 200, pos: [300, 0]}})");
  std::string entered;
  for (const char* name : {"A", "B"}) {
    screen->Find(name)->GetComponent<PointerEvents>()->PointerEnter.Subscribe(
        &App(), [&entered, name](const PointerEventData&) { entered += name; });
  }
  GameObject& a = *screen->Find("A");
  GameObject& b = *screen->Find("B");
  Input(input_event::MouseAt{CentreOf(a)});
  const int hitTests = Use<Canvases>().HitTestCount();
  Frames(30);
  // Thirty frames with nothing moving must cost no new search for what lies under the pointer.
  EXPECT_EQ(Use<Canvases>().HitTestCount(), hitTests);

  // B lies over A wherever they meet. Each change reaches the resting pointer in the frame it happens.
  RectOf(b).SetAnchoredPosition(RectOf(a).AnchoredPosition());
  Frames(1);
  b.SetActive(false);
  Frames(1);
  b.SetActive(true);
  Frames(1);
  // With its image letting the pointer through and its events off, B no longer stands in the way
  // and A is entered. Turning on the events alone makes B catch the pointer again.
  b.GetComponent<Image>()->SetCatchesPointer(false);
  b.GetComponent<PointerEvents>()->SetEnabled(false);
  Frames(1);
  b.GetComponent<PointerEvents>()->SetEnabled(true);
  Frames(1);
  b.SetLocalPosition(Vec3(600, 0, 0));
  Frames(1);
  // The first A is from the mouse coming to rest there, and the six letters after it are from the
  // six changes to B.
  EXPECT_EQ(entered, "ABABABA");
}

TEST_F(ControlsTest, WhatTheScreensBeneathShowIsHiddenOnlyWherePlainPanelsHoldTheRectangleWhole) {
  const auto screen = Screenful(R"(
    {name: Popup, Canvas: {order: hud}, children: [{name: Panel, Rect: {size: [600, 400]}, Image: {}, children: [
      {template: ui/label, name: Title, Rect: {anchor: top, margin: 20}, Text: {text: Match day}},
      {name: Clear, Rect: {anchor: bottom, size: [200, 60]}, Image: {color: clear}}]}]},
    {name: Toasts, Canvas: {order: questions}})");
  const Rect panel = RectOf(*screen->FindDescendant("Panel")).ScreenRect();
  const Rect title = RectOf(*screen->FindDescendant("Title")).ScreenRect();
  // Asks from the place of Toasts, whose order lies above that of Popup, so the panel and its
  // parts count as beneath it.
  const std::vector<ShownArea> shown =
      Use<Canvases>().ShownBeneath(*screen->FindDescendant("Toasts")->GetComponent<Canvas>());
  const Vec2 size(100, 40);
  // The middle of the panel is plain, and the rectangle lies wholly within it. The title is text
  // and counts as hidden, and so does the corner, where the panel would be covered in part. Ten
  // units beyond the panel there is nothing to hide. The last one lies flush with the lower edge,
  // over the clear image, which shows nothing and so does not count.
  const struct {
    Rect place;
    bool hidesNothing;
  } cases[] = {
      {Rect::At(panel.Center() - size / 2.0f, size), true},
      {Rect::At(title.Center() - size / 2.0f, size), false},
      {Rect::At(panel.Min() - size / 2.0f, size), false},
      {Rect::At(panel.Max() + Vec2(10), size), true},
      {Rect::At(Vec2(panel.Center().x, panel.y) - Vec2(50, 0), size), true},
  };
  for (const auto& [place, hidesNothing] : cases) {
    EXPECT_EQ(HidesNothing(shown, place), hidesNothing) << place.x << ", " << place.y;
  }
}

// A card beneath a tip is hidden by the tip's panel, its plain parts too, and only dimmed by its backdrop.
TEST_F(ControlsTest, WhatTheScreensAboveShowHidesWhatIsBeneathThemButForABackdropOverTheWholeScreen) {
  const auto screen = Screenful(R"(
    {name: Beneath, Canvas: {order: hud}, children: [{name: Bar, Rect: {anchor: top, size: [600, 100]}, Image: {}}]},
    {name: Cards, Canvas: {order: notifications}},
    {name: Tip, Canvas: {order: tutorials}, children: [{Rect: {anchor: fill}, Image: {}},
      {name: Panel, Rect: {size: [600, 200]}, Image: {}}]})");
  const std::vector<ShownArea> above =
      Use<Canvases>().ShownAbove(*screen->FindDescendant("Cards")->GetComponent<Canvas>());
  const Vec2 size(100, 40);
  // Centres a rectangle of 100 by 40 on the given area.
  const auto around = [&size](const Rect& area) { return Rect::At(area.Center() - size / 2.0f, size); };
  EXPECT_FALSE(HidesNothing(above, around(RectOf(*screen->FindDescendant("Panel")).ScreenRect())));
  // Near the corner of the screen there is nothing but the backdrop that fills it, and that does
  // not count as hiding.
  EXPECT_TRUE(HidesNothing(above, Rect::At(Vec2(10), size)));
  // The bar belongs to a canvas of a lower order than Cards, so it is no part of what is shown
  // above.
  EXPECT_TRUE(HidesNothing(above, around(RectOf(*screen->FindDescendant("Bar")).ScreenRect())));
}

// The rectangle of a banner's words in the scene is kept clear of as a screen's text is, where the camera sees it;
// other words in the world, as a shop's sign, are not.
TEST_F(ControlsTest, TheWorldsCanvasesKeptClearAreSeenBeneathWhereTheCameraSeesThem) {
  Spawn("{Camera: {}}");
  const auto banner =
      Spawn("{position: [-1, 0, 5], scale: 0.01, Canvas: {space: world, keptClear: true}, Rect: {size: [200, 100]}}");
  const auto sign = Spawn(R"({position: [1, 0, 5], scale: 0.01, Canvas: {space: world}, Rect: {size: [200, 100]},
    children: [{template: ui/label, Rect: {size: [200, 40]}, Text: {text: Open}}]})");
  const auto toasts = Screenful("{name: Toasts, Canvas: {order: questions}}");
  const Canvas& over = *toasts->FindDescendant("Toasts")->GetComponent<Canvas>();
  const std::vector<ShownArea> shown = Use<Canvases>().ShownBeneath(over);
  const Vec2 size(20, 10);
  // At a scale of 0.01 the banner is 2 wide and 1 high in the world, reaching 1 to the side and
  // 0.5 up from its middle. So (0.9, 0.4) is still on it and 0.8 up is clear of it. The sign is
  // not marked keptClear, and its label does not count.
  const struct {
    Vec3 at;
    bool hidesNothing;
  } cases[] = {
      {banner->Position(), false},
      {banner->Position() + Vec3(0.9f, 0.4f, 0), false},
      {banner->Position() + Vec3(0, 0.8f, 0), true},
      {sign->Position(), true},
  };
  for (const auto& [at, hidesNothing] : cases) {
    const Vec2 point(Camera::Main()->WorldToScreenPoint(at));
    EXPECT_EQ(HidesNothing(shown, Rect::At(point - size / 2.0f, size)), hidesNothing) << at.x << ", " << at.y;
  }

  // Turned away from the camera, it is not in sight.
  Camera::Main()->Owner().SetEulerAngles(Vec3(0, 180, 0));
  EXPECT_TRUE(Use<Canvases>().ShownBeneath(over).empty());
}

TEST_F(ControlsTest, AMaskThatShowsOnlyWholeThingsHidesTheOneItWouldCut) {
  const auto screen = Screenful(R"({name: Window, Rect: {size: [100, 100]}, Mask: {onlyWhole: true}, children: [
    {template: ui/column, Rect: topBar, children: [{name: Line, repeat: {count: 3}, Rect: {height: 40}, Image: {}}]}]})");
  std::vector<float> opacities;
  for (const Canvas::Node& node : screen->GetComponent<Canvas>()->Nodes()) {
    if (node.object->Name() == "Line") {
      opacities.push_back(node.opacity);
    }
  }
  // The window is 100 high and the lines are 40 each. Two fit, but three need at least 120, so the
  // last would be cut and gets an opacity of 0 instead.
  EXPECT_EQ(opacities, (std::vector<float>{1, 1, 0}));
}

TEST_F(ControlsTest, TheFirstEnterOnAFreshScreenShowsWhereTheFocusIsAndTheNextPressesIt) {
  const auto screen =
      Screenful("{template: ui/row, children: [{template: ui/button, name: A}, {template: ui/button, name: B}]}");
  ASSERT_FALSE(Use<UiInput>().Focused());
  Tap(Key::Enter);
  // The first Enter gives a focus to a screen that had none and clicks nothing.
  EXPECT_EQ(clicks, "");
  EXPECT_TRUE(Use<UiInput>().Focused());
  Tap(Key::Enter);
  EXPECT_EQ(clicks, "A");
}

TEST_F(ControlsTest, TheDPadWalksARowToItsEndBeforeAWiderRowBeneathIt) {
  const auto screen = Screenful(R"({template: ui/column, children: [
    {template: ui/row, children: [{template: ui/button, name: A, Rect: {width: 200}},
      {template: ui/button, name: B, Rect: {width: 200}}, {template: ui/button, name: C, Rect: {width: 200}}]},
    {template: ui/row, children: [{template: ui/button, name: Red, Rect: {width: 308}},
      {template: ui/button, name: Black, Rect: {width: 308}}]}]})");
  Tap(Key::PadRight);  // Only shows the focus.
  // The middle of Black lies less far to the right of B than that of C, so a search for the
  // nearest middle could leave the row too early. The second step must reach C, and only the step
  // down goes to Black.
  for (const Key key : {Key::PadRight, Key::PadRight, Key::PadDown, Key::PadLeft, Key::PadUp}) {
    Tap(key);
    Tap(Key::PadSouth);
    clicks += " ";
  }
  EXPECT_EQ(clicks, "B C Black Red A ");
}

TEST_F(ControlsTest, AStickHeldAsAScreenComesUpMovesItsFocusOnlyOnceLetGo) {
  const auto screen = Screenful(R"({template: ui/column, children: [
    {template: ui/button, name: A}, {template: ui/button, name: B}, {template: ui/button, name: C}]})");
  screen->SetActive(false);
  // The button goes down while no screen is there to take it, and is still held when the screen
  // appears.
  Input(input_event::Button{Key::PadDown, true});
  Wait(0.2f);
  screen->SetActive(true);
  Wait(2);
  // Two seconds of holding must not have moved the focus, so the first PadSouth clicks A. After
  // the release a new press of PadDown moves on to B as usual.
  Input(input_event::Button{Key::PadDown, false});
  Tap(Key::PadSouth);
  Tap(Key::PadDown);
  Tap(Key::PadSouth);
  EXPECT_EQ(clicks, "AB");
}

TEST_F(ControlsTest, DraggingAListScrollsItWithoutClickingAndHiddenRowsCannotBeHit) {
  const auto screen = Screenful(R"({template: ui/scroll, Rect: {size: 300}, children: [{template: ui/column, children: [
    {template: ui/button, name: A}, {template: ui/button, repeat: {count: 3}}, {template: ui/button, name: Z},
    {template: ui/button, repeat: {count: 20}}]}]})");
  const Handle<ScrollView> view = screen->GetComponentInChildren<ScrollView>();
  // Z is the fifth row and lies outside the view of 300, so a click at its place must not reach
  // it.
  Click(*screen->FindDescendant("Z"));
  const Vec2 start = CentreOf(*screen->FindDescendant("A"));
  // Twenty units upwards, released while still near A. The press began on a button, but it scrolls
  // the list and must not click.
  Drag(start, start + Vec2(0, 20));
  const float released = view->Offset();
  EXPECT_GT(released, 0);
  Wait(0.2f);
  // The list glides on for a while after it is let go.
  EXPECT_GT(view->Offset(), released);
  EXPECT_EQ(clicks, "");

  // A position beyond the range is held at the end of the list, which is the largest offset.
  view->SetNormalizedPosition(-1);
  EXPECT_FLOAT_EQ(view->Offset(), view->MaxOffset());
}

TEST_F(ControlsTest, AnOpenDropdownIsAsWideAsItsControlOrAsItsLongestOption) {
  const auto screen = Screenful("{template: ui/dropdown, name: Choice, Rect: {width: 300}}");
  const Handle<Dropdown> dropdown = screen->GetComponentInChildren<Dropdown>();
  const auto listWidth = [&](std::vector<std::string> options) {
    dropdown->SetOptions(std::move(options));
    dropdown->Show();
    const float width = RectOf(screen->FindDescendant("DropdownList")->Child(0)).Width();
    dropdown->Hide();
    Frames();
    return width;
  };
  EXPECT_FLOAT_EQ(listWidth({"Free", "Gym"}), 300);
  // Short options keep the list at the control's own 300, while one that does not fit makes the
  // list wider than the control.
  EXPECT_GT(listWidth({"Free", "A long evening of rest at home"}), 300);
}

TEST_F(ControlsTest, ASliderFollowsPointerKeysAndCodeWithinItsRange) {
  const auto screen = Screenful("{template: ui/slider, Slider: {min: 10, max: 20, value: 10, wholeNumbers: true}}");
  const Handle<Slider> slider = screen->GetComponentInChildren<Slider>();
  std::vector<float> values;
  slider->ValueChanged.Subscribe(&App(), [&values](float value) { values.push_back(value); });
  Click(slider->Owner());
  Tap(Key::RightArrow);  // Only shows the focus.
  Tap(Key::RightArrow);
  slider->SetValue(99);
  slider->SetValue(20);
  slider->SetValueWithoutNotify(12);
  // The click in the middle of 10 to 20 gives 15 and the second arrow 16. The 99 is held to 20,
  // and setting 20 again changes nothing and so raises nothing. The last call moves the slider to
  // 12 without the event.
  EXPECT_EQ(values, (std::vector<float>{15, 16, 20}));
}

TEST_F(ControlsTest, ARecyclingListMakesOnlyTheRowsInView) {
  const auto screen = Screenful(R"({template: ui/scroll, Rect: {size: 300}, children: [{name: Rows}],
    RecyclingList: {rowTemplate: {template: ui/label}, rowHeight: 100}})");
  const Handle<RecyclingList> list = screen->GetComponentInChildren<RecyclingList>();
  list->RowNeeded.Subscribe(
      &App(), [](GameObject& row, int index) { row.GetComponent<Text>()->SetText(std::to_string(index)); });
  list->SetCount(10'000);
  // Row 5000 begins at 500,000, so the view of 300 reaches from the middle of that row to the
  // middle of row 5003, and four rows are touched.
  screen->GetComponentInChildren<ScrollView>()->SetOffset(500'050);
  Frames(2);
  Texts shown = TextsIn(*screen);
  // Sorted, because the rows need not be children in the order in which they are seen.
  std::ranges::sort(shown);
  EXPECT_EQ(shown, (Texts{"5000", "5001", "5002", "5003"}));
  EXPECT_EQ(screen->FindDescendant("Rows")->ChildCount(), 4);
}

}  // namespace
}  // namespace hg
