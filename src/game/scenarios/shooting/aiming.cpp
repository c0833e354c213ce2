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

InputAction& Secondary() {
  return GetInputs().Player.Interact_2;
}

// The mouse, or the point that the stick moves about the screen.
Vec2 MovePointer(ShootingController& controller) {
  if (!IsAimingWithGamepad()) {
    return Use<InputDevices>().MousePosition();
  }
  const Vec2 screen = Use<Screen>().Size();
  const Vec2 step = GetInputs().Player.Move.ReadVector() * (kStickSpeed * screen.y * Time::Delta());
  controller.targetVirtualPos = glm::clamp(controller.targetVirtualPos + step, Vec2(0), screen);
  return controller.targetVirtualPos;
}

float BaseSize(const TargetingData& data) {
  return data.SizeAt(1 - data.playerAccuracy);
}

void AimStraightShot(ShootingController& controller, float scatterSize) {
  ShootTrajectoryData& shot = controller.trajectoryData;
  const Vec3 point = controller.targetingHandler->CalculateShotPointWithAccuracy(scatterSize);
  shot.EndPosition =
      ShotPowerProcessor::CalculateEndPointWithShotPower(controller.shootPowerData, shot.StartPosition, point);
  shot.HandlePosition =
      LerpUnclamped(shot.StartPosition, shot.EndPosition, controller.spiningData.spinHandleDistanceOnPath);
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
  if (_shootingController) {
    _shootingController->targetVirtualPos = Use<Screen>().Size() / 2.0f;
  }
}

void TargetingHandler::ToggleVisuals(bool isActive) const {
  _targetingIndicator->Owner().SetActive(isActive);
}

void TargetingHandler::UpdateTargetingUI() const {
  Vec3 pointer(MovePointer(*_shootingController), 0);
  if (_shootingController->limitTargeting) {
    std::vector<Vec3> outline = _shootingController->target->GetTargetingLimitsOnScreen();
    for (Vec3& corner : outline) {
      corner.z = 0;
    }
    if (!MathUtilities::IsInsidePolygon(outline, static_cast<int>(outline.size()), pointer)) {
      pointer = MathUtilities::ClosestPointOnPolygon(outline, pointer);
      _shootingController->targetVirtualPos = pointer;
    }
  }
  _targetingIndicator->SetScreenPosition(pointer);
}

float TargetingHandler::UpdateTargetingUISize(float power) const {
  const TargetingData& data = _shootingController->aimTargetingData;
  const float size = Lerp(data.SizeAt(1 - data.playerAccuracy - data.accuracyPressAndHoldDifference), BaseSize(data), power);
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
  return PointOnTarget(_targetingIndicator->LocalToScreen(RandomScatter(indicatorSize / 2)));
}

Vec3 TargetingHandler::PointOnTarget(Vec2 screen) const {
  const Handle<Camera> camera = Camera::Main();
  const ShootingTarget& target = *_shootingController->target;
  const Ray ray = camera->ScreenPointToRay(screen);
  const float distance = Plane::Through(target.Center(), target.Corners().at(0)->Forward()).DistanceAlong(ray);
  return distance > 0 ? ray.PointAt(distance) : camera->ScreenToWorldPoint({screen, kFallbackAimDistance});
}

void SpinHandler::Describe(Type<SpinHandler>& type) {
  type.Field("spinTrajectoryRenderer", &SpinHandler::_spinTrajectoryRenderer);
}
HG_REGISTER(SpinHandler, Component)

void SpinHandler::Initialize(const SpinningData& data, const ShootTrajectoryData& trajectoryData) {
  _spinningData = data;
  _trajectoryData = trajectoryData;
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
  Vec3 offset = camera.InverseTransformDirection(_handlePosition - _handleStartPosition);
  offset += Vec3(moveDelta, 0) * (_spinningData.handleMovementSpeed * Time::Delta());
  const float limit = LerpUnclamped(_spinningData.minSpin, _spinningData.maxSpin, _spinningData.playerSpinStat);
  offset.x = Clamp(offset.x, -limit, limit);
  offset.y = Clamp(offset.y, 0, limit);
  _handlePosition = _handleStartPosition + camera.TransformDirection(offset);
  return _handlePosition;
}

void SpinHandler::VisualizeCurve() const {
  ResetCurve();
  for (int i = 0; i < kCurvePoints; ++i) {
    const float t = static_cast<float>(i) / (kCurvePoints - 1);
    _spinTrajectoryRenderer->points.push_back(MathUtilities::EvaluatePositionOnBezier(
        _trajectoryData.StartPosition, _handlePosition, _trajectoryData.EndPosition, t));
  }
}

void SpinHandler::ResetCurve() const {
  _spinTrajectoryRenderer->points.clear();
}

TargetingState::TargetingState(ShootingController& controller, StateMachine& machine)
    : ShootingStateBase(controller, machine) {
  AddTransition<SpinControlState>([&controller] { return controller.spiningData.playerSpinStat > 0; });
  AddTransition<ShotState>([&controller] { return controller.spiningData.playerSpinStat <= 0; });
  AlwaysLeadsTo<ShootPowerControlState, ShootingIdleState>();
}

void TargetingState::Enter() {
  TargetingHandler& handler = *_shootingController.targetingHandler;
  handler.Initialize(_shootingController);
  handler.Toggle(true);
  handler.SetInitialAccuracyVisualSize(BaseSize(_shootingController.aimTargetingData));
  if (_shootingController.limitTargeting) {
    CursorService::WarpCursorToWorldPosition(_shootingController.target->Center());
  }
}

void TargetingState::Update() {
  TargetingHandler& handler = *_shootingController.targetingHandler;
  ShootTrajectoryData& shot = _shootingController.trajectoryData;
  handler.UpdateTargetingUI();
  shot.StartPosition = _shootingController.shootableItem->Owner().Position();
  if (Secondary().WasPressedThisFrame() && _shootingController.spinEnabled) {
    AimStraightShot(_shootingController, BaseSize(_shootingController.aimTargetingData));
    handler.Toggle(false);
    // Exactly one of the two ways is open.
    _stateMachine.ChangeState<SpinControlState>();
    _stateMachine.ChangeState<ShotState>();
  } else if (Primary().WasPressedThisFrame() || Secondary().WasPressedThisFrame()) {
    shot.EndPosition = handler.GetTargetingIndicatorGoalPosition();
    _stateMachine.ChangeState<ShootPowerControlState>();
  }
}

ShootPowerControlState::ShootPowerControlState(ShootingController& controller, StateMachine& machine)
    : ShootingStateBase(controller, machine) {
  AlwaysLeadsTo<ShotState, ShootingIdleState>();
}

void ShootPowerControlState::Update() {
  const bool secondaryCounts = !_shootingController.spinEnabled;
  if (Primary().IsPressed() || (secondaryCounts && Secondary().IsPressed())) {
    Swing();
  } else if (Primary().WasReleasedThisFrame() || _shootAfterPause ||
             (secondaryCounts && Secondary().WasReleasedThisFrame())) {
    AimStraightShot(_shootingController, _targetingUISize);
    _shootingController.shootableItem->AdjustSpeed(_clampedSpeedModifier);
    _shootingController.trajectoryData.ShotItemSpeed = _shootingController.shootableItem->speed;
    _stateMachine.ChangeState<ShotState>();
  }
}

void ShootPowerControlState::Exit() {
  _shootingController.targetingHandler->Toggle(false);
  _targetingUISize = 0;
  _shootAfterPause = false;
}

void ShootPowerControlState::Swing() {
  const TargetingHandler& handler = *_shootingController.targetingHandler;
  handler.SetTargetingIndicatorPosition(_shootingController.trajectoryData.EndPosition);
  _heldTime += Time::Delta();
  const float meter = std::sin(2 * kPi * _heldTime / _shootingController.shootPowerData.shootPowerIncrement) / 2 + 0.5f;
  const float sizeFactor = 1 - std::sin(kPi * meter);
  _targetingUISize = handler.UpdateTargetingUISize(sizeFactor);
  const float softest = Lerp(0.1f, 0.9f, PlayerStat<ShootingStat>().ModifiedValue() / 100);
  _clampedSpeedModifier = Clamp(sizeFactor, softest, 1);
}

SpinControlState::SpinControlState(ShootingController& controller, StateMachine& machine)
    : ShootingStateBase(controller, machine) {
  AddTransition<ShotState>([this] { return _spinSelected; });
  AlwaysLeadsTo<ShootingIdleState>();
}

void SpinControlState::Enter() {
  _spinSelected = false;
  _previousMousePosition = MovePointer(_shootingController);
  _shootingController.spinHandler->Initialize(_shootingController.spiningData, _shootingController.trajectoryData);
  _shootingController.spinHandler->Toggle(true);
  _shootingController.footballHologram->SetActive(true);
  const TargetingData& data = _shootingController.aimTargetingData;
  _shootingController.targetingHandler->SetInitialAccuracyVisualSize(data.SizeAt((1 - data.playerAccuracy) / 2));
}

void SpinControlState::Update() {
  if (Secondary().IsPressed()) {
    MoveHandle();
  } else if (Secondary().WasReleasedThisFrame() || _shootAfterPause) {
    _spinSelected = true;
    _shootingController.spinHandler->ResetCurve();
    _stateMachine.ChangeState<ShotState>();
  }
}

void SpinControlState::Exit() {
  _shootingController.spinHandler->Toggle(false);
  _shootingController.HideHologram();
  _shootAfterPause = false;
}

void SpinControlState::MoveHandle() {
  ShootTrajectoryData& shot = _shootingController.trajectoryData;
  SpinHandler& handler = *_shootingController.spinHandler;
  shot.StartPosition = _shootingController.shootableItem->Owner().Position();
  const Vec2 pointer = MovePointer(_shootingController);
  shot.HandlePosition = handler.CalculateHandlePosition(shot, pointer - std::exchange(_previousMousePosition, pointer));
  handler.VisualizeCurve();
  const float goalZ = _shootingController.target->Owner().Position().z;
  _shootingController.footballHologram->SetPosition(MathUtilities::FindBezierIntersectionWithPlane(
      shot.StartPosition, shot.HandlePosition, shot.EndPosition, goalZ, 0.01f));
}

}  // namespace hg
