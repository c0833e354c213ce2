/*
 * Drives the player's view: it takes up a camera with its mode and limits, turns drags into angles
 * each frame, and glides a camera along a track for moves in and out of a place. Adopt is the
 * common entry for a new camera, and _data and _pov then decide what the update steers. _xRotation
 * and _yRotation hold the free look and must agree with the camera's real rotation, which is why
 * they are read afresh from the body when a view is reset. MoveCamera must come before
 * ReturnCamera, which reuses its track and time.
 */
#include "game/world/player/player_camera.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "game/core/data/game_settings.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/input/touch_controls.h"
#include "game/world/player/player_controller.h"

namespace hg {

HG_ENUM(CameraMode, FreeFPS, LockOnInterection, LockedCamera)

namespace {

constexpr float kArrivalSeconds = 0.5f;
// Below this length a smoothed drag counts as none.
constexpr float kRestingDrag = 0.01f;
constexpr float kViewFollowRate = 15;
constexpr float kDollyEnd = 5;
constexpr float kTurnSeconds = 0.35f;

float SensitivitySetting() {
  const auto settings = GameSettings::Current();
  return settings ? settings->MouseSensitivity : 1;
}

}  // namespace

void PlayerCameraData::Describe(Type<PlayerCameraData>& type) {
  type.Field("targetCamera", &PlayerCameraData::targetCamera).Shorthand().Field("mode", &PlayerCameraData::mode);
  type.Field("forcedPositionAndRotation", &PlayerCameraData::forcedPositionAndRotation);
  type.Field("topClamp", &PlayerCameraData::topClamp).Field("bottomClamp", &PlayerCameraData::bottomClamp);
  type.Field("rightClamp", &PlayerCameraData::rightClamp).Field("leftClamp", &PlayerCameraData::leftClamp);
  type.Field("fpsCameraTarget", &PlayerCameraData::fpsCameraTarget);
}

void CameraMovementData::Describe(Type<CameraMovementData>& type) {
  type.Field("targetCamera", &CameraMovementData::targetCamera);
  type.Field("cameraMoveTime", &CameraMovementData::cameraMoveTime);
}

void PlayerCameraControllerSystem::Describe(Type<PlayerCameraControllerSystem>& type) {
  type.Field("virtualCamera", &PlayerCameraControllerSystem::_virtualCamera);
  type.Field("fixedTouchField", &PlayerCameraControllerSystem::_fixedTouchField);
  type.Field("playerObj", &PlayerCameraControllerSystem::_playerObj);
  type.Field("sensitivity", &PlayerCameraControllerSystem::_sensitivity);
  type.Field("inputSmoothingFactor", &PlayerCameraControllerSystem::_inputSmoothingFactor);
}
HG_REGISTER(PlayerCameraControllerSystem, Component)

void PlayerCameraControllerSystem::Init(PlayerController& player) {
  _player = &player;
  _isOn = false;
}

void PlayerCameraControllerSystem::EnableSystem() {
  _isOn = true;
}

void PlayerCameraControllerSystem::DisableSystem() {
  // A delayed enable from InitCamera may still be pending; left running, it would switch the look
  // back on after this call.
  _enabling.Stop();
  _isOn = false;
  _filteredInput = {};
  // The aim keeps its last input, and no update will overwrite it now, so without this the view
  // would go on turning.
  SteerPov({});
}

void PlayerCameraControllerSystem::SetCamera(const PlayerCameraData& data) {
  // Must be worked out before Adopt and ResetLookAngles, which overwrite _data and clear the flag.
  const bool easesBack = _isTurnedToSomeone && _data.targetCamera == _virtualCamera;
  const Quat from = easesBack ? _virtualCamera->Owner().LocalRotation() : Quat{1, 0, 0, 0};
  Adopt(data);
  if (data.targetCamera == _virtualCamera) {
    ResetLookAngles();
    if (easesBack) {
      // ResetLookAngles has just snapped the camera to its goal. That rotation is read as the end
      // of the turn, and the old one is put back so that the tween starts where the eyes were.
      const Quat to = _virtualCamera->Owner().LocalRotation();
      _virtualCamera->Owner().SetLocalRotation(from);
      TurnEyes(to);
    }
  }
  EnableSystem();
}

void PlayerCameraControllerSystem::InitCamera(const PlayerCameraData& data) {
  Adopt(data);
  ResetLookAngles();
  _enabling = StartRoutine(EnableSoon());
}

void PlayerCameraControllerSystem::FaceTheWayHeFaces() {
  if (_data.targetCamera == _virtualCamera) {
    ResetLookAngles();
  }
}

void PlayerCameraControllerSystem::TurnEyesTo(Vec3 point, float aboveCentre) {
  if (!_virtualCamera || _data.targetCamera != _virtualCamera) {
    return;
  }
  GameObject& camera = _virtualCamera->Owner();
  const Vec3 toPoint = point - camera.Position();
  // So close to the camera, the point gives no usable direction.
  if (glm::length(toPoint) < 0.01f) {
    return;
  }
  // The camera's rotation is set locally, so the world direction is first brought into its
  // parent's space. Without a parent the identity leaves it unchanged.
  const Quat parent = camera.Parent() ? camera.Parent()->Rotation() : Quat{1, 0, 0, 0};
  const Vec3 angles = ToEuler(glm::inverse(parent) * LookRotation(toPoint));
  const float halfView = glm::radians(_virtualCamera->lens.fieldOfView / 2);
  // Finds how far to aim below the point so that it appears above the centre, with aboveCentre as
  // a share of the half view: 0 centres it. With a view of 60 degrees and 0.5, tan 30 is 0.577,
  // half of that 0.289, and the angle about 16.1 degrees.
  const float lower = glm::degrees(std::atan(aboveCentre * std::tan(halfView)));
  // Euler angles may come as 350 for a view 10 degrees the other way. DeltaAngle makes that -10,
  // which the clamp can judge rightly; 350 would be pushed to topClamp.
  _xRotation = Clamp(DeltaAngle(0, angles.x) + lower, _data.bottomClamp, _data.topClamp);
  _yRotation = DeltaAngle(0, angles.y);
  const Vec3 facing = _playerObj->LocalEuler();
  // The body takes the new yaw at once and keeps its own pitch and roll, while the eyes ease
  // there.
  _playerObj->SetLocalEuler({facing.x, _yRotation, facing.z});
  TurnEyes(Euler(_xRotation, _yRotation, 0));
  _isTurnedToSomeone = true;
}

void PlayerCameraControllerSystem::TurnEyes(Quat to) {
  const Quat from = _virtualCamera->Owner().LocalRotation();
  // Two turns at once would both write the camera's rotation, so the running one ends first.
  _turn.Kill();
  const auto turn = [eyes = _virtualCamera, from, to](float progress) {
    eyes->Owner().SetLocalRotation(Slerp(from, to, progress));
  };
  _turn = TweenBetween(_virtualCamera, 0.0f, 1.0f, kTurnSeconds, turn).SetEase(Ease::OutQuad);
}

void PlayerCameraControllerSystem::Adopt(const PlayerCameraData& data) {
  // Comes before _pov is replaced, so that the camera being left behind gets the zero input and
  // does not keep turning.
  SteerPov({});
  _data = data;
  _pov = data.targetCamera ? data.targetCamera->GetComponent<PovAim>() : nullptr;
  _lockTargetPitch = 0;
  _lockTargetYaw = 0;
  MainCamera().SwitchVirtualCamera(data.targetCamera);
  if (data.mode == CameraMode::FreeFPS) {
    MainCamera().SetCameraBlend(BlendStyle::EaseIn, 0);
  }
}

Task<> PlayerCameraControllerSystem::EnableSoon() {
  co_await Delay(kArrivalSeconds);
  EnableSystem();
}

void PlayerCameraControllerSystem::ResetLookAngles() {
  _isTurnedToSomeone = false;
  const Vec3 facing = _playerObj->LocalEuler();
  _xRotation = DeltaAngle(0, facing.x);
  _yRotation = DeltaAngle(0, facing.y);
  // Needs a target camera. The angles and the camera are set together, so the next drag goes on
  // from what is seen, with no jump.
  _data.targetCamera->Owner().SetLocalEuler({_xRotation, _yRotation, 0});
}

void PlayerCameraControllerSystem::OnUpdate() {
  if (!_isOn) {
    return;
  }
  // LockedCamera matches neither branch, so drags leave that view alone.
  if (_data.mode == CameraMode::FreeFPS) {
    FreeLook(TouchDrag(), DeviceDrag());
  } else if (_data.mode == CameraMode::LockOnInterection) {
    LockOnLook(TouchDrag() + DeviceDrag());
  }
}

Vec2 PlayerCameraControllerSystem::TouchDrag() const {
  return _fixedTouchField ? _fixedTouchField->TouchDist() : Vec2{};
}

Vec2 PlayerCameraControllerSystem::DeviceDrag() const {
  return _player->HasWorldInput() ? Use<InputDevices>().LookDrag(Time::UnscaledDelta()) : Vec2{};
}

// A finger's drag is smoothed, as a touch screen reports it in jumps; the mouse and the stick turn the view as they
// move, with nothing between the hand and the eyes but the eyes' own follow.
void PlayerCameraControllerSystem::FreeLook(Vec2 touchDrag, Vec2 deviceDrag) {
  // The factor applies per frame: at 0.5, a steady drag of 10 gives 5, then 7.5, then 8.75.
  _filteredInput = Lerp(_filteredInput, touchDrag, Clamp01(_inputSmoothingFactor));
  const Vec2 degreesPerSecond = (_filteredInput + deviceDrag) * _sensitivity * SensitivitySetting();
  const Vec2 step = degreesPerSecond * Time::Delta();
  // The smoothing only nears zero, so this ends its tail. The step above is already worked out and
  // still counts for this frame.
  if (glm::length(_filteredInput) < kRestingDrag) {
    _filteredInput = {};
  }
  _xRotation = Clamp(_xRotation - step.y, _data.bottomClamp, _data.topClamp);
  _yRotation += step.x;
  SteerPov(_isLocked ? Vec2{} : degreesPerSecond);
  if (_data.fpsCameraTarget) {
    GameObject& camera = _data.targetCamera->Owner();
    // The share is capped at 1, so a frame longer than a fifteenth of a second lands on the goal
    // and does not overshoot.
    camera.SetLocalRotation(
        Slerp(camera.LocalRotation(), Euler(_xRotation, _yRotation, 0), Clamp01(kViewFollowRate * Time::Delta())));
    // The body turns by the whole step at once, ahead of the eased camera. Normalizing keeps
    // rounding errors from building up over many frames.
    _playerObj->SetRotation(glm::normalize(AngleAxis(step.x, kUp) * _playerObj->Rotation()));
  }
}

void PlayerCameraControllerSystem::LockOnLook(Vec2 drag) {
  const Vec2 step = drag * _sensitivity * Time::Delta();
  _lockTargetPitch = Clamp(_lockTargetPitch - step.y, _data.bottomClamp, _data.topClamp);
  // The stored angle is clamped, not just the one shown: at a limit of 30, a yaw of 28 and a step
  // of 5 give 30, and the first drag back moves the view immediately.
  _lockTargetYaw = Clamp(_lockTargetYaw + step.x, _data.leftClamp, _data.rightClamp);
  _data.targetCamera->Owner().SetLocalEuler({_lockTargetPitch, _lockTargetYaw, 0});
}

// The aim is stopped by giving it no input; its speeds are left alone, so it works again when the look is back on.
void PlayerCameraControllerSystem::SteerPov(Vec2 degreesPerSecond) const {
  const auto steer = [](AimAxis& axis, float speed) {
    // Input is a share of the top speed: 90 degrees per second on an axis with a maximum of 180
    // gives 0.5. An axis with no speed gets 0, which avoids dividing by zero.
    axis.inputValue = axis.maxSpeed > 0 ? speed / axis.maxSpeed : 0;
  };
  if (_pov) {
    steer(_pov->horizontal, degreesPerSecond.x);
    // The sign is turned as for _xRotation in FreeLook, where an upward drag lowers the pitch.
    steer(_pov->vertical, -degreesPerSecond.y);
  }
}

void PlayerCameraControllerSystem::MoveCamera(const CameraMovementData& data, std::function<void()> onComplete) {
  _trackedDolly = data.targetCamera->GetComponent<TrackedDolly>();
  _cameraMoveTime = data.cameraMoveTime;
  // The target camera must carry a TrackedDolly. It is put at the start of its track before the
  // switch, so the view does not open at the place where an earlier glide ended.
  _trackedDolly->pathPosition = 0;
  MainCamera().SetCameraBlend(BlendStyle::EaseOut, 0);
  MainCamera().SwitchVirtualCamera(data.targetCamera);
  GlideTo(kDollyEnd, std::move(onComplete));
}

void PlayerCameraControllerSystem::ReturnCamera(std::function<void()> onComplete) {
  GlideTo(0, std::move(onComplete));
}

void PlayerCameraControllerSystem::GlideTo(float pathPosition, std::function<void()> onComplete) {
  _glide.Kill();
  // Starts from the present position, so a return in the middle of a glide does not jump. The time
  // is the full one whatever the distance: from 2 back to 0 takes as long as from 5.
  _glide = TweenBetween(_trackedDolly, _trackedDolly->pathPosition, pathPosition, _cameraMoveTime,
                        [dolly = _trackedDolly](float position) { dolly->pathPosition = position; })
               .SetEase(Ease::Linear)
               .OnComplete(std::move(onComplete));
}

}  // namespace hg
