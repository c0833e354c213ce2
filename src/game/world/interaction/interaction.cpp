/*
 * Carries out the shared parts of an interaction: running worker lists, calling handlers and
 * leaving the station. An interaction receives its exit step through Init and gives control back
 * by calling it, or by handing it to a handler that does. CallExitWorkers runs the exit workers
 * and then leaves, while ExitStation alone skips them.
 */
#include "game/world/interaction/interaction.h"

#include "engine/reflect/type.h"
#include "game/world/interaction/interaction_menu.h"
#include "game/world/player/player_interface.h"

namespace hg {

HG_REGISTER(IStateWorker)

void RunWorkers(StateWorkers workers, IPlayerController* player, IInteractionToWorker* interactionState) {
  // The list was passed by value, so a worker may replace the list of its owner while this loop
  // runs.
  for (const Handle<IStateWorker>& worker : workers) {
    if (worker) {
      worker->Work(player, interactionState);
    }
  }
}

void InteractionExternal::Describe(Type<InteractionExternal>& type) {
  type.Field("interactEvent", &InteractionExternal::_interactEvent).Shorthand();
}

void InteractionExternal::Interact(IPlayerController* player) {
  _interactEvent.Raise(player, _stationExitAction);
  // Works on a copy, because the handler may call SetAction and so destroy the stored function
  // while it is still running.
  if (const Action action = _action) {
    action(player, _stationExitAction);
  }
}

void InteractionExternal::ExitStation() {
  LogInfo("Exiting station");
  if (BeforeExit) {
    BeforeExit();
  }
  _stationExitAction();
}

void InteractionActionAbstract::Describe(Type<InteractionActionAbstract>& type) {
  type.Field("stateEnterWorkerObjs", &InteractionActionAbstract::_stateEnterWorkers);
  type.Field("stateExitWorkerObjs", &InteractionActionAbstract::_stateExitWorkers);
  type.Method("ExitStation", &InteractionActionAbstract::ExitStation);
}
HG_REGISTER(InteractionActionAbstract, Component)

void InteractionActionAbstract::Init(StationExit stationExitAction) {
  _stationExitAction = std::move(stationExitAction);
  _isInteracting = false;
}

void InteractionActionAbstract::ExitStation() {
  // Cleared first, so that whatever the exit step runs already finds the station idle.
  _isInteracting = false;
  _stationExitAction();
}

void InteractionActionAbstract::OpenRootNode() {
  if (_root) {
    _root->OpenRootNode();
  } else {
    LogWarning("No root found.");
  }
}

void InteractionActionAbstract::OpenUI() {
  InteractionStateUI::GetInstance()->ShowSimpleUI(*this);
}

void InteractionActionAbstract::CloseUI() {
  InteractionStateUI::GetInstance()->CloseUI();
}

void InteractionActionAbstract::CallExitWorkers(IPlayerController* player) {
  RunExitWorkers(player);
  ExitStation();
}

void InteractionActionAbstract::SetRoot(InteractionStateGraph* root) {
  _root = root;
}

}  // namespace hg
