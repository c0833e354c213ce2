/*
 * Plays football scenarios through the scenario manager and checks the results, the order of
 * scenarios played and what is left behind. A test starts a chain with Play, waits for the moment
 * that needs input, such as slow motion, aiming or the replay offer, acts, and then compares what
 * Finish returns. Waiting comes first because taps are timed from that moment. Some tests change
 * the loaded scenario data before Play, so that the chain runs with the change.
 */
#include "engine/timeline/director.h"
#include "engine/ui/rect_transform.h"
#include "game/scenarios/minigames/tap_dots.h"
#include "game/scenarios/pitch_test.h"
#include "game/scenarios/sequences/sequence_ui.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

using enum ScenarioResult;
using Names = std::vector<std::string>;

class ChainTest : public PitchTest {
 protected:
  void AwaitSlowMotion() { ASSERT_TRUE(RunUntil(SlowMotionService::IsActive, 10)); }

  // False when the chain ends without an offer.
  bool AwaitReplayOffer() {
    // The wait also ends once a result is in, so a chain without an offer need not use up the
    // whole limit.
    const Handle<IUIElement> offer = manager->Owner().Find("ReplayOffer")->GetComponent<IUIElement>();
    RunUntil([&] { return offer->IsVisible() || !results.empty(); }, 30);
    const bool offered = offer->IsVisible();
    // Visibility is read before this. Hiding the offer keeps a second call from taking the old one
    // for a new one.
    offer->Hide();
    return offered;
  }

  void PauseForAWhile() {
    PauseService::Pause(this);
    Wait(10);
    PauseService::Resume(this);
  }

  void TapDots(int count) {
    for (int i = 0; i < count; ++i) {
      // The dot is looked up anew after each pause, so the tap lands on one that is there now.
      // Four taps take 2.4 of running time and 40 of paused time.
      Wait(0.6f);
      PauseForAWhile();
      Tap(RectOf(*Use<Scenes>().FindComponent<MinigameDot>()).ScreenPosition());
    }
  }
};

TEST_F(ChainTest, EveryShippedScenarioEndsWhenLeftAlone) {
  for (const auto& scenario : LoadAll<FootballScenarioData>("scenarios")) {
    SCOPED_TRACE(scenario->AssetPath());
    // Play takes the path below the folder: "scenarios/shots/penalty" becomes "shots/penalty".
    Play(scenario->AssetPath().substr(std::string_view("scenarios/").size()));
    ASSERT_EQ(Finish().size(), 1);
    EXPECT_EQ(IsFailed(results[0]), !scenario->AssetPath().starts_with("scenarios/scenes/"));
    EXPECT_FALSE(SlowMotionService::IsActive());
  }
}

TEST_F(ChainTest, AFailureCanBeReplayedOnce) {
  manager->ReplayEnabled = true;
  Play("shots/penalty");
  ASSERT_TRUE(AwaitReplayOffer());
  manager->OnScenarioReplayRequested();
  // The replay fails too, but this time the chain ends with its result instead of a second offer.
  // The replayed penalty is listed once in played.
  EXPECT_FALSE(AwaitReplayOffer());
  EXPECT_EQ(Finish(), Results{MissedOffTarget});
  EXPECT_EQ(played, (Names{"penalty", "missed_chance"}));

  // A new chain gets its own offer, and declining it gives the same single result.
  Play("shots/penalty");
  ASSERT_TRUE(AwaitReplayOffer());
  manager->OnScenarioFail();
  EXPECT_EQ(Finish(), Results{MissedOffTarget});
}

TEST_F(ChainTest, ReplayingAFailedLeadInPlaysTheMainScenarioOnce) {
  manager->ReplayEnabled = true;
  Scenario("scenes/post_game")->PreScenario = Scenario("skills/sliding_tackle");
  Play("scenes/post_game");
  ASSERT_TRUE(AwaitReplayOffer());
  manager->OnScenarioReplayRequested();
  Finish();
  EXPECT_EQ(played, (Names{"sliding_tackle", "post_game"}));
}

TEST_F(ChainTest, ASkippedSceneDoesNotRepeatTheLastResult) {
  Play("skills/sliding_tackle");
  EXPECT_EQ(Finish(), Results{TackleFailed});
  Play("scenes/post_game");
  Wait(0.5f);
  Use<Scenes>().FindComponent<SkipScenarioUI>()->Skip();
  // Read without Finish, so the skip itself must have reported, and with None rather than the
  // earlier TackleFailed.
  EXPECT_EQ(results, Results{None});
}

TEST_F(ChainTest, AChoiceReportsItsOption) {
  for (const auto& [option, result] : {std::pair{1, AssistAndGoal}, {2, TackleFailed}}) {
    Play("choices/break_left");
    AwaitSlowMotion();
    EXPECT_EQ(Use<Scenes>().FindComponents<SequenceOptionsButton>().size(), 2);
    Use<Scenes>().FindComponent<SequenceOptionsUI>()->SelectAnimation(option);
    EXPECT_EQ(Finish(), Results{result});
  }
}

TEST_F(ChainTest, ATackleMustNotComeTooEarly) {
  for (const auto& [delay, result] : {std::pair{0.3f, TackleFailed}, {0.9f, TackleSuccessful}}) {
    Play("skills/sliding_tackle");
    AwaitSlowMotion();
    // If paused time counted, the tap at 0.3 would come at 10.3 and no longer be too early.
    PauseForAWhile();
    Wait(delay);
    Tap();
    EXPECT_EQ(Finish(), Results{result});
  }
}

TEST_F(ChainTest, EveryDotMustBeTappedAndAPauseLosesNone) {
  for (const auto& [taps, result] : {std::pair{4, AssistAndGoal}, {3, TackleFailed}}) {
    Play("skills/killer_pass");
    AwaitSlowMotion();
    TapDots(taps);
    EXPECT_EQ(Finish(), Results{result});
  }
}

TEST_F(ChainTest, BeatingTheDefenderLeadsToAShot) {
  Play("skills/beat_the_defender");
  AwaitSlowMotion();
  const Handle<GameObject> arrow = Use<Scenes>().FindObject("Hub")->Find("Arm");
  const Handle<GameObject> zone = Use<Scenes>().FindObject("Hub")->Find("Zone");
  for (int turn = 0; turn < 3; ++turn) {
    // A tap counts as a hit while arrow and zone nearly line up; three hits lead on to the shot.
    RunUntil([&] { return Angle(arrow->LocalRotation(), zone->LocalRotation()) < 2; }, 2);
    Tap();
  }
  AwaitAiming();
  Draw({-3.1f, 1.9f});
  EXPECT_EQ(Finish(), Results{Goal});
}

TEST_F(ChainTest, ADribbleThatRunsOutOfTimeIsOneFailureWhateverItsPoints) {
  Scenario("skills/beat_the_defender")->SlowMotionDuration = 1.8f;
  Play("skills/beat_the_defender");
  AwaitSlowMotion();
  const Handle<GameObject> arrow = Use<Scenes>().FindObject("Hub")->Find("Arm");
  const Handle<GameObject> zone = Use<Scenes>().FindObject("Hub")->Find("Zone");
  RunUntil([&] { return Angle(arrow->LocalRotation(), zone->LocalRotation()) < 2; }, 2);
  Tap();
  int successes = 0;
  // Only one of the three hits has been made, so running out of time must not raise the success
  // event.
  manager->OnMinigameFinishedSuccessfully.Subscribe(&App(), [&successes] { ++successes; });
  EXPECT_EQ(Finish(), Results{TackleFailed});
  EXPECT_EQ(successes, 0);
}

TEST_F(ChainTest, ASecondMinigameIsItsOwnAndTheNextChainCountsAfresh) {
  Scenario("skills/sliding_tackle")->MinigameDatas.push_back(Scenario("skills/killer_pass")->MinigameDatas.front());
  Play("skills/sliding_tackle");
  AwaitSlowMotion();
  Wait(0.9f);
  Tap();
  // Moves on to the second entry, copied from the other scenario, whose minigame must now be
  // found.
  manager->OnMinigameSequenceStarted();
  EXPECT_TRUE(Use<Scenes>().FindComponent<TapXAmountMinigame>());
  Finish();

  Play("scenes/post_game");
  Finish();
  EXPECT_EQ(manager->MinigameCount(), 0);
}

TEST_F(ChainTest, AWarmPoolMakesNoNewObjects) {
  const auto objectsAfterAChain = [this] {
    Play("shots/free_kick");
    Finish();
    manager->ClearScenario();
    Frames();
    return Use<Scenes>().ObjectCount();
  };
  // The first run may create objects to fill the pool; the second must end with the same count.
  const int warm = objectsAfterAChain();
  EXPECT_EQ(objectsAfterAChain(), warm);
}

}  // namespace
}  // namespace hg
