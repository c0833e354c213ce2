#pragma once

#include "engine/scene/component.h"
#include "game/core/runtime/pause_service.h"
#include "game/scenarios/scenario_result.h"

namespace hg {

class Collider;
class Rigidbody;
class ShootingTarget;
class TrailRenderer;

// One shot: a quadratic Bezier curve and the speed at which it is flown.
struct ShootTrajectoryData {
  float ShotItemSpeed = 0;
  Vec3 StartPosition{0};
  Vec3 HandlePosition{0};
  Vec3 EndPosition{0};
};

class IDeflectable {
 public:
  virtual ~IDeflectable() = default;
  virtual void Deflect() = 0;
};

class ICatchable {
 public:
  virtual ~ICatchable() = default;
  virtual void GetCaught() = 0;
};

// Something that the shooting controller fires. It steers its rigid body along the shot's curve; a derived class
// judges the shot and raises one of the two events.
class ShootableItem : public Component, public IPausable {
 public:
  static void Describe(Type<ShootableItem>& type);

  virtual void Initialize(ShootingTarget& targetingLimiter);
  virtual void Shoot(const ShootTrajectoryData& trajectoryData);
  virtual void ResetSelf();
  // Hands the body back to gravity.
  void CancelShotMovement();
  void Deactivate() { _isActive = false; }
  // A flight is under way.
  bool IsActive() const { return _isActive; }

  bool IsKinematic() const;
  // While kinematic it touches nothing.
  void SetKinematic(bool isKinematic);
  void AbsorbVelocity(float value);
  // Adds straight to the velocity.
  void AddForce(Vec3 force);
  // From `MinSpeed` at 0 to `MaxSpeed` at 1.
  void AdjustSpeed(float value) { Speed = Lerp(MinSpeed, MaxSpeed, value); }
  // `Speed` while it is not moving.
  float CurrentSpeed() const;
  // The forward direction while kinematic.
  Vec3 Velocity() const;

  // Every step of the flight, and of a move that a drill gives it.
  virtual void PlayAnimation() {}

  bool IsPaused() const { return _isPaused; }
  void Pause() override;
  void Resume() override;

  float Speed = 25;
  float MinSpeed = 17;
  float MaxSpeed = 25;

  Event<float> OnScored;
  Event<ScenarioResult> OnFailedToScore;

 protected:
  void OnCreate() override;
  void OnDisable() override { CancelShotMovement(); }

  virtual Task<> ShootCo();
  void ShowTrail(bool shown) const;

  Handle<ShootingTarget> _targetingLimiter;
  ShootTrajectoryData _trajectoryData;
  Handle<Rigidbody> _rb;

 private:
  Handle<Collider> _col;
  Handle<TrailRenderer> _trail;
  Task<> _shootCo;
  bool _isActive = false;
  bool _isPaused = false;
  bool _wasKinematicBeforePause = true;
  Vec3 _velocityBeforePause{0};
};

}  // namespace hg
