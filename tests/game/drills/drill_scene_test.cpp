#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/quests.h"
#include "game/core/time/game_clock.h"
#include "game/drill_records/high_scores.h"
#include "game/drills/level_selection.h"
#include "game/drills/positioning_parts.h"
#include "game/drills/shooting_drills.h"
#include "game/drills/training_area.h"
#include "game/drills/training_levels.h"
#include "game/drills/training_manager.h"
#include "game/drills/training_panels.h"
#include "game/player/player_system.h"
#include "game/quests/quest_records.h"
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
  Handle<ShootingTrainingManager> StartDrill(const std::string& scene = "ShootingTrainingLevel1Scene") {
    EXPECT_TRUE(Await(Service<IWorldSetupManager>()->LoadSetup(scene, false)));
    Wait(2);
    Use<Scenes>().FindComponent<StartPanel>()->StartPressed();
    Wait(4);
    return Use<Scenes>().FindComponent<ShootingTrainingManager>();
  }

  // The mark stands with its middle on the bar's end.
  static void ExpectAtTheEnd(const Handle<GameObject>& bar, std::string_view mark) {
    ASSERT_TRUE(bar);
    const Handle<GameObject> track = bar->Find("Track");
    ASSERT_TRUE(track);
    const Handle<GameObject> pointer = track->Find(mark);
    ASSERT_TRUE(pointer);
    EXPECT_NEAR(RectOf(*pointer).ScreenRect().Center().x, RectOf(*track).ScreenRect().Max().x, 0.5f);
  }

  static int RewardLinesShown() {
    return static_cast<int>(Use<Scenes>().FindComponents<TrainingRewardVisual>().size());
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

// Every drill's end panel lists what each medal pays, and no line without a medal; its cost line is there each time,
// and its bonus can be had only with a medal.
TEST_F(DrillSceneTest, EveryDrillPaysEachMedalOnItsEndPanel) {
  for (const char* scene :
       {"ShootingTrainingLevel1Scene", "ShootingTrainingLevel2Scene", "ShootingTrainingLevel3Scene",
        "ShootingTrainingLevel4Scene", "TechniqueTrainingLevel1Scene", "TechniqueTrainingLevel2Scene",
        "TechniqueTrainingLevel3Scene", "TechniqueTrainingLevel4Scene"}) {
    SCOPED_TRACE(scene);
    StartDrill(scene);
    const Handle<TrainingManager> drill = Use<Scenes>().FindComponent<TrainingManager>();
    ASSERT_TRUE(drill);
    const TrainingLevelData& level = drill->LevelData();
    const Handle<ScoreController> score = Use<Scenes>().FindComponent<ScoreController>();
    using enum TrainingMedal;
    for (const auto& [target, medal] : {std::pair{level.BronzeRequirement - 1, None},
                                        {level.BronzeRequirement, Bronze},
                                        {level.SilverRequirement, Silver},
                                        {level.GoldRequirement, Gold}}) {
      score->AddScore(target - score->GetScore());
      PlayerStat<EnergyStat>().SetBaseValue(90);
      drill->ReportTotalScore();
      Frames(2);
      EXPECT_EQ(drill->Rewards().MedalFor(score->GetScore()), medal);
      EXPECT_EQ(RewardLinesShown(), static_cast<int>(level.RewardsOf(medal).size()));
      // The bonus raises the skills of the medal's lines, so without a medal its button cannot be pressed.
      const Handle<Button> bonus =
          Use<Scenes>().FindComponent<EndPanel>()->Owner().Find("Card/Bonus")->GetComponent<Button>();
      EXPECT_EQ(bonus->IsInteractable(), medal != None);
      EXPECT_FALSE(level.RewardsOf(Bronze).empty());
      EXPECT_EQ(PlayerStat<EnergyStat>().BaseValue(), 90 - level.EnergyCost());
    }
  }
}

// Finding the space waits as long before every pass as before the first, so no later zone lies farther from him than
// the first one did: standing still, he sees zone after zone laid as near as that, or nearer.
TEST_F(DrillSceneTest, FindingTheSpaceLaysNoLaterZoneFartherThanTheFirst) {
  StartDrill("PositioningTrainingLevel1Scene");
  const Handle<PositioningZone> zone = Use<Scenes>().FindComponent<PositioningZone>();
  const Handle<PositioningTrainingPlayerController> runner =
      Use<Scenes>().FindComponent<PositioningTrainingPlayerController>();
  ASSERT_TRUE(zone && runner);
  const auto distance = [&] { return glm::distance(runner->Owner().Position(), zone->Owner().Position()); };
  const float first = distance();
  Vec3 laid = zone->Owner().Position();
  int attempts = 0;
  for (int step = 0; step < 100; ++step) {
    Wait(0.5f);
    if (zone->Owner().IsActiveSelf() && zone->Owner().Position() != laid) {
      laid = zone->Owner().Position();
      ++attempts;
      EXPECT_LE(distance(), first + 0.001f) << "attempt " << attempts;
    }
  }
  EXPECT_GE(attempts, 4);
}

// Past gold, the end panel's marker and the level panel's arrow stop at the end of their bars.
TEST_F(DrillSceneTest, PastGoldTheMedalBarsStopAtTheirEnd) {
  const Handle<ShootingTrainingManager> drill = StartDrill();
  ASSERT_TRUE(drill);
  Use<Scenes>().FindComponent<ShootingScoreController>()->AddScore(2 * drill->LevelData().GoldRequirement);
  drill->EndTraining();
  Wait(2);
  const Handle<EndPanel> end = Use<Scenes>().FindComponent<EndPanel>();
  ASSERT_TRUE(end);
  ExpectAtTheEnd(end->Owner().Find("Card/Bar"), "Marker");

  ASSERT_TRUE(Await(Service<IWorldSetupManager>()->LoadSetup("TrainingArea", false)));
  Wait(1);
  const Handle<GameObject> station = Use<Scenes>().FindObject("ShootingStation");
  ASSERT_TRUE(station);
  const Handle<TrainingSelectionThing> pad = station->GetComponent<TrainingSelectionThing>();
  ASSERT_TRUE(pad);
  pad->OnEnteredZone(*station);
  Frames(2);
  const Handle<TrainingLevelSelectionPanel> levels = Use<Scenes>().FindComponent<TrainingLevelSelectionPanel>();
  ASSERT_TRUE(levels && levels->IsVisible());
  ExpectAtTheEnd(levels->Owner().Find("Panel/Level/Info/Bar"), "Arrow");
}

}  // namespace
}  // namespace hg
