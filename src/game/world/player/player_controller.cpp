/*
 * Sets up the walking player's parts, moves control between him and whatever interrupts him, and
 * passes a pause on to them. Init connects the parts and leaves the look off; ConstructSystem then
 * opens input, gives first-person control and registers for pauses, and DeconstructSystem takes
 * these back. In between, a count of open interactions decides when control goes and when it
 * returns. A pause works beside that count, by locks, so the two can overlap.
 */
#include "game/world/player/player_controller.h"

#include "engine/base/context.h"
#include "engine/input/input_devices.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "game/core/quest_signals.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/signals.h"
#include "game/player/player_system.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/input/touch_controls.h"
#include "game/world/interaction/interaction_menu.h"
#include "game/world/interaction/interaction_system.h"
#include "game/world/player/player_body.h"
#include "game/world/player/player_emotes.h"
#include "game/world/player/player_hud_interface.h"
#include "game/world/player/player_movement.h"

namespace hg {

HG_REGISTER(IPlayerHUD)

void PlayerController::Describe(Type<PlayerController>& type) {
  type.Field("overrideInputActions", &PlayerController::_overrideInputActions);
  type.Field("movementSystem", &PlayerController::_movementSystem);
  type.Field("cameraSystem", &PlayerController::_cameraSystem);
  type.Field("poseController", &PlayerController::_poseController);
  type.Field("modelController", &PlayerController::_modelController);
  type.Field("interactionSystem", &PlayerController::_interactionSystem);
  type.Field("playerEmoteController", &PlayerController::_playerEmoteController);
  type.Field("playerAnimationController", &PlayerController::_playerAnimationController);
  type.Field("characterController", &PlayerController::_characterController);
  type.Field("playerSocketController", &PlayerController::_playerSocketController);
  type.Field("interactionStateUI", &PlayerController::_interactionStateUI);
  type.Field("fpsCamData", &PlayerController::_fpsCamData);
  type.Field("playaerCinematicCamData", &PlayerController::_playaerCinematicCamData);
  type.Field("selfieCamData", &PlayerController::_selfieCamData).Field("modelFps", &PlayerController::_modelFps);
  type.Field("modelFullOn", &PlayerController::_modelFullOn).Field("playerHud", &PlayerController::_playerHud);
  type.Field("effectCanvas", &PlayerController::_effectCanvas);
  type.Field("inventoryPanelGUI", &PlayerController::_inventoryPanelGUI)
      .Field("touchJoystick", &PlayerController::_touchJoystick)
      .Field("phone", &PlayerController::_phone);
  type.Field("workScheduleManager", &PlayerController::_workScheduleManager);
  type.Field("characterCanvas", &PlayerController::_characterCanvas);
  type.Field("photoCamera", &PlayerController::_photoCamera).Field("cameraRoot", &PlayerController::_cameraRoot);
  type.Method("StartInteraction", &PlayerController::StartInteraction);
  type.Method("EndInteraction", static_cast<void (PlayerController::*)()>(&PlayerController::EndInteraction));
  type.Method("StartFpsControl", &PlayerController::StartFpsControl);
  type.Method("ChangePlayerAppearance", &PlayerController::ChangePlayerAppearance);
  type.Method("HidePlayerHUD", &PlayerController::HidePlayerHUD);
  type.Method("ShowPlayerHUD", &PlayerController::ShowPlayerHUD);
}
HG_REGISTER(PlayerController, Component, IPlayerController)

void PlayerController::Init() {
  _movementSystem->Init(*this);
  _cameraSystem->Init(*this);
  _poseController->Init(*this);
  _interactionSystem->Init(*this);
  _playerAnimationController->Init(*this);
  _playerEmoteController->Initialize(*this);
  _characterController->ColliderHit.Subscribe(this, &PlayerController::Push);

  _interactionStateUI->Init();
  if (_playerHud) {
    _playerHud->Initialize();
    _playerHud->Show();
  }
  for (IPlayerAttachment* attachment : Attachments()) {
    attachment->Initialize(*this);
  }

  CursorService::HideCursorRequest(this);
  CursorService::LockCursorRequest(this);
  AttachPhotoCamera(MainCamera().CameraObject());
  _cameraSystem->DisableSystem();
}

void PlayerController::ConstructSystem() {
  if (const auto playerSystem = Service<IPlayerSystemManager>()) {
    playerSystem->SetPlayerController(this);
  }
  _movementSystem->ConstructSystem();
  _playerAnimationController->ConstructSystem();
  ActivateInput();
  std::ranges::for_each(Attachments(), &IPlayerAttachment::ConstructSystem);
  // Covers what StartFpsControl does up to the camera; on arrival InitCamera follows, with its
  // delayed look, instead of SetCamera.
  TakeFirstPersonControl();
  _cameraSystem->InitCamera(_fpsCamData);
  // Last, so that a pause which is already in force finds everything that it has to stop.
  RegisterToPauseService();
}

void PlayerController::DeconstructSystem() {
  if (const auto playerSystem = Service<IPlayerSystemManager>()) {
    playerSystem->ClearPlayerController();
  }
  std::ranges::for_each(Attachments(), &IPlayerAttachment::DeconstructSystem);
  _movementSystem->DestructSystem();
  _interactionSystem->DestructSystem();
  _playerAnimationController->DestructSystem();
  _interactionStateUI->CloseUI();
  // Takes the photo camera off the main camera, so that it stays with the player's own objects;
  // without a camera root it hangs on the player himself.
  AttachPhotoCamera(_cameraRoot ? *_cameraRoot : Owner());
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
  UnregisterFromPauseService();
  DeactivateInput();
}

void PlayerController::OnDisable() {
  // DeconstructSystem unregisters too; this covers a player who is disabled without being
  // deconstructed.
  UnregisterFromPauseService();
}

void PlayerController::OnUpdate() {
  // Asked for anew in each frame while input is his, so the pointer is captured again after a
  // pause or a screen over the world.
  if (HasWorldInput()) {
    Use<InputDevices>().RequestPointerCapture();
  }
}

bool PlayerController::HasWorldInput() const {
  return _input.IsOpen() && !IsPaused() && GetInputs().Player.Look.IsEnabled();
}

void PlayerController::Pause() {
  _isPaused = true;
  // Locks instead of disabling, so that Resume need not know what was on: movement that an
  // interaction switched off stays off after the pause. Emotes have no lock and are disabled
  // outright.
  _movementSystem->LockSystem();
  _cameraSystem->LockSystem();
  _interactionSystem->LockSystem();
  DisableEmotes();
}

void PlayerController::Resume() {
  _isPaused = false;
  _movementSystem->UnlockSystem();
  _cameraSystem->UnlockSystem();
  _interactionSystem->UnlockSystem();
  // The pause disabled the emotes, so the interaction count has to tell whether they belong on.
  // With an interaction open they stay off, and its end enables them through StartFpsControl.
  if (!IsInteracting()) {
    EnableEmotes();
  }
}

void PlayerController::StartInteraction() {
  // Only the step from 0 to 1 takes control away. Two starts and then two ends run the count 1, 2,
  // 1, 0, and just the first start and the last end act.
  if (_interactionCount++ > 0) {
    return;
  }
  DisableSystems();
  _playerAnimationController->PlayIdle();
  SendQuestSignal("Player", "InteractionStarted");
}

void PlayerController::EndInteraction() {
  // An end without a start is ignored. The test for zero has to come before the decrement, or the
  // count would fall below zero and the next start would go unnoticed.
  if (_interactionCount == 0 || --_interactionCount > 0) {
    return;
  }
  // Control is back before the signals go out, so a listener may start the next interaction
  // without having it undone here.
  StartFpsControl();
  SendQuestSignal("Player", "InteractionEnded");
  Signals().Raise(PlayerInteractionEndedSignal{});
}

void PlayerController::EndInteraction(float delay) {
  RunRoutine(EndInteractionAfter(delay));
}

Task<> PlayerController::EndInteractionAfter(float delay) {
  // The count drops only after the delay, so IsInteracting stays true meanwhile, and an
  // interaction started in that time nests inside this one.
  co_await Delay(delay);
  EndInteraction();
}

void PlayerController::StartFpsControl() {
  TakeFirstPersonControl();
  _cameraSystem->SetCamera(_fpsCamData);
}

void PlayerController::TakeFirstPersonControl() {
  OpenSceneFpsModel();
  _poseController->ExitPose();
  EnableMovement();
  EnableInteraction();
  EnableEmotes();
  UnlockPhone();
}

void PlayerController::DisableSystems() {
  DisableMovement();
  DisableCamera();
  DisableInteraction();
  DisableEmotes();
  LockPhone();
}

void PlayerController::EnableSystems() {
  EnableMovement();
  EnableCamera();
  EnableInteraction();
  EnableEmotes();
  UnlockPhone();
}

void PlayerController::DisableInteraction() {
  _interactionSystem->DisableSystem();
}

void PlayerController::EnableInteraction() {
  _interactionSystem->EnableSystem();
}

void PlayerController::DisableMovement() {
  _movementSystem->DisableSystem();
  ShowMovementControls(false);
}

void PlayerController::EnableMovement() {
  _movementSystem->EnableSystem();
  ShowMovementControls(true);
}

void PlayerController::ShowMovementControls(bool on) {
  // Stopping the waiting switch lets only the last request of a frame count. When one interaction
  // ends and the next begins in the same frame, on is followed by off, and the joystick and side
  // bar do not flicker.
  _movementControlsSwitch.Stop();
  _movementControlsSwitch = StartRoutine(ShowMovementControlsAtEndOfFrame(on));
}

Task<> PlayerController::ShowMovementControlsAtEndOfFrame(bool on) {
  co_await EndOfFrame();
  if (_touchJoystick) {
    _touchJoystick->SetActive(on);
  }
  if (_playerHud) {
    _playerHud->MovementObjectsActivate(on);
  }
}

void PlayerController::DisableCollider() {
  // Movement switches this same character controller: EnableMovement turns it back on and
  // DisableMovement turns it off, whatever was set here.
  _characterController->SetEnabled(false);
}

void PlayerController::EnableCollider() {
  _characterController->SetEnabled(true);
}

void PlayerController::LockPhone() {
  if (_phone) {
    _phone->Lock();
  }
}

void PlayerController::UnlockPhone() {
  if (_phone) {
    _phone->Unlock();
  }
}

void PlayerController::DisableEmotes() {
  _playerEmoteController->DisableEmotes();
}

void PlayerController::EnableEmotes() {
  _playerEmoteController->EnableEmotes();
}

void PlayerController::EnableSelfieCamera() {
  _cameraSystem->SetCamera(_selfieCamData);
  OpenSceneFullOnModel();
}

void PlayerController::DisableSelfieCamera() {
  _cameraSystem->SetCamera(_fpsCamData);
  OpenSceneFpsModel();
}

void PlayerController::ChangePlayerAppearance(const std::string& appearanceID) {
  _modelController->SetState(appearanceID);
}

void PlayerController::HidePlayerHUD() {
  if (_playerHud) {
    _playerHud->Hide();
  }
}

void PlayerController::ShowPlayerHUD() {
  if (_playerHud) {
    _playerHud->Show();
  }
}

void PlayerController::SwitchToDateInputMap() {
  // Set first, because ActivateInput picks the action group by it.
  _inDateInput = true;
  ActivateInput();
  GetInputs().Player.Emote1.Disable();
  GetInputs().Player.Emote2.Disable();
}

// The walking keys come back in place of the date's, as they were before it.
void PlayerController::ReturnToNormalInputMap() {
  GetInputs().Player.Emote1.Enable();
  GetInputs().Player.Emote2.Enable();
  // The exchange clears the flag in any case, but the group is reopened only if a date had it and
  // input is still open. Once DeconstructSystem has closed input, a late return from a date must
  // not open it again.
  if (std::exchange(_inDateInput, false) && _input.IsOpen()) {
    ActivateInput();
  }
}

PoolAnimRunner& PlayerController::GetAnimator() const {
  return _playerAnimationController->AnimRunner();
}

void PlayerController::AttachPhotoCamera(GameObject& parent) const {
  if (_photoCamera) {
    _photoCamera->SetParent(&parent);
    _photoCamera->SetLocalPosition(Vec3(0));
    _photoCamera->SetLocalEuler(Vec3(0));
  }
}

void PlayerController::Push(const ControllerColliderHit& hit) const {
  if (hit.rigidbody) {
    // The push goes the way the player faces, not along the hit, and does not depend on his speed.
    // Colliders without a rigidbody are skipped.
    hit.rigidbody->AddForce(Owner().Forward(), ForceMode::Impulse);
  }
}

std::vector<IPlayerAttachment*> PlayerController::Attachments() const {
  // Built afresh on each call from handles that may be empty; dropping the nulls lets callers use
  // the pointers without a test. Initializing, constructing and deconstructing all follow this
  // order.
  std::vector<IPlayerAttachment*> attachments{_inventoryPanelGUI.Get(), _effectCanvas.Get(), _characterCanvas.Get(),
                                              _phone.Get(), _workScheduleManager.Get()};
  std::erase(attachments, nullptr);
  return attachments;
}

}  // namespace hg
