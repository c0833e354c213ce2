/*
 * Runs state graphs and dialogue trees written as small YAML assets, using two tasks registered
 * here for the purpose. Prepare loads an asset into a new runner and listens for its end but
 * leaves it stopped, so a test can still set a start state or variables before StartGraph.
 * `result` stays empty until the graph finishes and then holds its success. The tests therefore
 * tell "ended in failure" from "still running" by whether it has a value.
 */
#include "engine/assets/assets.h"
#include "engine/graph/dialogue_tree.h"
#include "engine/graph/state_graph.h"
#include "support/engine_test.h"

namespace hg {
namespace {

// Adds one to a variable each tick, and ends when it reaches `until`.
class CountUp final : public ActionTask {
 public:
  static void Describe(Type<CountUp>& type) { type.Field("count", &CountUp::_count).Field("until", &CountUp::_until); }

 private:
  void OnUpdate() override {
    // Reading and writing through the parameter lets `count` be bound to a graph variable such as
    // $laps, which then carries the total from one run of the task to the next.
    Set(_count, Get(_count) + 1);
    // With `until` left at 0 the first tick already ends the task, so it adds exactly one; the
    // `pay` state and the dialogue rely on that.
    if (Get(_count) >= _until) {
      End();
    }
  }

  Param<int> _count;
  int _until = 0;
};
HG_REGISTER(CountUp, ActionTask)

class Sabotage final : public ActionTask {
  // Drops the graph that is running this very task, in the middle of its update.
  void OnUpdate() override { AgentAs<GraphRunner>()->SetGraph(nullptr); }
};
HG_REGISTER(Sabotage, ActionTask)

class GraphTest : public EngineTest {
 protected:
  // The Finished listener writes into `result`, so the engine is shut down here, while the
  // fixture's members still exist.
  void TearDown() override { Shutdown(); }

  template <class Kind>
  std::shared_ptr<Kind> Prepare(const std::string& path) {
    runner = GameObject::Create("Runner")->AddComponent<GraphRunner>();
    runner->SetGraph(LoadRequired<Graph>(path));
    // Cleared so that the outcome of a graph prepared earlier in the same test is not taken for
    // this one's.
    result.reset();
    runner->Instance()->Finished.Subscribe(&App(), [this](bool success) { result = success; });
    return runner->Instance<Kind>();
  }

  Handle<GraphRunner> runner;
  std::optional<bool> result;
};

TEST_F(GraphTest, AGraphSavedInMidWaitFinishesAsTheUnsavedOneDoes) {
  WriteContent("resources/laps.yaml", R"(
$type: StateGraph
variables: {warmUp: 0, laps: 0, paid: 0, due: {DateTime: 2025-08-01}}
states:
  warmUp: {actions: [CountUp: {count: $warmUp, until: 2}], transitions: [rest]}
  rest: {actions: [WaitSeconds: 0.25], transitions: [run]}
  run:
    actions: [CountUp: {count: $laps, until: 99}]
    transitions: [{to: pay, when: {CompareNumbers: {value: $laps, is: GreaterThan, other: 9}}}]
  pay: {actions: [CountUp: {count: $paid}]}
)");
  auto graph = Prepare<StateGraph>("laps");
  runner->StartGraph();
  // Two ticks finish warmUp, and the few frames left fall inside the quarter-second wait, so the
  // graph is paused in `rest`.
  Frames(5);
  runner->PauseGraph();
  const std::string state = graph->CurrentState();
  const std::string saved = graph->variables.Serialize();
  Frames(5);
  EXPECT_EQ(graph->variables.Serialize(), saved);
  runner->ResumeGraph();
  // The transition out of `run` fires while its task is still counting: laps reaches 10, the first
  // value above 9, long before 99. Then `pay` adds its one.
  Frames(40);
  const std::string unsaved = graph->variables.Serialize();
  EXPECT_EQ(graph->variables.Get<int>("paid"), 1);

  graph = nullptr;
  Restart();
  graph = Prepare<StateGraph>("laps");
  EXPECT_EQ(state, "rest");
  // The start state and the saved variables must both be in place before the start. Beginning at
  // warmUp again would raise its counter from 2 to 3, and the final comparison would fail.
  graph->SetStartState(state);
  graph->variables.OverwriteFrom(Blackboard::Deserialize(saved));
  runner->StartGraph();
  Frames(40);
  EXPECT_EQ(result, true);
  EXPECT_EQ(graph->variables.Serialize(), unsaved);
  // The runner worked on its own instance, so the loaded asset still has its initial value.
  EXPECT_EQ(Load<Graph>("laps")->variables.Get<int>("laps"), 0);
}

TEST_F(GraphTest, ATaskMayDropItsOwnGraphAndAnEndlessLoopDoesNotHangTheFrame) {
  WriteContent("resources/rogue.yaml",
               "{$type: StateGraph, states: {a: {actions: [Sabotage, CountUp], transitions: [a]}}}");
  Prepare<StateGraph>("rogue");
  runner->StartGraph();
  // Comparing with false demands a value: the graph has ended, and has ended in failure.
  EXPECT_EQ(result, false);

  // Neither state has an action to wait for, so they pass control to each other without end; that
  // Frames returns at all is half of the test.
  WriteContent("resources/loop.yaml", "{$type: StateGraph, states: {a: {transitions: [b]}, b: {transitions: [a]}}}");
  Prepare<StateGraph>("loop");
  runner->StartGraph();
  Frames();
  // Here the optional must be empty, since the loop goes on and has not finished.
  EXPECT_FALSE(result);

  WriteContent("resources/typo.yaml", "$type: StateGraph\nstates: {a: {transitions: [c]}}");
  EXPECT_EQ(FailureOf([] { Load<Graph>("typo"); }), "resources/typo.yaml:2: there is no state \"c\"");
}

TEST_F(GraphTest, AListenerContinuesADialogueFromInsideItsEvents) {
  WriteContent("locale/en/test.yaml", "T: {Hi: 'Hi [who]', Shy: Shy, Bold: Bold, Bye: Bye, Any: {1: one, 2: two}}");
  // The path is Hi, the choice, then `again` twice: rounds becomes 1, which sends it back, then 2,
  // which lets it fall through to Bye. The choice jumps over T/Bold, so that line is not spoken.
  WriteContent("resources/chat.yaml", R"(
$type: DialogueTree
variables: {who: Sam, rounds: 0, bold: false}
nodes:
  - T/Hi
  - choices: [{say: T/Bold, when: {IsTrue: $bold}, next: end}, {say: T/Shy, next: again}]
  - T/Bold
  - {id: again, sayOneOf: T/Any/}
  - {do: {CountUp: {count: $rounds}}}
  - {if: {CompareNumbers: {value: $rounds, other: 2}}, else: again}
  - T/Bye
)");
  std::multiset<std::string> heard;
  std::function<void()> firstContinue;
  Use<DialogueEvents>().SubtitleRequested.Subscribe(&App(), [&](const SubtitleRequest& request) {
    heard.insert(request.text);
    // Keeps the first callback alone, to be called again once its line is long past.
    firstContinue = firstContinue ? firstContinue : request.Continue;
    // Bye is left waiting, so the dialogue is still open when the stale callback is tried; an
    // answer here would end it and hide the effect.
    if (request.text != "Bye") {
      request.Continue();
    }
  });
  Use<DialogueEvents>().ChoiceRequested.Subscribe(&App(), [](const ChoiceRequest& request) {
    // `bold` is false, so its option is left out and Shy stands alone.
    ASSERT_EQ(request.options.size(), 1u);
    request.SelectOption(request.options[0].index);
  });
  Prepare<DialogueTree>("chat");
  runner->StartGraph();
  // A multiset, because the order of "one" and "two" is open. Both must be heard once, so the
  // second round may not repeat the first one's line. No frame is run: the whole talk happens
  // inside StartGraph.
  EXPECT_EQ(heard, (std::multiset<std::string>{"Hi Sam", "one", "two", "Bye"}));

  firstContinue();
  EXPECT_FALSE(result) << "A stale callback moved the dialogue on";
}

}  // namespace
}  // namespace hg
