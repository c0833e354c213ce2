/*
 * Exercises the runtime pieces one by one: service lookup, pausing, locks, the state machine,
 * timers, polling waits, graph runners, lazy assets, object signals and scene loading. Toy plays a
 * service, a pausable and a lockable system at once and records what it is told, while Step writes
 * its transitions into a trace string, so order can be compared as plain text. Pausing and locking
 * go through static calls and so share their state between objects; the lock test clears it after
 * each of its cases.
 */
#include "engine/assets/assets.h"
#include "engine/graph/state_graph.h"
#include "engine/render/sprite.h"
#include "game/core/helpers/waits.h"
#include "game/core/runtime/fsm_runner.h"
#include "game/core/runtime/lock_system.h"
#include "game/core/runtime/object_bus.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/runtime/state_machine.h"
#include "game/core/scenes/addressables.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/timers.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using RuntimeTest = EngineTest;

struct Toy final : Object, IService, IPausable, ILockable {
  explicit Toy(std::string name = {}) : name(std::move(name)) {}
  void Pause() override { heard += 'P'; }
  void Resume() override { heard += 'R'; }
  std::string GetName() const override { return name; }
  std::string GetTag() const override { return {}; }
  void LockTheSystem() override { isLocked = true; }
  void UnlockTheSytem() override { isLocked = false; }

  std::string name;
  std::string heard;
  bool isLocked = false;
};

TEST_F(RuntimeTest, AServiceIsFoundOnlyUnderItsKeyAndOnlyWhileItLives) {
  {
    Toy toy;
    // The key is the type named here, not the object's own type, so asking for Toy misses the very
    // same object and logs that.
    ServiceLocator::Instance().RegisterService<IService>(&toy);
    EXPECT_EQ(Service<IService>(), &toy);
    EXPECT_FALSE(Service<Toy>());
    EXPECT_TRUE(WasLogged("<color=red>Toy not registered.</color>"));
  }
  // The toy was destroyed at the end of its block without being unregistered by hand, and its key
  // must now lead to nothing.
  EXPECT_FALSE(FindService<IService>());
}

TEST_F(RuntimeTest, PausablesHearOnlyTheFirstRequestAndTheLastWithdrawal) {
  Toy early;
  Toy late;
  PauseService::Register(&early);
  PauseService::Pause(&early);
  PauseService::Pause(&early);
  // A pausable that registers while a pause is in force hears of it at once, which gives the
  // second P. The repeated request by early counts once: a single withdrawal ends it further down.
  PauseService::Register(&late);
  PauseService::Resume(&late);
  // Neither call withdraws anything: late asked for no pause, and early seen as its ILockable base
  // is not the requester that paused.
  PauseService::Resume(static_cast<ILockable*>(&early));
  EXPECT_EQ(early.heard + late.heard, "PP");
  PauseService::Resume(&early);
  EXPECT_EQ(early.heard + late.heard, "PRPR");
}

TEST_F(RuntimeTest, ALockInForceAlsoMeetsSystemsThatRegisterLater) {
  const struct {
    std::function<void()> lock;
    std::array<bool, 4> locked;  // "a" and "b" registered before, then after.
  } cases[] = {
      {[] { LockSystem::SmartLock({"a"}); }, {true, false, true, false}},
      {[] { LockSystem::SmartLockExept({"a"}); }, {false, true, false, true}},
      {[] { LockSystem::SmartLockExept({}); }, {true, true, true, true}},
      {[] { LockSystem::LockTheSystem("a"); }, {true, false, true, true}},
  };
  // The last case is the uneven one: LockTheSystem("a") leaves the "b" that was already registered
  // open, yet a "b" that registers afterwards is locked, hence true, false, true, true.
  for (const auto& [lock, locked] : cases) {
    std::array toys = {Toy("a"), Toy("b"), Toy("a"), Toy("b")};
    toys[0].RegisterSelf();
    toys[1].RegisterSelf();
    lock();
    toys[2].RegisterSelf();
    toys[3].RegisterSelf();
    EXPECT_EQ((std::array{toys[0].isLocked, toys[1].isLocked, toys[2].isLocked, toys[3].isLocked}), locked);
    // Opens what the case locked and drops the lock itself, which would otherwise meet the toys of
    // the next case.
    LockSystem::ClearSystem();
    EXPECT_EQ(std::ranges::count(toys, true, &Toy::isLocked), 0);
  }
}

template <char Name>
struct Step final : StateBase {
  Step(StateMachine& machine, std::string& trace) : StateBase(machine), trace(trace) {}
  void Enter() override { trace += {'+', Name}; }
  void Exit() override { trace += {'-', Name}; }
  void Cancel() override { trace += {'!', Name}; }
  std::string& trace;
};

TEST_F(RuntimeTest, OneUpdateFollowsEveryOpenTransitionOfTheFirstState) {
  StateMachine machine;
  std::string trace;
  machine.AddState(std::make_shared<Step<'a'>>(machine, trace), /*isDefault=*/true);
  machine.AddState(std::make_shared<Step<'b'>>(machine, trace));
  machine.AddState(std::make_shared<Step<'c'>>(machine, trace));
  const auto yes = [] { return true; };
  machine.GetState<Step<'a'>>()->AddTransition<Step<'b'>>(yes);
  machine.GetState<Step<'a'>>()->AddTransition<Step<'c'>>([] { return false; });
  machine.GetState<Step<'b'>>()->AddTransition<Step<'c'>>(yes, yes);

  // The request alone calls no state; the work waits for Update. There a is left with Exit and b
  // is entered, but b is passed through within the same update, so it gets Cancel instead of Exit:
  // "!b" and not "-b".
  machine.ChangeState<Step<'c'>>();
  EXPECT_EQ(trace, "");
  machine.Update();
  EXPECT_EQ(trace, "-a+b!b+c");
}

TEST_F(RuntimeTest, ACountdownStopsOnceAndACancelledOneSaysNothing) {
  CountdownTimer timer(1);
  int stops = 0;
  timer.OnTimerStop.Subscribe(&App(), [&] { ++stops; });
  timer.Start();
  timer.Cancel();
  timer.Start();
  // One second less 1.5 leaves -0.5 and stops the timer. The second tick changes neither the time
  // nor the count, and the time is not raised to zero.
  timer.Tick(1.5f);
  timer.Tick(1.5f);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(timer.GetTime(), -0.5f);
}

TEST_F(RuntimeTest, APollingWaitFailsOnlyWhenItsTimeRunsOut) {
  const auto never = [] { return false; };
  EXPECT_TRUE(WaitWhileAsync({}, never, 25ms).IsDone());
  EXPECT_NE(FailureOf([&] { Await(WaitUntilAsync({}, never, 25ms, 100ms)); }), "");

  CancellationSource source;
  const Task<> wait = WaitUntilAsync(source.Token(), never, 25ms, 10s);
  // Cancelling ends the wait long before its 10 seconds, as a finished task and not as a failed
  // one.
  source.Cancel();
  Frames(2);
  EXPECT_TRUE(wait.IsDone() && !wait.HasFailed());
}

TEST_F(RuntimeTest, ARunnerGetsItsVariablesAndGoesWithItsGraph) {
  WriteContent("resources/Nap.yaml", "{$type: StateGraph, states: {nap: {actions: [WaitSeconds: $length]}}}");
  FsmRunnerManager manager;
  manager.Initialize();
  Blackboard variables;
  variables.Set("length", 2.0f);
  const Guid id = manager.CreateAndRunFsm(LoadRequired<StateGraph>("Nap"), variables);
  const Handle<FsmRunner> runner = manager.TryGetRunner(id);

  manager.PauseFsm(id);
  // These 3 seconds exceed the 2 that the graph waits for, but pass while it is paused and do not
  // count. After it resumes, 1 second is too short and 1 + 1.5 is enough.
  Wait(3);
  manager.ResumeFsm(id);
  Wait(1);
  EXPECT_TRUE(runner);
  Wait(1.5f);
  EXPECT_FALSE(runner || manager.TryGetRunner(id));
}

TEST_F(RuntimeTest, ALazyObjectSharesOneLoadAndUnloadsAfterItsIdleTicks) {
  LazyObject<Sprite> lazy("Sprites/loading", "placeholder", /*isTickable=*/true, /*tickDuration=*/2);
  int loads = 0;
  lazy.OnLoaded.Subscribe(&App(), [&] { ++loads; });
  const Task<> warmup = lazy.Warmup();
  EXPECT_TRUE(Await(lazy.GetAssetAsync()));
  Await(warmup);
  lazy.Tick();
  EXPECT_TRUE(lazy.GetAssetAsync().IsDone());
  // One tick was within the duration of 2, so the request above was answered at once. Two more
  // ticks without a request drop the sprite, and the last request loads it a second time.
  lazy.Tick();
  lazy.Tick();
  Await(lazy.GetAssetAsync());
  EXPECT_EQ(loads, 2);
}

TEST_F(RuntimeTest, ASignalToAnObjectReachesOnlyItsListeners) {
  struct Knock {};
  ObjectBuses& buses = Use<SignalBus>().GOTargetSignalBus;
  const Handle<GameObject> door = GameObject::Create("Door");
  Toy toy;
  buses.To(*door).SubscribeTo<Knock>(&toy, [&toy] { toy.heard += 'K'; });
  buses.To(*GameObject::Create("Wall")).Raise(Knock{});
  buses.To(*door).Raise(Knock{});
  EXPECT_EQ(toy.heard, "K");
}

TEST_F(RuntimeTest, SceneLoadsAnnounceThemselvesAndAFailedUnloadIsOnlyLogged) {
  WriteContent("scenes/A.yaml", "objects: []");
  WriteContent("scenes/B.yaml", "objects: []");
  SceneLoadManager manager;
  ISceneLoadManager& scenes = manager;
  std::string heard;
  SceneEvents().SceneLoadEnded.Subscribe(&manager, [&] { heard += "ended "; });
  SceneEvents().SceneUnloaded.Subscribe(&manager, [&](const std::string& name) { heard += "-" + name + " "; });

  // This pause is not withdrawn by the test; loading the scene has to clear it.
  PauseService::Pause(this);
  Await(scenes.LoadScene("A"));
  EXPECT_FALSE(PauseService::IsPaused());
  Await(scenes.LoadScenes({{{"B", true}, {"", false}, {"A", true}}}));
  EXPECT_EQ(Use<Scenes>().Active().Name(), "B");
  Await(scenes.UnloadScene("B"));
  // B is already gone, so this unload fails. Await still returns normally, and no second "-B " is
  // heard.
  Await(scenes.UnloadScene("B"));
  EXPECT_TRUE(TakeError("Failed to unload scene 'B'"));
  EXPECT_EQ(heard, "ended -A -B ");
}

}  // namespace
}  // namespace hg
