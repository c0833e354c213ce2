#include "engine/ui/layout.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class LayoutTest : public EngineTest {
 protected:
  LayoutTest() { Use<Screen>().SetSize({1920, 1080}); }

  Handle<GameObject> Screenful(const std::string& child) { return Spawn("{Canvas: {}, children: [" + child + "]}"); }

  static void ExpectArea(GameObject& screen, std::string_view name, Rect expected) {
    const Rect area = RectOf(*screen.FindDescendant(name)).ScreenRect();
    EXPECT_LT(glm::distance(area.Min(), expected.Min()) + glm::distance(area.Size(), expected.Size()), 0.01f)
        << name << " is at " << area.x << ", " << area.y << " and " << area.width << " by " << area.height;
  }
};

TEST_F(LayoutTest, AnchorsAndMarginsPlaceARectangle) {
  const std::pair<const char*, Rect> cases[] = {
      {"{size: [200, 100]}", {860, 490, 200, 100}},
      {"{anchor: topRight, margin: [10, 20], size: 100}", {1810, 960, 100, 100}},
      {"{anchor: fill, margin: [10, 20, 30, 40]}", {10, 40, 1880, 1020}},
      {"{anchor: bottomBar, height: 80, pos: [0, 5]}", {0, 5, 1920, 80}},
      {"{anchorMin: [0.5, 0], anchorMax: [1, 0.5]}", {960, 0, 960, 540}},
  };
  for (const auto& [rect, expected] : cases) {
    SCOPED_TRACE(rect);
    ExpectArea(*Screenful(fmt::format("{{name: Box, Rect: {}}}", rect)), "Box", expected);
  }
}

TEST_F(LayoutTest, AWiderOrSmallerScreenKeepsAllOfTheLayoutInView) {
  const auto screen = Screenful("{name: Box, Rect: {anchor: topRight, size: 300}}");
  Use<Screen>().SetSize({1600, 720});
  ExpectArea(*screen, "Box", {1400, 520, 200, 200});
  EXPECT_EQ(Vec2(screen->Find("Box")->Position()), Vec2(1600, 720));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndClosesTheGapOfAHiddenChild) {
  const auto screen =
      Screenful(R"({Rect: {anchor: bottomLeft, size: [500, 100]}, HorizontalLayout: {padding: 10, spacing: 20},
    children: [{name: A, Rect: {size: [140, 40]}}, {name: B, Rect: {grow: 1, height: 80}}, {name: C, Rect: {grow: 2, height: 20}}]})");
  ExpectArea(*screen, "A", {10, 30, 140, 40});
  ExpectArea(*screen, "B", {170, 10, 100, 80});
  ExpectArea(*screen, "C", {290, 40, 200, 20});

  screen->FindDescendant("B")->SetActive(false);
  screen->FindDescendant("C")->SetAsFirstSibling();
  ExpectArea(*screen, "C", {10, 40, 320, 20});
}

TEST_F(LayoutTest, AGridWrapsAndAColumnHugsIt) {
  const auto screen = Screenful(R"({name: Column, Rect: {anchor: bottomLeft, width: 250}, VerticalLayout: {padding: 10},
    children: [{GridLayout: {cell: [100, 50], spacing: 10}, children: [{name: A}, {name: B}, {name: C}]}]})");
  ExpectArea(*screen, "Column", {0, 0, 250, 130});
  ExpectArea(*screen, "B", {120, 70, 100, 50});
  ExpectArea(*screen, "C", {10, 10, 100, 50});
}

TEST_F(LayoutTest, APanelGrowsWithItsWrappedTextEvenWhileHidden) {
  const auto screen = Screenful("{template: ui/card, Rect: {width: 400}, children: [{template: ui/label}]}");
  RectTransform& card = RectOf(*screen->Find("Card"));
  const Handle<Text> label = screen->GetComponentInChildren<Text>();
  const float oneLine = card.Height();
  label->SetText("Enough words to fill a good deal more than one line");
  EXPECT_GT(card.Height(), oneLine + label->FontSize());

  screen->SetActive(false);
  label->SetText("Short");
  EXPECT_FLOAT_EQ(card.Height(), oneLine);
}

TEST_F(LayoutTest, MovesAreKeptAndLayNothingOutAgain) {
  const auto screen = Screenful("{template: ui/row, children: [{template: ui/button}, {template: ui/label}]}");
  Frames(2);
  const Handle<Canvas> canvas = screen->GetComponent<Canvas>();
  const int layouts = canvas->LayoutCount();
  RectTransform& button = RectOf(*screen->FindDescendant("Button"));
  const Vec2 slot = button.AnchoredPosition();
  button.Owner().SetLocalPosition(button.Owner().LocalPosition() + Vec3(0, 30, 0));
  Frames(5);
  EXPECT_EQ(canvas->LayoutCount(), layouts);

  canvas->MarkLayoutDirty();
  EXPECT_EQ(button.AnchoredPosition(), slot + Vec2(0, 30));
}

TEST_F(LayoutTest, WidgetsShareOneDrawCallAndSurviveTheirOwnDestruction) {
  const auto screen = Screenful(R"({template: ui/column, children: [
    {template: ui/button, repeat: {count: 5}, set: {Icon: {Image: "icon:home"}, Label: {Text: {text: "Home ⚽"}}}}]})");
  const Handle<Canvas> canvas = screen->GetComponent<Canvas>();
  EXPECT_EQ(canvas->Draw().list->Batches().size(), 1u);
  const size_t vertices = canvas->Draw().list->Vertices().size();

  Destroy(&screen->Child(0).Child(0));
  Frames();
  EXPECT_EQ(canvas->Draw().list->Vertices().size(), vertices / 5 * 4);
}

}  // namespace
}  // namespace hg
