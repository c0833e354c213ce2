#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/drills/free_training.h"
#include "game/drills/playing_sounds.h"
#include "game/scenarios/keeper/goal_keeper_old.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/world/setup/world_setup.h"
#include "support/career_test.h"

namespace hg {
namespace {

// The free pitch of a new career, with its two keepers.
class FreePitchTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    ASSERT_TRUE(Await(Service<IWorldSetupManager>()->LoadSetup("FreeTraining", false)));
    Wait(1);
    ball = Use<Scenes>().FindComponent<FreeFootball>();
    plain = Use<Scenes>().FindComponent<GoalKeeperOld>();
    ASSERT_TRUE(ball && plain && plain->GetAnimator());
  }

  bool Holds() const { return ball->Owner().IsChildOf(plain->Owner()); }

  Handle<FreeFootball> ball;
  Handle<GoalKeeperOld> plain;
};

// However fast it comes and wherever it enters his reach, the second goal's keeper holds the ball, then rolls it
// back out to the pitch and stands ready for the next.
TEST_F(FreePitchTest, ThePlainKeeperHoldsEveryBallThatComesIntoHisReachAndRollsItBackOut) {
  const Vec3 keeper = plain->Owner().Position();
  const struct {
    Vec3 aim;
    float speed;
  } balls[] = {{{0, 0.2f, 0}, 8}, {{2, 2.2f, 0}, 18}, {{-2.1f, 0.4f, 0}, 30}, {{0.3f, 1.2f, 0}, 45}};
  for (const auto& [aim, speed] : balls) {
    ball->Owner().SetPosition(keeper + Vec3(aim.x, aim.y, -4));
    ball->Owner().GetComponent<Rigidbody>()->SetVelocity(Vec3(0, 0, speed));
    ASSERT_TRUE(RunUntil([this] { return Holds(); }, 4)) << speed;
    EXPECT_TRUE(plain->HasCaught());
    ASSERT_TRUE(RunUntil([this] { return !Holds() && !plain->HasCaught(); }, 3)) << speed;
    EXPECT_FALSE(ball->Owner().GetComponent<Rigidbody>()->IsKinematic());
    Wait(1);
    EXPECT_LT(ball->Owner().Position().z, keeper.z - 1.5f) << speed;
  }
}

// A shot passing 2 m to his side at knee height, 0.8 s away: he shuffles that way for 0.4 s and dives 0.2 s before
// the ball arrives. A pause while he shuffles sends him into his dive at once.
TEST_F(FreePitchTest, ThePlainKeeperShufflesTowardsAWideShotAndAPauseSendsHimIntoHisDive) {
  const Vec3 keeper = plain->Owner().Position();
  ShootTrajectoryData shot;
  shot.StartPosition = keeper + Vec3(2, 0.3f, -16);
  shot.EndPosition = keeper + Vec3(2, 0.3f, 2);
  shot.HandlePosition = (shot.StartPosition + shot.EndPosition) / 2.0f;
  shot.ShotItemSpeed = 20;
  Animator& animator = *plain->GetAnimator();

  plain->OnShoot(shot);
  Wait(0.3f);
  EXPECT_EQ(animator.GetFloat("Move"), 1);
  EXPECT_EQ(animator.GetFloat("CatchX"), 0);
  Wait(0.2f);
  EXPECT_EQ(animator.GetFloat("Move"), 0);
  EXPECT_NEAR(animator.GetFloat("CatchX"), 2, 0.01f);
  EXPECT_NEAR(animator.GetFloat("CatchY"), 0.3f, 0.01f);
  EXPECT_EQ(animator.CurrentState()->name, "Save");

  plain->ResetSelf();
  Frames(2);
  EXPECT_EQ(animator.CurrentState()->name, "Guard");
  plain->OnShoot(shot);
  Wait(0.1f);
  plain->Pause();
  Frames(2);
  EXPECT_EQ(animator.GetFloat("Move"), 0);
  EXPECT_NEAR(animator.GetFloat("CatchX"), 2, 0.01f);
  plain->Resume();
}

// The first goal's keeper is reset in his triggers alone: his animator stays in the state it is in and he stays where
// his dive left him, so that he walks back into his guard from there.
TEST_F(FreePitchTest, TheFreeKeepersResetClearsOnlyHisTriggersAndLeavesHimWhereHeIs) {
  const Handle<FreeGoalKeeper> keeper = Use<Scenes>().FindComponent<FreeGoalKeeper>();
  ASSERT_TRUE(keeper && keeper->GetAnimator());
  Animator& animator = *keeper->GetAnimator();
  animator.SetFloat("CatchX", 1.5f);
  animator.SetTrigger("BallIsShot");
  Frames(2);
  ASSERT_EQ(animator.CurrentState()->name, "Save");
  animator.SetTrigger("BallIsShot");
  const Vec3 landed = keeper->Owner().Position() + Vec3(1.2f, 0, 0.4f);
  keeper->Owner().SetPosition(landed);

  keeper->ResetSelf();
  EXPECT_EQ(animator.GetFloat("BallIsShot"), 0);
  EXPECT_EQ(animator.CurrentState()->name, "Save");
  EXPECT_NEAR(keeper->Owner().Position().x, landed.x, 1e-4f);
  EXPECT_NEAR(keeper->Owner().Position().z, landed.z, 1e-4f);
}

// The training ground's ambience plays on the pitch, and his steps on the grass as he walks.
TEST_F(FreePitchTest, HisStepsOnTheGrassAndTheGroundsAmbiencePlay) {
  EXPECT_TRUE(IsPlaying("TrainingAmbience"));
  const Handle<PlayerFootballMovementHandler> walker = Use<Scenes>().FindComponent<PlayerFootballMovementHandler>();
  ASSERT_TRUE(walker);
  bool stepped = false;
  for (int frame = 0; frame < 60 && !stepped; ++frame) {
    walker->Walk({0, 1}, false, 1 / 60.0f);
    Frames(1);
    stepped = IsPlaying("PlayerGrassFootstep");
  }
  EXPECT_TRUE(stepped);
}

// Running straight at either goal from the edge of the box, and turning about on its line, he stops on the line and
// the view from behind him never goes inside the net.
TEST_F(FreePitchTest, RunningIntoAGoalStopsHimOnTheLineAndTheViewStaysOutOfTheNet) {
  PlayerFootballMovementHandler& legs = *Use<Scenes>().FindComponent<PlayerFootballMovementHandler>();
  GameObject& player = legs.Owner();
  for (const Handle<TrainingGoal>& goal : Use<Scenes>().FindComponents<TrainingGoal>()) {
    const std::vector<Vec3> corners = goal->GetAreaCorners3D();
    const Vec3 line = (corners[0] + corners[3]) / 2.0f;
    const float halfWidth = glm::distance(corners[0], corners[3]) / 2;
    // The goals face the pitch's -z.
    const auto inTheNet = [&](Vec3 point) {
      return std::abs(point.x - line.x) < halfWidth && point.z > line.z && point.z < line.z + 2.3f;
    };
    player.SetPosition({line.x + 1, player.Position().y, line.z - 11});
    player.LookAt({line.x + 1, player.Position().y, line.z});
    Frames(2);
    bool seenFromTheNet = false;
    for (int frame = 0; frame < 180; ++frame) {
      legs.Walk({0, 1}, true, 1.0f / 60);
      Frames();
      seenFromTheNet |= inTheNet(Camera::Main()->Owner().Position());
    }
    EXPECT_LT(player.Position().z, line.z) << goal->Owner().Path();
    for (int turn = 0; turn < 36; ++turn) {
      player.SetRotation(AngleAxis(10, kUp) * player.Rotation());
      legs.Walk({0, 0}, false, 1.0f / 60);
      Frames();
      seenFromTheNet |= inTheNet(Camera::Main()->Owner().Position());
    }
    EXPECT_FALSE(seenFromTheNet) << goal->Owner().Path();
  }
}

}  // namespace
}  // namespace hg
