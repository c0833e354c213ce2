/*
 * Runs a visit to an NPC, from the first prompt through the action wheel to the farewell.
 * Initialize must come before Construct, which fills the list of actions that the wheel offers.
 * The interaction's callback pauses the clock and opens the wheel; a choice goes to StartAction,
 * OnUpdate drives it, and its exit callback either brings the wheel back or ends the visit.
 * ExitFromActionSelection undoes what the opening did and lets the collected minutes pass. Use
 * counters and times of last use live in the data container, under the NPC's id.
 */
#include "game/people/actions/npc_action_controller.h"

#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/core/helpers/sprite_library.h"
#include "game/core/services.h"
#include "game/core/time/game_clock.h"
#include "game/people/actions/npc_action_progress.h"
#include "game/people/actions/npc_actions.h"
#include "game/people/date_canvas.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_model.h"
#include "game/people/npc_stations.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "game/wheels/npc_radial_controllers.h"
#include "game/wheels/selection.h"
#include "game/world/interaction/interaction.h"
#include "game/world/interaction/interaction_menu.h"
#include "game/world/player/player_controller.h"

namespace hg {

void NPCActionController::Describe(Type<NPCActionController>& type) {
  type.Field("areActionsUnlocked", &NPCActionController::_areActionsUnlocked);
  type.Field("dateCanvas", &NPCActionController::_dateCanvas);
}
HG_REGISTER(NPCActionController, Component)

void NPCActionController::Initialize(NPCController& npcController) {
  _npcController = &npcController;
  _allMainNPCActions.clear();
}

// For an NPC with the id "anna" this is "anna Actions". Counters and times are looked up by this
// name, so a changed suffix would no longer find the stored ones.
std::string NPCActionController::ContainerId() const {
  return _npcController->GetNPCData().Id + " Actions";
}

// Builds the list anew from copies, so each NPC's controller works on its own action objects and
// not on the shared originals. Empty entries are skipped.
void NPCActionController::Construct() {
  _runAction = false;
  _allMainNPCActions.clear();
  for (const std::shared_ptr<BaseNPCAction>& action : _npcController->GetNPCData().AvailableNPCActions) {
    if (action) {
      _allMainNPCActions.push_back(InitializeCopyAction(*action));
    }
  }
  // Then what the scene offers with everyone in it.
  const NPCWorldGenerator* world = _npcController->Generator();
  if (const SceneActionManager* scene = world ? world->SceneActions() : nullptr) {
    for (const std::shared_ptr<BaseNPCAction>& action : scene->GetSceneActions()) {
      if (action) {
        _allMainNPCActions.push_back(InitializeCopyAction(*action));
      }
    }
  }
}

Handle<ActionStation> NPCActionController::GetActionStation() const {
  NPCWorldGenerator* world = _npcController ? _npcController->Generator() : nullptr;
  SceneActionManager* scene = world ? world->SceneActions() : nullptr;
  return scene ? scene->GetActionStation() : nullptr;
}

std::shared_ptr<BaseNPCAction> NPCActionController::InitializeCopyAction(const BaseNPCAction& original) {
  std::shared_ptr<BaseNPCAction> copy = original.Copy(*this);
  // The copy starts with the stored count, or with the action's default when nothing is stored.
  copy->AssignActionSequenceCounter(GetSequenceCounter(*copy));
  return copy;
}

bool NPCActionController::IsActionAvailable() const {
  const NPCData& npc = _npcController->GetNPCData();
  return npc.IsPersistent() && npc.ActionsAvailable && _areActionsUnlocked && !_allMainNPCActions.empty();
}

IPlayerController* NPCActionController::Player() const {
  return _player ? _player.Get() : nullptr;
}

// Each call makes a new interaction and replaces the one held before. The callback runs only when
// the player uses it; until then neither the player nor the station's exit is known.
std::shared_ptr<IInteraction> NPCActionController::GetInteraction() {
  _interaction = std::make_shared<InteractionExternal>();
  _interaction->SetAction([this](IPlayerController* player, StationExit exit) {
    // Kept until the visit ends, where ExitFromActionSelection runs it once.
    _stationExit = exit.action;
    LogInfo("Execute InteractionExternal");
    _player = player;
    if (player) {
      player->StartInteraction();
    }
    if (const Handle<InteractionStateUI> menu = InteractionStateUI::GetInstance()) {
      menu->ShowSimpleUI(*_interaction);
    }
    _interaction->BeforeExit = Bind(this, &NPCActionController::ExitFromActionSelection);
    PrepareForInteraction();
  });
  return _interaction;
}

void NPCActionController::PrepareForInteraction() {
  // Without this flag ExitFromActionSelection would return at once, and the clock paused on the
  // next line would not resume.
  _inSelection = true;
  Service<ITimeManager>()->PauseTime();
  OpenRadialSelectionMenu(UIIDs::kRadialSelectionController_NPCAction, _allMainNPCActions,
                          Bind(this, &NPCActionController::ExitFromActionSelection));
  _npcController->Model()->LookAtPlayer();
  ChangePlayerHUDVisibility(false);
}

void NPCActionController::ReloadTheMainSelectionMenu() {
  OpenRadialSelectionMenu(UIIDs::kRadialSelectionController_NPCAction, _allMainNPCActions,
                          Bind(this, &NPCActionController::ExitFromActionSelection));
  _npcController->Model()->LookAtPlayer();
}

void NPCActionController::OpenRadialSelectionMenu(const std::string& uiId,
                                                  const std::vector<std::shared_ptr<BaseNPCAction>>& actions,
                                                  std::function<void()> exitAction) {
  if (const Handle<InteractionStateUI> menu = InteractionStateUI::GetInstance()) {
    menu->CloseUI();
  }
  // Raised at each opening of a wheel, also when one wheel replaces another or the main one is
  // reloaded, whereas OnActionSequenceEnded comes once, on leaving.
  OnActionSequenceStarted.Raise();
  // The old wheel has to be hidden while _activeWheel still refers to it; the next line overwrites
  // the handle.
  CloseActiveRadialMenu();
  _activeWheel = UI().GetElement<NPCActionRadialSelectionController>(uiId);
  if (!_activeWheel) {
    LogError("There is no action wheel \"{}\".", uiId);
    return;
  }
  _activeWheel->SetInteractedNPC(*_npcController);
  const Handle<ISpriteLibrary> sprites = FindService<ISpriteLibrary>();
  std::vector<SelectionData> choices;
  for (const std::shared_ptr<BaseNPCAction>& action : actions) {
    // A count left from an earlier day goes back to its default before the choice is built.
    CheckActionUsageReset(*action);
    // The callbacks below keep this bare pointer, so whoever passes the list must keep its actions
    // alive for as long as the wheel can call them.
    BaseNPCAction* chosen = action.get();
    // Starting a date quest ends the visit; after other actions the player returns to the wheel.
    const bool endsInteraction = dynamic_cast<DateQuestStarterAction*>(chosen) != nullptr;
    choices.push_back({
        .Name = action->ActionName(),
        .Info = action->FailedRequirementDescription().value_or(std::string()),
        .Image = sprites ? sprites->GetSprite(action->SpriteID()) : nullptr,
        .SelectedCallback =
            [this, chosen, endsInteraction] {
              StartAction(*chosen, endsInteraction ? Bind(this, &NPCActionController::ExitFromActionSelection)
                                                   : Bind(this, &NPCActionController::ReturnToRadialMenu));
            },
        .UnlockedCheck = [chosen] { return chosen->CanExecute(); },
        .Price = action->Price().Amount > 0 ? std::make_shared<PriceBlock>(action->Price()) : nullptr,
        .Source = chosen,
    });
  }
  _activeWheel->AssignExitAction(std::move(exitAction));
  _activeWheel->CreateButtons(std::move(choices));
  _activeWheel->Show();
}

void NPCActionController::ReturnToRadialMenu() {
  _whileActing.Close();
  if (_activeWheel) {
    // The finished action may have changed what is unlocked, so the choices are refreshed before
    // the wheel reappears.
    _activeWheel->UpdateSelectionDataInfo();
    _activeWheel->Show();
  }
}

void NPCActionController::CloseActiveRadialMenu() {
  if (_activeWheel) {
    _activeWheel->Hide();
  }
}

// The counters are per calendar day: the same day of another month is a new day.
void NPCActionController::CheckActionUsageReset(const BaseNPCAction& action) {
  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  // An action with no recorded use yields the minimum date, which differs from today, so its
  // counter is set to the default.
  const DateTime lastUse = containers->GetDateTimeData(ContainerId(), action.ActionID(), DateTime::MinValue());
  // Only the date counts, not the hours between: after a use at 23:50, a check at 00:10 already
  // resets the counter.
  if (lastUse.Date() != Service<ITimeManager>()->GetTime().Date()) {
    containers->SetData(ContainerId(), action.ActionID(), action.DefaultSequenceCounter());
  }
}

int NPCActionController::GetSequenceCounter(const BaseNPCAction& action) {
  return Service<IDataContainerManager>()->GetIntData(ContainerId(), action.ActionID(),
                                                      action.DefaultSequenceCounter());
}

// Raises the stored count only; the number that a copy was given in InitializeCopyAction is not
// touched here.
void NPCActionController::IncrementSequenceCounter(const BaseNPCAction& action) {
  Service<IDataContainerManager>()->SetData(ContainerId(), action.ActionID(), GetSequenceCounter(action) + 1);
}

// Records the moment that CheckActionUsageReset compares with today.
void NPCActionController::UpdateActionUsageTime(const BaseNPCAction& action) {
  Service<IDataContainerManager>()->SetData(ContainerId(), action.ActionID(), Service<ITimeManager>()->GetTime());
}

void NPCActionController::StartAction(BaseNPCAction& action, std::function<void()> exitCallback) {
  if (_dateCanvas) {
    _dateCanvas->CancelAnimation();
  }
  _npcController->SwitchToActionState();
  // A sub-action leaves the NPC's gaze as its parent set it.
  if (!action.ParentAction) {
    _npcController->Model()->StopLooking();
  }
  // The action, the flag and the input group are set before Start, because an action may finish
  // inside it. Its exit then finds itself as the current action, and the exit callback can close
  // the input group again.
  _currentAction = &action;
  _runAction = true;
  _whileActing.Open(ActionMapGroups::kEmptyGroup);
  action.Start(std::move(exitCallback));
  // An action that is already over gets no progress panel.
  if (action.IsRunning()) {
    if (const Handle<NpcActionProgress> progress = UI().OpenUI<NpcActionProgress>(NpcActionProgress::kId)) {
      progress->Follow(action);
    }
  }
}

void NPCActionController::OnUpdate() {
  // Deconstruct clears only the flag, which is enough to stop the updates.
  if (_runAction && _currentAction) {
    _currentAction->Update(Time::Delta());
  }
}

void NPCActionController::ExitCurrentAction(const BaseNPCAction& exiting) {
  if (&exiting != _currentAction) {
    return;
  }
  if (_currentAction->ParentAction) {
    // The parent takes over again and the flag stays set, so OnUpdate goes on with the parent.
    // Only the exit of an action without a parent stops the updates.
    _currentAction = _currentAction->ParentAction;
    return;
  }
  _currentAction = nullptr;
  _runAction = false;
}

// Ignored while an action runs: the exit key waits for it.
void NPCActionController::ExitFromActionSelection() {
  LogInfo("Exit Action");
  // The first test also makes a second call harmless, as the wheel and the interaction's own exit
  // both lead here.
  if (!_inSelection || (_currentAction && _currentAction->IsRunning())) {
    return;
  }
  _whileActing.Close();
  // Cleared before the station's exit runs, so a call that comes back here from it returns at the
  // check above.
  _inSelection = false;
  _npcController->SwitchToDefaultState();
  // The exchange empties the member first, so the same exit cannot run twice.
  if (const std::function<void()> exit = std::exchange(_stationExit, nullptr)) {
    exit();
  }
  if (_currentAction) {
    ExitCurrentAction(*_currentAction);
  }
  CloseActiveRadialMenu();
  _activeWheel = nullptr;
  ChangePlayerHUDVisibility(true);
  if (IPlayerController* player = Player()) {
    player->EndInteraction();
  }
  if (const Handle<InteractionStateUI> menu = InteractionStateUI::GetInstance()) {
    menu->SetActionAvailability("Exit", true);
  }
  _npcController->Model()->StopLooking();
  // The clock moves on before the event is raised, so listeners already see the later time.
  PassTheTime();
  OnActionSequenceEnded.Raise();
  // Cleared only after PassTheTime has read it; the next visit starts again from zero.
  _stackedMinutes = 0;
}

// Two actions that added 30 and 45 minutes make the clock jump by 75 in one go. The clock resumes
// even when no minutes were collected.
void NPCActionController::PassTheTime() {
  const Handle<ITimeManager> clock = Service<ITimeManager>();
  clock->ResumeTime();
  if (_stackedMinutes > 0) {
    clock->PassTime(_stackedMinutes, 0, 0, 0, 0);
  }
}

// Does nothing unless the open wheel is the romance one.
void NPCActionController::UpdateSocialScoreText() {
  if (const auto romance = _activeWheel.As<RomanceActionRadialSelectionController>()) {
    romance->OnSocialScoreUpdated();
  }
}

void NPCActionController::StartRelationshipIndicatorDisplayRoutine() {
  if (_dateCanvas) {
    Run(ShowRelationshipGain());
  }
}

Task<> NPCActionController::ShowRelationshipGain() {
  _dateCanvas->ApplyAnimation();
  co_await Delay(0.1f);
  // The canvas can disappear during the wait, so the condition checks its own handle, and the code
  // below checks the member again before hiding it.
  co_await WaitWhile([canvas = _dateCanvas] { return canvas && canvas->IsAnimating(); });
  if (_dateCanvas) {
    _dateCanvas->Owner().SetActive(false);
  }
}

// Without a player there is no HUD to switch, and the call does nothing.
void NPCActionController::ChangePlayerHUDVisibility(bool visible) const {
  if (IPlayerController* player = Player()) {
    visible ? player->GetPlayer().ShowPlayerHUD() : player->GetPlayer().HidePlayerHUD();
  }
}

}  // namespace hg
