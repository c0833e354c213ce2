/*
 * Builds a walled room, asks for paths and nearest points on its walkable surface, and shuts the
 * doorway to see a path fail.
 */
#include "engine/navigation/nav_mesh_surface.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class NavigationTest : public EngineTest {
 protected:
  // A wall across the room, with a doorway at its right-hand end.
  Handle<GameObject> room = Spawn(R"(
NavMeshSurface: {}
children:
  - {name: Floor, position: [0, -0.1, 0], BoxCollider: {size: [10, 0.2, 10]}}
  - {name: Wall, position: [-1, 1.5, 0], BoxCollider: {size: [8, 3, 0.2]}}
  - {name: Door, active: false, position: [4, 1.5, 0], BoxCollider: {size: [2, 3, 0.2]}}
)");
  std::vector<Vec3> corners;
};

TEST_F(NavigationTest, APathGoesThroughTheDoorwayAndNotThroughAShutDoor) {
  ASSERT_TRUE(Navigation::CalculatePath({-3, 0, -3}, {-3, 0, 3}, corners));
  ASSERT_GE(corners.size(), 3u);
  // The wall covers x from -5 to 3, so a path across has to bend beyond 3.
  EXPECT_GT(corners[1].x, 3);
  EXPECT_LT(glm::distance(corners.back(), Vec3(-3, 0, 3)), 0.2f);

  room->Find("Door")->SetActive(true);
  // The surface has to be told that its colliders changed before the next query.
  room->GetComponent<NavMeshSurface>()->Invalidate();
  const std::vector<Vec3> before = corners;
  EXPECT_FALSE(Navigation::CalculatePath({-3, 0, -3}, {-3, 0, 3}, corners));
  // A failed search leaves the caller's corners as they were.
  EXPECT_EQ(corners, before);
}

TEST_F(NavigationTest, TheNearestPointMustBeWithinReach) {
  const auto point = Navigation::SamplePosition({6, 0.5f, 2}, 2);
  ASSERT_TRUE(point);
  // The floor ends at x 5, and the walkable part a little before it. From x 6 that edge is about
  // 1.5 away, within the reach of 2; from x 9 it is over 4.
  EXPECT_LT(glm::distance(*point, Vec3(4.6f, 0, 2)), 0.3f);
  EXPECT_FALSE(Navigation::SamplePosition({9, 0, 2}, 2));
}

}  // namespace
}  // namespace hg
