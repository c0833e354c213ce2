/*
 * Checks where a camera brain puts its own object as virtual cameras compete for it. The fixture
 * spawns one brain, and the tests place cameras at different x, so the shown x tells which camera
 * is live or how far a blend has run. Changes are made between frames and take effect when frames
 * are run, so a read without a frame in between would still show the old place.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_behaviours.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class CameraBrainTest : public EngineTest {
 protected:
  Handle<VirtualCamera> CameraAt(float x, int priority) {
    return Spawn(fmt::format("{{position: [{}, 0, 0], VirtualCamera: {{priority: {}}}}}", x, priority))
        ->GetComponent<VirtualCamera>();
  }
  float ShownX() const { return brain->Owner().Position().x; }

  Handle<CameraBrain> brain =
      Spawn("{Camera: {}, CameraBrain: {defaultBlend: {style: Linear, time: 1}}}")->GetComponent<CameraBrain>();
};

TEST_F(CameraBrainTest, BlendsToTheHighestPriorityAndCutsFromOneThatIsGone) {
  const auto first = CameraAt(10, 5);
  const auto second = CameraAt(20, 1);
  Frames();
  EXPECT_EQ(ShownX(), 10);

  second->SetPriority(5);
  Wait(0.5f);
  // The default blend is linear over one second, so after half of it the view stands at 10 + (20 -
  // 10) * 0.5 = 15.
  EXPECT_NEAR(ShownX(), 15, 0.2f);
  Wait(0.6f);
  EXPECT_EQ(ShownX(), 20);

  Destroy(&second->Owner());
  // Two frames are far less than the one-second blend, so landing exactly on 10 proves a cut.
  Frames(2);
  EXPECT_EQ(ShownX(), 10);
}

TEST_F(CameraBrainTest, AnOverrideBeatsPriorityUntilItIsReleased) {
  CameraAt(10, 100);
  // A weight of 0.5 mixes the camera chosen by priority with the override: 10 + (30 - 10) * 0.5 =
  // 20, although the override's priority is 0 against 100.
  brain->SetOverride(nullptr, CameraAt(30, 0), 0.5f);
  Frames();
  EXPECT_EQ(ShownX(), 20);

  brain->ReleaseOverride();
  Frames();
  EXPECT_EQ(ShownX(), 10);
}

TEST_F(CameraBrainTest, ADollyCameraKeepsItsTargetInTheMiddle) {
  const auto rig = Spawn(R"(
children:
  - {name: Ball, position: [4, 1, 9]}
  - {name: Track, DollyPath: [[0, 2, 0], [6, 2, 0], [6, 2, 6]]}
  - {name: Eye, VirtualCamera: {lookAt: Ball}, TrackedDolly: {path: Track, pathPosition: 1}}
)");
  Frames();
  // Path position 1 is the second waypoint, (6, 2, 0).
  EXPECT_EQ(ShownX(), 6);
  EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToViewportPoint({4, 1, 9})), Vec2(0.5f)), 1e-4f);
}

// A camera 3 m behind the one it follows stops short of a wall between them, before a trigger or a layer it passes
// through, and goes back out when the wall is gone.
TEST_F(CameraBrainTest, ACameraThatFollowsFromBehindStopsShortOfAWall) {
  const auto rig = Spawn(R"(
position: [0, 0, 10]
children:
  - {name: Eye, position: [-3, 1, 0], VirtualCamera: {}, CameraClearance: {pivot: [0, 1, 0], radius: 0.2, layers: {except: [Ball]}}}
  - {name: Wall, position: [-1.5, 1, 0], BoxCollider: {size: [0.2, 4, 4]}}
  - {name: Glass, position: [-0.7, 1, 0], layer: Ball, BoxCollider: {size: [0.2, 4, 4]}}
  - {name: Mist, position: [-0.5, 1, 0], BoxCollider: {size: [0.2, 4, 4], isTrigger: true}}
)");
  Frames();
  // The wall's near face stands at -1.4.
  EXPECT_NEAR(ShownX(), -1.2f, 0.02f);
  Destroy(rig->FindDescendant("Wall"));
  Frames(2);
  EXPECT_EQ(ShownX(), -3);
}

TEST_F(CameraBrainTest, AnImpulseDiesAway) {
  CameraAt(0, 1)->Owner().AddComponent<ImpulseSource>()->GenerateImpulseWithVelocity({1, 0, 0});
  Frames(2);
  // The camera itself rests at x 0, so whatever shows here is the impulse's push.
  EXPECT_GT(ShownX(), 0.1f);
  Wait(0.3f);
  EXPECT_EQ(ShownX(), 0);
}

}  // namespace
}  // namespace hg
