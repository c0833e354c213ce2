#include "engine/scene/scenes.h"
#include "game/core/quests.h"
#include "game/core/time/game_clock.h"
#include "game/drills/shooting_drills.h"
#include "game/drills/training_manager.h"
#include "game/drills/training_panels.h"
#include "game/player/player_system.h"
#include "game/quests/quest_records.h"
#include "game/training/high_scores.h"
#include "game/world/setup/world_setup.h"
#include "support/career_test.h"

namespace hg {
namespace {

class DrillSceneTest : public CareerTest {
 protected:
  void SetUp() override {
    WriteContent("resources/Quest System/Quest Pool.yaml", R"($type: QuestPool
groups:
- id: Test
  onRequest:
  - id: AfterDrill
    fsm:
      states:
        wait: {actions: [SignalWrapperTask: {groupId: Training, signal: CompleteTraining}], transitions: [done]}
        done: {$type: QuestResultNode, isSuccess: true}
)");
    CareerTest::SetUp();
  }

  // The drill's scene, with its start pressed and its countdown over.
  Handle<ShootingTrainingManager> StartDrill() {
    EXPECT_TRUE(Await(Service<IWorldSetupManager>()->LoadSetup("ShootingTrainingLevel1Scene", false)));
    Wait(2);
    Use<Scenes>().FindComponent<StartPanel>()->StartPressed();
    Wait(4);
    return Use<Scenes>().FindComponent<ShootingTrainingManager>();
  }
};

// The drill stops the clock and the energy drain while it is open, and its end moves a quest on.
TEST_F(DrillSceneTest, ADrillHoldsTheClockAndItsEndMovesAQuestOn) {
  ASSERT_EQ(Service<IQuestManager>()->StartQuest("Test", "AfterDrill"), 1u);
  const Handle<ShootingTrainingManager> drill = StartDrill();
  ASSERT_TRUE(drill);
  EXPECT_TRUE(drill->IsStarted());
  const DateTime during = GameTime();
  const float energy = PlayerStat<EnergyStat>().BaseValue();
  Wait(30);
  EXPECT_EQ(GameTime(), during);
  EXPECT_EQ(PlayerStat<EnergyStat>().BaseValue(), energy);

  drill->EndTraining();
  Wait(1);
  EXPECT_EQ(QuestHistory().GetQuestCompletedTime("Test", "AfterDrill"), 1);
  EXPECT_TRUE(Use<Scenes>().FindComponent<EndPanel>());
  EXPECT_EQ(PlayerStat<EnergyStat>().BaseValue(), energy - 10);
}

// Leaving the drill lets its hour pass and leaves the gold medal's boost on him; the energy is paid at the end alone.
TEST_F(DrillSceneTest, LeavingAfterAGoldPassesTheLevelsTimeAndLeavesItsBoost) {
  const Handle<ShootingTrainingManager> drill = StartDrill();
  ASSERT_TRUE(drill);
  Use<Scenes>().FindComponent<ShootingScoreController>()->AddScore(700);
  const float energy = PlayerStat<EnergyStat>().BaseValue();
  drill->EndTraining();
  const DateTime ended = GameTime();
  EXPECT_FALSE(PlayerEffectController().HasEffect("ShootingTrainingGold"));

  ASSERT_TRUE(Await(Service<IWorldSetupManager>()->LoadSetup("MapScene", false)));
  Wait(1);
  EXPECT_GE(GameTime(), ended.AddMinutes(60));
  EXPECT_LT(GameTime(), ended.AddMinutes(65));
  EXPECT_TRUE(PlayerEffectController().HasEffect("ShootingTrainingGold"));
  // The run's cost once, and what the hour itself drains.
  EXPECT_LE(PlayerStat<EnergyStat>().BaseValue(), energy - 10);
  EXPECT_GT(PlayerStat<EnergyStat>().BaseValue(), energy - 20);
  EXPECT_EQ(PlayerSystem().HighScoreManager().HighScoreController().GetHighScore("ShootingLevel1HighScore"), 700);
}

}  // namespace
}  // namespace hg
