#include "game/scenarios/shooting/shooting_controller.h"

#include "engine/base/context.h"
#include "engine/base/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "game/core/runtime/cursor_service.h"
#include "game/player/player_system.h"
#include "game/scenarios/shooting/aiming.h"
#include "game/scenarios/shooting/draw_to_shoot.h"
#include "game/scenarios/shooting/shooting_target.h"

namespace hg {

void TargetingData::Describe(Type<TargetingData>& type) {
  type.Field("accuracyIndicatorMaxSize", &TargetingData::accuracyIndicatorMaxSize);
  type.Field("accuracyIndicatorMinSize", &TargetingData::accuracyIndicatorMinSize);
  type.Field("accuracyPressAndHoldDifference", &TargetingData::accuracyPressAndHoldDifference);
}

void SpinningData::Describe(Type<SpinningData>& type) {
  type.Field("spinHandleDistanceOnPath", &SpinningData::spinHandleDistanceOnPath);
  type.Field("minSpin", &SpinningData::minSpin).Field("maxSpin", &SpinningData::maxSpin);
  type.Field("handleMovementSpeed", &SpinningData::handleMovementSpeed);
}

void ShootPowerData::Describe(Type<ShootPowerData>& type) {
  type.Field("shootForwardOffset", &ShootPowerData::shootForwardOffset);
  type.Field("shootPowerIncrement", &ShootPowerData::shootPowerIncrement);
}

void ShootingController::Describe(Type<ShootingController>& type) {
  using Self = ShootingController;
  type.Field("shootingCanvas", &Self::_shootingCanvas).Field("lineRenderer", &Self::lineRenderer);
  type.Field("spinEnabled", &Self::spinEnabled).Field("limitTargeting", &Self::limitTargeting);
  type.Field("targetingHandler", &Self::targetingHandler).Field("spinHandler", &Self::spinHandler);
  type.Field("footballHologram", &Self::footballHologram);
  type.Field("targetingData", &Self::targetingData).Field("aimTargetingData", &Self::aimTargetingData);
  type.Field("spiningData", &Self::spiningData).Field("shootPowerData", &Self::shootPowerData);
}
HG_REGISTER(ShootingController, Component)

void ShootingController::Initialize(ShootableItem& item, ShootingTarget& shootingTarget, bool effectedByPlayerStats) {
  target = &shootingTarget;
  shootableItem = &item;
  item.Initialize(shootingTarget);
  BuildStateMachine();

  const ShootingStat& shooting = PlayerStat<ShootingStat>();
  const float accuracy = InverseLerp(shooting.MinValue(), shooting.MaxValue(), shooting.ModifiedValue());
  targetingData.playerAccuracy = effectedByPlayerStats ? accuracy : 1;
  aimTargetingData.playerAccuracy = targetingData.playerAccuracy;
  spiningData.playerSpinStat = effectedByPlayerStats ? PlayerStat<TechniqueStat>().ModifiedValue() / 100 : 1;
  item.AdjustSpeed(shooting.ModifiedValue() / 100);
  trajectoryData.ShotItemSpeed = item.speed;
  targetVirtualPos = Use<Screen>().Size() / 2.0f;
}

void ShootingController::StartShootingSequence() {
  if (!_stateMachine) {
    Fail("The shooting controller has nothing to shoot.");
  }
  _shootingCanvas->SetActive(true);
  _isActive = true;
  if (IsAimingWithGamepad()) {
    _stateMachine->ChangeState<TargetingState>();
  } else {
    _stateMachine->ChangeState<DrawControllerState>();
  }
  CursorService::HideCursorRequest(this);
}

void ShootingController::ShootWithLatestTrajectory() {
  trajectoryData = _previousTrajectory;
  if (_stateMachine) {
    _stateMachine->ChangeState<ShotState>();
  }
}

void ShootingController::ResetSequence() {
  _shootingCanvas->SetActive(false);
  targetingHandler->Toggle(false);
  _isActive = false;
  trajectoryData.HandlePosition = Vec3(0);
  trajectoryData.EndPosition = Vec3(0);
  if (_stateMachine) {
    _stateMachine->ChangeState<ShootingIdleState>();
  }
  CursorService::RemoveVisibilityCursorRequest(this);
}

void ShootingController::Shoot() {
  const ShootTrajectoryData shot = trajectoryData;
  _previousTrajectory = shot;
  shootableItem->Shoot(shot);
  OnShotPerformed.Raise(shot);
}

void ShootingController::HideHologram() const {
  footballHologram->SetActive(false);
  footballHologram->SetLocalPosition(Vec3(0));
}

bool ShootingController::IsAiming() const {
  return _isActive && !_stateMachine->IsIn<ShotState>();
}

void ShootingController::Pause() {
  if (!std::exchange(_isPaused, true) && _stateMachine) {
    _stateMachine->CurrentState()->OnPause();
  }
}

void ShootingController::Resume() {
  if (std::exchange(_isPaused, false) && _stateMachine) {
    _stateMachine->CurrentState()->OnUnpause();
  }
}

void ShootingController::OnUpdate() {
  if (_isActive && !_isPaused) {
    // Whoever hears of the shot may initialise the controller again, which replaces the machine.
    const std::shared_ptr<StateMachine> machine = _stateMachine;
    machine->Update();
  }
}

void ShootingController::BuildStateMachine() {
  _stateMachine = std::make_shared<StateMachine>();
  StateMachine& machine = *_stateMachine;
  machine.AddState(std::make_shared<ShootingIdleState>(*this, machine), true);
  machine.AddState(std::make_shared<DrawControllerState>(*this, machine));
  machine.AddState(std::make_shared<TargetingState>(*this, machine));
  machine.AddState(std::make_shared<SpinControlState>(*this, machine));
  machine.AddState(std::make_shared<ShootPowerControlState>(*this, machine));
  machine.AddState(std::make_shared<ShotState>(*this, machine));
}

ShootingIdleState::ShootingIdleState(ShootingController& controller, StateMachine& machine)
    : ShootingStateBase(controller, machine) {
  AlwaysLeadsTo<DrawControllerState, TargetingState, ShotState>();
}

ShotState::ShotState(ShootingController& controller, StateMachine& machine) : ShootingStateBase(controller, machine) {
  AlwaysLeadsTo<ShootingIdleState>();
}

Vec2 RandomScatter(float radius) {
  const Vec2 direction = Normalized(Rng().InsideUnitCircle());
  return direction * (radius * std::pow(Rng().Value(), 1.15f));
}

}  // namespace hg
