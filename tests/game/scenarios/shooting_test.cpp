/*
 * Takes shots on the practice pitch as a player would and checks where the ball goes, what the
 * keeper does and which result is reported. Most tests call StepUp to reach the aim, Draw a line
 * to a point of the goal, and then wait for `results` or `played` to fill. Some tests take away
 * the accuracy spread to hit an exact point; others keep it and count goals over many shots, so
 * their limits are statistical.
 */
#include <iostream>
#include <optional>

#include "engine/timeline/director.h"
#include "engine/ui/text.h"
#include "game/core/signals.h"
#include "game/scenarios/keeper/goal_keeper.h"
#include "game/scenarios/pitch_test.h"
#include "game/scenarios/scenario_overlays.h"
#include "game/scenarios/shooting/deflectors.h"
#include "game/scenarios/shooting/shooting_target.h"

namespace hg {
namespace {

using enum ScenarioResult;

class ShootingTest : public PitchTest {
 protected:
  // Plays a scenario from just before its shot.
  void StepUp(const std::string& path = "shots/through_ball") {
    // The jump in time comes after Play, because it is the timeline of the scenario now playing
    // that has to move.
    Play(path);
    manager->TimeLine->SetTime(2.55f);
    AwaitAiming();
  }

  // With both sizes at zero the accuracy indicator leaves no spread, so a shot goes to the very
  // point where its line ends.
  void ShootDeadStraight() const {
    controller->TargetingData.AccuracyIndicatorMinSize = 0;
    controller->TargetingData.AccuracyIndicatorMaxSize = 0;
  }

  // Changes the loaded scenario itself and not a copy, so it works only while Play is handed the
  // same object for that path. The change also holds for later plays of the scenario within the
  // test.
  static void SkipAftermath(const std::string& path) {
    Scenario(path)->PostSuccessScenario = nullptr;
    Scenario(path)->PostFailScenario = nullptr;
  }

  // Per cent. The shots go to either side in turn.
  float ScoringRate(float skill, Vec2 aim, int shots, const std::string& path = "shots/through_ball") {
    SkipAftermath(path);
    SetSkill(skill);
    int goals = 0;
    for (int shot = 0; shot < shots; ++shot) {
      StepUp(path);
      // The scope lasts for one shot. Declared outside the loop, it would gather a subscription
      // for each shot and count a goal several times.
      Scope listening;
      manager->GetFootball()->OnScored.Subscribe(&listening, [&goals] { ++goals; });
      Draw({shot % 2 == 0 ? aim.x : -aim.x, aim.y});
      RunUntil([this] { return !manager->GetFootball()->IsActive(); }, 10);
      // Ends the sequence by hand as soon as the ball is out of play, which keeps hundreds of
      // shots affordable.
      manager->OnSequenceEnded();
    }
    return 100.0f * static_cast<float>(goals) / static_cast<float>(shots);
  }
};

// A shot of no aim is one left until the time runs out.
TEST_F(ShootingTest, EveryKindOfShotReportsOneResult) {
  struct Case {
    const char* name;
    std::optional<Vec2> aim;
    bool scores;
    std::string firstTouch;
  };
  // The points below are exact, so chance must not move them. The goal reaches 3.66 to each side
  // and 2.44 up: 3.2 is inside, 3.85 is near enough to strike the post, and -6 and a height of 4
  // miss it altogether.
  ShootDeadStraight();
  const Handle<Text> word = Use<Scenes>().FindComponent<GoalPostResultText>()->Owner().GetComponentInChildren<Text>();
  for (const Case& shot : {Case{"corner", Vec2(3.2f, 2), true, ""}, Case{"save", Vec2(0.2f, 1), false, "keeper"},
                           Case{"dive", Vec2(-1.8f, 1.2f), false, "keeper"},
                           Case{"post", Vec2(3.85f, 1.5f), false, "post"}, Case{"wide", Vec2(-6, 1), false, ""},
                           Case{"over", Vec2(0, 4), false, ""}, Case{"time-out", std::nullopt, false, ""}}) {
    SCOPED_TRACE(shot.name);
    StepUp();
    Scope listening;
    std::string firstTouch;
    const auto note = [&firstTouch](const char* what) {
      // Keeps the first touch only: a ball that comes off the post and then hits the keeper stays
      // "post".
      return [&firstTouch, what] { firstTouch = firstTouch.empty() ? what : firstTouch; };
    };
    manager->GetGoalKeeper()->OnDeflect.Subscribe(&listening, note("keeper"));
    Signals().SubscribeTo<HitGolePoleSignal>(&listening, note("post"));
    // Cleared so that the word left by the shot before cannot pass for this one's.
    word->SetText("");
    if (shot.aim) {
      Draw(*shot.aim);
    }
    RunUntil([this] { return !played.empty(); }, 12);
    // Read before Finish, which runs the game on for another 1.5 seconds, time enough for the next
    // scenario to move the ball.
    const Vec3 rest = BallPosition();
    ASSERT_EQ(Finish().size(), 1);
    EXPECT_EQ(IsSuccessful(results[0]), shot.scores);
    EXPECT_EQ(word->GetText(), shot.scores ? "GOAL!" : "MISSED!");
    EXPECT_EQ(firstTouch, shot.firstTouch);
    EXPECT_EQ(played.back(), shot.scores ? "celebration" : "missed_chance");
    if (shot.scores) {
      EXPECT_NEAR(rest.z, 61, 1) << "the net stops it";
    }
  }
}

// From an angle the ball glances off the side netting, or comes off the post and in off the keeper's back.
TEST_F(ShootingTest, AShotThatEndsInTheNetIsNeverCalledAMiss) {
  // The spread stays on here, so that a hundred shots on each path find many different ways into
  // the net.
  SetSkill(50);
  for (const char* path : {"shots/left_channel", "shots/right_cut_in"}) {
    SkipAftermath(path);
    for (int shot = 0; shot < 100; ++shot) {
      StepUp(path);
      Draw({shot % 2 == 0 ? 3.4f : -3.4f, 1.2f});
      ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 12));
      const Vec3 rest = BallPosition();
      // Inside the frame and clearly past the goal line at 60. A ball at rest at (3.5, 0.2, 61)
      // must have been a goal; one at x 3.7 lies beside the net, and nothing is asked of it.
      const bool inNet = std::abs(rest.x) < 3.66f && rest.y < 2.44f && rest.z > 60.3f && rest.z < 62;
      EXPECT_TRUE(!inNet || results == Results{Goal}) << path << ", shot " << shot;
    }
  }
}

TEST_F(ShootingTest, AKeeperWhoIsResetForgetsTheShot) {
  StepUp();
  const Handle<GoalKeeper> keeper = manager->GetGoalKeeper();
  Scope listening;
  keeper->OnAnimationStarted.Subscribe(&listening, [] { ADD_FAILURE() << "he dived"; });
  Draw({0, 1});
  // The reset comes after the shot has been fired, so a dive the keeper has already planned must
  // be dropped. The listener above fails the test if he starts one within the second that follows.
  keeper->ResetSelf();
  Wait(1);
}

TEST_F(ShootingTest, TheBallSwervesAsDrawnAndStillLandsWhereTheLineEnds) {
  ShootDeadStraight();
  SetSkill(40);
  for (const float swerve : {-90.0f, 90.0f}) {
    StepUp();
    const Vec3 start = BallPosition();
    Draw({3.2f, 1.9f}, swerve);
    // Stops half way to the goal and compares the ball with the straight line at the same depth.
    // From x 0 at z 40, the line is at 1.6 when the ball is at z 50, so a swerve of 90 needs an x
    // above 1.85. The factor Sign(swerve) lets one check serve both sides.
    RunUntil([&] { return BallPosition().z > (start.z + 60) / 2; }, 2);
    const float straight = Lerp(start.x, 3.2f, InverseLerp(start.z, 60, BallPosition().z));
    EXPECT_GT((BallPosition().x - straight) * Sign(swerve), 0.25f);
    // Measured just before the goal line and without z, since the net and posts would change the
    // path beyond it.
    RunUntil([this] { return BallPosition().z > 59.8f; }, 2);
    EXPECT_LT(glm::distance(Vec2(BallPosition()), Vec2(3.2f, 1.9f)), 0.4f);
    Finish();
  }
}

// Without technique there is no bend, so the handle is the middle of the line as the player sees it.
TEST_F(ShootingTest, TheCurvesHandleStandsWhereTheLinesMiddleWasDrawn) {
  ShootDeadStraight();
  SetSkill(0);
  for (const float swerve : {-120.0f, 0.0f, 120.0f}) {
    StepUp();
    ShootTrajectoryData fired;
    Scope listening;
    controller->OnShotPerformed.Subscribe(&listening, [&fired](const ShootTrajectoryData& shot) { fired = shot; });
    const Vec2 from = Camera::Main()->WorldToScreenPoint(BallPosition());
    const Vec2 to = Camera::Main()->WorldToScreenPoint({3.2f, 1.9f, 60});
    Draw({3.2f, 1.9f}, swerve);
    // Draw bows its line by a sine, which is 1 at half way, so the middle point is shifted by the
    // full swerve.
    const Vec2 middle = Lerp(from, to, 0.5f) + Vec2(swerve, 0);
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreenPoint(fired.HandlePosition)), middle), 12) << swerve;
    EXPECT_NEAR(fired.HandlePosition.z, (fired.StartPosition.z + fired.EndPosition.z) / 2, 0.01f);
    Finish();
  }
}

// A held ball becomes a child of the keeper, which is how a catch is told from a parry. Skill sets
// the pace: out of twenty shots some stick at 40 and none at 45, so a change to shot speed or to
// the keeper can move this border.
TEST_F(ShootingTest, OnlyASlowShotCanBeHeld) {
  const auto catches = [this](float skill) {
    SetSkill(skill);
    int held = 0;
    for (int shot = 0; shot < 20; ++shot) {
      StepUp();
      Draw({1.9f, 1.9f});
      RunUntil([this] { return !played.empty(); }, 12);
      if (manager->GetFootball()->Owner().IsChildOf(manager->GetGoalKeeper()->Owner())) {
        ++held;
        EXPECT_EQ(Finish(), Results{MissedOnTarget});
      }
      Finish();
    }
    return held;
  };
  EXPECT_GT(catches(40), 0);
  EXPECT_EQ(catches(45), 0);
}

TEST_F(ShootingTest, ATapIsNoShotAndDitheringIsAMiss) {
  StepUp();
  Tap();
  EXPECT_TRUE(controller->IsAiming());
  // A line that is begun and never released, so the aim ends by time alone.
  Point({640, 200}, true);
  Point({640, 300}, true);
  EXPECT_EQ(Finish(), Results{MissedOffTarget});

  // The button was still down when time ran out; letting go now must not fire the old line.
  StepUp();
  Point({700, 500}, true);
  Point({700, 500}, false);
  EXPECT_TRUE(controller->IsAiming());
}

// A line begun in the last moment is finished after the time runs out and still shoots; a line that is then held
// still for long is no shot.
TEST_F(ShootingTest, ALineBegunInTimeIsFinishedAfterTheTimeRunsOut) {
  ShootDeadStraight();
  const float window = Scenario("shots/through_ball")->SlowMotionDuration;
  Vec2 from{0};
  const auto beginLate = [&](Vec2 to) {
    StepUp();
    from = Camera::Main()->WorldToScreenPoint(BallPosition());
    Wait(window - 0.3f);
    Point(from, true);
    Point(Lerp(from, to, 0.3f), true);
    Wait(0.5f);
    EXPECT_TRUE(controller->IsAiming()) << "the time ran out in the middle of the line";
  };
  // This first run serves only to project the corner through the shot's camera; beginLate then
  // plays the scenario afresh.
  StepUp();
  const Vec2 corner = Camera::Main()->WorldToScreenPoint({3.1f, 1.9f, 60});
  beginLate(corner);
  Point(Lerp(from, corner, 0.7f), true);
  Point(corner, false);
  EXPECT_EQ(Finish(), Results{Goal});

  beginLate(corner);
  Wait(1.5f);
  EXPECT_FALSE(controller->IsAiming());
  EXPECT_EQ(Finish(), Results{MissedOffTarget});
}

TEST_F(ShootingTest, APauseInSlowMotionOrInFlightLosesNothing) {
  ShootDeadStraight();
  const auto pause = [this] {
    PauseService::Pause(this);
    // The two frames let the pause take hold before the ball and the time are noted. The time is
    // compared right after Resume, before another frame can move it.
    Frames(2);
    const Vec3 ball = BallPosition();
    const float time = manager->TimeLine->CurrentTime();
    Wait(10);
    EXPECT_EQ(BallPosition(), ball);
    PauseService::Resume(this);
    EXPECT_EQ(manager->TimeLine->CurrentTime(), time);
  };
  StepUp();
  pause();
  // Resuming must bring back the slow motion that was running, not normal speed.
  EXPECT_EQ(manager->TimeLine->Speed(), Scenario("shots/through_ball")->SlowMotionAmount);
  Draw({3.1f, 1.9f});
  Wait(0.25f);
  pause();
  EXPECT_EQ(Finish(), Results{Goal});
}

TEST_F(ShootingTest, AGamepadAimsAndShoots) {
  InputDevices& devices = Use<InputDevices>();
  devices.Post(input_event::GamepadPlugged{true});
  // The stick is posted once and stays pushed over for both shots. In the 1.5 seconds before the
  // button, the aim has to travel past x 3.
  devices.Post(input_event::StickAt{Stick::Left, {0.8f, 0.6f}});
  for (const Key button : {Key::PadSouth, Key::PadEast}) {
    StepUp();
    Wait(1.5f);
    devices.Post(input_event::Button{button, true});
    Wait(0.3f);
    devices.Post(input_event::Button{button, false});
    Frames(2);
    EXPECT_TRUE(manager->GetFootball()->IsActive());
    EXPECT_GT(controller->PreviousTrajectory().EndPosition.x, 3);
    EXPECT_EQ(Finish().size(), 1);
  }
}

TEST_F(ShootingTest, CornersAndSkillBothPay) {
  constexpr float kNewFootballer = 50;
  // Near 50 per cent, 500 shots leave a standard error of about 2.2 points. Far fewer would let
  // chance outweigh the margins below.
  const float corner = ScoringRate(kNewFootballer, {3.1f, 1.9f}, 500);
  const float atKeeper = ScoringRate(kNewFootballer, {0.5f, 1}, 500);
  const float expert = ScoringRate(90, {3.1f, 1.9f}, 500);
  std::cout << "corner " << corner << "%, at the keeper " << atKeeper << "%, expert's corner " << expert << "%\n";
  EXPECT_GT(atKeeper, 0);
  EXPECT_GT(corner, atKeeper + 30);
  EXPECT_GT(expert, corner + 5);
  EXPECT_LT(expert, 100);
}

TEST_F(ShootingTest, FromATightAngleTheKeeperStopsWhatComesNearHim) {
  // With 60 shots, 17 goals pass (28.3 per cent) and 18 fail, being exactly 30.
  EXPECT_LT(ScoringRate(50, {1.5f, 0.8f}, 60, "shots/tight_angle"), 30);
}

TEST_F(ShootingTest, ATrainingGoalPaysByZone) {
  // The corners go round the frame from the foot of the post at x -3.66: up, across and down.
  const auto goal = Spawn(R"(
TrainingGoal: {corners: [A, B, C, D]}
children: [{name: A, position: [-3.66, 0, 0]}, {name: B, position: [-3.66, 2.44, 0]},
           {name: C, position: [3.66, 2.44, 0]}, {name: D, position: [3.66, 0, 0]}]
)")
                        ->GetComponent<TrainingGoal>();
  EXPECT_EQ(goal->CalculateEarnedPoint({-3, 2, 0}), 90);
  EXPECT_EQ(goal->CalculateEarnedPoint({3, 0.5f, 0}), 75);
  EXPECT_EQ(goal->CalculateEarnedPoint({0, 1, 0}), 5);
}

}  // namespace
}  // namespace hg
