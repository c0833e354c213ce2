#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/world/input/input_manager.h"
#include "game/world/interaction/item_placed.h"
#include "game/world/interaction/state_graph.h"

namespace hg {

// Supplies the arguments of an event's prompt, such as a price, or nothing when it does not apply.
class IInteractionParameterModifier {
 public:
  virtual ~IInteractionParameterModifier() = default;

  virtual std::optional<std::vector<std::string>> GetParameterList() const = 0;
};

// One thing the player can do with an object.
class InteractionEvent final : public InteractionTarget {
 public:
  static void Describe(Type<InteractionEvent>& type);

  void Init(StationExit exitAction);
  void SetInteraction(IInteraction* interaction);
  bool HasInteraction() const { return _interaction != nullptr; }
  void ActivateInteraction(IPlayerController* player);
  std::vector<std::string> InteractionParameterList() const;

  bool isHold = false;
  bool IsLocked = false;
  Event<InteractionEvent&, IInteraction*> onEventActivate;

 private:
  std::vector<std::shared_ptr<IInteractionParameterModifier>> _interactionParameterModifiers;
  std::vector<std::string> _defaultInteractionParameterList;
  Handle<IInteraction> _interaction;
  StationExit _exitAction;
};

using InteractionEvents = std::vector<std::shared_ptr<InteractionEvent>>;

// An object that the player can look at and use with up to four keys. It needs a collider; it tags its object itself.
class InteracableBase final : public Component {
 public:
  static constexpr const char* kTag = "InteractObject";

  static void Describe(Type<InteracableBase>& type);

  void InitEvents();
  void SetEvents(InteractionEvents events);
  // Lets the listeners of onDetectObject rewrite the events first.
  const InteractionEvents& GetEvents();
  void InteractObject(int index, IPlayerController* player);
  // Ends the interaction that one of the events started.
  void ExitAction();

  IPlayerController* GetPlayer() const { return _player; }
  float InteractionDistance() const { return _interactionDistance; }
  bool IsLocked() const { return _isLocked && _isPlaced && !_isEditModeLock; }

  void LockBase() { _isLocked = true; }
  void UnlockBase() { _isLocked = false; }
  // Also switches the colliders, so that a locked object is not even focused.
  void SwitchInteractability(bool isInteractable);
  void LockInteractionEvent(int index);
  void UnlockInteractionEvent(int index);

  // A decoration can be used only while its item is placed and the home is not being edited.
  void Placed() { SetPlaced(true); }
  void Unplaced() { SetPlaced(false); }
  // Follows the decoration slot of the item this needs.
  void DecorationPlaceBridge(const ItemPlacedEventArgs& args) { SetPlaced(args.IsPlaced); }
  void SetEditModeLock(bool value);

  void SetFirstEventInfo(std::string info) { SetEventInfo(0, std::move(info)); }
  void SetSecondEventInfo(std::string info) { SetEventInfo(1, std::move(info)); }
  void SetThirthEventInfo(std::string info) { SetEventInfo(2, std::move(info)); }
  void SetFourthEventInfo(std::string info) { SetEventInfo(3, std::move(info)); }

  Event<InteracableBase&, InteractionEvents&> onDetectObject;
  Event<InteracableBase&, InteractionEvent&> onInteractObject;
  WiredEvent<> onObjectFocusEnter;
  WiredEvent<> onObjectUnfocusExit;

 private:
  void OnCreate() override { UpdateTag(); }
  void OnStart() override { InitEvents(); }

  std::shared_ptr<InteractionEvent> EventAt(int index) const;
  void SetEventInfo(int index, std::string info);
  void SetPlaced(bool isPlaced);
  void UpdateTag();

  InteractionEvents _interactions;
  StateWorkers _baseExitWorker;
  float _interactionDistance = 3;
  bool _isLocked = false;
  bool _isPlaced = true;
  bool _isEditModeLock = false;
  Handle<IPlayerController> _player;
  InputActivation _activation;
};

// Makes a tagged collider stand for an interactable that is somewhere else.
class InteractionBridge final : public Component {
 public:
  static void Describe(Type<InteractionBridge>& type);

  InteracableBase* GetInteractionBase() const { return _interacable; }
  // Tags this object too, so that the scan takes it for the interactable.
  void SetInteractionBase(InteracableBase& interactable) {
    _interacable = &interactable;
    Owner().SetTag(InteracableBase::kTag);
  }

 private:
  Handle<InteracableBase> _interacable;
};

}  // namespace hg
