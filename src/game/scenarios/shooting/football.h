#pragma once

#include <optional>

#include "game/scenarios/shooting/shootable_item.h"

namespace hg {

class DirectedPopUpText;

// The ball. It judges each shot against its target and reports exactly one outcome.
class Football : public ShootableItem, public ICatchable, public IDeflectable {
 public:
  static constexpr float kRadius = 0.12f;

  static void Describe(Type<Football>& type);

  void Shoot(const ShootTrajectoryData& trajectoryData) override;
  void ResetSelf() override;
  void Deflect() override;
  void GetCaught() override;

  bool IsDeflected() const { return _isDeflected; }
  bool IsInfrontOfGoalPost() const;
  // Whether the line of its flight, ahead or behind, passes through the goal's mouth.
  bool IsInsideGoalPolygon() const;
  bool IsInsideGoalPost() const { return HasJustCrossed() && CrossedInsideFrame(); }
  bool IsOut() const { return HasJustCrossed() && !CrossedInsideFrame(); }
  bool IsDeflectedAwayFromGoal() const;
  bool IsRollingOut() const { return IsRollingAtGoalLine() && !IsInsideGoalPolygon(); }
  bool IsRollingIn() const { return IsRollingAtGoalLine() && IsInsideGoalPolygon(); }
  bool WillHitSomethingAndMoveTowardsGoalAfterDeflection() const;

 protected:
  Task<> ShootCo() override;
  virtual void OnReachedBehindTargetAreaInside();
  virtual void OnReachedBehindTargetAreaOutside();
  // Ends the flight as a goal. Gives the points, or none when the shot already has its outcome.
  std::optional<float> Score();

  // The judge of each frame; the free pitch's ball has its own.
  void OnUpdate() override;
  void JudgeCrossing();
  void JudgeDeflection();
  // Counts this frame as spent off target.
  bool CancelShotWhenOutOfTime();
  bool IsRollingAtGoalLine() const { return _isDeflected && LeadsToGoalLine(Owner().Position(), Velocity()); }
  void EndFlight();
  void ReportMiss(ScenarioResult result);

  // A ball below the turf is lifted back onto it.
  static constexpr float kSunkHeight = 0.05f;
  static constexpr float kRescueHeight = 0.2f;
  // A ball this slow has come to rest.
  static constexpr float kRestingSpeed = 0.1f;
  bool _eventCalled = false;
  bool _hitGoalPole = false;
  bool _isPastGoalLine = false;
  bool _isDeflected = false;
  float _rollOutTimer = 0;
  float _reboundTimer = 0;

 private:
  void OnFixedUpdate() override;

  bool HasJustCrossed() const { return !_isPastGoalLine && !IsInfrontOfGoalPost(); }
  bool CrossedInsideFrame() const;
  bool IsInGoalMouth(Vec3 point) const;
  bool LeadsToGoalLine(Vec3 from, Vec3 direction) const;
  void OnGolePoleHit() { _hitGoalPole = true; }

  Handle<GameObject> _scoreParticlePrefab;
  Handle<DirectedPopUpText> _scoreTextPrefab;
  bool _scoreTextEnabled = true;
  float _throwLimitTime = 8;

  float _throwCurrentTime = 0;
  float _travelTime = 0;
};

// Turns the ball's picture as if it rolled all the way, whoever moves it.
class BallSpin final : public Component {
 private:
  void OnEnable() override { _lastPosition.reset(); }
  void OnLateUpdate() override;

  std::optional<Vec3> _lastPosition;
  Quat _rotation{1, 0, 0, 0};
};

}  // namespace hg
