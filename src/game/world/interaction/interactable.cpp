/*
 * Turns a key press on a scene object into an interaction and closes it again afterwards.
 * InitEvents gives each event an exit step bound to ExitAction; InteractObject checks the locks,
 * opens the input group and activates the chosen event, whose target calls the exit step when it
 * is done. Placement and edit mode work differently from the locks: they change the object's tag
 * and are not checked on a press.
 */
#include "game/world/interaction/interactable.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "game/world/player/player_interface.h"

namespace hg {

HG_REGISTER(IInteractionParameterModifier)

void InteractionEvent::Describe(Type<InteractionEvent>& type) {
  type.Base<InteractionTarget>();
  type.Field("isHold", &InteractionEvent::isHold).Field("isLocked", &InteractionEvent::IsLocked);
  type.Field("interactionParameterModifiers", &InteractionEvent::_interactionParameterModifiers);
  type.Field("defaultInteractionParameterList", &InteractionEvent::_defaultInteractionParameterList);
}

void InteractionEvent::Init(StationExit exitAction) {
  _exitAction = std::move(exitAction);
  // A target set by code wins over the one from content, so Init may run twice, as it does when
  // SetEvents comes before OnStart, without losing it. The exit step is stored first because
  // SetInteraction passes it on.
  SetInteraction(_interaction ? _interaction.Get() : Target());
  if (!_interaction && actionType == InteractionActionType::Abstract) {
    LogWarning("no abstract action added!!!!");
  } else if (!_interaction && actionType == InteractionActionType::StateGraph) {
    LogWarning("No action added!!!!");
  }
}

void InteractionEvent::SetInteraction(IInteraction* interaction) {
  _interaction = interaction;
  // Null simply removes the target. One that is set before Init gets an empty exit step for now
  // and the real one when Init runs.
  if (interaction) {
    interaction->Init(_exitAction);
  }
}

void InteractionEvent::ActivateInteraction(IPlayerController* player) {
  // Raised even without a target, so an event can be carried out by its listeners alone.
  onEventActivate.Raise(*this, _interaction);
  if (_interaction) {
    _interaction->Interact(player);
  }
}

std::vector<std::string> InteractionEvent::InteractionParameterList() const {
  // The first modifier that returns a list wins and the rest are not asked. If the first is null,
  // the second returns nothing and the third returns {"5"}, the result is {"5"}. An empty list
  // counts as an answer too and hides the default.
  for (const auto& modifier : _interactionParameterModifiers) {
    if (auto parameters = modifier ? modifier->GetParameterList() : std::nullopt) {
      return *parameters;
    }
  }
  return _defaultInteractionParameterList;
}

void InteracableBase::Describe(Type<InteracableBase>& type) {
  type.Field("interactions", &InteracableBase::_interactions);
  type.Field("baseExitWorkerObj", &InteracableBase::_baseExitWorker);
  type.Field("interactionDistance", &InteracableBase::_interactionDistance);
  type.Field("isLocked", &InteracableBase::_isLocked).Field("isPlaced", &InteracableBase::_isPlaced);
  type.Field("onObjectFocusEnter", &InteracableBase::onObjectFocusEnter);
  type.Field("onObjectUnfocusExit", &InteracableBase::onObjectUnfocusExit);
  type.Method("ExitAction", &InteracableBase::ExitAction).Method("LockBase", &InteracableBase::LockBase);
  type.Method("UnlockBase", &InteracableBase::UnlockBase);
  type.Method("SwitchInteractability", &InteracableBase::SwitchInteractability);
  type.Method("LockInteractionEvent", &InteracableBase::LockInteractionEvent);
  type.Method("UnlockInteractionEvent", &InteracableBase::UnlockInteractionEvent);
  type.Method("Placed", &InteracableBase::Placed).Method("Unplaced", &InteracableBase::Unplaced);
  type.Method("DecorationPlaceBridge", &InteracableBase::DecorationPlaceBridge);
  type.Method("SetEditModeLock", &InteracableBase::SetEditModeLock);
  type.Method("SetFirstEventInfo", &InteracableBase::SetFirstEventInfo);
  type.Method("SetSecondEventInfo", &InteracableBase::SetSecondEventInfo);
  type.Method("SetThirthEventInfo", &InteracableBase::SetThirthEventInfo);
  type.Method("SetFourthEventInfo", &InteracableBase::SetFourthEventInfo);
}
HG_REGISTER(InteracableBase, Component)

void InteracableBase::InitEvents() {
  // Removing an empty slot moves the later events down: in a list of event, null, event, the last
  // goes from index 2 to 1. The key presses and the lock methods use these new indexes.
  std::erase(_interactions, nullptr);
  for (const auto& event : _interactions) {
    event->Init({Bind(this, &InteracableBase::ExitAction)});
  }
}

void InteracableBase::SetEvents(InteractionEvents events) {
  _interactions = std::move(events);
  InitEvents();
}

const InteractionEvents& InteracableBase::GetEvents() {
  // Listeners change the list itself, not a copy. An event that they add has no exit step until
  // its Init has run.
  onDetectObject.Raise(*this, _interactions);
  return _interactions;
}

void InteracableBase::InteractObject(int index, IPlayerController* player) {
  // Shares ownership, so the event survives a listener that replaces the whole list during the
  // press.
  const std::shared_ptr<InteractionEvent> event = EventAt(index);
  // Reads the flag itself, since IsLocked() is false for an object that is locked and also
  // unplaced.
  if (_isLocked || !event || event->IsLocked) {
    return;
  }
  // Set before the event is raised, so that listeners can ask GetPlayer. ExitAction later gives
  // the same player to the exit workers.
  _player = player;
  onInteractObject.Raise(*this, *event);
  // Only a target ever calls the exit step that closes this again.
  if (event->HasInteraction()) {
    // Must come before the activation: a target may finish inside Interact and call the exit step
    // at once, and a group opened after that would have nothing left to close it.
    _activation.Open(ActionMapGroups::kInteractionPanelGroup);
  }
  event->ActivateInteraction(player);
}

void InteracableBase::ExitAction() {
  // There is no state to pass, so workers that act on one, such as OpenUIWorker, do not belong in
  // this list.
  RunWorkers(_baseExitWorker, _player, nullptr);
  _activation.Close();
}

void InteracableBase::SwitchInteractability(bool isInteractable) {
  // Shares its flag with LockBase and UnlockBase, but those leave the colliders alone. After
  // switching off, UnlockBase is not enough: it takes a call with true to enable the colliders
  // again.
  _isLocked = !isInteractable;
  for (const Handle<Collider>& collider : Owner().GetComponents<Collider>()) {
    collider->SetEnabled(isInteractable);
  }
}

void InteracableBase::LockInteractionEvent(int index) {
  if (const auto event = EventAt(index)) {
    event->IsLocked = true;
  }
}

void InteracableBase::UnlockInteractionEvent(int index) {
  if (const auto event = EventAt(index)) {
    event->IsLocked = false;
  }
}

void InteracableBase::SetPlaced(bool isPlaced) {
  _isPlaced = isPlaced;
  UpdateTag();
}

void InteracableBase::SetEditModeLock(bool value) {
  _isEditModeLock = value;
  UpdateTag();
}

std::shared_ptr<InteractionEvent> InteracableBase::EventAt(int index) const {
  // An index outside the list gives null, which the callers take as nothing to do. With two
  // events, 0 and 1 are valid, while -1 and 2 give null.
  return index >= 0 && index < std::ssize(_interactions) ? _interactions[index] : nullptr;
}

void InteracableBase::SetEventInfo(int index, std::string info) {
  if (const auto event = EventAt(index)) {
    event->info = std::move(info);
  }
}

void InteracableBase::UpdateTag() {
  // Worked out from both flags each time, so the order of their changes does not matter. An item
  // placed during edit mode leaves the object untagged until SetEditModeLock(false).
  Owner().SetTag(_isPlaced && !_isEditModeLock ? kTag : "Untagged");
}

void InteractionBridge::Describe(Type<InteractionBridge>& type) {
  type.Field("interacable", &InteractionBridge::_interacable).Shorthand();
}
HG_REGISTER(InteractionBridge, Component)

}  // namespace hg
