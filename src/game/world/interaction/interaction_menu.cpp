/*
 * Shows the choices of a state graph page by page and turns key presses into calls on it. ShowUI
 * and ShowSimpleUI record what is on show and open the input group with matching prompts; OnUpdate
 * then polls the keys while the group is open. Choosing closes the menu before the graph acts, so
 * it stays closed unless something opens it again.
 */
#include "game/world/interaction/interaction_menu.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"

namespace hg {
namespace {

// Keeps the one menu that GetInstance returns. The handle tests false once that menu is gone, so
// one created later can take its place.
struct KeptMenu {
  Handle<InteractionStateUI> instance;
};

}  // namespace

HG_REGISTER(InteractionStateUI, Component)

Handle<InteractionStateUI> InteractionStateUI::GetInstance() {
  return Use<KeptMenu>().instance;
}

void InteractionStateUI::OnCreate() {
  if (GetInstance()) {
    LogWarning("Duplicate InteractionStateUI found, destroying extra instance.");
    Destroy(&Owner());
  } else {
    Use<KeptMenu>().instance = this;
  }
}

void InteractionStateUI::ShowUI(InteractionStateGraph& graph, const std::string& exitMessage,
                                const std::string& previousMessage, bool restartPage) {
  _currNode = &graph;
  _currInteraction = &graph;
  // NextPage redraws through this method too and passes false, or it would always land on the
  // first page.
  if (restartPage) {
    _currPage = 0;
  }

  std::vector<InputActionInfo> navigation;
  if (NodeCount() > kPageSize) {
    navigation.push_back(InputActionInfo::Prompt("NextPage", LayoutAlignment::CenterLeft));
  }
  if (graph.HasRoot() && !graph.LockRoot) {
    navigation.push_back(InputActionInfo::Prompt("PreviousMenu", LayoutAlignment::BottomLeft, previousMessage));
  }
  navigation.push_back(InputActionInfo::Prompt("Exit", LayoutAlignment::Bottom, exitMessage));

  std::vector<InputActionInfo> choices;
  // `row` picks the key and `index` the node. With a page size of 4 and 6 nodes, page 1 shows
  // nodes 4 and 5 on the first two keys and then stops.
  for (int row = 0, index = _currPage * kPageSize; row < kPageSize && index < NodeCount(); ++row, ++index) {
    choices.push_back(InputActionInfo::Prompt(GetInputs().Player.InteractKeys()[row]->Name(),
                                              LayoutAlignment::CenterLeft, graph.ActiveNodes()[index].info));
  }
  Open({{ActionMaps::kPlayerActionMap, choices}, {ActionMaps::kUIActionMap, navigation}});
  graph.StartTakingInteraction();
}

void InteractionStateUI::ShowSimpleUI(IInteraction& interaction) {
  // Without a graph NodeCount is 0, so the choice, paging and back keys do nothing and Exit alone
  // works.
  _currNode = nullptr;
  _currInteraction = &interaction;
  Open({{ActionMaps::kUIActionMap, {InputActionInfo::Prompt("Exit", LayoutAlignment::TopRight)}}});
}

void InteractionStateUI::Open(InputOverrides prompts) {
  _openedInFrame = Time::FrameCount();
  _activation.Open(ActionMapGroups::kInteractionPanelGroup, std::move(prompts));
}

void InteractionStateUI::CloseUI() {
  _activation.Close();
}

void InteractionStateUI::OnUpdate() {
  // The press that opened the menu must not also choose from it.
  if (!_activation.IsOpen() || Time::FrameCount() == _openedInFrame) {
    return;
  }
  const auto isPressed = [this](const InputAction& action) {
    return action.WasPressedThisFrame() && !_unavailableActions.contains(action.Name());
  };
  Inputs& inputs = GetInputs();
  // At most one press is handled per frame, since a choice may already have opened a different
  // menu by the time the loop would go on.
  for (int row = 0; row < kPageSize; ++row) {
    if (isPressed(*inputs.Player.InteractKeys()[row])) {
      InteractItem(row);
      return;
    }
  }
  if (isPressed(inputs.UI.NextPage)) {
    NextPage();
  } else if (isPressed(inputs.UI.PreviousMenu)) {
    PreviousMenu();
  } else if (isPressed(inputs.UI.Exit)) {
    ExitStation();
  }
}

void InteractionStateUI::InteractItem(int index) {
  if (const int node = index + _currPage * kPageSize; node < NodeCount()) {
    // Closed before the node runs, because the node may open its own menu in this same instance,
    // and closing afterwards would shut that one.
    CloseUI();
    _currNode->InteractNode(node);
  }
}

void InteractionStateUI::NextPage() {
  if (NodeCount() > kPageSize) {
    // Wraps to the first page after the last. With 9 nodes and a page size of 4, page 0 goes to 1
    // and 1 to 2, as 4 and 8 are below 9; from page 2, 12 is not, so it returns to 0.
    _currPage = (_currPage + 1) * kPageSize < NodeCount() ? _currPage + 1 : 0;
    ShowUI(*_currNode, "", "", /*restartPage=*/false);
  }
}

void InteractionStateUI::PreviousMenu() {
  if (_currNode && _currNode->HasRoot() && !_currNode->LockRoot) {
    _currNode->OpenRootNode();
  }
}

void InteractionStateUI::ExitStation() {
  CloseUI();
  // Asks the interaction and not the graph, which is null under ShowSimpleUI.
  if (_currInteraction) {
    _currInteraction->ExitStation();
  }
}

void InteractionStateUI::SetActionAvailability(const std::string& actionName, bool isAvailable) {
  if (isAvailable) {
    _unavailableActions.erase(actionName);
  } else {
    // Kept by action name and not reset when a menu opens or closes, so an action stays blocked
    // until it is made available again.
    _unavailableActions.insert(actionName);
  }
}

int InteractionStateUI::NodeCount() const {
  return _currNode ? static_cast<int>(_currNode->ActiveNodes().size()) : 0;
}

}  // namespace hg
