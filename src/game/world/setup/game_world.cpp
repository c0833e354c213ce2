/*
 * Carries a scene's world from its creation to its teardown. Creation starts initialisation and
 * then hands the world to the setup manager, which calls back to have it constructed and, later,
 * deconstructed. A phase passes a shared gate, queues one call for each system and drains the
 * queue over as many frames as its budget needs. The teardown at once skips the gate and drains
 * the queue within the call.
 */
#include "game/world/setup/game_world.h"

#include "engine/assets/assets.h"
#include "engine/assets/start_up_reads.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/core/quest_signals.h"
#include "game/core/runtime/lock_system.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/services.h"
#include "game/core/signals.h"
#include "game/world/setup/world_setup.h"

namespace hg {

void GameWorldManager::Describe(Type<GameWorldManager>& type) {
  type.Field("worldName", &GameWorldManager::_worldName).Field("isAdditive", &GameWorldManager::_isAdditive);
  type.Field("worldSystemObjs", &GameWorldManager::_worldSystemObjs);
  type.Field("frameTimeLimit", &GameWorldManager::_frameTimeLimit);
  type.Field("maxOperationsPerFrame", &GameWorldManager::_maxOperationsPerFrame);
  type.Field("worldInitialized", &GameWorldManager::WorldInitialized);
  type.Field("worldConstructed", &GameWorldManager::WorldConstructed);
  type.Field("worldDeconstructed", &GameWorldManager::WorldDeconstructed);
}
HG_REGISTER(GameWorldManager, Component)

void GameWorldManager::OnCreate() {
  LoadingSceneManager::HoldUntilReady(_loadingHold);
  hg::Run(_phases, Arrive());
}

Task<> GameWorldManager::Arrive() {
  co_await Init();
  if (const auto setups = Service<IWorldSetupManager>(); setups && !_isLeaving) {
    setups->OnWorldSceneLoad(this).Forget();
  } else {
    // No manager will call ConstructWorld on this path, so the hold that it would have released is
    // dropped here; otherwise the loading screen would stay up.
    _loadingHold.Reset();
  }
}

Task<> GameWorldManager::Init() {
  const Gate::Pass pass = co_await BeginPhase();
  Announce("OnBeforeInitialize");
  Signals().Raise(Signal::World::InitializeStarted{_worldName});
  _worldSystems.clear();
  for (const Handle<GameObject>& object : _worldSystemObjs) {
    if (object) {
      std::ranges::copy(object->GetComponents<IWorldSystemToGameWorld>(), std::back_inserter(_worldSystems));
    }
  }
  EnqueueForEachSystem(&IWorldSystemToGameWorld::Init);
  // The scene's other objects are still being created.
  co_await NextFrame();
  co_await ProcessQueue().BoundTo(_phases);
  WorldInitialized.Raise(_worldName);
  Announce("OnInitializeComplete");
  Signals().Raise(Signal::World::Initialized{_worldName});
}

Task<> GameWorldManager::ConstructWorld() {
  const Gate::Pass pass = co_await BeginPhase();
  // Set before the systems start, so that a world left halfway is still deconstructed. If three of
  // five systems have started by then, all five get DeconstructSystem, which therefore has to cope
  // with a system that never started.
  _isConstructed = true;
  Announce("OnBeforeConstruct");
  Signals().Raise(Signal::World::ConstructStarted{_worldName});
  EnqueueForEachSystem(&IWorldSystemToGameWorld::ConstructSystem);
  co_await ProcessQueue().BoundTo(_phases);
  WorldConstructed.Raise(_worldName);
  Announce("OnConstructComplete");
  Signals().Raise(Signal::World::Constructed{_worldName});
  _loadingHold.Reset();
  // The place's assets have what they need of their files' text.
  Use<Assets>().ReleaseParsedFiles();
  Use<StartUpReads>().Keep();
}

Task<> GameWorldManager::DeconstructWorld() {
  // Set before the wait at the gate: if Init is still running, Arrive sees the flag afterwards and
  // does not report a world that is being left.
  _isLeaving = true;
  const Gate::Pass pass = co_await BeginPhase();
  if (_isConstructed) {
    BeginDeconstruction();
    // Not bound to _phases as the other two phases are, so resetting that scope does not cut a
    // deconstruction short.
    co_await ProcessQueue();
    EndDeconstruction();
  }
}

void GameWorldManager::DeconstructWorldAtOnce() {
  _isLeaving = true;
  _phases.Reset();
  _loadingHold.Reset();
  // False also when DeconstructWorld is partway through its queue. The rest of that queue is then
  // kept and run here, and the closing announcements are left to the waiting DeconstructWorld, so
  // that they are not made twice.
  const bool begins = _isConstructed;
  if (begins) {
    BeginDeconstruction();
  } else if (!_isDeconstructing) {
    _queue.clear();
  }
  while (!_queue.empty()) {
    RunNextOperation();
  }
  if (begins) {
    EndDeconstruction();
  }
}

Task<Gate::Pass> GameWorldManager::BeginPhase() {
  if (_phaseGate.IsHeld()) {
    LogWarning("Queue is already being processed or object destroyed for world: {}", _worldName);
  }
  return _phaseGate.Enter();
}

void GameWorldManager::BeginDeconstruction() {
  _isConstructed = false;
  _isDeconstructing = true;
  _queue.clear();
  Announce("OnBeforeDeconstruct");
  Signals().Raise(Signal::World::DeconstructStarted{_worldName});
  EnqueueForEachSystem(&IWorldSystemToGameWorld::DeconstructSystem);
  _queue.emplace_back(LockSystem::ClearList);
}

void GameWorldManager::EndDeconstruction() {
  _isDeconstructing = false;
  WorldDeconstructed.Raise(_worldName);
  Announce("OnDeconstructComplete");
  Signals().Raise(Signal::World::Deconstructed{_worldName});
}

void GameWorldManager::EnqueueForEachSystem(void (IWorldSystemToGameWorld::*operation)()) {
  for (const Handle<IWorldSystemToGameWorld>& system : _worldSystems) {
    // The call may run frames after it was queued, so the handle is tested then, in case the
    // system has gone meanwhile.
    _queue.emplace_back([system, operation] {
      if (system) {
        (system.Get()->*operation)();
      }
    });
  }
}

Task<> GameWorldManager::ProcessQueue() {
  while (true) {
    const DateTime frameStart = Time::UtcNow();
    int completed = 0;
    do {
      // A failed operation does not count. With a limit of 3 and five queued, of which the first
      // fails, the frame runs four and leaves one, time permitting. The limits are tested after
      // the call, so even a tiny time limit lets one through per frame.
      completed += !_queue.empty() && RunNextOperation();
    } while (!_queue.empty() && completed < _maxOperationsPerFrame &&
             (Time::UtcNow() - frameStart).TotalSeconds() < _frameTimeLimit);
    if (_queue.empty()) {
      co_return;
    }
    co_await NextFrame();
  }
}

bool GameWorldManager::RunNextOperation() {
  // Taken off the queue before it runs, so that a throwing operation is not repeated and one that
  // clears the queue does not destroy itself.
  const std::function<void()> operation = std::move(_queue.front());
  _queue.pop_front();
  try {
    operation();
    return true;
  } catch (const std::exception& failure) {
    LogError("Error processing queue operation for world {}: {}", _worldName, failure.what());
    LogError("GameWorldManager: Failed to Process queue '{}'\nException Type: {}\nMessage: {}", _worldName,
             SimpleName(typeid(failure)), failure.what());
    return false;
  }
}

void GameWorldManager::Announce(const std::string& signalId) const {
  try {
    SendQuestSignal("Setup", signalId, _worldName);
  } catch (const std::exception& failure) {
    LogError("Error raising signal for world {}: {}", _worldName, failure.what());
  }
}

}  // namespace hg
