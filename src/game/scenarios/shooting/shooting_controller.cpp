/*
 * Runs one shot from the player's input to the kick by way of a state machine. Initialize binds
 * the item and target, builds the states and turns the player's stats into accuracy, spin and
 * speed. StartShootingSequence then enters drawing or gamepad aiming, and the states fill in
 * TrajectoryData. Entering ShotState calls Shoot, which fires that trajectory and remembers it for
 * a repeat. ResetSequence returns to idle, the state from which the next sequence starts.
 */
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
  type.Field("accuracyIndicatorMaxSize", &TargetingData::AccuracyIndicatorMaxSize);
  type.Field("accuracyIndicatorMinSize", &TargetingData::AccuracyIndicatorMinSize);
  type.Field("accuracyPressAndHoldDifference", &TargetingData::AccuracyPressAndHoldDifference);
}

void SpinningData::Describe(Type<SpinningData>& type) {
  type.Field("spinHandleDistanceOnPath", &SpinningData::SpinHandleDistanceOnPath);
  type.Field("minSpin", &SpinningData::MinSpin).Field("maxSpin", &SpinningData::MaxSpin);
  type.Field("handleMovementSpeed", &SpinningData::HandleMovementSpeed);
}

void ShootPowerData::Describe(Type<ShootPowerData>& type) {
  type.Field("shootForwardOffset", &ShootPowerData::ShootForwardOffset);
  type.Field("shootPowerIncrement", &ShootPowerData::ShootPowerIncrement);
}

void ShootingController::Describe(Type<ShootingController>& type) {
  using Self = ShootingController;
  type.Field("shootingCanvas", &Self::_shootingCanvas).Field("lineRenderer", &Self::LineRenderer);
  type.Field("spinEnabled", &Self::SpinEnabled).Field("limitTargeting", &Self::LimitTargeting);
  type.Field("targetingHandler", &Self::TargetingHandler).Field("spinHandler", &Self::SpinHandler);
  type.Field("footballHologram", &Self::FootballHologram);
  type.Field("targetingData", &Self::TargetingData).Field("aimTargetingData", &Self::AimTargetingData);
  type.Field("spiningData", &Self::SpiningData).Field("shootPowerData", &Self::ShootPowerData);
}
HG_REGISTER(ShootingController, Component)

void ShootingController::Initialize(hg::ShootableItem& item, ShootingTarget& shootingTarget,
                                    bool effectedByPlayerStats) {
  Target = &shootingTarget;
  ShootableItem = &item;
  item.Initialize(shootingTarget);
  // Built anew each time, so no state keeps anything from an earlier item or target.
  BuildStateMachine();

  const ShootingStat& shooting = PlayerStat<ShootingStat>();
  const float accuracy = InverseLerp(shooting.MinValue(), shooting.MaxValue(), shooting.ModifiedValue());
  // Without player stats the accuracy and the spin stat are both 1, the top of their range.
  TargetingData.PlayerAccuracy = effectedByPlayerStats ? accuracy : 1;
  AimTargetingData.PlayerAccuracy = TargetingData.PlayerAccuracy;
  SpiningData.PlayerSpinStat = effectedByPlayerStats ? PlayerStat<TechniqueStat>().ModifiedValue() / 100 : 1;
  // The speed follows the shooting stat even when the other stats are left out. With the default
  // limits of 17 and 25, a stat of 50 gives 21.
  item.AdjustSpeed(shooting.ModifiedValue() / 100);
  // Has to follow AdjustSpeed, or the trajectory would carry the item's former speed.
  TrajectoryData.ShotItemSpeed = item.Speed;
  TargetVirtualPos = Use<Screen>().Size() / 2.0f;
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
  // Held until ResetSequence removes the request, so each start needs its reset.
  CursorService::HideCursorRequest(this);
}

void ShootingController::ShootWithLatestTrajectory() {
  TrajectoryData = _previousTrajectory;
  if (_stateMachine) {
    // Entering the state is what fires: its Enter calls Shoot, which takes the trajectory just
    // restored. The sequence is not marked active by this.
    _stateMachine->ChangeState<ShotState>();
  }
}

void ShootingController::ResetSequence() {
  _shootingCanvas->SetActive(false);
  TargetingHandler->Toggle(false);
  _isActive = false;
  // The start position is left as it was; only the bend and the end are forgotten.
  TrajectoryData.HandlePosition = Vec3(0);
  TrajectoryData.EndPosition = Vec3(0);
  if (_stateMachine) {
    _stateMachine->ChangeState<ShootingIdleState>();
  }
  CursorService::RemoveVisibilityCursorRequest(this);
}

void ShootingController::Shoot() {
  // A copy, because a listener may reset the sequence, which clears parts of TrajectoryData while
  // the later listeners are still being told.
  const ShootTrajectoryData shot = TrajectoryData;
  _previousTrajectory = shot;
  ShootableItem->Shoot(shot);
  OnShotPerformed.Raise(shot);
}

void ShootingController::HideHologram() const {
  FootballHologram->SetActive(false);
  // Back to its parent's origin, so that the next shot does not show it where the last one left
  // it.
  FootballHologram->SetLocalPosition(Vec3(0));
}

bool ShootingController::IsAiming() const {
  // An active sequence has a machine, since StartShootingSequence refuses to begin without one.
  return _isActive && !_stateMachine->IsIn<ShotState>();
}

bool ShootingController::IsStrokeUnderWay() const {
  // The cast is unchecked, so every state added in BuildStateMachine must derive from
  // ShootingStateBase.
  return IsAiming() && static_cast<const ShootingStateBase*>(_stateMachine->CurrentState())->IsStrokeUnderWay();
}

bool ShootingController::IsTargeting() const {
  return _isActive && _stateMachine->IsIn<TargetingState>();
}

void ShootingController::Pause() {
  // The state hears only of the first of several pauses in a row, and Resume likewise passes on
  // only the first.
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
  // The first two are for starting a sequence, by pointer or by gamepad. The third lets
  // ShootWithLatestTrajectory repeat a shot with no aiming.
  AlwaysLeadsTo<DrawControllerState, TargetingState, ShotState>();
}

ShotState::ShotState(ShootingController& controller, StateMachine& machine) : ShootingStateBase(controller, machine) {
  // A shot leads back to idle alone, which is why ResetSequence comes between two sequences.
  AlwaysLeadsTo<ShootingIdleState>();
}

Vec2 RandomScatter(float radius) {
  const Vec2 direction = Normalized(Rng().InsideUnitCircle());
  // The exponent draws the offsets inwards: a random value of 0.5 gives about 0.45 of the radius,
  // so 0.9 for a radius of 2. The result never exceeds the radius.
  return direction * (radius * std::pow(Rng().Value(), 1.15f));
}

}  // namespace hg
