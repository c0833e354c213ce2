#pragma once

#include <string>

#include "game/world/interaction/interaction.h"
#include "game/world/player/player_interface.h"

namespace hg {

// The base of the town's state workers. It keeps whom it last worked for, for steps that finish later.
class Worker : public Component, public IStateWorker {
 public:
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) final;

 protected:
  virtual void DoWork() = 0;

  // Runs other workers for the same player and state.
  void RunAll(const StateWorkers& workers) const { RunWorkers(workers, _player, _state); }
  // These do nothing for a worker that runs without a state.
  void ReportComplete(const std::string& name) const;
  void OpenRootNode() const;
  void LeaveState() const;

  Handle<IPlayerController> _player;
  Handle<IInteractionToWorker> _state;
};

}  // namespace hg
