/*
 * Runs a state graph on a speaker and reads the facts it leaves in the DialogUser, covering
 * setting, toggling, comparing and dividing. The graph is written before the game is set up, then
 * loaded, started and run until it stops by itself.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/graph/graph.h"
#include "game/dialogue/dialog_user.h"
#include "support/game_test.h"

namespace hg {
namespace {

class DialogueTasksTest : public GameTest {
 protected:
  void SetUp() override {
    // An unset met toggles to true, which opens the way to compare. There 2.9 is greater than 2.1,
    // whereas cut to whole numbers both would be 2 and the unconditional transition to same would
    // be taken.
    WriteContent("resources/facts.yaml", R"(
$type: StateGraph
states:
  note:
    actions: [SetUserFloat: {Id: goals, Value: 2.9}, SetUserBool: {Id: met, SetTo: Toggle}, SetUserInt: {Id: visits, Value: 4}]
    transitions: [{to: compare, when: {CheckUserBool: {Id: met}}}]
  compare:
    transitions:
      - {to: more, when: {CheckUserFloat: {Id: goals, checkType: GreaterThan, value: 2.1}}}
      - same
  more:
    actions: [SetUserString: {Id: verdict, Value: more}]
    transitions: [halve]
  same:
    actions: [SetUserString: {Id: verdict, Value: same}]
    transitions: [halve]
  halve:
    actions: [SetUserInt: {Id: visits, Operation: Divide, Value: 0}]
)");
    GameTest::SetUp();
  }
};

TEST_F(DialogueTasksTest, ASpeakersFactsAreSetComparedAsTheyAreAndNeverDividedByZero) {
  const Handle<GameObject> speaker = Spawn("DialogUser: {name: Coach}\nGraphRunner: {}");
  const Handle<GraphRunner> runner = speaker->GetComponent<GraphRunner>();
  runner->SetGraph(Load<Graph>("facts"));
  runner->StartGraph();
  ASSERT_TRUE(RunUntil([&] { return !runner->Instance()->IsRunning(); }, 5));

  DialogUser& coach = *speaker->GetComponent<DialogUser>();
  EXPECT_TRUE(coach.GetBool("met", false));
  EXPECT_EQ(coach.GetString("verdict", ""), "more");
  EXPECT_TRUE(TakeError("cannot be divided by zero"));
  // The refused division leaves the 4 set at the start.
  EXPECT_EQ(coach.GetInt("visits", 0), 4);
}

}  // namespace
}  // namespace hg
