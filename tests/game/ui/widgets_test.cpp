/*
 * Spawns single widgets from inline YAML and checks their state after real frames have run. The
 * shared fixture puts each widget under a fresh canvas, and the tests then call its methods, let
 * time pass with Wait or Await, and compare positions, alphas and sizes. Several tests interrupt
 * or repeat an operation halfway, because that is where leftover state would show. The pop-up text
 * test spawns its own canvas, since it needs the screen object itself.
 */
#include "engine/ui/scroll_view.h"
#include "game/ui/animated_panel.h"
#include "game/ui/widgets/control_behaviours.h"
#include "game/ui/widgets/pop_up_text.h"
#include "game/ui/widgets/radar_chart.h"
#include "game/ui/widgets/time_skip_marks.h"
#include "game/ui/widgets/ui_lines.h"
#include "support/engine_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class WidgetsTest : public EngineTest {
 protected:
  template <class T>
  Handle<T> Make(const std::string& widget) {
    // The widget text becomes the only child of the canvas, so the search in children finds its T.
    // The frames that follow let the widget start up before a test touches it.
    const auto found = Spawn("{Canvas: {}, children: [" + widget + "]}")->GetComponentInChildren<T>();
    Frames();
    return found;
  }
};

TEST_F(WidgetsTest, OpeningAPanelCompletesItsClosingAndCancelsWhoAwaitedThat) {
  const auto panel = Make<AnimatedMonoGUITemplate>(R"({children: [{name: Panel, CanvasGroup: {}}],
    AnimatedMonoGUITemplate: {panel: Panel, hasMoveAnimation: true, closeAnchorPosition: [0, -100]}})");
  EXPECT_FALSE(panel->Panel()->IsActiveSelf());
  Await(panel->Open());
  EXPECT_EQ(panel->PanelRect()->AnchoredPosition(), Vec2(0));

  // The task is kept rather than awaited, so that its failure can be read after Open interrupts
  // it.
  const Task<> closing = panel->Close();
  Wait(0.1f);
  EXPECT_TRUE(panel->IsOpen() && panel->IsClosing());
  const Task<> opening = panel->Open();
  EXPECT_TRUE(closing.HasFailed());
  // Open first finishes the interrupted closing, so the panel jumps to closeAnchorPosition and
  // slides in from there, not from where it was after 0.1 s.
  EXPECT_EQ(panel->PanelRect()->AnchoredPosition(), Vec2(0, -100));
  Await(opening);
  EXPECT_TRUE(panel->IsOpen() && panel->Panel()->IsActiveSelf());

  Await(panel->Close());
  EXPECT_FALSE(panel->IsOpen() || panel->Panel()->IsActiveSelf());
}

TEST_F(WidgetsTest, APopUpTextRisesFadesAndIsUsedAgain) {
  const Handle<GameObject> screen = Spawn("Canvas: {}");
  const auto original = LoadTemplate("ui/pop_up_text")->GetComponent<PopUpText>();
  PopUpText& first = SpawnPopUpText(original, screen);
  first.Play("+5");
  const Handle<Text> label = first.Owner().GetComponentInChildren<Text>();
  Wait(0.5f);
  EXPECT_EQ(label->Alpha(), 1);
  EXPECT_GT(label->Owner().LocalPosition().y, 0);
  Wait(0.6f);
  // After 0.5 + 0.6 = 1.1 s the text has finished, so the same object comes back. Its alpha and
  // position must already be reset, or the next text would start where the last one ended.
  EXPECT_EQ(&SpawnPopUpText(original, screen), &first);
  EXPECT_EQ(label->Alpha(), 0);
  EXPECT_EQ(label->GetRect().AnchoredPosition(), Vec2(0));
}

TEST_F(WidgetsTest, DialMarksKeepTheirSizesWhenArrangedAgain) {
  const auto dial = Make<TimeSkipRadialDistribution>("{template: ui/dial_marks}");
  dial->ArrangePointsRadially();
  const auto mark = [&](const char* name) { return dial->Owner().Find(name)->GetComponent<Text>(); };
  EXPECT_EQ(dial->Owner().ChildCount(), 24);
  // Halving the current size anew at each arrangement would break this ratio.
  EXPECT_EQ(mark("Hour 7")->FontSize(), mark("Hour 6")->FontSize() / 2);
  EXPECT_LT(glm::distance(mark("Hour 6")->GetRect().AnchoredPosition(), Vec2(300, 0)), 0.01f);
}

TEST_F(WidgetsTest, ARadarChartPutsEachShareOnItsSpoke) {
  const auto chart = Make<RadarChartAdaptor>("{template: ui/radar_chart}");
  chart->UpdateStat({{"Pace", 50, 100}, {"Shot", 20, 20}, {"Pass", 5, 0}, {"Luck", 1, 4}});
  const std::vector<Vec2> points = chart->Owner().GetComponentInChildren<Spider>()->Points();
  // A full spoke is 173 long, and the four point right, up, left and down. Pace gives 50 / 100 *
  // 173 = 86.5 and Luck 1 / 4 * 173 = 43.25. Pass has a maximum of 0 and stays at the centre.
  const std::vector<Vec2> expected{{86.5f, 0}, {0, 173}, {0, 0}, {0, -43.25f}};
  EXPECT_TRUE(std::ranges::equal(points, expected, [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; }));
  EXPECT_EQ(TextsIn(chart->Owner()).front(), "Pace\n50");
}

TEST_F(WidgetsTest, ACurvePassesThroughItsLivingObjects) {
  const auto curve = Make<UILineRenderer>(R"({UICatmullRomCurveRenderer: {controlPointsObjects: [A, B, C]}, children: [
    {name: A, Rect: {pos: [-90, 0]}}, {name: B, Rect: {pos: [0, 60]}}, {name: C, Rect: {pos: [90, 0]}}]})");
  // Each stretch between two objects adds 20 points and the curve has one end point more: 2 * 20 +
  // 1 = 41, with B at index 20. Without B one stretch is left, so 21.
  ASSERT_EQ(curve->Polyline().size(), 41u);
  EXPECT_LT(glm::distance(curve->Polyline()[20], Vec2(0, 60)), 0.01f);
  Destroy(curve->Owner().Find("B"));
  Frames(2);
  EXPECT_EQ(curve->Polyline().size(), 21u);
}

TEST_F(WidgetsTest, AGlideTurnsRoundAndEndsExactly) {
  const auto glide = Make<ScrollbarSmoother>(
      "{template: ui/scroll, Rect: {size: 100}, ScrollbarSmoother: {scrollView: .}, children: [{Rect: {height: "
      "900}}]}");
  const auto view = glide->GetComponent<ScrollView>();
  glide->GoToBottom();
  Wait(0.3f);
  EXPECT_GT(view->Offset(), 100);
  // The downward glide is still under way here and must give way to the new one.
  glide->GoToTop();
  Wait(1);
  EXPECT_EQ(view->Offset(), 0);
}

}  // namespace
}  // namespace hg
