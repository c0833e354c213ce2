#pragma once

#include <set>
#include <string>

#include "game/world/input/input_manager.h"
#include "game/world/interaction/state_graph.h"

namespace hg {

// The one menu that all graphs and stations share. It shows its choices as key prompts, four to a page.
class InteractionStateUI final : public Component {
 public:
  static constexpr int kPageSize = 4;

  // Null in a place without a player.
  static Handle<InteractionStateUI> GetInstance();

  void Init() { CloseUI(); }
  // Shows the graph's active nodes. Empty messages leave the prompts their own texts.
  void ShowUI(InteractionStateGraph& graph, const std::string& exitMessage, const std::string& previousMessage,
              bool restartPage);
  // Shows the exit prompt alone.
  void ShowSimpleUI(IInteraction& interaction);
  // Withdraws the prompts and stops reading keys.
  void CloseUI();

  void InteractItem(int index);
  void NextPage();
  void PreviousMenu();
  void ExitStation();
  void SetActionAvailability(const std::string& actionName, bool isAvailable);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Open(InputOverrides prompts);
  int NodeCount() const;

  Handle<InteractionStateGraph> _currNode;
  Handle<IInteraction> _currInteraction;
  InputActivation _activation;
  std::set<std::string> _unavailableActions;
  int _currPage = 0;
  std::int64_t _openedInFrame = 0;
};

}  // namespace hg
