/*
 * Plays short physics scenes through real frames and checks contacts, triggers, queries, character
 * movement, joints and pointer events. Recorder, attached to an object under test, collects what
 * that object is told, and the fixture's helpers supply a floor and a bouncy ball. Expected
 * numbers follow from the sizes in the scenes, so changing a radius or a position means working
 * them out again.
 */
#include "engine/physics/physics.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class Recorder final : public Component,
                       public ICollisionListener,
                       public ITriggerListener,
                       public IColliderPointerListener {
 public:
  // Stores a copy, so a test can look at the contact after the callback has returned.
  void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
  void OnTriggerEnter(Collider& other) override { log += "enter " + other.Owner().Name() + ";"; }
  void OnTriggerExit(Collider& other) override { log += "exit " + other.Owner().Name() + ";"; }
  void OnMouseEnter() override { log += "over;"; }
  void OnMouseExit() override { log += "out;"; }
  void OnMouseDown() override { log += "down;"; }
  void OnMouseUp() override { log += "up;"; }

  std::vector<Collision> collisions;
  std::string log;
};

class PhysicsTest : public EngineTest {
 protected:
  Handle<GameObject> Ground() {
    // The box is 2 high and centred at -1, which puts its top at y 0.
    return Spawn("{name: Ground, position: [0, -1, 0], BoxCollider: {size: [200, 2, 200]}}");
  }
  Handle<Rigidbody> Ball(Vec3 position, bool gravity) {
    const auto ball = Spawn("{name: Ball, SphereCollider: {radius: 0.12, material: {bounciness: 1}}, Rigidbody: {}}");
    ball->SetPosition(position);
    ball->GetComponent<Rigidbody>()->SetUseGravity(gravity);
    return ball->GetComponent<Rigidbody>();
  }
};

TEST_F(PhysicsTest, AThousandHardShotsAllHitThePost) {
  const auto post = Spawn("{name: Post, position: [0, 1.2, 0], CapsuleCollider: {radius: 0.06, height: 2.4}}");
  const auto recorder = post->AddComponent<Recorder>();
  const auto ball = Ball({}, false);
  // The fixed seed repeats the same shots in each run.
  Random random(7);
  for (std::size_t shot = 1; shot <= 1000; ++shot) {
    const Vec3 direction = Euler(0, random.Range(-40.0f, 40.0f), 0) * kForward;
    // The sideways offset stays below 0.18, the sum of the post's radius 0.06 and the ball's 0.12,
    // so every shot has to touch. At 25 m/s the ball covers about 0.42 m in a sixtieth of a
    // second, more than the 0.36 m in which the two overlap, so checking end positions alone would
    // miss some.
    const Vec3 aim = Vec3(0, random.Range(0.3f, 2.0f), 0) + glm::cross(direction, kUp) * random.Range(-0.17f, 0.17f);
    ball->Owner().SetPosition(aim - direction * random.Range(1.0f, 2.0f));
    ball->SetVelocity(direction * random.Range(17.0f, 25.0f));
    const float speed = glm::length(ball->Velocity());
    // Even the slowest shot travels 3.4 m in this time, and it starts at most 2 m away.
    Wait(0.2f);
    // Exactly one contact per shot: neither a miss nor a second report is allowed.
    ASSERT_EQ(recorder->collisions.size(), shot);
    ASSERT_LE(glm::length(ball->Velocity()), speed);
  }
}

TEST_F(PhysicsTest, AMovingHandSavesAShotAndItsOwnerHearsOfIt) {
  // The body and the recorder sit on the parent and the collider on the child, so the contact has
  // to travel up to the owner of the body.
  const auto keeper = Spawn(R"(
name: Keeper
Rigidbody: {isKinematic: true}
children: [{name: Hand, position: [-1.6, 1, 0], SphereCollider: {radius: 0.08}}]
)");
  const auto recorder = keeper->AddComponent<Recorder>();
  const auto hand = keeper->Find("Hand");
  const auto ball = Ball({0, 1, -5}, false);
  ball->SetVelocity({0, 0, 25});
  // The ball needs 5 / 25 = 0.2 s, or 12 frames, to arrive. By then the hand has moved 12 * 8 / 60
  // = 1.6 and stands at x 0, in its way.
  for (int frame = 0; frame < 24; ++frame) {
    hand->SetPosition(hand->Position() + kRight * (8.0f / 60));
    Frames();
  }
  ASSERT_EQ(recorder->collisions.size(), 1u);
  const Collision& save = recorder->collisions[0];
  EXPECT_EQ(save.collider->Owner().Name(), "Ball");
  EXPECT_EQ(save.ownCollider->Owner().Name(), "Hand");
  EXPECT_LT(glm::distance(save.point, Vec3(0, 1, 0)), 0.2f);
  // The normal points from the ball towards the hand, along the flight.
  EXPECT_GT(save.normal.z, 0);
  EXPECT_LT(ball->Velocity().z, 15);
}

TEST_F(PhysicsTest, ABallBouncesByTheMaterialsAndComesToRest) {
  Ground();
  const auto ball = Ball({40, 2, 55}, true);
  ASSERT_TRUE(RunUntil([&] { return ball->Velocity().y > 0; }, 2));
  // The ball falls 2 - 0.12 = 1.88 m and lands at about 6.1 m/s. The bounciness of 1 is averaged
  // with the ground's 0, so half of that speed comes back.
  EXPECT_NEAR(ball->Velocity().y, 0.5f * std::sqrt(2 * 9.81f * 1.88f), 0.3f);
  Wait(3);
  EXPECT_LT(glm::distance(ball->Owner().Position(), Vec3(40, 0.12f, 55)), 0.01f);
  EXPECT_LT(glm::length(ball->Velocity()), 0.01f);
}

TEST_F(PhysicsTest, FlagsAndIgnoredPairsApplyAtRunTime) {
  const auto ground = Ground();
  const auto ball = Ball({0, 1, 0}, true);
  ball->SetKinematic(true);
  Wait(1);
  // Gravity is on, yet a kinematic body must not move at all.
  EXPECT_EQ(ball->Owner().Position().y, 1);
  ball->SetKinematic(false);
  Wait(3);
  EXPECT_NEAR(ball->Owner().Position().y, 0.12f, 0.01f);
  // The two are touching when the pair is ignored, so this must also end a contact that already
  // exists. A second of free fall then takes the ball to about -4.8.
  Physics::IgnoreCollision(*ball->GetComponent<Collider>(), *ground->GetComponent<Collider>());
  Wait(1);
  EXPECT_LT(ball->Owner().Position().y, -3);
}

TEST_F(PhysicsTest, AFlyingBodyMovesEvenlyWhileGameCodeTurnsIt) {
  const auto ball = Ball({}, false);
  ball->SetVelocity({0, 0, 24});
  Frames(3);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = ball->Owner().Position().z;
    // Writing the rotation in each frame must not pull the body back to an older position or make
    // its steps uneven.
    ball->Owner().SetEulerAngles({0, static_cast<float>(frame), 0});
    Frames();
    EXPECT_NEAR(ball->Owner().Position().z - before, 24 * Time::Delta(), 0.01f);
  }
}

TEST_F(PhysicsTest, ATriggerReportsBodiesButNotScenery) {
  Ground();
  const auto zone = Spawn("{name: Zone, BoxCollider: {size: 2, isTrigger: true}}")->AddComponent<Recorder>();
  Ball({0, 0.5f, -3}, false)->SetVelocity({0, 0, 6});
  Wait(1);
  // The ground reaches into the zone as well, from y -1 to 0, but has no body and so is not
  // reported.
  EXPECT_EQ(zone->log, "enter Ball;exit Ball;");
}

TEST_F(PhysicsTest, QueriesSeeCurrentPosesAndSkipWhatTheyStartIn) {
  Spawn("{name: Self, CapsuleCollider: {}}");
  Spawn("{name: Sensor, position: [0, 0, 3], BoxCollider: {isTrigger: true}}");
  const auto wall = Spawn("{name: Wall, scale: [4, 4, 2], BoxCollider: {}}");
  // Moved with no frame in between, so the queries must pick up the new pose by themselves.
  wall->SetPosition({0, 0, 10});
  // The direction has length 2, and the distances below still come out in metres.
  const Ray ray{{0, 0, 0}, {0, 0, 2}};
  const auto solid = QueryTriggerInteraction::Ignore;

  // The ray starts inside Self, which is therefore skipped, and triggers are hit unless a query
  // says otherwise.
  EXPECT_EQ(Physics::Raycast(ray)->collider->Owner().Name(), "Sensor");
  const auto hit = Physics::Raycast(ray, 300, LayerMask::All(), solid);
  ASSERT_TRUE(hit);
  // The wall is 2 deep and centred at 10, so its near face is at 9. The sphere of radius 0.5 stops
  // that much earlier, at 8.5.
  EXPECT_NEAR(hit->distance, 9, 0.005f);
  EXPECT_NEAR(hit->normal.z, -1, 0.001f);
  EXPECT_FALSE(Physics::Raycast(ray, 8, LayerMask::All(), solid));
  EXPECT_FALSE(Physics::Raycast(ray, 300, LayerMask{2}));
  EXPECT_NEAR(Physics::SphereCast(ray, 0.5f, 20, LayerMask::All(), solid)->distance, 8.5f, 0.01f);
  // The sphere spans z 0.4 to 2.6 and so just reaches both Self and the sensor, whose near side is
  // at 2.5.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 1.5f}, 1.1f).size(), 2u);
  // Turned by 90 degrees, the long half side of 2.1 lies along z and reaches 9.1, just into the
  // wall. Unturned, the box would end at 7.1.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 7}, {2.1f, 0.1f, 0.1f}, Euler(0, 90, 0)).size(), 1u);
  EXPECT_LT(glm::distance(wall->GetComponent<Collider>()->ClosestPoint({9, 1, 0}), Vec3(2, 1, 9)), 1e-4f);
  wall->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray, 300, LayerMask::All(), solid));
}

TEST_F(PhysicsTest, AWalkerClimbsAStepSlidesAlongAWallAndPushesNothingThrough) {
  Ground();
  Spawn("{name: Step, position: [0, 0.075, 3], BoxCollider: {size: [40, 0.15, 4]}}");
  Spawn("{name: Wall, position: [0, 1, 4], BoxCollider: {size: [40, 2, 0.05]}}");
  const auto walker = Spawn("CharacterController: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}");
  const auto controller = walker->GetComponent<CharacterController>();
  std::string lastHit;
  controller->ColliderHit.Subscribe(&App(), [&](const auto& hit) { lastHit = hit.collider->Owner().Name(); });
  for (int frame = 0; frame < 120; ++frame) {
    Frames();
    controller->Move(Vec3(1, 0, 4) * Time::Delta());
  }
  // The step's top is at 0.15, and the controller keeps a gap of 0.02 above it.
  EXPECT_NEAR(walker->Position().y, 0.17f, 0.02f);
  // The same gap applies at the wall: its face is at 3.975, less the radius 0.3 and 0.02 gives
  // 3.655.
  EXPECT_NEAR(walker->Position().z, 3.655f, 0.01f);
  // The wall takes the forward part of the motion and leaves the sideways part whole.
  EXPECT_LT(glm::distance(controller->Velocity(), Vec3(1, 0, 0)), 0.02f);
  EXPECT_EQ(lastHit, "Wall");
  // A single move of 5 m is far longer than the wall is thick, and must still stop at it.
  controller->Move({0, -5, 5});
  EXPECT_NEAR(walker->Position().z, 3.655f, 0.01f);
  EXPECT_TRUE(controller->IsGrounded());
}

TEST_F(PhysicsTest, AJointedLimbHangsWithinItsSwing) {
  const auto torso = Spawn(R"(
name: Torso
position: [0, 3, 0]
Rigidbody: {isKinematic: true}
children:
  - name: Arm
    CapsuleCollider: {radius: 0.05, height: 1, direction: X, center: [0.5, 0, 0]}
    Rigidbody: {drag: 2, angularDrag: 2}
    CharacterJoint: {connectedBody: Torso, swing1Limit: 30, swing2Limit: 30}
)");
  // The arm starts out level and gravity swings it down; the drag lets it settle at the limit
  // within this time.
  Wait(4);
  const auto arm = torso->Find("Arm");
  EXPECT_LT(glm::distance(arm->Position(), torso->Position()), 0.02f);
  EXPECT_NEAR(Angle(arm->Right(), kRight), 30, 4);
  // The angle alone would also fit an arm held 30 degrees above level.
  EXPECT_LT(arm->Right().y, 0);
}

TEST_F(PhysicsTest, ThePointerEntersPressesAndLeavesACollider) {
  const auto camera = Spawn("Camera: {}")->GetComponent<Camera>();
  const auto point = Spawn("{position: [0, 0, 5]}");
  const auto recorder = point->AddComponent<Recorder>();
  point->AddComponent<SphereCollider>();
  // Gives each event a frame of its own, so the pointer's steps are seen one after another.
  const auto post = [this](auto event) {
    Use<InputDevices>().Post(event);
    Frames();
  };
  post(input_event::MouseAt{camera->PixelSize() / 2.0f});
  post(input_event::Button{Key::MouseLeft, true});
  post(input_event::MouseAt{{1, 1}});
  // The pointer has already left, but the collider that was pressed still hears of the release.
  post(input_event::Button{Key::MouseLeft, false});
  EXPECT_EQ(recorder->log, "over;down;out;up;");
}

}  // namespace
}  // namespace hg
