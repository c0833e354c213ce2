/*
 * Animates one spawned figure and measures where its hands and a cup end up. The fixture sets up
 * the animation pool service, then spawns a person with an animation runner, a hand IK puppet and
 * an IK station that share the cup as their target. The tests start something by name, let a set
 * time pass and compare world positions. Most limits leave some slack, as the poses are sampled at
 * frame times.
 */
#include "engine/animation/animation_clip.h"
#include "engine/base/time.h"
#include "game/world/animation/anim_runner.h"
#include "game/world/animation/ik_station.h"
#include "game/world/animation/smooth_ik.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class CharacterAnimationTest : public EngineTest {
 protected:
  CharacterAnimationTest() {
    const auto pool = std::make_shared<AnimationPoolSystem>();
    ServiceLocator::Instance().RegisterService<IAnimationPoolSystem>(pool);
    // The pool is registered and filled before the figure is spawned, and the runner is
    // initialized only once both exist.
    pool->Initialize();
    figure = Spawn(R"(
template: figure/person
PoolAnimRunner: {}
SmoothIKPuppet: {bones: {rightHand: RightHand}, ikTargets: [Cup]}
IKAnimStation:
  posePoints: [Cup]
  splineDatas: [{splineName: Lift, spline: ., duration: 2, loopMode: PingPong}]
  anims: [{name: Sip, points: [{posePoint: Cup, spline: Lift, preDelay: 0.5, loopCamebackDelay: 1, loopRestarDelay: 3}]}]
SplineContainer: {knots: [[0.2, 1.1, 0.3], [0.2, 1.5, 0.3]]}
children: [{name: Cup, position: [0.2, 1.1, 0.3], PosePoint: Cup, SmoothIKPuppetTarget: {type: RightHand}}])");
    Runner().Init();
  }

  PoolAnimRunner& Runner() { return *figure->GetComponent<PoolAnimRunner>(); }
  Vec3 PositionOf(std::string_view name) { return figure->FindDescendant(name)->Position(); }

  Handle<GameObject> figure;
};

TEST_F(CharacterAnimationTest, EveryPooledAnimationHasItsClip) {
  // Goes through the shipped pool data, so an entry whose clip cannot be loaded fails here by
  // name.
  for (const AnimPoolGroup& group : AnimationPoolData::Load()->AnimPoolGroups) {
    for (const PoolAnim& animation : group.Animations) {
      EXPECT_TRUE(Await(animation.LoadClip())) << animation.animName;
    }
  }
  Runner().PlayAnim("Moonwalk");
  EXPECT_TRUE(TakeError("Moonwalk animation not found!!!!!"));
}

TEST_F(CharacterAnimationTest, AnActionMovesOnlyItsBodyPartsAndCallsBackOnce) {
  int completions = 0;
  Runner().PlayAnim("Idle");
  Runner().PlayAction("Wave Right", [&] { ++completions; });
  // At 0.8 s the wave is still running: the right hand is up, the left hangs as in Idle, and the
  // callback has not come.
  Wait(0.8f);
  EXPECT_GT(PositionOf("RightHand").y, 1.3f);
  EXPECT_LT(PositionOf("LeftHand").y, 1.1f);
  EXPECT_EQ(completions, 0);
  Wait(2);
  EXPECT_EQ(completions, 1);

  // Idle moves the whole body, so it is refused as an action and only a message is logged.
  Runner().PlayAction("Idle", [&] { ++completions; });
  EXPECT_TRUE(WasLogged("This animation not partial body."));
}

TEST_F(CharacterAnimationTest, AHandReachesForItsTargetAndLetsGoSlowly) {
  SmoothIKPuppet& puppet = *figure->GetComponent<SmoothIKPuppet>();
  puppet.ActivateSystem(1);
  Wait(1.1f);
  EXPECT_LT(glm::distance(PositionOf("RightHand"), PositionOf("Cup")), 0.02f);
  puppet.DeactivateSystemSlowly(1);
  Wait(0.9f);
  // Letting go takes 1 s, so the puppet is still active after 0.9 s and off after 1.2 s.
  EXPECT_TRUE(puppet.Active());
  Wait(0.3f);
  EXPECT_FALSE(puppet.Active());
  EXPECT_GT(glm::distance(PositionOf("RightHand"), PositionOf("Cup")), 0.2f);
}

TEST_F(CharacterAnimationTest, APosePointRestsAtBothEndsOfItsSpline) {
  IKAnimStation& station = *figure->GetComponent<IKAnimStation>();
  bool completed = false;
  EXPECT_EQ(station.PlayAnimation("Gulp", &Runner()), IKAnimStation::kNotFound);
  // The result is the time at which the first pass ends: 0.5 s of preDelay plus 2 s of movement is
  // 2.5 s from now.
  EXPECT_NEAR(station.PlayAnimation("Sip", &Runner(), [&] { completed = true; }) - Time::Now(), 2.5, 1e-6);

  // Seconds to wait, then the height expected.
  const std::pair<float, float> moments[] = {{0.4f, 1.1f}, {2.2f, 1.5f}, {0.8f, 1.5f}, {2.3f, 1.1f}, {2.7f, 1.1f}};
  // The waits add up to 0.4, 2.6, 3.4, 5.7 and 8.4 s. The cup rises from 0.5 to 2.5 s, rests at
  // the top until 3.5, comes down by 5.5 and rests below until 8.5, so each moment falls in a
  // rest.
  for (const auto& [seconds, height] : moments) {
    Wait(seconds);
    EXPECT_NEAR(PositionOf("Cup").y, height, 0.03f) << Time::Now();
  }
  EXPECT_TRUE(completed);
  Wait(1.2f);
  // At 9.6 s the second rest is over and the cup is on its way up again.
  EXPECT_GT(PositionOf("Cup").y, 1.2f);
  station.StopAnimation();
  Frames(5);
  // Stopping halfway must put the cup back at its starting height.
  EXPECT_FLOAT_EQ(PositionOf("Cup").y, 1.1f);
}

}  // namespace
}  // namespace hg
