#pragma once

#include <vector>

#include "game/scenarios/shooting/shootable_item.h"

// Both components sit on the keeper's figure and refine its animation. They assume that shots travel along z.
namespace hg {

class Football;
class GoalKeeper;
class IkConstraint;
class TwoBoneIk;

// Pulls one hand towards where the shot will pass.
class GoalKeeperHandIK final : public Component {
 public:
  static void Describe(Type<GoalKeeperHandIK>& type);

  void Initialize(GoalKeeper& goalKeeper, Football* football);
  void OnShoot(const ShootTrajectoryData& data);
  GameObject& IkTarget() const;

  // Where the shot's curve passes just in front of him.
  Vec3 CalculateIntersectionPoint(const ShootTrajectoryData& data) const;
  // The ball is heading for somewhere that this hand can get to.
  bool IsInHandReachArea() const;
  bool IsInIkMovementRange() const;
  bool IsInMicroAdjustmentRange() const;

 private:
  void OnDisable() override { _listening.Reset(); }
  void OnLateUpdate() override;
  void OnKeeperReset();
  void Reach();
  void RestTarget() const;

  Handle<TwoBoneIk> _ikConstraint;
  // Its children outline the area that the hand can reach.
  Handle<GameObject> _reachLimits;
  float _animSpeed = 5;

  Handle<GoalKeeper> _goalKeeper;
  Handle<Football> _football;
  Scope _listening;
  Vec3 _intersectionPoint{0};
  bool _isShot = false;
  bool _isAnimationStarted = false;
  bool _isCaught = false;
  bool _isDeflected = false;
};

// Turns the head to the ball until the shot is over.
class GoalKeeperIKLookAtHandler final : public Component {
 public:
  static void Describe(Type<GoalKeeperIKLookAtHandler>& type);

  void Initialize(GoalKeeper& goalKeeper, Football* football);
  // Puts the target of his gaze on the ball.
  void SetIKPosition() const;

 private:
  void OnDisable() override { _listening.Reset(); }
  void OnLateUpdate() override;

  Handle<IkConstraint> _rig;
  float _animSpeed = 2;

  Handle<Football> _football;
  Scope _listening;
  bool _isCaught = true;
  bool _shouldAnimate = true;
};

}  // namespace hg
