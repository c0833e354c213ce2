/*
 * Reads scenario content from YAML text and checks what the game makes of it: the default tracks,
 * the dialogues on offer, a saved list of used scenarios, and the actors a timeline moves. The
 * earlier tests look at the data alone, mostly through Read. The last one writes its own template
 * and scenario into the content and plays them on the pitch, so it depends on everything PitchTest
 * sets up.
 */
#include "game/scenarios/scenario_data.h"

#include "engine/reflect/json.h"
#include "game/dialogue/scenario_dialogue.h"
#include "game/scenarios/actors/football_timeline_controller.h"
#include "game/scenarios/pitch_test.h"
#include "game/scenarios/used_scenarios.h"

namespace hg {
namespace {

class ScenarioDataTest : public PitchTest {
 protected:
  template <class T>
  static std::shared_ptr<T> Read(const std::string& yaml) {
    return FromValue<std::shared_ptr<T>>(ParseYaml(yaml), Reader::Source::Content);
  }
};

// The three options start at 1, 2 and 3. The first strategy gives "a" even at 9, and the specific
// one goes by option id, so 7 gives "c". By elapsed time, 2 gives "b", while 3.5, past the last
// start, gives nothing.
TEST_F(ScenarioDataTest, EachStrategyNamesItsDefaultTracks) {
  for (const auto& [strategy, time, tracks] : {std::tuple{"FirstTrackSelectionStrategy", 9.0f, "a"},
                                               {"{SpecificTrackSelectionStrategy: {defaultTrack: 7}}", 0, "c"},
                                               {"ElapsedTimeTrackSelectionStrategy", 2, "b"},
                                               {"ElapsedTimeTrackSelectionStrategy", 3.5f, ""},
                                               {"CelebrationSelectionStrategy", 0, "b"}}) {
    // The strategy is appended to the YAML as it stands, so a bare type name and a map with
    // parameters are both read here.
    const auto scenario = Read<FootballScenarioData>(std::string(R"(
optionsAndUnmutedTracks: [{optionID: 5, startTime: 1, trackNames: [a]}, {optionID: 1, startTime: 2, trackNames: [b]},
                          {optionID: 7, startTime: 3, trackNames: [c]}]
defaultTrackStrategy: )") + strategy);
    EXPECT_EQ(fmt::format("{}", fmt::join(scenario->GetDefaultTracks(time), "")), tracks) << strategy;
  }
}

// The first dialogue's requirement does not hold in this career, which leaves one. The random pick
// therefore has a single possible answer, and the test needs no fixed seed.
TEST_F(ScenarioDataTest, OnlyDialoguesWhoseRequirementsHoldArePicked) {
  const auto container = Read<ScenarioDialogueContainer>(R"(
scenarioDialogues:
  - {userNameGetter: {VariableDialogUserNameGetter: Locked}, requirementController: [ManuelUnlockStrategy]}
  - {userNameGetter: {ParameterizedLocalizedDialogUserNameGetter: {key: Scenario/Skip}}}
)");
  ASSERT_EQ(container->GetPossibleDialogues().size(), 1);
  EXPECT_EQ(container->GetRandomAvailableDialogue()->GetUserName(), "Skip");
  // The container lists two dialogues, so index 2 is just past the end and has to give null.
  EXPECT_FALSE(container->GetDialogueByIndex(2));
}

TEST_F(ScenarioDataTest, UsedScenariosSurviveASave) {
  using Used = MatchScenarioSelectionTrackDataContainer;
  // Written and read back through the base pointer: the JSON must carry the concrete type, or the
  // cast below gives null.
  const std::shared_ptr<CustomDataContainer> used = Used::CreateDefaultContainer("Used");
  dynamic_cast<Used&>(*used).AddNewScenarioToTrackList(2, "penalty");
  const auto loaded = std::dynamic_pointer_cast<Used>(FromJson<std::shared_ptr<CustomDataContainer>>(ToJson(used)));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetScenarioList(2), std::vector<std::string>{"penalty"});
  EXPECT_TRUE(loaded->GetScenarioList(0).empty());
}

TEST_F(ScenarioDataTest, ActorsTakeTheirVestsSplinesAndMountsFromTheirTrackData) {
  WriteContent("templates/lob.yaml", "SplineContainer: {knots: [[0, 0, 40], [4, 0, 40]]}");
  WriteContent("resources/scenarios/staged.yaml", R"(
$type: FootballScenarioData
scenarioType: Filler
trackDatas:
  - FootballerTrackAssetData: {prefab: {template: scenarios/actors/footballer}, teamType: Away, trackNames: [Rival]}
  - FootballTrackAssetData: {prefab: {template: scenarios/actors/ball}, splinePrefab: {template: lob}, trackNames: [Ball]}
  - VirtualCameraTrackAssetData: {prefab: {template: scenarios/actors/camera}, clipName: Eyes, aimTargetTrackName: Ball,
                                  parentModelsTrackName: Rival, parentTransformName: Head}
timelineAsset:
  duration: 1
  tracks:
    - MovementTrack: {name: Rival, keys: [{position: [9, 0, 30]}]}
    - FloatTrack: {name: Ball, property: SplineFollowWithTimeline.animationAmount, keys: [{value: 0}, {time: 1, value: 1}],
                   signals: [{call: Toggle, argument: true}]}
    - CameraTrack: {name: Camera, shots: [{name: Eyes}]}
)");
  Scenario("staged")->AssignVests();
  Play("staged");
  // The animation amount runs from 0 to 1 within one second, so after two the ball rests on the
  // spline's last knot, (4, 0, 40). The camera hangs on the head of the Rival, who stands at (9,
  // 0, 30), hence a height of about 1.57.
  Wait(2);
  EXPECT_TRUE(Use<Scenes>().FindObject("Vest"));
  EXPECT_EQ(BallPosition(), Vec3(4, 0, 40));
  const GameObject& camera = Camera::Main()->Owner();
  EXPECT_LT(glm::distance(camera.Position(), Vec3(9, 1.57f, 30)), 0.2f);
  EXPECT_LT(Angle(camera.Forward(), BallPosition() - camera.Position()), 1);

  EXPECT_FALSE(manager->TimeLineInitializer->GetObjectFromTrack("Nobody"));
  EXPECT_TRUE(WasLogged("Couldn't find the track with name Nobody in timeline."));
}

}  // namespace
}  // namespace hg
