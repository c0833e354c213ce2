/*
 * Blends the keeper's animated hand and gaze towards the ball by way of animation constraints.
 * Events from the keeper and the football set flags, and the late updates read these to raise or
 * lower a constraint's weight bit by bit. For the hand, OnShoot predicts a meeting point from the
 * shot's curve, and Reach then draws the constraint's target there and corrects the point as the
 * ball comes near. Initialize has to come before the first shot, since it supplies the keeper and
 * the ball that these steps use.
 */
#include "game/scenarios/keeper/keeper_ik.h"

#include "engine/animation/ik.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/scenarios/keeper/goal_keeper.h"
#include "game/scenarios/shooting/football.h"

namespace hg {
namespace {

// How far in front of him the hands meet a shot.
constexpr float kMeetingDepth = 0.4f;
constexpr float kMicroAdjustmentRange = 2;

void ChangeWeight(IkConstraint& constraint, float perSecond) {
  constraint.SetWeight(constraint.Weight() + perSecond * Time::Delta());
}

}  // namespace

void GoalKeeperHandIK::Describe(Type<GoalKeeperHandIK>& type) {
  type.Field("ikConstraint", &GoalKeeperHandIK::_ikConstraint).Field("reachLimits", &GoalKeeperHandIK::_reachLimits);
  type.Field("animSpeed", &GoalKeeperHandIK::_animSpeed);
}
HG_REGISTER(GoalKeeperHandIK, Component)

void GoalKeeperHandIK::Initialize(GoalKeeper& goalKeeper, Football* football) {
  // Drops the subscriptions of an earlier call, so that a repeated Initialize does not run each
  // handler twice.
  _listening.Reset();
  _goalKeeper = &goalKeeper;
  _football = football;
  goalKeeper.OnReset.Subscribe(&_listening, [this] { OnKeeperReset(); });
  goalKeeper.OnCatch.Subscribe(&_listening, [this] { _isCaught = true; });
  goalKeeper.OnDeflect.Subscribe(&_listening, [this] { _isDeflected = true; });
  goalKeeper.OnAnimationStarted.Subscribe(&_listening, [this] { _isAnimationStarted = true; });
  if (football) {
    football->OnScored.Subscribe(&_listening, [this] { _isShot = false; });
    football->OnFailedToScore.Subscribe(&_listening, [this] { _isShot = false; });
  }
}

void GoalKeeperHandIK::OnShoot(const ShootTrajectoryData& data) {
  _isShot = true;
  // Starts the target at the animated hand, so that Reach moves it from there and not from where
  // the last shot left it.
  RestTarget();
  _intersectionPoint = CalculateIntersectionPoint(data);
}

GameObject& GoalKeeperHandIK::IkTarget() const {
  return *_ikConstraint->target;
}

Vec3 GoalKeeperHandIK::CalculateIntersectionPoint(const ShootTrajectoryData& data) const {
  // The plane lies across z: with the keeper at z = 10, the curve is cut at z = 9.6.
  return MathUtilities::FindBezierIntersectionWithPlane(data.StartPosition, data.HandlePosition, data.EndPosition,
                                                        Owner().Position().z - kMeetingDepth, 0.001f);
}

bool GoalKeeperHandIK::IsInHandReachArea() const {
  const int corners = _reachLimits ? _reachLimits->ChildCount() : 0;
  // Three corners are the fewest that span a plane, and the code below reads the first three.
  // Without them the hand never reaches.
  if (corners < 3) {
    return false;
  }
  std::vector<Vec3> outline;
  for (int i = 0; i < corners; ++i) {
    outline.push_back(_reachLimits->Child(i).Position());
  }
  const Ray flight{_football->Owner().Position(), Normalized(_football->Velocity())};
  const float distance = Plane::Through(outline[0], outline[1], outline[2]).DistanceAlong(flight);
  return MathUtilities::IsInsidePolygon(outline, corners, flight.PointAt(distance));
}

bool GoalKeeperHandIK::IsInIkMovementRange() const {
  const Vec3 ball = _football->Owner().Position();
  // The second test lets go of a ball that has passed him: with the keeper at z = 10, it fails
  // beyond z = 10.5.
  return glm::distance(ball, _intersectionPoint) <= _goalKeeper->Range && ball.z <= Owner().Position().z + 0.5f;
}

bool GoalKeeperHandIK::IsInMicroAdjustmentRange() const {
  return glm::distance(_football->Owner().Position(), _intersectionPoint) <= kMicroAdjustmentRange;
}

void GoalKeeperHandIK::OnLateUpdate() {
  if (!_football || _football->IsPaused()) {
    return;
  }
  const bool saving = _isShot && _isAnimationStarted;
  const bool withinReach = saving && IsInHandReachArea();
  // While the ball is heading elsewhere, the target stays on the hand, so what is left of the
  // weight does not pull it away.
  if (saving && !withinReach) {
    RestTarget();
  }
  // A catch outranks the rest. At the default speed of 5 the weight falls by 15 a second, so a
  // full pull is gone in a fifteenth of a second; the last branch takes 0.4 seconds.
  if (_isCaught) {
    ChangeWeight(*_ikConstraint, -3 * _animSpeed);
  } else if (withinReach && !_isDeflected && IsInIkMovementRange()) {
    ChangeWeight(*_ikConstraint, _animSpeed);
    Reach();
  } else {
    ChangeWeight(*_ikConstraint, -0.5f * _animSpeed);
  }
}

void GoalKeeperHandIK::OnKeeperReset() {
  _isShot = false;
  _isAnimationStarted = false;
  _isCaught = false;
  _isDeflected = false;
  _ikConstraint->SetWeight(0);
  RestTarget();
}

void GoalKeeperHandIK::Reach() {
  // The arm has to be a direct chain in the scene: the tip's parent is taken as the elbow, and the
  // elbow's parent as the shoulder.
  const GameObject& elbow = *_ikConstraint->tip->Parent();
  const Vec3 velocity = _football->Velocity();
  const bool close = IsInMicroAdjustmentRange();
  // Near the meeting point, the ball's real flight replaces the prediction: the new point is where
  // it crosses the plane through the shoulder, plus 0.1 further on. Once the ball is past that
  // plane, the distance is not positive and the last point stays.
  if (close) {
    const Ray flight{_football->Owner().Position(), Normalized(velocity)};
    const Plane shoulders = Plane::Through(elbow.Parent()->Position(), _goalKeeper->Owner().Forward());
    if (const float distance = shoulders.DistanceAlong(flight); distance > 0) {
      _intersectionPoint = flight.PointAt(distance + 0.1f);
    }
  }
  GameObject& target = IkTarget();
  // At 60 frames a second this covers a sixth of the remaining gap in each frame, or half of it
  // when close. The rotation comes second because it uses the new position.
  target.SetPosition(Lerp(target.Position(), _intersectionPoint, (close ? 30 : 10) * Time::Delta()));
  target.SetRotation(LookRotation(glm::cross(Normalized(elbow.Position() - target.Position()), velocity), velocity));
}

void GoalKeeperHandIK::RestTarget() const {
  IkTarget().SetPosition(_ikConstraint->tip->Position());
  IkTarget().SetRotation(_ikConstraint->tip->Rotation());
}

void GoalKeeperIKLookAtHandler::Describe(Type<GoalKeeperIKLookAtHandler>& type) {
  type.Field("rig", &GoalKeeperIKLookAtHandler::_rig).Field("animSpeed", &GoalKeeperIKLookAtHandler::_animSpeed);
}
HG_REGISTER(GoalKeeperIKLookAtHandler, Component)

void GoalKeeperIKLookAtHandler::Initialize(GoalKeeper& goalKeeper, Football* football) {
  _listening.Reset();
  _football = football;
  goalKeeper.OnCatch.Subscribe(&_listening, [this] { _isCaught = true; });
  // _isCaught starts as true, so his gaze stays off the ball until the first reset.
  goalKeeper.OnReset.Subscribe(&_listening, [this] {
    _isCaught = false;
    _shouldAnimate = true;
  });
  if (football) {
    football->OnScored.Subscribe(&_listening, [this] { _shouldAnimate = false; });
    football->OnFailedToScore.Subscribe(&_listening, [this] { _shouldAnimate = false; });
  }
}

void GoalKeeperIKLookAtHandler::SetIKPosition() const {
  _rig->target->SetPosition(_football->Owner().Position());
}

void GoalKeeperIKLookAtHandler::OnLateUpdate() {
  if (!_football) {
    _rig->SetWeight(0);
    return;
  }
  const Vec3 ball = _football->Owner().Position();
  const Vec3 own = Owner().Position();
  // Runs even while the weight is falling, so that the head still follows the ball as it eases
  // back.
  SetIKPosition();
  if (_isCaught) {
    ChangeWeight(*_rig, -5 * _animSpeed);
  } else if (_shouldAnimate && ball.z < own.z + 0.3f && glm::distance(ball, own) > 0.5f) {
    ChangeWeight(*_rig, _animSpeed);
  } else {
    // A slow release: at the default speed of 2, a full weight takes five seconds to fade, against
    // a tenth of a second after a catch.
    ChangeWeight(*_rig, -0.1f * _animSpeed);
  }
}

}  // namespace hg
