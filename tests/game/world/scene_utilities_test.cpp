/*
 * Covers a set of scene helpers: highlighting, a path line, day and night, an off-screen arrow,
 * the safe area, cached lazy objects and an id library. Most tests spawn a scene written as YAML,
 * act on one component and read the visible result, such as whether a child is active, where a
 * line runs or how bright a light is. Components do their work as frames pass, so the waits
 * between an action and its check are needed.
 */
#include "engine/input/input_devices.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/world/highlight/highlight.h"
#include "game/world/highlight/highlight_path.h"
#include "game/world/lighting/day_night_cycle.h"
#include "game/world/utilities/id_pair_library.h"
#include "game/world/utilities/lazy_object_handler.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class SceneUtilitiesTest : public EngineTest {
 protected:
  // An agent whose child "Glow" is active while it is highlighted.
  Handle<GameObject> SpawnAgent(std::string_view kind) {
    const auto agent = Spawn(fmt::format(R"(
{}:
  id: Bed
  highlightEvent: {{target: Glow, method: SetActive, argument: true}}
  unhighlightEvent: {{target: Glow, method: SetActive, argument: false}}
children: [{{name: Glow}}]
)",
                                         kind));
    // Glow is spawned active, and the agent needs this frame to bring it in line with the current
    // highlight: out for an agent that comes before it, lit for one that comes during it.
    Frames();
    return agent->Find("Glow");
  }
};

TEST_F(SceneUtilitiesTest, AHighlightReachesAgentsThatComeLater) {
  const auto early = SpawnAgent("HighlightableAgent");
  EXPECT_FALSE(early->IsActiveSelf());
  // Highlights are not counted: the id is highlighted three times in this test, and one
  // UnhighlightAgent ends it for present and later agents alike.
  HighlightService::HighlightAgent("Bed");
  HighlightService::HighlightAgent("Bed");
  const auto late = SpawnAgent("AuthorizeHighlightableAgent");
  EXPECT_TRUE(early->IsActiveSelf() && late->IsActiveSelf());

  // Taking the authorisation away must outlast a new highlight of the same id, hence the repeated
  // call before the check.
  late->GetComponentInParent<AuthorizeHighlightableAgent>()->UnAuthorize();
  HighlightService::HighlightAgent("Bed");
  EXPECT_FALSE(late->IsActiveSelf());

  HighlightService::UnhighlightAgent("Bed");
  EXPECT_FALSE(early->IsActiveSelf() || SpawnAgent("HighlightableAgent")->IsActiveSelf());
}

TEST_F(SceneUtilitiesTest, ThePathLineGoesRoundAWall) {
  // The floor's top is at y = 0, and the wall covers x from -2.5 to 2.5 across the direct way from
  // z = -3 to z = 3. A line round it must therefore have a point beyond 2.5, and needs at least
  // four points: the start, two corners and the goal.
  const auto room = Spawn(R"(
NavMeshSurface: {}
components: [BoxCollider: {center: [0, -0.5, 0], size: [10, 1, 10]}, BoxCollider: {center: [0, 1, 0], size: [5, 3, 0.3]}]
children:
  - {name: Walker, position: [0, 0, -3]}
  - {name: Goal, position: [0, 0, 3], LineRenderer: {}, HighlightPath: {from: Walker}}
)");
  room->GetComponentInChildren<HighlightPath>()->Activate();
  Wait(0.3f);

  const std::vector<Vec3>& line = room->GetComponentInChildren<LineRenderer>()->points;
  ASSERT_GE(line.size(), 4u);
  EXPECT_TRUE(std::ranges::any_of(line, [](const Vec3& point) { return std::abs(point.x) > 2.5f; }));
  EXPECT_NEAR(line.back().z, 3, 0.1f);
}

TEST_F(SceneUtilitiesTest, DayRunsFromSixToSixInclusive) {
  const auto place = Spawn("{DayNightCycleHandler: {nightObjects: [Lamp]}, children: [{name: Lamp}]}");
  // Both ends belong to the day: 6:00 and 18:00 are unlit, while a minute earlier or later, at
  // 5:59 and 18:01, the lamp is on.
  const std::tuple<int, int, bool> cases[] = {{6, 0, false}, {5, 59, true}, {18, 0, false}, {18, 1, true}};
  for (const auto& [hour, minute, isLit] : cases) {
    place->GetComponent<DayNightCycleHandler>()->UpdateTime({2025, 8, 1, hour, minute});
    EXPECT_EQ(place->Find("Lamp")->IsActiveSelf(), isLit) << hour << ":" << minute;
  }
}

TEST_F(SceneUtilitiesTest, TheToggleKeySwitchesTheLampsOnAsNightFalls) {
  const auto place =
      Spawn("{Light: {}, DayNightController: {directionalLight: ., objectToToggle: [Lamp]}, children: [{name: Lamp}]}");
  // The second press follows about a second after the first and must not put the lamps out again.
  for (int press = 0; press < 2; ++press) {
    Use<InputDevices>().Post(input_event::Button{Key::G, true});
    Frames();
    Use<InputDevices>().Post(input_event::Button{Key::G, false});
    Wait(1);
    EXPECT_TRUE(place->Find("Lamp")->IsActiveSelf());
  }
  // The light takes longer to settle than the lamps take to come on, so its final strength is read
  // only after this further wait.
  Wait(1.5f);
  EXPECT_FLOAT_EQ(place->GetComponent<Light>()->intensity, 0.2f);
}

TEST_F(SceneUtilitiesTest, TheArrowPointsTheWayToTurn) {
  const auto scene = Spawn(R"(
children:
  - {name: Eye, Camera: {}}
  - {name: Ball, position: [-8, 0, -10]}
  - name: Screen
    Rect: {}
    Canvas: {}
    OffScreenIndicator: {target: Ball, arrow: Arrow, canvas: .}
    children: [{name: Arrow, Rect: {size: 32}}]
)");
  const auto arrow = scene->FindDescendant("Arrow");
  Frames(2);
  // The ball is behind the eye and to its left. Dividing by the negative depth, -8 / -10, would
  // put it on the right, so the indicator has to allow for that: the arrow sits halfway up the
  // left edge and points left.
  EXPECT_LT(glm::distance(RectOf(*arrow).ScreenPosition(), Vec2(0, 360)), 1);
  EXPECT_NEAR(arrow->Up().x, -1, 1e-3f);

  scene->Find("Ball")->SetPosition({0, 0, 10});
  Frames();
  EXPECT_FALSE(arrow->IsActiveSelf());
}

TEST_F(SceneUtilitiesTest, APanelKeepsClearOfTheChosenEdges) {
  // The safe area leaves 64 pixels free on the left and ends at a height of 648 out of 720. Only
  // Top is used, so the left anchor stays at 0 and the upper one becomes 648 / 720 = 0.9.
  Use<Screen>().safeArea = Rect{64, 0, 1216, 648};
  const auto panel = Spawn("{Rect: {}, SafeAreaHandler: {usedSafeAreaDirections: Top, panels: [.]}}");
  Frames(2);
  EXPECT_EQ(RectOf(*panel).AnchorMin(), Vec2(0));
  EXPECT_EQ(RectOf(*panel).AnchorMax(), Vec2(1, 0.9f));
}

TEST_F(SceneUtilitiesTest, LazyObjectsAreSharedByTypeAndKey) {
  LazyObjectHandler& cache = LazyObjectHandler::Instance();
  const auto sky = cache.GetOrCreate<Material>("sky", "materials/sky", false, 60);
  cache.GetOrCreate<Sprite>("sky", "puff", false, 60);
  // A type and key already held give back the same object, and the different path is ignored. The
  // sprite stored under "sky" in between has not replaced the material.
  EXPECT_EQ(cache.GetOrCreate<Material>("sky", "elsewhere", false, 60), sky);
  EXPECT_EQ(Await(sky->GetAssetAsync())->shader, Shader::Sky);

  cache.UnloadAll<Material>();
  // UnloadAll has already taken the material, so there is nothing left to unload; the sprite under
  // the same key was not touched.
  EXPECT_FALSE(cache.Unload<Material>("sky"));
  EXPECT_TRUE(cache.Unload<Sprite>("sky"));
}

TEST_F(SceneUtilitiesTest, AnIdLibraryKeepsTheLaterOfTwoPairs) {
  IdPairLibrary<int> library;
  Reader reader(Reader::Source::Content);
  Codec<IdPairLibrary<int>>::Read(library, ParseYaml("objectPairs: [{id: a, object: 1}, {id: a, object: 2}]", "pairs"),
                                  reader);
  EXPECT_EQ(library.GetObject("a"), 2);
  // An unknown id gives the default value, 0 for an int, and is no error.
  EXPECT_EQ(library.GetObject("b"), 0);
}

}  // namespace
}  // namespace hg
