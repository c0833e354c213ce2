/*
 * Steps tweens through exact amounts of time and checks values, callbacks and waiting tasks. The
 * fixture's tweens read and write one float and belong to one Scope, so resetting that Scope stops
 * them. Callbacks append to a string, whose text gives their order and number. Eases, curves and
 * gradients are evaluated directly, without frames.
 */
#include "engine/tween/tween.h"

#include "engine/base/time.h"
#include "engine/reflect/json.h"
#include "engine/tween/curve.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween To(float target, float seconds) {
    return TweenValue(
               owner, [this] { return value; }, [this](float now) { value = now; }, target, seconds)
        .SetEase(Ease::Linear);
  }
  Tween::Callback Note(std::string text) {
    return [this, text] { notes += text; };
  }
  // Steps of 1/64 are exact in binary, so their sums carry no rounding error and the tests can
  // compare values exactly. A quarter of a second is 16 frames.
  static void Step(float seconds) {
    for (int i = RoundToInt(seconds * 64); i > 0; --i) {
      App().Step(1.0f / 64);
    }
  }

  Scope owner;
  float value = 0;
  std::string notes;
};

TEST(EaseTest, EveryEaseIsContinuousFromZeroToOne) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      const float t = static_cast<float>(i) / 1000;
      // Neighbouring samples lie 0.001 apart and may differ by 0.05 at most, which a jump in an
      // ease would exceed.
      ASSERT_NEAR(EvaluateEase(ease, t), EvaluateEase(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
    }
  }
  // Worked by hand: 1 - 0.5 * 0.5 is 0.75, and 8 * 0.25 to the fourth power is 0.03125. OutBack
  // overshoots its end before it settles.
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::InOutQuart, 0.25f), 0.03125f);
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTarget) {
  To(0.1f, 1).SetDelay(0.5f).OnStart(Note("start ")).OnComplete(Note("complete ")).OnKill(Note("kill"));
  Step(0.25f);
  // Set within the delay, so this is the start the tween reads. Half a second after the delay it
  // is halfway from 1000.1 to 0.1, at 500.1.
  value = 1000.1f;
  Step(0.75f);
  EXPECT_NEAR(value, 500.1f, 0.01f);
  Step(1);
  EXPECT_EQ(value, 0.1f);
  EXPECT_EQ(notes, "start complete kill");
}

TEST_F(TweenTest, KillSkipsCompletionAndCompleteRunsItOnceEvenFromCallbacks) {
  const Tween killed = To(8, 1).OnComplete(Note("never"));
  killed.OnUpdate([killed] { killed.Kill(); });
  Step(2);
  // The first frame still writes its value, 8 / 64, before the update callback kills the tween.
  EXPECT_EQ(value, 0.125f);

  const Tween completed = To(8, 1).OnComplete(Note("once"));
  completed.OnUpdate([completed] { completed.Complete(); });
  Frames(1);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(notes, "once");
  EXPECT_FALSE(completed.IsActive());
}

TEST_F(TweenTest, StopsSilentlyWithItsOwnerAndCancelsWhoeverWaits) {
  const Task<> waiting = To(1, 1).OnComplete(Note("complete")).OnKill(Note("kill")).Done();
  Step(0.5f);
  // Halfway through, the owner lets go of the tween. The value stays at 0.5, neither callback
  // runs, and the waiting task fails instead of hanging.
  owner.Reset();
  Step(1);
  EXPECT_EQ(value, 0.5f);
  EXPECT_EQ(notes, "");
  EXPECT_TRUE(waiting.HasFailed());
}

TEST_F(TweenTest, FollowsPauseAndTimeScales) {
  const Tween tween = To(4, 4).Pause();
  Step(1);
  tween.Play().SetTimeScale(0.5f);
  Step(1);
  Time::SetScale(0);
  Step(1);
  // The tween gains one unit a second. The pause gives nothing, half speed gives 0.5, and the
  // stopped clock gives nothing. Unscaled time then ignores the clock's scale but keeps the
  // tween's own, which adds another 0.5.
  EXPECT_FLOAT_EQ(value, 0.5f);
  tween.SetUnscaled();
  Step(1);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, RelativeSpeedBasedYoyoReturnsToItsStart) {
  value = 10;
  // Relative makes the target 14, and speed based makes the 2 a speed, so each way takes 2
  // seconds. At 2.5 it is half a second into the way back, at 13.
  const Task<> done = To(4, 2).SetRelative().SetSpeedBased().SetLoops(2, LoopType::Yoyo).Done();
  Step(2.5f);
  EXPECT_FLOAT_EQ(value, 13);
  Await(done);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, SequenceChainsStartValuesAndReplaysOnEveryLoop) {
  Sequence(owner)
      .AppendCallback(Note("a"))
      .Append(To(2, 1))
      .Join(DelayedCall(owner, 0.5f, Note("b")))
      .AppendInterval(1)
      .Append(To(6, 1))
      .AppendCallback(Note("c"))
      .SetLoops(2)
      .OnComplete(Note("!"));
  // One loop lasts 3 seconds: up to 2 in the first, with b joined at its middle, a pause in the
  // second, and from 2 to 6 in the third. So 2.5 gives 4, and 3.5 is half a second into the second
  // loop, which starts from 0 again and gives 1.
  Step(2.5f);
  EXPECT_NEAR(value, 4, 0.001f);
  Step(1);
  EXPECT_NEAR(value, 1, 0.001f);
  Step(3);
  EXPECT_EQ(value, 6);
  EXPECT_EQ(notes, "abcabc!");
}

TEST_F(TweenTest, PosesTakeTheWayAskedFor) {
  const Handle<GameObject> jumper = GameObject::Create("Jumper");
  const Handle<GameObject> walker = GameObject::Create("Walker");
  TweenJump(jumper, {4, 0, 0}, 2, 1, 1);
  TweenRotate(jumper, {0, 350, 0}, 1).SetEase(Ease::Linear);
  TweenPunchScale(jumper, Vec3(0.5f), 1);
  TweenPath(walker, {{1, 0, 0}, {1, 0, 3}}, 1).SetEase(Ease::Linear);
  TweenRotate(walker, {0, 540, 0}, 1, Turn::Beyond360).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(jumper->Position(), Vec3(2, 2, 0));
  // From 0 to 350 the shorter way is 10 degrees backwards, so halfway is -5, or 355.
  EXPECT_NEAR(jumper->EulerAngles().y, 355, 0.01f);
  EXPECT_GT(jumper->LocalScale().x, 1);
  // The path is 1 + 3 long, and half of it ends one unit into the second leg. Speed is even over
  // the length, not over the number of points.
  EXPECT_LT(glm::distance(walker->Position(), Vec3(1, 0, 1)), 0.001f);
  // Beyond360 keeps the whole turn of 540, so halfway is 270. The shorter way would have been a
  // turn of 180.
  EXPECT_NEAR(walker->EulerAngles().y, 270, 0.01f);
  Step(0.5f);
  EXPECT_EQ(jumper->LocalScale(), Vec3(1));
  EXPECT_EQ(walker->Position(), Vec3(1, 0, 3));
}

TEST_F(TweenTest, CurvesAndGradientsPassThroughTheirKeys) {
  // The keys are given out of order and must be sorted by time. Before the first key its value
  // holds, and between two keys of 4 the curve stays flat.
  const auto curve = FromJson<Curve>("[[1, 4], [0, 0], [2, 4], [3, 0, 0, 0]]");
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(1), 4);
  EXPECT_EQ(curve.Evaluate(1.5f), 4);
  EXPECT_EQ(curve.Evaluate(2.5f), 2);
  EXPECT_FLOAT_EQ(Curve::Linear(0, 2, 4, 10).Evaluate(1), 4);

  const auto gradient = FromJson<Gradient>(R"([[0, "#000000"], [1, "#FF0000"]])");
  EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0.25f, 0, 0, 1}));
  EXPECT_EQ(gradient.Evaluate(7), (Color{1, 0, 0, 1}));
  EXPECT_NE(FailureOf([] { FromJson<Curve>("[[1]]"); }), "");
}

}  // namespace
}  // namespace hg
