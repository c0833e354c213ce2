/*
 * Runs nested menus whose choices lead to a station, a callback or a further menu. Init walks down
 * the tree, handing the exit action to each target and linking callbacks and submenus to the graph
 * that holds them. Interact then enters a menu, and InteractNode forwards a choice to its target.
 * Going back climbs one level through _root, while leaving climbs to the top, where the exit
 * action is called. All levels draw on one shared menu, so a graph closes it before another opens
 * it.
 */
#include "game/world/interaction/state_graph.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "game/world/interaction/interaction_menu.h"
#include "game/world/player/player_interface.h"

namespace hg {

HG_ENUM(InteractionActionType, External, Abstract, StateGraph)
HG_REGISTER(ICheckInteractionOn)

void InteractionTarget::Describe(Type<InteractionTarget>& type) {
  type.Field("info", &InteractionTarget::info).Field("actionType", &InteractionTarget::actionType);
  type.Field("interactionExternal", &InteractionTarget::interactionExternal);
  type.Field("interactionActionAbstract", &InteractionTarget::interactionActionAbstract);
  type.Field("interactionStateGraph", &InteractionTarget::interactionStateGraph);
}

IInteraction* InteractionTarget::Target() const {
  switch (actionType) {
    case InteractionActionType::External:
      return interactionExternal.get();
    case InteractionActionType::Abstract:
      return interactionActionAbstract.Get();
    case InteractionActionType::StateGraph:
      return interactionStateGraph.get();
  }
  // Reached only when actionType holds a number outside the enum.
  LogError("Unknown action type");
  return nullptr;
}

void InteractionStateNode::Describe(Type<InteractionStateNode>& type) {
  type.Base<InteractionTarget>();
  type.Field("interactionOnObjs", &InteractionStateNode::interactionOns);
}

void InteractionStateNode::Init(InteractionStateGraph& root, const StationExit& stationExitAction) const {
  IInteraction* target = Target();
  if (!target) {
    const std::string kind = actionType == InteractionActionType::Abstract ? "ActionAbstract" : EnumName(actionType);
    LogError("interaction{0} is null. Please assign an Interaction{0} component.", kind);
    return;
  }
  // For a submenu this runs the graph's own Init, which does the same for its nodes. The nesting
  // must therefore not loop back on itself.
  target->Init(stationExitAction);
  if (actionType == InteractionActionType::Abstract) {
    interactionActionAbstract->SetRoot(&root);
  } else if (actionType == InteractionActionType::StateGraph) {
    interactionStateGraph->SetRoot(&root);
  }
}

bool InteractionStateNode::IsOn() const {
  // A choice without conditions is on, and an empty slot in the list counts as met.
  return std::ranges::all_of(interactionOns,
                             [](const auto& condition) { return !condition || condition->CheckInteractionOn(); });
}

void InteractionStateNode::InteractNode(IPlayerController* player) const {
  if (IInteraction* target = Target()) {
    target->Interact(player);
  }
}

void InteractionStateGraph::Describe(Type<InteractionStateGraph>& type) {
  type.Field("openUIImm", &InteractionStateGraph::OpenUIImm);
  type.Field("openRootImm", &InteractionStateGraph::OpenRootImm);
  type.Field("lockRoot", &InteractionStateGraph::LockRoot);
  type.Field("exitMessage", &InteractionStateGraph::exitMessage).Field("nodes", &InteractionStateGraph::nodes);
  type.Field("stateEnterWorkerObj", &InteractionStateGraph::stateEnterWorker);
  type.Field("stateExitWorkerObj", &InteractionStateGraph::stateExitWorker);
}

void InteractionStateGraph::Init(StationExit stationExitAction) {
  _stationExitAction = std::move(stationExitAction);
  for (const InteractionStateNode& node : nodes) {
    node.Init(*this, _stationExitAction);
  }
}

void InteractionStateGraph::Interact(IPlayerController* player) {
  _player = player;
  // Choices are ignored from here until StartTakingInteraction is called, so an enter worker can
  // hold them back while it runs.
  _takeInteraction = false;
  if (OpenUIImm) {
    OpenUI();
  } else {
    FillActiveNodes();
  }
  // Comes last, so the workers find the player set and the active nodes filled, whether or not the
  // menu is showing.
  RunWorkers(stateEnterWorker, player, this);
}

void InteractionStateGraph::ExitStation() {
  // Each level runs its own exit workers, innermost first. Leaving from a menu two levels below
  // the top runs three sets, but the exit action once.
  RunWorkers(stateExitWorker, _player, this);
  CloseUI();
  if (_root) {
    _takeInteraction = false;
    _root->ExitStation();
  } else {
    _stationExitAction();
  }
}

void InteractionStateGraph::OpenRootNode() {
  // A station under the top menu comes back here too, and then there is no menu above to go to.
  if (!_root) {
    OpenUI();
    return;
  }
  // Must come before the menu above opens: both use the same UI, and closing afterwards would take
  // away the prompts just shown.
  CloseUI();
  if (OpenRootImm) {
    _root->OpenUI();
  }
  RunWorkers(stateExitWorker, _player, this);
}

void InteractionStateGraph::OpenUI() {
  FillActiveNodes();
  InteractionStateUI::GetInstance()->ShowUI(*this, exitMessage, "", /*restartPage=*/true);
}

void InteractionStateGraph::CloseUI() {
  InteractionStateUI::GetInstance()->CloseUI();
}

void InteractionStateGraph::InteractNode(int index) {
  // The index counts active nodes, not all nodes: if the second of three is off, index 1 is the
  // third.
  if (_takeInteraction && index >= 0 && index < std::ssize(_activeNodes)) {
    // A copy, because the choice may reopen this menu.
    const InteractionStateNode node = _activeNodes[index];
    node.InteractNode(_player);
  }
}

void InteractionStateGraph::FillActiveNodes() {
  _activeNodes.clear();
  std::ranges::copy_if(nodes, std::back_inserter(_activeNodes), &InteractionStateNode::IsOn);
}

}  // namespace hg
