#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/world/player/player_interface.h"

namespace hg {

class FixedTouchField;
class PovAim;
class TrackedDolly;
class VirtualCamera;

enum class CameraMode {
  FreeFPS,
  // Looking around from a seat, within the clamps.
  LockOnInterection,
  LockedCamera,
};

// One way of seeing through the player. The clamps are degrees; a positive pitch looks down.
struct PlayerCameraData {
  static void Describe(Type<PlayerCameraData>& type);

  CameraMode mode = CameraMode::FreeFPS;
  Handle<VirtualCamera> targetCamera;
  bool forcedPositionAndRotation = true;
  float topClamp = 70;
  float bottomClamp = -30;
  float rightClamp = 30;
  float leftClamp = -30;
  Handle<GameObject> fpsCameraTarget;  // When set, the free look turns the camera and the player.
};

// A glide along a dolly path, from its waypoint 0 to its waypoint 5.
struct CameraMovementData {
  static void Describe(Type<CameraMovementData>& type);

  Handle<VirtualCamera> targetCamera;  // With a TrackedDolly.
  float cameraMoveTime = 0;
};

// Chooses the player's virtual camera and turns it by finger, mouse or right stick.
class PlayerCameraControllerSystem final : public Component, public IPlayerSystemControl {
 public:
  static void Describe(Type<PlayerCameraControllerSystem>& type);

  void Init(PlayerController& player) override;
  void EnableSystem() override;
  void DisableSystem() override;
  void LockSystem() override { _isLocked = true; }
  void UnlockSystem() override { _isLocked = false; }
  bool Enabled() const { return _isOn; }

  // Cuts to the set-up and switches the look on. Eyes that were turned to someone, as in a talk, ease back to the way
  // he faces instead of jumping there.
  void SetCamera(const PlayerCameraData& data);
  // The same on arrival in a place, where the look comes on half a second later.
  void InitCamera(const PlayerCameraData& data);
  // The player's body was turned from outside: his own eyes look the way he now faces, level. Another camera in use
  // is left alone; the eyes take his facing when they come back.
  void FaceTheWayHeFaces();
  // Turns his eyes to a point, and his body round with them, as he turns to someone who speaks to him. The point
  // stands `aboveCentre` of the way from the middle of the screen to its top edge. Another camera in use is left alone.
  void TurnEyesTo(Vec3 point, float aboveCentre = 0);

  void MoveCamera(const CameraMovementData& data, std::function<void()> onComplete);
  // Glides back along the last move. The caller switches cameras.
  void ReturnCamera(std::function<void()> onComplete);

 private:
  void OnUpdate() override;

  void Adopt(const PlayerCameraData& data);
  Task<> EnableSoon();
  void ResetLookAngles();
  void TurnEyes(Quat to);
  // A finger's drag on the look area, and the captured mouse and the right stick, in pixels.
  Vec2 TouchDrag() const;
  Vec2 DeviceDrag() const;
  void FreeLook(Vec2 touchDrag, Vec2 deviceDrag);
  void LockOnLook(Vec2 drag);
  void SteerPov(Vec2 degreesPerSecond) const;
  void GlideTo(float pathPosition, std::function<void()> onComplete);

  Handle<VirtualCamera> _virtualCamera;  // The player's own eyes.
  Handle<FixedTouchField> _fixedTouchField;
  Handle<GameObject> _playerObj;
  Vec2 _sensitivity{9};  // Degrees a second for each pixel of drag.
  float _inputSmoothingFactor = 0.1f;

  Handle<PlayerController> _player;
  PlayerCameraData _data;
  Handle<PovAim> _pov;
  Vec2 _filteredInput{0};
  float _xRotation = 0;
  float _yRotation = 0;
  float _lockTargetPitch = 0;
  float _lockTargetYaw = 0;
  bool _isOn = false;
  bool _isLocked = false;
  Task<> _enabling;

  Handle<TrackedDolly> _trackedDolly;
  float _cameraMoveTime = 0;
  Tween _glide;
  Tween _turn;
  // His eyes were turned to someone, and have not been set to his facing since.
  bool _isTurnedToSomeone = false;
};

}  // namespace hg
