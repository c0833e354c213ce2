#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/interaction/interaction.h"

namespace hg {

enum class InteractionActionType { External, Abstract, StateGraph };

// What an interaction event or a menu choice leads to: `actionType` says which of the three fields counts.
struct InteractionTarget {
  static void Describe(Type<InteractionTarget>& type);

  // Null when that field is empty.
  IInteraction* Target() const;

  std::string info;  // The prompt: the name of a term below "InputActions/".
  InteractionActionType actionType = InteractionActionType::Abstract;
  std::shared_ptr<InteractionExternal> interactionExternal;
  Handle<InteractionActionAbstract> interactionActionAbstract;
  std::shared_ptr<InteractionStateGraph> interactionStateGraph;
};

// Decides whether a menu choice is offered.
class ICheckInteractionOn {
 public:
  virtual ~ICheckInteractionOn() = default;

  virtual bool CheckInteractionOn() = 0;
};

// One choice of a menu.
struct InteractionStateNode : InteractionTarget {
  static void Describe(Type<InteractionStateNode>& type);

  void Init(InteractionStateGraph& root, const StationExit& stationExitAction) const;
  bool IsOn() const;
  void InteractNode(IPlayerController* player) const;

  std::vector<Handle<ICheckInteractionOn>> interactionOns;
};

// A menu of choices, each of which opens a station, a callback or a further menu.
class InteractionStateGraph final : public Object, public IInteraction, public IInteractionToWorker {
 public:
  static void Describe(Type<InteractionStateGraph>& type);

  void Init(StationExit stationExitAction) override;
  void Interact(IPlayerController* player) override;
  // Leaves this menu and every menu above it.
  void ExitStation() override;

  IInteractionToWorker* GetRoot() const override { return _root; }
  // Goes back to the menu above.
  void OpenRootNode() override;
  void OpenUI() override;
  void CloseUI() override;
  void StartTakingInteraction() override { _takeInteraction = true; }
  void StopTakingInteraction() override { _takeInteraction = false; }
  void CallExitWorkers(IPlayerController* /*player*/) override { ExitStation(); }

  // The choices whose conditions held when the menu last opened.
  const std::vector<InteractionStateNode>& ActiveNodes() const { return _activeNodes; }
  void InteractNode(int index);
  void SetRoot(InteractionStateGraph* root) { _root = root; }

  bool OpenUIImm = true;    // Entering shows the menu at once.
  bool OpenRootImm = true;  // Going back shows the menu above at once.
  bool LockRoot = false;    // Hides the prompt for going back.
  std::string exitMessage;
  std::vector<InteractionStateNode> nodes;
  StateWorkers stateEnterWorker;
  StateWorkers stateExitWorker;

 private:
  void FillActiveNodes();

  Handle<InteractionStateGraph> _root;
  std::vector<InteractionStateNode> _activeNodes;
  Handle<IPlayerController> _player;
  StationExit _stationExitAction;
  bool _takeInteraction = false;
};

}  // namespace hg
