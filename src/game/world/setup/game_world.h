#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace hg {

// Raised on the signal bus before and after each phase of a world.
namespace Signal::World {
struct InitializeStarted {
  std::string WorldName;
};
struct Initialized {
  std::string WorldName;
};
struct ConstructStarted {
  std::string WorldName;
};
struct Constructed {
  std::string WorldName;
};
struct DeconstructStarted {
  std::string WorldName;
};
struct Deconstructed {
  std::string WorldName;
};
}  // namespace Signal::World

// A component that takes part in its scene's life; list its object in the scene's GameWorldManager.
class IWorldSystemToGameWorld {
 public:
  virtual ~IWorldSystemToGameWorld() = default;

  // Prepares references. Other systems may not have been initialised yet.
  virtual void Init() = 0;
  // Subscribes and starts.
  virtual void ConstructSystem() = 0;
  // Withdraws what ConstructSystem set up.
  virtual void DeconstructSystem() = 0;
};

class IGameWorld {
 public:
  virtual ~IGameWorld() = default;

  virtual const std::string& GetName() const = 0;
  virtual bool IsAdditive() const = 0;
  virtual Task<> Init() = 0;
  virtual Task<> ConstructWorld() = 0;
  virtual Task<> DeconstructWorld() = 0;
  // Deconstructs within the call, for when the services that the systems use are about to go.
  virtual void DeconstructWorldAtOnce() = 0;
};

// Every place's scene has one. It takes the scene's world systems through their three phases, a few in each frame,
// and announces every phase on the signal bus and to the quests. The loading screen stays up until it is constructed.
class GameWorldManager final : public Component, public IGameWorld {
 public:
  static void Describe(Type<GameWorldManager>& type);

  const std::string& GetName() const override { return _worldName; }
  bool IsAdditive() const override { return _isAdditive; }
  Task<> Init() override;
  Task<> ConstructWorld() override;
  Task<> DeconstructWorld() override;
  void DeconstructWorldAtOnce() override;
  // Constructed, with no phase under way.
  bool IsConstructed() const { return _isConstructed && !_phaseGate.IsHeld(); }

  WiredEvent<std::string> WorldInitialized;
  WiredEvent<std::string> WorldConstructed;
  WiredEvent<std::string> WorldDeconstructed;

 private:
  void OnCreate() override;
  Task<> Arrive();

  Task<Gate::Pass> BeginPhase();
  void BeginDeconstruction();
  void EndDeconstruction();
  void EnqueueForEachSystem(void (IWorldSystemToGameWorld::*operation)());
  Task<> ProcessQueue();
  // False when the operation failed.
  bool RunNextOperation();
  void Announce(const std::string& signalId) const;

  std::string _worldName;
  bool _isAdditive = false;
  std::vector<Handle<GameObject>> _worldSystemObjs;
  float _frameTimeLimit = 0.016f;
  int _maxOperationsPerFrame = 3;

  std::vector<Handle<IWorldSystemToGameWorld>> _worldSystems;
  std::deque<std::function<void()>> _queue;
  Gate _phaseGate;
  Scope _phases;       // Owns initialisation and construction, which leaving the career cuts short.
  Scope _loadingHold;  // Keeps the loading screen up from the scene's load until the world is constructed.
  bool _isLeaving = false;
  bool _isConstructed = false;
  bool _isDeconstructing = false;
};

}  // namespace hg
