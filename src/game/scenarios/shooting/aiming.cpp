/*
 * Turns mouse or stick movement into the start, end and handle of a shot's curve, through states
 * that pass the controller's TrajectoryData along. TargetingState moves the aim point, then leads
 * to ShootPowerControlState, where a held button swings speed against accuracy, or to
 * SpinControlState, where a held button drags the handle. Both lead to ShotState on release.
 * TargetingHandler converts between the screen and the target, and SpinHandler keeps and draws the
 * handle. StartPosition has to be current before a straight shot is computed, because the end and
 * the handle are both derived from it.
 */
#include "game/scenarios/shooting/aiming.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/runtime/cursor_service.h"
#include "game/player/player_system.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

constexpr int kCurvePoints = 16;
constexpr float kFallbackAimDistance = 20;
// A stick pushed all the way, in screen heights a second.
constexpr float kStickSpeed = 0.45f;

InputAction& Primary() {
  return GetInputs().Player.Interact_1;
}

// With spin enabled this button starts the curve; without it, it works as a second power button.
InputAction& Secondary() {
  return GetInputs().Player.Interact_2;
}

// The mouse, or the point that the stick moves about the screen.
Vec2 MovePointer(ShootingController& controller) {
  if (!IsAimingWithGamepad()) {
    return Use<InputDevices>().MousePosition();
  }
  const Vec2 screen = Use<Screen>().Size();
  // Scaling by height and frame time keeps the speed the same at any resolution or frame rate: on
  // a screen 1080 high, a full push moves 0.45 * 1080 = 486 pixels a second.
  const Vec2 step = GetInputs().Player.Move.ReadVector() * (kStickSpeed * screen.y * Time::Delta());
  controller.TargetVirtualPos = glm::clamp(controller.TargetVirtualPos + step, Vec2(0), screen);
  return controller.TargetVirtualPos;
}

float BaseSize(const TargetingData& data) {
  return data.SizeAt(1 - data.PlayerAccuracy);
}

// Needs StartPosition set and the indicator where the player aimed. The scatter is drawn at random
// here, so a second call would give another end point.
void AimStraightShot(ShootingController& controller, float scatterSize) {
  ShootTrajectoryData& shot = controller.TrajectoryData;
  const Vec3 point = controller.TargetingHandler->CalculateShotPointWithAccuracy(scatterSize);
  shot.EndPosition =
      ShotPowerProcessor::CalculateEndPointWithShotPower(controller.ShootPowerData, shot.StartPosition, point);
  // A handle on the line from start to end leaves the curve straight. SpinHandler later measures
  // its bend from this point.
  shot.HandlePosition =
      LerpUnclamped(shot.StartPosition, shot.EndPosition, controller.SpiningData.SpinHandleDistanceOnPath);
}

}  // namespace

bool IsAimingWithGamepad() {
  return Use<InputDevices>().LastUsedDevice() == DeviceKind::Gamepad;
}

void TargetingHandler::Describe(Type<TargetingHandler>& type) {
  type.Field("targetingIndicator", &TargetingHandler::_targetingIndicator);
  type.Field("accuracyIndicator", &TargetingHandler::_accuracyIndicator);
}
HG_REGISTER(TargetingHandler, Component)

void TargetingHandler::Toggle(bool isActive) {
  _isActive = isActive;
  ToggleVisuals(isActive);
  // The controller is missing until Initialize has run. Recentring on both on and off gives the
  // stick a fresh starting point for the next aim or for the curve.
  if (_shootingController) {
    _shootingController->TargetVirtualPos = Use<Screen>().Size() / 2.0f;
  }
}

void TargetingHandler::ToggleVisuals(bool isActive) const {
  _targetingIndicator->Owner().SetActive(isActive);
}

void TargetingHandler::UpdateTargetingUI() const {
  Vec3 pointer(MovePointer(*_shootingController), 0);
  if (_shootingController->LimitTargeting) {
    std::vector<Vec3> outline = _shootingController->Target->GetTargetingLimitsOnScreen();
    for (Vec3& corner : outline) {
      // Depth is dropped so that the outline and the pointer are compared in the same flat screen
      // plane.
      corner.z = 0;
    }
    if (!MathUtilities::IsInsidePolygon(outline, static_cast<int>(outline.size()), pointer)) {
      pointer = MathUtilities::ClosestPointOnPolygon(outline, pointer);
      // Storing the clamped point keeps the stick from running on outside the outline; otherwise
      // the player would have to steer all the way back before the indicator moved again.
      _shootingController->TargetVirtualPos = pointer;
    }
  }
  _targetingIndicator->SetScreenPosition(pointer);
}

float TargetingHandler::UpdateTargetingUISize(float power) const {
  const TargetingData& data = _shootingController->AimTargetingData;
  const float size =
      Lerp(data.SizeAt(1 - data.PlayerAccuracy - data.AccuracyPressAndHoldDifference), BaseSize(data), power);
  SetInitialAccuracyVisualSize(size);
  return size;
}

void TargetingHandler::SetInitialAccuracyVisualSize(float size) const {
  _accuracyIndicator->SetSize(Vec2(size));
}

void TargetingHandler::SetTargetingIndicatorPosition(Vec3 worldPosition) const {
  _targetingIndicator->SetScreenPosition(Camera::Main()->WorldToScreenPoint(worldPosition));
}

Vec3 TargetingHandler::GetTargetingIndicatorGoalPosition() const {
  return PointOnTarget(_targetingIndicator->ScreenPosition());
}

Vec3 TargetingHandler::CalculateShotPointWithAccuracy(float indicatorSize) const {
  // The size is a diameter, so half of it is the reach of the scatter. The offset is made in the
  // indicator's own units and then converted, so it matches the disc drawn on screen.
  return PointOnTarget(_targetingIndicator->LocalToScreen(RandomScatter(indicatorSize / 2)));
}

Vec3 TargetingHandler::PointOnTarget(Vec2 screen) const {
  const Handle<Camera> camera = Camera::Main();
  const ShootingTarget& target = *_shootingController->Target;
  const Ray ray = camera->ScreenPointToRay(screen);
  // The target's plane passes through its center and faces along its first corner's forward axis,
  // so the target needs at least one corner.
  const float distance = Plane::Through(target.Center(), target.Corners().at(0)->Forward()).DistanceAlong(ray);
  // A distance of zero or less means the plane is not ahead along the ray; the point is then taken
  // at a fixed depth from the camera.
  return distance > 0 ? ray.PointAt(distance) : camera->ScreenToWorldPoint({screen, kFallbackAimDistance});
}

void SpinHandler::Describe(Type<SpinHandler>& type) {
  type.Field("spinTrajectoryRenderer", &SpinHandler::_spinTrajectoryRenderer);
}
HG_REGISTER(SpinHandler, Component)

void SpinHandler::Initialize(const SpinningData& data, const ShootTrajectoryData& trajectoryData) {
  _spinningData = data;
  _trajectoryData = trajectoryData;
  // Both positions start at the straight shot's handle, so the bend begins at zero and the limits
  // are measured from there.
  _handlePosition = trajectoryData.HandlePosition;
  _handleStartPosition = trajectoryData.HandlePosition;
}

void SpinHandler::Toggle(bool isActive) {
  _isActive = isActive;
  ToggleVisuals(isActive);
}

void SpinHandler::ToggleVisuals(bool isActive) const {
  _spinTrajectoryRenderer->SetEnabled(isActive);
}

Vec3 SpinHandler::CalculateHandlePosition(const ShootTrajectoryData& trajectoryData, Vec2 moveDelta) {
  _trajectoryData = trajectoryData;
  const GameObject& camera = Camera::Main()->Owner();
  // The offset is worked out in the camera's axes, so that pointer movement to the right or up
  // bends the shot right or up as the player sees it.
  Vec3 offset = camera.InverseTransformDirection(_handlePosition - _handleStartPosition);
  offset += Vec3(moveDelta, 0) * (_spinningData.HandleMovementSpeed * Time::Delta());
  // With MinSpin 1, MaxSpin 5 and a stat of 0.5 the limit is 3: the handle may move 3 to either
  // side and 3 up, but not below its start.
  const float limit = LerpUnclamped(_spinningData.MinSpin, _spinningData.MaxSpin, _spinningData.PlayerSpinStat);
  offset.x = Clamp(offset.x, -limit, limit);
  offset.y = Clamp(offset.y, 0, limit);
  _handlePosition = _handleStartPosition + camera.TransformDirection(offset);
  return _handlePosition;
}

void SpinHandler::VisualizeCurve() const {
  ResetCurve();
  for (int i = 0; i < kCurvePoints; ++i) {
    // Dividing by one less than the count puts the first point at t = 0 and the last at t = 1, so
    // the line reaches both ends.
    const float t = static_cast<float>(i) / (kCurvePoints - 1);
    // The handle comes from _handlePosition, since the stored trajectory was copied before the
    // handle moved. Call CalculateHandlePosition first to have both up to date.
    _spinTrajectoryRenderer->points.push_back(MathUtilities::EvaluatePositionOnBezier(
        _trajectoryData.StartPosition, _handlePosition, _trajectoryData.EndPosition, t));
  }
}

void SpinHandler::ResetCurve() const {
  _spinTrajectoryRenderer->points.clear();
}

TargetingState::TargetingState(ShootingController& controller, StateMachine& machine)
    : ShootingStateBase(controller, machine) {
  // The two conditions exclude each other, and they read the stat when they are evaluated, not
  // when the state is built.
  AddTransition<SpinControlState>([&controller] { return controller.SpiningData.PlayerSpinStat > 0; });
  AddTransition<ShotState>([&controller] { return controller.SpiningData.PlayerSpinStat <= 0; });
  AlwaysLeadsTo<ShootPowerControlState, ShootingIdleState>();
}

void TargetingState::Enter() {
  TargetingHandler& handler = *_shootingController.TargetingHandler;
  // Comes before Toggle, which can recentre the stick's point only once it has the controller.
  handler.Initialize(_shootingController);
  handler.Toggle(true);
  handler.SetInitialAccuracyVisualSize(BaseSize(_shootingController.AimTargetingData));
  if (_shootingController.LimitTargeting) {
    CursorService::WarpCursorToWorldPosition(_shootingController.Target->Center());
  }
}

void TargetingState::Update() {
  TargetingHandler& handler = *_shootingController.TargetingHandler;
  ShootTrajectoryData& shot = _shootingController.TrajectoryData;
  handler.UpdateTargetingUI();
  shot.StartPosition = _shootingController.ShootableItem->Owner().Position();
  if (Secondary().WasPressedThisFrame() && _shootingController.SpinEnabled) {
    // The end point, scatter included, is fixed here, before the curve is drawn; SpinControlState
    // moves only the handle. The indicator is read before it is switched off.
    AimStraightShot(_shootingController, BaseSize(_shootingController.AimTargetingData));
    handler.Toggle(false);
    // Exactly one of the two ways is open.
    _stateMachine.ChangeState<SpinControlState>();
    _stateMachine.ChangeState<ShotState>();
  } else if (Primary().WasPressedThisFrame() || Secondary().WasPressedThisFrame()) {
    // This is the bare aimed point. Scatter and the forward offset are added on release, when the
    // size of the disc is known. The handler stays on for the power stroke.
    shot.EndPosition = handler.GetTargetingIndicatorGoalPosition();
    _stateMachine.ChangeState<ShootPowerControlState>();
  }
}

ShootPowerControlState::ShootPowerControlState(ShootingController& controller, StateMachine& machine)
    : ShootingStateBase(controller, machine) {
  AlwaysLeadsTo<ShotState, ShootingIdleState>();
}

void ShootPowerControlState::Update() {
  const bool secondaryCounts = !_shootingController.SpinEnabled;
  if (Primary().IsPressed() || (secondaryCounts && Secondary().IsPressed())) {
    // Also runs on the first frame of the hold, so the size and speed used at release come from
    // the last frame the button was down.
    Swing();
  } else if (Primary().WasReleasedThisFrame() || _shootAfterPause ||
             (secondaryCounts && Secondary().WasReleasedThisFrame())) {
    // A release during the pause menu may go unseen here, so _shootAfterPause fires the shot once
    // the button is found up.
    AimStraightShot(_shootingController, _targetingUISize);
    _shootingController.ShootableItem->AdjustSpeed(_clampedSpeedModifier);
    // Read after AdjustSpeed, so that the trajectory carries the adjusted speed.
    _shootingController.TrajectoryData.ShotItemSpeed = _shootingController.ShootableItem->Speed;
    _stateMachine.ChangeState<ShotState>();
  }
}

void ShootPowerControlState::Exit() {
  _shootingController.TargetingHandler->Toggle(false);
  _targetingUISize = 0;
  _shootAfterPause = false;
}

void ShootPowerControlState::Swing() {
  const TargetingHandler& handler = *_shootingController.TargetingHandler;
  // Placed again from the world point each frame, so the aim stays on the target if the camera
  // moves.
  handler.SetTargetingIndicatorPosition(_shootingController.TrajectoryData.EndPosition);
  _heldTime += Time::Delta();
  // The meter starts at 0.5 and swings between 0 and 1, once per ShootPowerIncrement seconds. The
  // factor is 0 in the middle and 1 at both ends. After a twelfth of the period the meter is 0.75
  // and the factor about 0.29.
  const float meter = std::sin(2 * kPi * _heldTime / _shootingController.ShootPowerData.ShootPowerIncrement) / 2 + 0.5f;
  const float sizeFactor = 1 - std::sin(kPi * meter);
  _targetingUISize = handler.UpdateTargetingUISize(sizeFactor);
  // A stat of 50 gives a floor of 0.5, so a factor of 0.29 still shoots at 0.5. The floor affects
  // speed only, not the size of the disc.
  const float softest = Lerp(0.1f, 0.9f, PlayerStat<ShootingStat>().ModifiedValue() / 100);
  _clampedSpeedModifier = Clamp(sizeFactor, softest, 1);
}

SpinControlState::SpinControlState(ShootingController& controller, StateMachine& machine)
    : ShootingStateBase(controller, machine) {
  // Keeps ShotState closed until the release sets the flag, which therefore has to happen before
  // ChangeState.
  AddTransition<ShotState>([this] { return _spinSelected; });
  AlwaysLeadsTo<ShootingIdleState>();
}

void SpinControlState::Enter() {
  _spinSelected = false;
  // Taken on entry so that the first movement is measured from here and the handle does not jump.
  _previousMousePosition = MovePointer(_shootingController);
  _shootingController.SpinHandler->Initialize(_shootingController.SpiningData, _shootingController.TrajectoryData);
  _shootingController.SpinHandler->Toggle(true);
  _shootingController.FootballHologram->SetActive(true);
  const TargetingData& data = _shootingController.AimTargetingData;
  _shootingController.TargetingHandler->SetInitialAccuracyVisualSize(data.SizeAt((1 - data.PlayerAccuracy) / 2));
}

void SpinControlState::Update() {
  if (Secondary().IsPressed()) {
    MoveHandle();
  } else if (Secondary().WasReleasedThisFrame() || _shootAfterPause) {
    _spinSelected = true;
    _shootingController.SpinHandler->ResetCurve();
    _stateMachine.ChangeState<ShotState>();
  }
}

void SpinControlState::Exit() {
  _shootingController.SpinHandler->Toggle(false);
  _shootingController.HideHologram();
  _shootAfterPause = false;
}

void SpinControlState::MoveHandle() {
  ShootTrajectoryData& shot = _shootingController.TrajectoryData;
  SpinHandler& handler = *_shootingController.SpinHandler;
  shot.StartPosition = _shootingController.ShootableItem->Owner().Position();
  const Vec2 pointer = MovePointer(_shootingController);
  // The exchange stores the new pointer and returns the old one, giving the movement since the
  // last call.
  shot.HandlePosition = handler.CalculateHandlePosition(shot, pointer - std::exchange(_previousMousePosition, pointer));
  handler.VisualizeCurve();
  // The end lies ShootForwardOffset beyond the aimed point, so the hologram is put where the curve
  // crosses the target's depth, not at the curve's end.
  const float goalZ = _shootingController.Target->Owner().Position().z;
  _shootingController.FootballHologram->SetPosition(MathUtilities::FindBezierIntersectionWithPlane(
      shot.StartPosition, shot.HandlePosition, shot.EndPosition, goalZ, 0.01f));
}

}  // namespace hg
