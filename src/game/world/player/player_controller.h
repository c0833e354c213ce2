/*
 * Holds the walking player's parts, their camera and model set-ups, and the state that decides
 * whether he is in control. Callers take control away and give it back through IPlayerController,
 * or reach single parts through the getters. Three pieces of state work side by side: the
 * interaction count, the pause flag, and the date flag that picks the input group.
 */
#pragma once

#include <string>

#include "game/core/runtime/pause_service.h"
#include "game/world/input/input_manager.h"
#include "game/world/player/player_camera.h"
#include "game/world/player/player_interface.h"
#include "game/world/setup/game_world.h"

namespace hg {

class InteractionStateUI;
class InteractionSystem;
class PlayerEmoteController;
class IPlayerHUD;
class PlayerMovementSystem;
struct ControllerColliderHit;

// The footballer as he walks about a place, seen through his own eyes. See the template "world/player".
class PlayerController final : public Component,
                               public IPlayerController,
                               public IPausable,
                               public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<PlayerController>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;

  void Pause() override;
  void Resume() override;
  bool IsPaused() const { return _isPaused; }

  void StartInteraction() override;
  void EndInteraction() override;
  void EndInteraction(float delay) override;
  void StartFpsControl() override;
  // True from the outermost start to its end, the wait of a delayed end included; StartFpsControl
  // does not change it.
  bool IsInteracting() const { return _interactionCount > 0; }
  // Whether keys and mouse are his, rather than a screen's that lies over the world.
  bool HasWorldInput() const;

  void DisableSystems() override;
  void EnableSystems() override;
  void DisableInteraction() override;
  void EnableInteraction() override;
  void DisableMovement() override;
  void EnableMovement() override;
  void DisableCollider() override;
  void EnableCollider() override;
  void LockPhone() override;
  void UnlockPhone() override;
  void DisableCamera() override { _cameraSystem->DisableSystem(); }
  void EnableCamera() override { _cameraSystem->EnableSystem(); }
  void DisableEmotes();
  void EnableEmotes();

  void EnableSelfieCamera() override;
  void DisableSelfieCamera() override;
  // Changes the camera only and keeps the current model, whereas the selfie camera switches the
  // model as well.
  void SetPlayerCinematicCam() override { _cameraSystem->SetCamera(_playaerCinematicCamData); }
  void OpenSceneFpsModel() override { ChangePlayerAppearance(_modelFps); }
  void OpenSceneFullOnModel() override { ChangePlayerAppearance(_modelFullOn); }
  void ChangePlayerAppearance(const std::string& appearanceID);
  void HidePlayerHUD();
  void ShowPlayerHUD();

  // During a date the date's keys stand in for the walking ones.
  void ActivateInput() {
    // Opens the date's or the walking group by the flag, with the same overrides for both. Calling
    // it again after the flag has changed is how one group replaces the other.
    _input.Open(_inDateInput ? ActionMapGroups::kDateGroup : ActionMapGroups::kPlayerGroup, _overrideInputActions);
  }
  void DeactivateInput() { _input.Close(); }
  // A date takes the emote keys away, and keeps its input group until the world ends.
  void SwitchToDateInputMap();
  void ReturnToNormalInputMap();

  GameObject& GetSceneObject() const override { return Owner(); }
  PlayerController& GetPlayer() override { return *this; }
  PlayerPoseController& GetPoser() const override { return *_poseController; }
  PoolAnimRunner& GetAnimator() const override;
  PlayerAnimationController& GetAnimationController() const override { return *_playerAnimationController; }
  PlayerCameraControllerSystem& GetCameraSystem() const override { return *_cameraSystem; }
  PlayerModelController& GetModelController() const override { return *_modelController; }
  CharacterController& GetCharacterController() const override { return *_characterController; }
  PlayerSocketController& GetPlayerSocketController() const override { return *_playerSocketController; }
  IPlayerPhone* GetPhone() const override { return _phone; }
  PlayerMovementSystem& GetMovementSystem() const { return *_movementSystem; }

 private:
  void OnDisable() override;
  void OnUpdate() override;

  void TakeFirstPersonControl();
  Task<> EndInteractionAfter(float delay);
  void ShowMovementControls(bool on);
  Task<> ShowMovementControlsAtEndOfFrame(bool on);
  void AttachPhotoCamera(GameObject& parent) const;
  void Push(const ControllerColliderHit& hit) const;
  std::vector<IPlayerAttachment*> Attachments() const;

  InputOverrides _overrideInputActions;
  // From here to _interactionStateUI the parts are required: the code dereferences these handles
  // without a null test, so they have to be set on the player.
  Handle<PlayerMovementSystem> _movementSystem;
  Handle<PlayerCameraControllerSystem> _cameraSystem;
  Handle<PlayerPoseController> _poseController;
  Handle<PlayerModelController> _modelController;
  Handle<InteractionSystem> _interactionSystem;
  Handle<PlayerEmoteController> _playerEmoteController;
  Handle<PlayerAnimationController> _playerAnimationController;
  Handle<CharacterController> _characterController;
  Handle<PlayerSocketController> _playerSocketController;
  Handle<InteractionStateUI> _interactionStateUI;
  // The normal walking view: used on arrival, and restored by StartFpsControl and
  // DisableSelfieCamera.
  PlayerCameraData _fpsCamData;
  PlayerCameraData _playaerCinematicCamData;
  PlayerCameraData _selfieCamData;
  // Appearance IDs for ChangePlayerAppearance: this one goes with first-person control, the next
  // with the selfie camera.
  std::string _modelFps;
  std::string _modelFullOn;

  // A player may go without any of these.
  Handle<IPlayerHUD> _playerHud;
  Handle<IPlayerAttachment> _effectCanvas;
  Handle<IPlayerAttachment> _inventoryPanelGUI;
  Handle<GameObject> _touchJoystick;
  Handle<IPlayerPhone> _phone;
  Handle<IPlayerAttachment> _workScheduleManager;
  Handle<IPlayerAttachment> _characterCanvas;
  Handle<GameObject> _photoCamera;  // Rides on the main camera while the world is constructed.
  // Takes the photo camera when the world is deconstructed; if empty, the player's own object
  // does.
  Handle<GameObject> _cameraRoot;

  // Opened by ConstructSystem and closed by DeconstructSystem. HasWorldInput and the return from a
  // date both ask whether it is open.
  InputActivation _input;
  // Stays set when input is closed; ReturnToNormalInputMap clears it.
  bool _inDateInput = false;
  // Interactions now open, never below zero. Control changes hands only between 0 and 1.
  int _interactionCount = 0;
  bool _isPaused = false;
  // The change of joystick and side bar that waits for the end of the frame, kept so that a later
  // request can stop it.
  Task<> _movementControlsSwitch;
};

}  // namespace hg
