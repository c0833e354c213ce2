#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace hg {

class InteractionStateGraph;
class IPlayerController;

// The step that ends an interaction. Calling an empty one does nothing.
struct StationExit {
  void operator()() const {
    if (action) {
      action();
    }
  }

  std::function<void()> action;
};

// What a key press on an interactable starts: a station, a menu or a callback.
class IInteraction {
 public:
  virtual ~IInteraction() = default;

  virtual void Init(StationExit stationExitAction) = 0;
  virtual void Interact(IPlayerController* player) = 0;
  virtual void ExitStation() = 0;
};

// What a state worker may do with the station or menu that runs it.
class IInteractionToWorker {
 public:
  virtual ~IInteractionToWorker() = default;

  bool HasRoot() const { return GetRoot() != nullptr; }
  // The menu above, or null.
  virtual IInteractionToWorker* GetRoot() const = 0;
  virtual void OpenRootNode() = 0;
  virtual void OpenUI() = 0;
  virtual void CloseUI() = 0;
  virtual void StartTakingInteraction() = 0;
  virtual void StopTakingInteraction() = 0;
  virtual void WorkerComplete(const std::string& /*worker*/) {}
  // Runs the exit workers and then leaves the station.
  virtual void CallExitWorkers(IPlayerController* player) = 0;
};

// One step of an interaction, as a component. A worker that finishes later keeps its arguments in Handles.
class IStateWorker {
 public:
  virtual ~IStateWorker() = default;

  // `interactionState` is null for an interactable's own exit workers.
  virtual void Work(IPlayerController* player, IInteractionToWorker* interactionState) = 0;
};

// In content, a list of the objects that carry the workers.
using StateWorkers = std::vector<Handle<IStateWorker>>;

// Runs them in order, skipping any that are gone.
void RunWorkers(StateWorkers workers, IPlayerController* player, IInteractionToWorker* interactionState);

// An interaction that code, or a call wired in content, carries out. The handler ends it by calling the exit:
//   void Radio::NextSong(Handle<IPlayerController> player, StationExit exit);
class InteractionExternal final : public Object, public IInteraction {
 public:
  using Action = std::function<void(IPlayerController*, StationExit)>;

  static void Describe(Type<InteractionExternal>& type);

  void SetAction(Action action) { _action = std::move(action); }
  void SetExitAction(StationExit exit) { _stationExitAction = std::move(exit); }

  void Init(StationExit stationExitAction) override { SetExitAction(std::move(stationExitAction)); }
  void Interact(IPlayerController* player) override;
  void ExitStation() override;

  std::function<void()> BeforeExit;

 private:
  WiredEvent<Handle<IPlayerController>, StationExit> _interactEvent;
  Action _action;
  StationExit _stationExitAction;
};

// The base of every station. Interact typically runs the enter workers and starts the player's interaction; when
// the work is done it runs the exit workers, calls ExitStation and ends the player's interaction.
class InteractionActionAbstract : public Component, public IInteraction, public IInteractionToWorker {
 public:
  static void Describe(Type<InteractionActionAbstract>& type);

  void Init(StationExit stationExitAction) override;
  void ExitStation() override;

  IInteractionToWorker* GetRoot() const override { return _root; }
  void OpenRootNode() override;
  // Shows the exit prompt alone.
  void OpenUI() override;
  void CloseUI() override;
  void StartTakingInteraction() override { _isInteracting = true; }
  void StopTakingInteraction() override { _isInteracting = false; }
  void CallExitWorkers(IPlayerController* player) override;

  bool IsInteracting() const { return _isInteracting; }
  void SetRoot(InteractionStateGraph* root);
  void SetEnterWorkers(StateWorkers workers) { _stateEnterWorkers = std::move(workers); }
  void SetExitWorkers(StateWorkers workers) { _stateExitWorkers = std::move(workers); }

 protected:
  void CallEnterWorkers(IPlayerController* player) { RunWorkers(_stateEnterWorkers, player, this); }
  // Unlike CallExitWorkers, this does not leave the station.
  void RunExitWorkers(IPlayerController* player) { RunWorkers(_stateExitWorkers, player, this); }

  Handle<IPlayerController> _player;  // For the station to set.

 private:
  StateWorkers _stateEnterWorkers;
  StateWorkers _stateExitWorkers;
  Handle<IInteractionToWorker> _root;
  StationExit _stationExitAction;
  bool _isInteracting = false;
};

}  // namespace hg
