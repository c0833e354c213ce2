/*
 * Steers a rigid body along a Bezier curve by setting its velocity at each physics step, and holds
 * it still during a pause. Shoot stores the trajectory and starts the routine, which runs until
 * the time is up or CancelShotMovement stops it. The active flag is separate from the routine: the
 * end of the curve does not clear it, so a derived class has to end the flight. Initialize must
 * come first, as it supplies the target.
 */
#include "game/scenarios/shooting/shootable_item.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/line_renderer.h"
#include "game/scenarios/shooting/shooting_target.h"

namespace hg {

void ShootableItem::Describe(Type<ShootableItem>& type) {
  type.Field("speed", &ShootableItem::Speed).Field("trail", &ShootableItem::_trail);
  type.Field("minSpeed", &ShootableItem::MinSpeed).Field("maxSpeed", &ShootableItem::MaxSpeed);
}
HG_REGISTER(ShootableItem, Component)

void ShootableItem::Initialize(ShootingTarget& targetingLimiter) {
  _targetingLimiter = &targetingLimiter;
  RegisterToPauseService();
}

void ShootableItem::Shoot(const ShootTrajectoryData& trajectoryData) {
  Owner().SetRotation(LookRotation(trajectoryData.EndPosition - trajectoryData.StartPosition));
  _isActive = true;
  ShowTrail(true);
  // Stored before the routine starts, since ShootCo reads it from here.
  _trajectoryData = trajectoryData;
  // Two routines at once would both set the velocity.
  _shootCo.Stop();
  _shootCo = StartRoutine(ShootCo());
}

void ShootableItem::ResetSelf() {
  _isActive = false;
  ShowTrail(false);
}

void ShootableItem::CancelShotMovement() {
  // Disabling the item also leads here, possibly with no body found yet.
  if (_rb) {
    _rb->SetUseGravity(true);
  }
  _shootCo.Stop();
}

bool ShootableItem::IsKinematic() const {
  return _rb->IsKinematic();
}

void ShootableItem::SetKinematic(bool isKinematic) {
  _col->SetTrigger(isKinematic);
  _rb->SetKinematic(isKinematic);
  // An item that is put away during a pause must not fly on afterwards.
  _wasKinematicBeforePause = true;
}

void ShootableItem::AbsorbVelocity(float value) {
  _rb->SetVelocity(_rb->Velocity() * value);
}

void ShootableItem::AddForce(Vec3 force) {
  _rb->SetVelocity(_rb->Velocity() + force);
}

float ShootableItem::CurrentSpeed() const {
  return IsKinematic() || _rb->Velocity() == Vec3(0) ? Speed : glm::length(_rb->Velocity());
}

Vec3 ShootableItem::Velocity() const {
  return IsKinematic() ? Owner().Forward() : _rb->Velocity();
}

void ShootableItem::Pause() {
  // A second pause would otherwise record the body as kinematic, and Resume would leave it
  // hanging.
  if (std::exchange(_isPaused, true)) {
    return;
  }
  _wasKinematicBeforePause = IsKinematic();
  // Read before the body is made kinematic, so that Resume can give the same motion back.
  _velocityBeforePause = _rb->Velocity();
  _rb->SetKinematic(true);
}

void ShootableItem::Resume() {
  if (std::exchange(_isPaused, false) && !_wasKinematicBeforePause) {
    _rb->SetKinematic(false);
    _rb->SetVelocity(_velocityBeforePause);
  }
}

void ShootableItem::OnCreate() {
  _col = GetComponent<Collider>();
  _rb = GetComponent<Rigidbody>();
}

// It steers with the physics steps, so that a shot lands in the same place at any frame rate.
Task<> ShootableItem::ShootCo() {
  const ShootTrajectoryData shot = _trajectoryData;
  const float duration = glm::distance(shot.StartPosition, shot.EndPosition) / Speed;
  SetKinematic(false);
  for (float timer = 0; timer < duration;) {
    if (!_isPaused) {
      // The tangent is taken at the middle of the step. For a flight of 0.8 seconds and steps of
      // 0.02, the first t is 0.01 / 0.8 = 0.0125.
      const float t = (timer + Time::FixedDelta() / 2) / duration;
      timer += Time::FixedDelta();
      const Vec3 tangent = Normalized(
          MathUtilities::EvaluateTangentOnBezier(shot.StartPosition, shot.HandlePosition, shot.EndPosition, t));
      _rb->SetVelocity(tangent * Speed);
      Owner().SetRotation(LookRotation(tangent));
      PlayAnimation();
    }
    co_await NextFixedStep();
  }
}

void ShootableItem::ShowTrail(bool shown) const {
  if (_trail) {
    _trail->SetEnabled(shown);
  }
}

}  // namespace hg
