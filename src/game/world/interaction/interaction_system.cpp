/*
 * Finds the usable object at the centre of the view while the system is on and unlocked, and runs
 * one of its events when the matching key starts. Scan picks the object, Focus shows its prompts
 * and sets _currObj and _eventCount, and Press reads both. Unfocus ends a focus on looking away,
 * on a press, on a lock and on a disable. Init has to run before the system is enabled, because
 * updates and presses then use _player.
 */
#include "game/world/interaction/interaction_system.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player_controller.h"

namespace hg {
namespace {

constexpr float kScanBehindCamera = 0.1f;
constexpr float kScanLength = 300;

// A free mouse pointer resting on the UI clicks the UI, not the world. Once the pointer is
// captured, its position no longer matters.
bool IsClickOnUI(const InputAction& key) {
  return key.ActiveDevice() == DeviceKind::Mouse && !Use<InputDevices>().IsPointerCaptured() &&
         Use<UiInput>().IsPointerOverUI();
}

}  // namespace

void InteractionBaseUI::Describe(Type<InteractionBaseUI>& type) {
  type.Field("uiItems", &InteractionBaseUI::_uiItems);
  type.Field("notDetectedImg", &InteractionBaseUI::_notDetectedImg);
  type.Field("detectedImg", &InteractionBaseUI::_detectedImg);
}
HG_REGISTER(InteractionBaseUI, Component)

void InteractionSystem::Describe(Type<InteractionSystem>& type) {
  type.Field("interactionLayer", &InteractionSystem::_interactionLayer).Field("ui", &InteractionSystem::_ui);
  type.Field("inputReload", &InteractionSystem::_inputReload);
}
HG_REGISTER(InteractionSystem, Component)

void InteractionSystem::Init(PlayerController& player) {
  _player = &player;
  _ui->ClearUI();
}

void InteractionSystem::EnableSystem() {
  // Drops the subscriptions of an earlier enable, so that enabling twice does not make one press
  // count twice.
  DisableSystem();
  _isOn = true;
  RefreshCrosshair();
  int index = 0;
  for (InputAction* key : GetInputs().Player.InteractKeys()) {
    // Started, because the first key also performs when it is let go.
    key->Started.Subscribe(&_keys, [this, key, event = index++] { Press(event, *key); });
  }
}

void InteractionSystem::DisableSystem() {
  _isOn = false;
  _keys.Reset();
  Unfocus();
  RefreshCrosshair();
}

void InteractionSystem::LockSystem() {
  // The key subscriptions stay, but without a focus Press returns early, and OnUpdate takes no new
  // focus until the unlock.
  _isLocked = true;
  Unfocus();
  RefreshCrosshair();
}

void InteractionSystem::UnlockSystem() {
  _isLocked = false;
  RefreshCrosshair();
}

void InteractionSystem::RefreshCrosshair() const {
  if (_isOn && !_isLocked) {
    _ui->ShowCursor();
  } else {
    _ui->HideCursor();
  }
}

void InteractionSystem::OnUpdate() {
  // A focus taken under an open panel would put the walking keys on top of the panel's own.
  if (!_isOn || _isLocked || !_player->HasWorldInput()) {
    return;
  }
  InteracableBase* seen = Scan();
  // With nothing in view this falls through, so Unfocus runs in each such update; it raises the
  // exit event just once, because it empties _currObj.
  if (seen && seen == _currObj) {
    return;
  }
  Unfocus();
  if (seen) {
    Focus(*seen);
  }
}

InteracableBase* InteractionSystem::Scan() const {
  const GameObject& camera = MainCamera().CameraObject();
  // The hit distance counts from 0.1 behind the camera, so an object with a reach of 2 responds up
  // to 1.9 in front of it.
  const Ray ray{camera.Position() - camera.Forward() * kScanBehindCamera, camera.Forward()};
  const std::optional<RaycastHit> hit = Physics::Raycast(ray, kScanLength, _interactionLayer);
  if (!hit || hit->collider->Owner().Tag() != InteracableBase::kTag) {
    return nullptr;
  }
  InteracableBase* found = hit->collider->GetComponent<InteracableBase>();
  // A collider without the component itself can pass the hit on to an object elsewhere through a
  // bridge.
  if (const auto bridge = hit->collider->GetComponent<InteractionBridge>(); bridge && !found) {
    found = bridge->GetInteractionBase();
  }
  return found && found->IsEnabled() && hit->distance <= found->InteractionDistance() ? found : nullptr;
}

void InteractionSystem::Focus(InteracableBase& interactable) {
  _currObj = &interactable;
  const InteractionEvents events = interactable.GetEvents();
  interactable.onObjectFocusEnter.Raise();
  _ui->ObjectDetected();

  const auto keys = GetInputs().Player.InteractKeys();
  // Events pair with keys by position: with five events and four keys, the fifth event gets no
  // prompt and no key reaches it.
  _eventCount = static_cast<int>(std::min(events.size(), keys.size()));
  std::vector<InputActionInfo> prompts;
  for (int index = 0; index < _eventCount; ++index) {
    InputActionInfo& prompt = prompts.emplace_back(
        InputActionInfo::Prompt(keys[index]->Name(), LayoutAlignment::CenterLeft, events[index]->info));
    prompt.IsLocked = interactable.IsLocked();
    prompt.StringList = events[index]->InteractionParameterList();
  }
  _prompts.Open(ActionMapGroups::kPlayerGroup, {{ActionMaps::kPlayerActionMap, prompts}});
}

void InteractionSystem::Unfocus() {
  _prompts.Close();
  _ui->ClearUI();
  if (const Handle<InteracableBase> previous = std::exchange(_currObj, nullptr)) {
    previous->onObjectUnfocusExit.Raise();
  }
}

void InteractionSystem::Press(int index, const InputAction& key) {
  const Handle<InteracableBase> target = _currObj;
  if (!target || index >= _eventCount || Time::Now() < _nextOpenTime || !_player->HasWorldInput() || IsClickOnUI(key)) {
    return;
  }
  // Clears _currObj, which is why the target was taken beforehand. The prompts are gone before the
  // interaction opens anything of its own.
  Unfocus();
  // With a reload of 0.1, a press at 10.0 blocks further ones until 10.1, whichever key they use.
  _nextOpenTime = Time::Now() + _inputReload;
  target->InteractObject(index, _player);
}

}  // namespace hg
