/*
 * Plays small clips on a figure of one parent and two child bones and checks where the bones end
 * up. The fixture writes the clips, then spawns the figure with a player; each test either steps
 * the player or animator by hand with Update, which gives exact times, or lets whole frames run
 * through Wait and Frames. Clips reach the figure by name: bones by the names of the children,
 * fields and events by the names that the lamp registers. The last two tests leave the clips aside
 * and check a two-bone reach and a spline.
 */
#include "engine/animation/animator.h"
#include "engine/animation/ik.h"
#include "engine/animation/spline.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class Lamp final : public Component {
 public:
  // Clips find these members by the registered names: "Lamp.brightness" is keyed by the clip
  // "rise", and "Click" is called by the event of "stride".
  static void Describe(Type<Lamp>& type) { type.Field("brightness", &Lamp::brightness).Method("Click", &Lamp::Click); }
  void Click() { ++clicks; }

  float brightness = 0;
  int clicks = 0;
};
HG_REGISTER(Lamp, Component)

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    // The clips must be written before a test loads them. The poses of "one" and "three" differ
    // just in x, so a bone's x tells how much of each clip is in the mix.
    WriteContent("resources/test.yaml", R"(
$type: AnimationClip
assets:
  one: {poses: [{move: {Left: [1, 0, 0], Right: [1, 0, 0]}}]}
  three: {poses: [{move: {Left: [3, 0, 0], Right: [3, 0, 0]}}]}
  rise: {length: 2, poses: [{time: 0, set: {Lamp.brightness: 0}}, {time: 2, set: {Lamp.brightness: 8}}]}
  stride: {length: 0.5, loop: true, symmetric: true, travel: [0, 0, 2], events: [{time: 0.1, call: Click}],
           poses: [{move: {Left: [-1, 1, 0], Right: [1, 0, 0]}}]}
)");
    _figure = Spawn("{name: Figure, Lamp: {}, AnimationPlayer: {}, children: [{name: Left}, {name: Right}]}");
    _player = _figure->GetComponent<AnimationPlayer>();
  }

  static std::shared_ptr<AnimationClip> Clip(const std::string& name) {
    return LoadRequired<AnimationClip>("test/" + name);
  }
  float X(std::string_view bone) const { return _figure->Find(bone)->LocalPosition().x; }

  Handle<GameObject> _figure;
  Handle<AnimationPlayer> _player;
};

TEST_F(AnimationTest, KeysAFieldAndEndsOnce) {
  int ends = 0;
  // The clip goes from 0 to 8 in 2 seconds, so one second in it stands at 4.
  _player->Play(Clip("rise"))->SetOnEnd([&ends] { ++ends; });
  _player->Update(1);
  EXPECT_FLOAT_EQ(_figure->GetComponent<Lamp>()->brightness, 4);
  EXPECT_EQ(ends, 0);
  // Running well past the end shows that the last value holds and that the end is not reported
  // again on later frames.
  Wait(3);
  EXPECT_FLOAT_EQ(_figure->GetComponent<Lamp>()->brightness, 8);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimationTest, ALoopMirrorsItselfRepeatsItsEventsAndTravels) {
  _player->applyRootMotion = true;
  _player->Play(Clip("stride"));
  // Five steps make 1.25 seconds, two and a half passes of the 0.5 second loop. The event at 0.1
  // is passed at 0.1, 0.6 and 1.1, hence 3 clicks, and a travel of 2 a pass gives 5.
  for (int step = 0; step < 5; ++step) {
    _player->Update(0.25f);
  }
  // The pose gives this height to Left; finding it on Right shows the mirrored half.
  EXPECT_NEAR(_figure->Find("Right")->LocalPosition().y, 1, 1e-4);
  EXPECT_EQ(_figure->GetComponent<Lamp>()->clicks, 3);
  EXPECT_NEAR(_figure->Position().z, 5, 1e-4);
}

TEST_F(AnimationTest, CrossFadesAndForgetsTheEndEventOfWhatItLeft) {
  _player->Play(Clip("one"))->SetOnEnd([] { FAIL(); });
  _player->Play(Clip("three"), 4);
  _player->Update(1);
  // A quarter of the 4 second fade is done: 1 + (3 - 1) / 4 = 1.5.
  EXPECT_FLOAT_EQ(X("Left"), 1.5f);
  _player->Update(3);
  EXPECT_FLOAT_EQ(X("Left"), 3);
}

TEST_F(AnimationTest, AMaskedLayerMovesOnlyItsBonesAndFadesAway) {
  const auto mask = std::make_shared<AvatarMask>();
  mask->bones = {"Right"};
  _player->Play(Clip("one"));
  _player->Layer(3).SetMask(mask);
  _player->Layer(3).Play(Clip("three"));
  Frames();
  // Left is outside the mask and keeps the base layer's 1, while Right takes the 3 of the layer
  // above.
  EXPECT_EQ(Vec2(X("Left"), X("Right")), Vec2(1, 3));
  _player->Layer(3).StartFade(0, 0.2f);
  Wait(0.3f);
  EXPECT_FLOAT_EQ(X("Right"), 1);
}

TEST_F(AnimationTest, ABlendInterpolatesBetweenItsMembersAndHoldsBeyondThem) {
  const auto blend = std::make_shared<AnimationState>();
  blend->Add(std::make_shared<AnimationState>(Clip("one")), {0, 0});
  blend->Add(std::make_shared<AnimationState>(Clip("three")), {2, 0});
  blend->Add(std::make_shared<AnimationState>(Clip("one")), {0, 2});
  _player->Play(blend);
  // The members lie at the corners of a triangle with values 1, 3 and 1. (0.5, 0) is a quarter of
  // the way to the second: 1.5. (9, 0) holds at the second, and (-1, 1) at the edge between the
  // first and third. (2, 2) falls back to the middle of the far edge: (3 + 1) / 2 = 2.
  for (const auto& [parameter, x] :
       {std::pair{Vec2(0.5f, 0), 1.5f}, {Vec2(9, 0), 3}, {Vec2(-1, 1), 1}, {Vec2(2, 2), 2}}) {
    blend->SetParameter(parameter);
    Frames();
    EXPECT_FLOAT_EQ(X("Left"), x);
  }
}

TEST_F(AnimationTest, AnAnimatorSpendsTriggersAndStandsBackForThePlayer) {
  WriteContent("resources/switch.yaml", R"(
$type: AnimatorController
triggers: [Go]
states:
  - {name: Rest, motion: test/one, transitions: [{to: Busy, when: [Go], duration: 0}]}
  - {name: Busy, motion: test/three, transitions: [{to: Rest, exitTime: 1, duration: 0}]}
)");
  const Handle<Animator> animator = _figure->AddComponent<Animator>();
  animator->SetController(LoadRequired<AnimatorController>("switch"));
  std::vector<std::string> entered;
  animator->StateEntered.Subscribe(&App(), [&entered](const AnimatorState& state) { entered.push_back(state.name); });
  animator->SetTrigger("Go");
  Wait(3);
  // A trigger that was not spent would send Rest to Busy again within the 3 seconds and lengthen
  // this list.
  EXPECT_EQ(entered, (std::vector<std::string>{"Busy", "Rest"}));
  EXPECT_FLOAT_EQ(X("Left"), 1);

  _player->Play(Clip("three"));
  Frames();
  EXPECT_FLOAT_EQ(X("Left"), 3);
}

// A listener takes the root motion, turned into the world, in place of the object; a state that code moves gives none.
TEST_F(AnimationTest, AListenerTakesTheRootMotionInPlaceOfTheObjectAndAStateMayGiveNone) {
  WriteContent("resources/stride.yaml", R"(
$type: AnimatorController
states:
  - {name: Stride, motion: test/stride}
  - {name: Jog, motion: test/stride, rootMotion: false}
)");
  _player->SetEnabled(false);
  // A quarter turn about y makes the clip's travel along z a travel along x in the world. Four
  // steps of 0.25 are two passes of 2 each, so the listener gets 4.
  _figure->SetRotation(Euler(0, 90, 0));
  const Handle<Animator> animator = _figure->AddComponent<Animator>();
  animator->SetController(LoadRequired<AnimatorController>("stride"));
  animator->applyRootMotion = true;
  Vec3 taken(0);
  animator->RootMotion.Subscribe(&App(), [&taken](Vec3 travel) { taken += travel; });
  for (int step = 0; step < 4; ++step) {
    animator->Update(0.25f);
  }
  EXPECT_NEAR(glm::distance(taken, Vec3(4, 0, 0)), 0, 1e-4);
  EXPECT_EQ(_figure->Position(), Vec3(0));

  animator->Play("Jog");
  // One whole pass, which would add 2 if the state gave its travel.
  animator->Update(0.5f);
  EXPECT_NEAR(glm::distance(taken, Vec3(4, 0, 0)), 0, 1e-4);
}

TEST_F(AnimationTest, AHandReachesWhatItCanAndPointsAtWhatItCannot) {
  const Handle<GameObject> skeleton = Instantiate("figure/skeleton");
  GameObject& hand = *skeleton->FindDescendant("RightHand");
  const Vec3 shoulder = skeleton->FindDescendant("RightArm")->Position();
  // The first target is about 0.37 from the shoulder, within reach. The second is 3 away, so the
  // arm stretches to 0.55 in its direction. It starts from the pose that the first left.
  for (const auto& [wanted, reached] :
       {std::pair{Vec3(0.1f, 0.2f, 0.3f), Vec3(0.1f, 0.2f, 0.3f)}, {kRight * 3.0f, kRight * 0.55f}}) {
    SolveTwoBone(hand, shoulder + wanted, 1);
    EXPECT_LT(glm::distance(hand.Position(), shoulder + reached), 0.005f);
  }
}

TEST_F(AnimationTest, ASplineIsMeasuredByLengthInItsObjectsSpace) {
  const auto spline = Spawn("{position: [0, 1, 0], SplineContainer: {knots: [[0, 0, 0], [1, 0, 0], [1, 0, 3]]}}")
                          ->GetComponent<SplineContainer>();
  // The legs measure 1 and 3, so a quarter of the length is the second knot, and the object's
  // height is added. Counted by knots it would be halfway along the first leg.
  EXPECT_EQ(spline->EvaluatePosition(0.25f), Vec3(1, 1, 0));
  EXPECT_EQ(spline->EvaluatePosition(2), Vec3(1, 1, 3));
}

}  // namespace
}  // namespace hg
