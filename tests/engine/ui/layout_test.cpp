/*
 * Spawns small UI trees from text under a canvas and checks where their rectangles land and what
 * the canvas draws. Screenful builds a tree, ExpectArea and CollectAreas read rectangles back, and
 * Drawing turns a draw list into strings that can be compared. Two tests hold a partial update
 * against a full one, which MarkLayoutDirty asks for, and fail if the two differ. Screen
 * rectangles are measured from the bottom left corner with y upward. Areas are read straight after
 * a change, with no frame between, so the reads themselves must see an up-to-date layout.
 */
#include "engine/ui/layout.h"

#include <functional>

#include "engine/assets/assets.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class LayoutTest : public EngineTest {
 protected:
  // At 1920 by 1080 one layout unit covers one pixel, so expected areas can be written in the
  // units of the tree.
  LayoutTest() { Use<Screen>().SetSize({1920, 1080}); }

  // The child's text is pasted in as it is, so it has to be one whole object in braces. The handle
  // is that of the canvas object, and the child is its Child(0).
  Handle<GameObject> Screenful(const std::string& child) { return Spawn("{Canvas: {}, children: [" + child + "]}"); }

  static void ExpectArea(GameObject& screen, std::string_view name, Rect expected) {
    const Rect area = RectOf(*screen.FindDescendant(name)).ScreenRect();
    // The distance between the corners and the one between the sizes share a single limit of 0.01,
    // which lets float rounding through but not a shift of a pixel.
    EXPECT_LT(glm::distance(area.Min(), expected.Min()) + glm::distance(area.Size(), expected.Size()), 0.01f)
        << name << " is at " << area.x << ", " << area.y << " and " << area.width << " by " << area.height;
  }
};

TEST_F(LayoutTest, AnchorsAndMarginsPlaceARectangle) {
  // Without an anchor the box is centred: (1920 - 200) / 2 = 860 and (1080 - 100) / 2 = 490. At
  // the top right the margins push inward: 1920 - 10 - 100 = 1810 and 1080 - 20 - 100 = 960. Four
  // margins run left, top, right, bottom, so the filled box starts at 10, 40 and measures 1920 -
  // 40 by 1080 - 60. The last case has no size and takes its area from its anchors.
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
  // The size changes after the canvas was spawned, so the scale has to follow the screen. The
  // smaller ratio wins: 1600 / 1920 is 0.83 and 720 / 1080 is 0.67, so 300 units become 200 pixels
  // and the box starts at 1600 - 200 = 1400 and 720 - 200 = 520.
  Use<Screen>().SetSize({1600, 720});
  ExpectArea(*screen, "Box", {1400, 520, 200, 200});
  // Position is in screen pixels too, and lies on the box's top right corner, where it is
  // anchored, not in its middle.
  EXPECT_EQ(Vec2(screen->Find("Box")->Position()), Vec2(1600, 720));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndClosesTheGapOfAHiddenChild) {
  const auto screen =
      Screenful(R"({Rect: {anchor: bottomLeft, size: [500, 100]}, HorizontalLayout: {padding: 10, spacing: 20},
    children: [{name: A, Rect: {size: [140, 40]}}, {name: B, Rect: {grow: 1, height: 80}}, {name: C, Rect: {grow: 2, height: 20}}]})");
  // Of 500 units, padding takes 20, two gaps 40 and A 140, which leaves 300; grow 1 and 2 split
  // that into 100 for B and 200 for C. B starts at 10 + 140 + 20 = 170, C at 170 + 100 + 20 = 290.
  // Across the row each child is centred, so A lies at (100 - 40) / 2 = 30.
  ExpectArea(*screen, "A", {10, 30, 140, 40});
  ExpectArea(*screen, "B", {170, 10, 100, 80});
  ExpectArea(*screen, "C", {290, 40, 200, 20});

  // A hidden child takes neither room nor a gap, and sibling order sets the order along the row. C
  // now comes first and gets all the spare room: 500 - 20 - 20 - 140 = 320.
  screen->FindDescendant("B")->SetActive(false);
  screen->FindDescendant("C")->SetAsFirstSibling();
  ExpectArea(*screen, "C", {10, 40, 320, 20});
}

TEST_F(LayoutTest, AGridWrapsAndAColumnHugsIt) {
  const auto screen = Screenful(R"({name: Column, Rect: {anchor: bottomLeft, width: 250}, VerticalLayout: {padding: 10},
    children: [{GridLayout: {cell: [100, 50], spacing: 10}, children: [{name: A}, {name: B}, {name: C}]}]})");
  // Padding leaves a width of 230, enough for two cells and a gap (210) but not for three (320),
  // so C wraps. The column is given no height and takes that of its content: 50 + 10 + 50 + 20 =
  // 130. Rows fill from the top, which puts B at 130 - 10 - 50 = 70 and C at 10.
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
  // Growth by more than a font size means at least one further line, not a rounding difference.
  EXPECT_GT(card.Height(), oneLine + label->FontSize());

  // The text now changes under an inactive root, and the height has to shrink back without the
  // tree being shown again.
  screen->SetActive(false);
  label->SetText("Short");
  EXPECT_FLOAT_EQ(card.Height(), oneLine);
}

// The name and screen rectangle of every active object of a tree, in the tree's order.
void CollectAreas(GameObject& object, std::vector<std::pair<std::string, Rect>>& areas) {
  // The object itself goes in unchecked; activity is tested on its children, and a hidden child
  // takes its whole subtree out of the list.
  areas.emplace_back(object.Name(), RectOf(object).ScreenRect());
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActiveSelf()) {
      CollectAreas(object.Child(i), areas);
    }
  }
}

// Two equal trees get the same changes. One updates by itself, the other is laid out as a whole
// and serves as the expectation, so a shortcut that misses an affected neighbour shows up as two
// differing rectangles.
TEST_F(LayoutTest, ChangedContentLaysOutAsAWholeLayoutWould) {
  using Change = std::function<void(GameObject&)>;
  // The returned lambdas outlive this call, so they capture by value. The name stays a view, which
  // holds because the callers pass literals.
  const auto text = [](std::string_view name, std::string value) {
    return [name, value](GameObject& tree) { tree.FindDescendant(name)->GetComponent<Text>()->SetText(value); };
  };
  const auto sprite = [](std::string_view name, const char* icon) {
    return [name, icon](GameObject& tree) {
      tree.FindDescendant(name)->GetComponent<Image>()->SetSprite(icon ? Load<Sprite>(icon) : nullptr);
    };
  };
  const std::pair<const char*, std::vector<Change>> cases[] = {
      // A wrapped note grows its row and the panel and moves what lies below; the panel is then narrowed.
      {R"({template: ui/panel, name: Panel, Rect: {anchor: topLeft, width: 600}, children: [
          {template: ui/row, children: [{template: ui/icon, name: Pic}, {template: ui/label, name: Note}]},
          {template: ui/row, children: [{template: ui/spacer}, {template: ui/button, name: Go}]},
          {template: ui/label, name: Foot}]})",
       {text("Note", "Enough words to wrap onto a second line and then onto a third one, which is a lot of words"),
        sprite("Pic", "icon:paid"), text("Go/Label", "A much longer caption"), text("Note", "Short"),
        [](GameObject& tree) { RectOf(*tree.FindDescendant("Panel")).SetWidth(420); }, sprite("Pic", nullptr),
        text("Foot", "Two\nlines")}},
      // A counter outgrows its grid's cells, which all grow with it; then it shrinks back.
      {R"({template: ui/grid, Rect: {anchor: topLeft}, GridLayout: {columns: 3},
          children: [{template: ui/counter, repeat: {count: 6}}]})",
       {text("Value", "12"), text("Value", "123 456 789"), sprite("Icon", "icon:star"), text("Value", "1")}},
      // A button of its own width stops its caption from moving anything; the label below it does not.
      {R"({template: ui/column, Rect: {anchor: bottomLeft}, children: [
          {template: ui/button, Rect: {width: 300}}, {template: ui/label, name: Under}]})",
       {text("Label", "A caption far too long for the button"), text("Under", "A label longer than the button is"),
        text("Label", "OK")}},
  };
  for (const auto& [tree, changes] : cases) {
    SCOPED_TRACE(tree);
    const auto changed = Screenful(tree);
    const auto whole = Screenful(tree);
    const Handle<Canvas> canvas = whole->GetComponent<Canvas>();
    // Both trees settle first. With their first layout still pending, both would be laid out whole
    // and the comparison would prove nothing.
    Frames();
    for (size_t step = 0; step < changes.size(); ++step) {
      // Changes add up: the step that sets "Short" starts from the note that step 0 made long, so
      // shrinking is tested after real growth.
      changes[step](*changed);
      changes[step](*whole);
      canvas->MarkLayoutDirty();
      std::vector<std::pair<std::string, Rect>> expected;
      std::vector<std::pair<std::string, Rect>> actual;
      CollectAreas(*whole, expected);
      CollectAreas(*changed, actual);
      // Stopping here keeps the loop below from reading past the end of a shorter list.
      ASSERT_EQ(actual.size(), expected.size());
      for (size_t i = 0; i < actual.size(); ++i) {
        const Rect& a = actual[i].second;
        const Rect& e = expected[i].second;
        EXPECT_EQ(a, e) << "after change " << step << ", " << actual[i].first << " is at " << a.x << ", " << a.y
                        << " and " << a.width << " by " << a.height << " rather than " << e.x << ", " << e.y << " and "
                        << e.width << " by " << e.height;
      }
    }
  }
}

// What a canvas draws, in a form to compare: each vertex's place, picture, colour and paint, and each batch.
std::vector<std::string> Drawing(Canvas& canvas) {
  // The strings are copies, so one result can still be compared after the canvas has drawn again.
  const DrawList& list = *canvas.Draw().list;
  std::vector<std::string> lines;
  for (const FlatVertex& v : list.Vertices()) {
    lines.push_back(fmt::format("{} {} {} {} {} {} {} {} {} {} {}", v.position.x, v.position.y, v.uv.x, v.uv.y,
                                v.color.r, v.color.g, v.color.b, v.color.a, v.box.offset.x, v.box.offset.y,
                                static_cast<int>(v.paint)));
  }
  lines.push_back(fmt::format("indices {}", fmt::join(list.Indices(), " ")));
  for (const DrawList::Batch& batch : list.Batches()) {
    // The texture goes in by address, so batches match only when they use the very same texture
    // object, not merely an equal picture.
    lines.push_back(fmt::format("batch {} {} {} {}", static_cast<const void*>(batch.texture.get()), batch.firstIndex,
                                batch.indexCount, batch.isPlainPicture));
  }
  return lines;
}

TEST_F(LayoutTest, WhatIsPaintedAgainMatchesAWholeRepaint) {
  const auto screen = Screenful(R"({template: ui/column, children: [
    {template: ui/counter, name: Money, set: {Icon: {Image: "icon:paid"}, Value: {Text: {text: "100"}}}},
    {template: ui/button, name: Go, set: {Icon: {Image: "icon:home"}, Label: {Text: {text: "Home"}}}},
    {template: ui/card, name: Faded, CanvasGroup: {}, children: [{template: ui/label, Text: {text: "Note 🔥"}}]},
    {template: ui/chip, set: {Label: {Text: {text: "Chip"}}}}]})");
  const Handle<Canvas> canvas = screen->GetComponent<Canvas>();
  const std::function<void()> changes[] = {
      [&] { screen->FindDescendant("Value")->GetComponent<Text>()->SetText("12 345"); },
      [&] { screen->FindDescendant("Go/Label")->GetComponent<Text>()->SetColor(Color(1, 0, 0, 1)); },
      [&] { screen->FindDescendant("Faded")->GetComponent<CanvasGroup>()->SetAlpha(0.5f); },
      [&] { screen->FindDescendant("Go")->GetComponent<Selectable>()->SetInteractable(false); },
      [&] { screen->FindDescendant("Money/Icon")->GetComponent<Image>()->SetSprite(Load<Sprite>("emoji:🍕")); },
      [&] {
        screen->FindDescendant("Go")->SetLocalPosition(screen->FindDescendant("Go")->LocalPosition() + Vec3(0, 30, 0));
      },
  };
  // This first drawing paints everything, so that each change meets a canvas that already has
  // something to reuse.
  Drawing(*canvas);
  for (size_t step = 0; step < std::size(changes); ++step) {
    SCOPED_TRACE(step);
    changes[step]();
    // The partial repaint has to be taken before the canvas is marked dirty; in the other order
    // both sides would be whole repaints and always agree.
    const std::vector<std::string> repainted = Drawing(*canvas);
    canvas->MarkLayoutDirty();
    EXPECT_EQ(repainted, Drawing(*canvas));
  }
}

TEST_F(LayoutTest, MovesAreKeptAndLayNothingOutAgain) {
  const auto screen = Screenful("{template: ui/row, children: [{template: ui/button}, {template: ui/label}]}");
  Frames(2);
  const Handle<Canvas> canvas = screen->GetComponent<Canvas>();
  // Counted after two frames, so that the first layouts are not put down to the move.
  const int layouts = canvas->LayoutCount();
  RectTransform& button = RectOf(*screen->FindDescendant("Button"));
  const Vec2 slot = button.AnchoredPosition();
  button.Owner().SetLocalPosition(button.Owner().LocalPosition() + Vec3(0, 30, 0));
  Frames(5);
  EXPECT_EQ(canvas->LayoutCount(), layouts);

  canvas->MarkLayoutDirty();
  // A full layout keeps the move as an offset of 30 from the slot that the row gave the button,
  // instead of snapping it back.
  EXPECT_EQ(button.AnchoredPosition(), slot + Vec2(0, 30));
}

TEST_F(LayoutTest, WidgetsShareOneDrawCallAndSurviveTheirOwnDestruction) {
  const auto screen = Screenful(R"({template: ui/column, children: [
    {template: ui/button, repeat: {count: 5}, set: {Icon: {Image: "icon:home"}, Label: {Text: {text: "Home ⚽"}}}}]})");
  const Handle<Canvas> canvas = screen->GetComponent<Canvas>();
  // A batch holds one texture, so a single batch means that icons, letters and emoji all lie on
  // the same one.
  EXPECT_EQ(canvas->Draw().list->Batches().size(), 1u);
  const size_t vertices = canvas->Draw().list->Vertices().size();

  // The root's first child is the column, and the column's first child is a button.
  Destroy(&screen->Child(0).Child(0));
  Frames();
  // The buttons are alike, so each has a fifth of the vertices: 200 for five would leave 160.
  EXPECT_EQ(canvas->Draw().list->Vertices().size(), vertices / 5 * 4);
}

}  // namespace
}  // namespace hg
