/*
 * Runs objects, components, templates, scenes and pools through their lives and checks the order
 * of what happens. Two components registered here write words into a shared Diary, and the tests
 * compare that text after stepping frames or waiting. Much rests on destruction being put off to
 * the end of the frame: handles stay valid until then and turn false afterwards. Templates and
 * scenes are written as content files first and then loaded by name.
 */
#include "engine/assets/start_up_reads.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/wired_event.h"
#include "support/engine_test.h"

namespace hg {
namespace {

struct Diary {
  std::string text;
};

// Empties the diary as it reads it, so each expectation sees just what was noted since the one
// before.
std::string TakeDiary() {
  return std::exchange(Use<Diary>().text, "");
}

class Probe final : public Component {
 public:
  static void Describe(Type<Probe>& type) {
    type.Field("label", &Probe::label).Shorthand().Field("size", &Probe::size).Field("other", &Probe::other);
    type.Field("onPoke", &Probe::Poked).Method("Note", &Probe::Note).Method("Resize", &Probe::Resize);
  }

  void Note(const std::string& what) const { Use<Diary>().text += what + " "; }
  void Resize(int newSize) { size = newSize; }
  // Takes the text by value, because the coroutine goes on after the caller's argument is gone.
  // The guard writes to the component when the coroutine ends, whether finished or cancelled, so
  // the coroutine has to be unwound while the component still exists.
  Task<> NoteLater(std::string what) {
    const ScopeExit unwound([this] { size = -1; });
    co_await Delay(1s);
    Note(what);
  }
  // Waits for a load in Single mode, which may destroy this very component. The note after the
  // wait is reached just when the component outlives the load.
  Task<> Travel(std::string scene) {
    co_await Use<Scenes>().LoadAsync(scene, LoadMode::Single)->done;
    Note("arrived");
  }

  std::string label;
  int size = 0;
  Handle<Probe> other;
  WiredEvent<int> Poked;
};
HG_REGISTER(Probe, Component)

class HookProbe final : public Component {
  void Note(const char* hook) const { Use<Diary>().text += std::string(hook) + " "; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
HG_REGISTER(HookProbe, Component)

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  // Under an inactive parent the child gets no hook, not even create. Create and enable come at
  // once with the activation, while start waits for the next frame.
  const Handle<GameObject> parent = Spawn("{active: false, children: [{HookProbe: {}}]}");
  Frames();
  EXPECT_EQ(TakeDiary(), "");
  parent->SetActive(true);
  EXPECT_EQ(TakeDiary(), "create enable ");
  Frames();
  EXPECT_EQ(TakeDiary(), "start fixed update late ");

  const Handle<HookProbe> probe = parent->GetComponentInChildren<HookProbe>();
  probe->SetEnabled(false);
  Frames();
  probe->SetEnabled(true);
  // The destruction is still to come here: the probe is valid and gets one more round of updates
  // before disable and destroy. Enabling it again gives no second start.
  Destroy(parent);
  EXPECT_TRUE(probe);
  Frames();
  EXPECT_EQ(TakeDiary(), "disable enable fixed update late disable destroy ");
  EXPECT_FALSE(probe);
  // A handle to a destroyed object throws when it is used, rather than reaching into freed memory.
  EXPECT_THROW(parent->Name(), Error);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  const Handle<GameObject> parent = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
  const Handle<GameObject> kept = Spawn("position: [0, 0, 3]");
  const Handle<GameObject> carried = Spawn("position: [0, 0, 3]");
  kept->SetParent(parent, Keep::WorldPose);
  carried->SetParent(parent, Keep::LocalPose);
  EXPECT_LT(glm::distance(kept->Position(), Vec3(0, 0, 3)), 1e-5f);
  EXPECT_LT(glm::distance(kept->WorldScale(), Vec3(1)), 1e-5f);
  parent->SetLocalPosition({0, 5, 0});
  // The local pose (0, 0, 3) is doubled by the parent's scale to (0, 0, 6), turned by 90 degrees
  // about y to (6, 0, 0), and moved by the parent's new position to (6, 5, 0).
  EXPECT_LT(glm::distance(carried->Position(), Vec3(6, 5, 0)), 1e-5f);
  // The parent cannot go beneath its own child, which would close a loop in the hierarchy.
  EXPECT_THROW(parent->SetParent(kept), Error);
}

TEST_F(SceneTest, NestedTemplatesTakeChangesAndReferencesPointIntoTheCopy) {
  WriteContent("templates/lamp.yaml", "{Probe: {label: lamp, other: Bulb}, children: [{name: Bulb, Probe: bulb}]}");
  const Handle<GameObject> street = Spawn(R"(
children:
  - {template: lamp, Probe: {size: 3}, set: {Bulb: {Probe: {size: 60}}}, repeat: {count: 2, step: [4, 0, 0]}}
)");
  const Handle<GameObject> copy = Instantiate(street.Get());
  // Child 1 is the second of the two repeats, one step of 4 along x. Its label still comes from
  // the template, while the sizes 3 and 60 come from the place where the template is used.
  const Handle<Probe> lamp = copy->Child(1).GetComponent<Probe>();
  EXPECT_EQ(lamp->Owner().Position().x, 4);
  EXPECT_EQ(lamp->label + std::to_string(lamp->size), "lamp3");
  EXPECT_EQ(lamp->other->label + std::to_string(lamp->other->size), "bulb60");
  // The reference must lead to the Bulb beneath this lamp, not to the one in the street it was
  // copied from or in the lamp beside it.
  EXPECT_EQ(lamp->other->Owner().Parent(), &lamp->Owner());
}

TEST_F(SceneTest, WiredCallsRunInOrderAndMayDestroyTheirSender) {
  const Handle<GameObject> root = Spawn(R"(
Probe:
  onPoke: [{method: Note, argument: first}, Child.Resize, {target: Child, method: SetActive, argument: false}]
children: [{name: Child, Probe: {}}]
)");
  const Handle<Probe> probe = root->GetComponent<Probe>();
  probe->Poked.Subscribe(probe.Get(), [&] { Destroy(root); });
  probe->Poked.Subscribe(probe.Get(), [&] { probe->Note("last"); });
  // Note has its own argument and takes "first", Resize has none and takes the raised 7, and
  // SetActive takes false. The wired calls run before the subscribers, and the second subscriber
  // can still use the probe because Destroy waits for the end of the frame.
  probe->Poked.Raise(7);
  EXPECT_EQ(TakeDiary(), "first last ");
  EXPECT_EQ(root->Child(0).GetComponent<Probe>()->size, 7);
  EXPECT_FALSE(root->Child(0).IsActiveSelf());
  Frames();
  EXPECT_FALSE(probe);
}

TEST_F(SceneTest, MistakesInATemplateNameTheirLine) {
  WriteContent("templates/loop.yaml", "children: [{template: loop}]");
  // Each case pairs a template with a part of the message it must fail with. The number between
  // the colons is the line of the mistake: "Nobody" stands on the third line, hence ":3:".
  const std::pair<const char*, const char*> cases[] = {
      {"name: A\nProbbe: {}", ":2: \"Probbe\" is neither"},
      {"name: A\nProbe:\n  other: Nobody", ":3: no object \"Nobody\""},
      {"name: A\nProbe: {onPoke: Vanish}", ":2: no method \"Vanish\""},
      {"name: A\nProbe: {onPoke: Note}", ":2: \"Note\" needs an argument"},
      {"name: A\nlayer: Nowhere", ":2: there is no layer"},
      {"name: A\nset: {Ghost: {active: false}}", ":2: there is no object \"Ghost\""},
      {"template: loop", "templates/loop.yaml:1: the template \"loop\" contains itself"},
      {"children: [{name: A, repeat: {count: 1000000000}}]", ":1: 1000000000 lies outside 1..1000"},
      {"children: [{name: A, repeat: {count: -5}}]", ":1: -5 lies outside 1..1000"}};
  for (const auto& [yaml, message] : cases) {
    const std::string failure = FailureOf([&] { Spawn(yaml); });
    EXPECT_TRUE(ContainsText(failure, message)) << failure;
  }
}

TEST_F(SceneTest, RoutinesStopWithDeactivationAndTasksWithDestruction) {
  const Handle<Probe> hidden = Spawn("Probe:")->GetComponent<Probe>();
  const Handle<Probe> destroyed = Spawn("Probe:")->GetComponent<Probe>();
  hidden->RunRoutine(hidden->NoteLater("routine"));
  hidden->Run(hidden->NoteLater("task"));
  destroyed->Run(destroyed->NoteLater("ghost"));
  // Deactivation ends what RunRoutine started, and activating again does not bring it back. What
  // Run started goes on through both, until its component is destroyed.
  hidden->Owner().SetActive(false);
  hidden->Owner().SetActive(true);
  Destroy(&destroyed->Owner());
  Wait(2);
  EXPECT_EQ(TakeDiary(), "task ");
}

TEST_F(SceneTest, ALoadOutlivesTheSceneThatStartedIt) {
  WriteContent("scenes/A.yaml", "objects: [{name: Door, Probe: {other: Pet}}, {name: Pet, Probe: {}}]");
  WriteContent("scenes/B.yaml", "objects: [{name: Bed}]");
  Scenes& scenes = Use<Scenes>();
  scenes.Load("A", LoadMode::Single);
  const Handle<Probe> door = scenes.FindObject("Door")->GetComponent<Probe>();
  // Pet is taken out of the reach of the coming Single load, while Door stays in scene A and goes
  // with it.
  KeepAcrossScenes(door->other->Owner());
  door->Run(door->Travel("B"));
  Wait(1);

  EXPECT_FALSE(door);
  // Door was destroyed by the load it was waiting for, so its "arrived" is not written, yet the
  // load itself ran to its end.
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_EQ(scenes.Active().Name(), "B");
  EXPECT_TRUE(scenes.FindObject("Pet"));
  EXPECT_THROW(Await(scenes.UnloadAsync("A")), Error);
  // A load that fails leaves the present scene as it is: B is still found afterwards.
  EXPECT_THROW(Await(scenes.LoadAsync("Nowhere", LoadMode::Single)->done), Error);
  EXPECT_TRUE(scenes.Find("B"));
}

TEST_F(SceneTest, ASceneBuiltAheadComesToLifeAtItsOwnLoadOnly) {
  WriteContent("scenes/A.yaml", "objects: [{name: Door, HookProbe: {}}]");
  WriteContent("scenes/B.yaml", "objects: [{name: Bed}]");
  WriteContent("scenes/Broken.yaml", "objects: [{name: Door, Nothing: {}}]");
  Scenes& scenes = Use<Scenes>();
  Scope listening;
  std::vector<std::string> builtAhead;
  scenes.SceneBuiltAhead.Subscribe(&listening, [&builtAhead](const std::vector<Handle<GameObject>>& roots) {
    std::ranges::transform(roots, std::back_inserter(builtAhead), [](const auto& root) { return root->Name(); });
  });
  scenes.BuildAhead("A");
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_FALSE(scenes.FindObject("Door"));
  EXPECT_EQ(builtAhead, std::vector<std::string>{"Door"}) << "its roots are handed round before they come to life";
  // The load brings to life what was built, and builds nothing again.
  WriteContent("scenes/A.yaml", "objects: [{name: Window, HookProbe: {}}]");
  Await(scenes.LoadAsync("A", LoadMode::Single)->done);
  EXPECT_TRUE(scenes.FindObject("Door"));
  EXPECT_TRUE(TakeDiary().starts_with("create enable "));

  // Another scene's load lets it go, so that a later load of it reads its file.
  scenes.BuildAhead("A");
  scenes.Load("B", LoadMode::Single);
  scenes.Load("A", LoadMode::Single);
  EXPECT_TRUE(scenes.FindObject("Window"));
  EXPECT_FALSE(scenes.FindObject("Door"));

  scenes.BuildAhead("Broken");
  // The two names are Door and Window, from the two times A was built ahead. Building Broken ahead
  // neither throws nor hands round any roots; its error comes out at its own load.
  EXPECT_EQ(builtAhead.size(), 2u);
  EXPECT_THROW(Await(scenes.LoadAsync("Broken", LoadMode::Single)->done), Error);
}

TEST_F(SceneTest, ATemplateThatAStartLoadedAfterItsRestTheNextLoadsAhead) {
  WriteContent("templates/lamp.yaml", "children: [{name: Bulb}]");
  Use<StartUpReads>().BeginNoting();
  ASSERT_TRUE(LoadTemplate("lamp"));
  Use<StartUpReads>().Keep();

  Restart();
  // LoadKept reads the templates noted before the restart. It has to finish before the file is
  // rewritten, so that finding Bulb afterwards proves the template came from that early read.
  Await(Use<StartUpReads>().LoadKept({}));
  WriteContent("templates/lamp.yaml", "children: [{name: Candle}]");
  Use<StartUpReads>().BeginNoting();
  EXPECT_TRUE(LoadTemplate("lamp")->Find("Bulb")) << "loaded ahead, from the file as it was";
  // Keeps the notes of this second start too. Its lamp was already loaded ahead, and must be noted
  // all the same, or the third start would read Lantern from the file instead of having Candle.
  Use<StartUpReads>().Keep();
  Restart();
  Await(Use<StartUpReads>().LoadKept({}));
  WriteContent("templates/lamp.yaml", "children: [{name: Lantern}]");
  EXPECT_TRUE(LoadTemplate("lamp")->Find("Candle")) << "kept again by the start that had it ahead";
}

TEST_F(SceneTest, APoolHandsOutTheLastReturnedAndRefusesADoubleReturn) {
  Pool<Probe> pool(Spawn("{active: false, Probe: {}}")->GetComponent<Probe>(), nullptr);
  const Handle<Probe> first = pool.Get();
  const Handle<Probe> second = pool.Get();
  // The second is returned before the first, so the first lies on top and is the next one handed
  // out.
  pool.Release(second);
  pool.Release(first);
  EXPECT_THROW(pool.Release(first), Error);
  EXPECT_FALSE(first->Owner().IsActiveSelf());
  EXPECT_EQ(pool.Get().Get(), first.Get());
  // The second is still in the pool when it is destroyed. The pool must pass over it and hand out
  // another.
  Destroy(&second->Owner());
  EXPECT_NE(pool.Get().Get(), second.Get());
}

}  // namespace
}  // namespace hg
