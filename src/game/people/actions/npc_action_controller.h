#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/world/input/input_manager.h"

namespace hg {

class ActionStation;
class BaseNPCAction;
class DateCanvasHandler;
class IInteraction;
class IPlayerController;
class InteractionExternal;
class NPCActionRadialSelectionController;
class NPCController;

// Turns an NPC's actions into the action wheel, runs the one chosen, counts each per calendar day, holds the clock
// while the wheel is open and passes the finished actions' minutes when the player leaves.
class NPCActionController final : public Component {
 public:
  static void Describe(Type<NPCActionController>& type);

  void Initialize(NPCController& npcController);
  void Construct();
  // A place of the scene for an action; null when the scene has none.
  Handle<ActionStation> GetActionStation() const;
  void Deconstruct() { _runAction = false; }

  bool IsActionAvailable() const;
  std::shared_ptr<IInteraction> GetInteraction();
  std::shared_ptr<BaseNPCAction> InitializeCopyAction(const BaseNPCAction& original);

  void OpenRadialSelectionMenu(const std::string& uiId, const std::vector<std::shared_ptr<BaseNPCAction>>& actions,
                               std::function<void()> exitAction);
  void ReloadTheMainSelectionMenu();
  void ReturnToRadialMenu();
  void CloseActiveRadialMenu();

  void StartAction(BaseNPCAction& action, std::function<void()> exitCallback);
  // Only the running action's own exit hands the controller back; a late exit of one that has been replaced does not.
  void ExitCurrentAction(const BaseNPCAction& exiting);
  void ExitFromActionSelection();

  int GetSequenceCounter(const BaseNPCAction& action);
  void IncrementSequenceCounter(const BaseNPCAction& action);
  void UpdateActionUsageTime(const BaseNPCAction& action);
  void AddStackedTime(int minutes) { _stackedMinutes += minutes; }
  void UpdateSocialScoreText();
  // The arrow over the NPC rises once.
  void StartRelationshipIndicatorDisplayRoutine();

  bool IsActionActive() const { return _runAction; }
  NPCController& Npc() const { return *_npcController; }
  IPlayerController* Player() const;

  Event<> OnActionSequenceStarted;
  Event<> OnActionSequenceEnded;

 private:
  void OnUpdate() override;
  void PrepareForInteraction();
  void CheckActionUsageReset(const BaseNPCAction& action);
  void PassTheTime();
  void ChangePlayerHUDVisibility(bool visible) const;
  std::string ContainerId() const;

  Task<> ShowRelationshipGain();

  Handle<NPCController> _npcController;
  Handle<DateCanvasHandler> _dateCanvas;
  Handle<IPlayerController> _player;
  std::shared_ptr<InteractionExternal> _interaction;
  std::function<void()> _stationExit;
  BaseNPCAction* _currentAction = nullptr;
  std::vector<std::shared_ptr<BaseNPCAction>> _allMainNPCActions;
  Handle<NPCActionRadialSelectionController> _activeWheel;
  // While an action plays out he has nothing to press, so that no prompt offers the walking keys until the wheel is
  // back or he has left.
  InputActivation _whileActing;
  bool _runAction = false;
  bool _inSelection = false;
  bool _areActionsUnlocked = true;
  int _stackedMinutes = 0;
};

}  // namespace hg
