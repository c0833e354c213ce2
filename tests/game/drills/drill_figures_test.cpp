#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/core/runtime/pause_service.h"
#include "game/drills/cone_sprint.h"
#include "game/drills/playing_sounds.h"
#include "game/drills/rope_pull.h"
#include "game/drills/shooting_drills.h"
#include "game/drills/take_on.h"
#include "game/drills/training_panels.h"
#include "game/world/setup/world_setup.h"
#include "support/career_test.h"

namespace hg {
namespace {

// The figures of a drill under way move as the drill moves them: they run, dodge and jog, and stand while paused.
class DrillFiguresTest : public CareerTest {
 protected:
  void StartDrill(const std::string& scene) {
    ASSERT_TRUE(Await(Service<IWorldSetupManager>()->LoadSetup(scene, false)));
    Wait(2);
    Use<Scenes>().FindComponent<StartPanel>()->StartPressed();
    Wait(4);
  }

  static std::string StateOf(const Animator& animator) {
    return animator.CurrentState() ? animator.CurrentState()->name : "";
  }
};

// Taking on the defenders, he runs each stretch to his steps on the grass and the ground's ambience, and dodges at its
// end; paused, his figure stands still.
TEST_F(DrillFiguresTest, TheDribblerRunsHisStretchesAndDodgesAtTheirEnds) {
  StartDrill("DribblingTrainingLevel2Scene");
  EXPECT_TRUE(IsPlaying("TrainingAmbience"));
  EXPECT_TRUE(RunUntil([] { return IsPlaying("PlayerGrassFootstep"); }, 1));
  const Handle<DrillPlayerFigure> figure = Use<Scenes>().FindComponent<DrillPlayerFigure>();
  ASSERT_TRUE(figure && figure->Model());
  const Handle<Animator> animator = figure->Model()->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  EXPECT_EQ(StateOf(*animator), "Run");
  // Untapped, the dots shrink away, and each one is a dodge all the same.
  ASSERT_TRUE(RunUntil([&] { return StateOf(*animator).starts_with("Dodge"); }, 10));

  PauseService::Pause(this);
  EXPECT_EQ(animator->speed, 0);
  PauseService::Resume(this);
  EXPECT_EQ(animator->speed, 1);
}

// The back four jog backwards while their line drops off, and stand while the drill is paused.
TEST_F(DrillFiguresTest, TheDefensiveLineJogsBackwardsWhileItMoves) {
  StartDrill("PositioningTrainingLevel4Scene");
  const auto defenders = Use<Scenes>().FindComponents<PassingFootballerAnimationHandler>();
  ASSERT_EQ(defenders.size(), 4u);
  Wait(0.5f);
  for (const Handle<PassingFootballerAnimationHandler>& defender : defenders) {
    const Handle<Animator> animator = defender->Owner().GetComponentInChildren<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(StateOf(*animator), "Backpedal") << defender->Owner().Name();
    PauseService::Pause(this);
    EXPECT_EQ(animator->speed, 0);
    PauseService::Resume(this);
  }
}

}  // namespace
}  // namespace hg
