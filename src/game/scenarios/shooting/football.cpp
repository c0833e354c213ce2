/*
 * Flies the ball at a goal and settles whether the shot scored or missed. Shoot starts the curve,
 * then each frame and each physics step ask whether the ball has passed the target plane, inside
 * the mouth or outside it. A touch through Deflect ends the steering but not the judging, which
 * then also watches for balls that bounce away or roll out. Outcomes go through Score or
 * ReportMiss, which share _eventCalled so that just the first is raised. ResetSelf clears that
 * flag, so it has to run between two shots. BallSpin separately turns the picture by the distance
 * moved.
 */
#include "game/scenarios/shooting/football.h"

#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"
#include "game/core/signals.h"
#include "game/scenarios/shooting/deflectors.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/ui/widgets/pop_up_text.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

constexpr float kRollOutTimeLimit = 3;
// A shot from further out is given no more time to come on target than one from here.
constexpr float kLongestJudgedDistance = 20;
// A shot whose end lies up to this far outside the mouth still counts as aimed at it.
constexpr float kCurlMargin = 0.5f;
constexpr float kReboundLookAhead = 3;
// A rebound off a post can still go in off the diving keeper, whom no look ahead foresees.
constexpr float kReboundSeconds = 0.3f;
constexpr float kGroundClearance = 0.1f;
// Any faster and the panels would only flicker.
constexpr float kMostSpinPerFrame = 35;

}  // namespace

void Football::Describe(Type<Football>& type) {
  type.Field("scoreParticlePrefab", &Football::_scoreParticlePrefab)
      .Field("throwLimitTime", &Football::_throwLimitTime);
  type.Field("scoreTextPrefab", &Football::_scoreTextPrefab).Field("scoreTextEnabled", &Football::_scoreTextEnabled);
}
HG_REGISTER(Football, ShootableItem)

void Football::Shoot(const ShootTrajectoryData& trajectoryData) {
  // The base call marks the shot active and starts the steering. It clears none of the flags that
  // ResetSelf does, so without a reset a second shot would find its outcome already given.
  ShootableItem::Shoot(trajectoryData);
  _travelTime = 0;
  PlaySound("FootballShoot");
  if (Owner().ChildCount() > 0) {
    Owner().Child(0).SetLocalPosition(Vec3(0));
  }
  Signals().SubscribeTo<HitGolePoleSignal>(this, &Football::OnGolePoleHit);
}

void Football::ResetSelf() {
  ShootableItem::ResetSelf();
  _rollOutTimer = 0;
  _reboundTimer = 0;
  _throwCurrentTime = 0;
  _isDeflected = false;
  _eventCalled = false;
  _hitGoalPole = false;
  _isPastGoalLine = false;
  SetKinematic(true);
  Owner().SetParent(nullptr);
  Signals().UnsubscribeFrom<HitGolePoleSignal>(this);
  CancelShotMovement();
}

void Football::Deflect() {
  // Only the first touch counts. The shot stays active, with gravity back on, so that a deflected
  // ball can still score.
  if (IsActive() && !_isDeflected) {
    ShowTrail(false);
    _isDeflected = true;
    CancelShotMovement();
  }
}

void Football::GetCaught() {
  EndFlight();
  SetKinematic(true);
  // If the shot already has its outcome, the ball is still held but nothing more is reported.
  ReportMiss(ScenarioResult::MissedOnTarget);
}

bool Football::IsInfrontOfGoalPost() const {
  return _targetingLimiter->TargetPlane().SignedDistance(Owner().Position()) > 0;
}

bool Football::IsInsideGoalPolygon() const {
  // Once the ball is past the plane the distance is negative, so the point found is the one where
  // its line came through.
  const Ray flight{Owner().Position(), Normalized(Velocity())};
  return IsInGoalMouth(flight.PointAt(_targetingLimiter->TargetPlane().DistanceAlong(flight)));
}

bool Football::IsDeflectedAwayFromGoal() const {
  // The body's own velocity is read here because Velocity() gives the forward direction for a
  // kinematic ball, which would make a held ball seem to move.
  return _isDeflected && Normalized(_rb->Velocity()) != Vec3(0) && !IsRollingAtGoalLine() &&
         !WillHitSomethingAndMoveTowardsGoalAfterDeflection();
}

bool Football::WillHitSomethingAndMoveTowardsGoalAfterDeflection() const {
  // The sweep has the ball's own radius, so it also finds a post that the centre would pass by.
  // Only the direction of the bounce is tested, not whether it leads into the mouth.
  const auto hit = Physics::SphereCast({Owner().Position(), Normalized(Velocity())}, kRadius, kReboundLookAhead);
  return hit && LeadsToGoalLine(hit->point, glm::reflect(Velocity(), hit->normal));
}

Task<> Football::ShootCo() {
  // Gravity would pull the ball off its curve between steps. CancelShotMovement turns it on again.
  _rb->SetUseGravity(false);
  return ShootableItem::ShootCo();
}

void Football::OnReachedBehindTargetAreaInside() {
  // A shot that already had its outcome gives no points, and so shows no text.
  const float points = Score().value_or(0);
  if (points > 0 && _scoreTextEnabled && _scoreTextPrefab) {
    const Handle<DirectedPopUpText> text = ObjectPool::Spawn(_scoreTextPrefab);
    text->Owner().SetLocalPosition(Owner().Position() - Owner().Forward());
    text->Play(" +" + ToText(points));
  }
}

void Football::OnReachedBehindTargetAreaOutside() {
  // From here on HasJustCrossed is false, so the frame and the physics step cannot both handle the
  // same crossing.
  _isPastGoalLine = true;
  EndFlight();
  SetKinematic(false);
  ReportMiss(ScenarioResult::MissedOffTarget);
}

std::optional<float> Football::Score() {
  _isPastGoalLine = true;
  EndFlight();
  // The ball stays a moving body, so that it can run on into the net.
  SetKinematic(false);
  if (std::exchange(_eventCalled, true)) {
    return std::nullopt;
  }
  // Taken before the listeners are told, so that the particles appear where the ball went in even
  // if one of them moves it.
  const Vec3 position = Owner().Position();
  const float points = _targetingLimiter->CalculateEarnedPoint(position);
  OnScored.Raise(points);
  if (const Handle<Goal> goal = _targetingLimiter.As<Goal>()) {
    goal->RegisterResult(points);
  }
  if (_scoreParticlePrefab) {
    ObjectPool::Spawn(_scoreParticlePrefab)->SetPosition(position);
  }
  return points;
}

// In a long frame the ball could cross the line and come back off the net unseen.
void Football::OnFixedUpdate() {
  if (IsActive() && !IsPaused()) {
    JudgeCrossing();
  }
}

void Football::OnUpdate() {
  if (!IsActive() || IsPaused()) {
    return;
  }
  _throwCurrentTime += Time::Delta();
  // The last resort for a ball that none of the other rules settles, such as one lying still in
  // front of the line.
  if (_throwCurrentTime > _throwLimitTime) {
    _throwCurrentTime = 0;
    EndFlight();
    if (!_eventCalled) {
      ReportMiss(ScenarioResult::MissedOnTarget);
      ResetSelf();
    }
    return;
  }
  // The order matters: the second call adds to the travel time, so only frames spent off target
  // are counted.
  if (!IsInsideGoalPolygon() && CancelShotWhenOutOfTime()) {
    EndFlight();
    ReportMiss(ScenarioResult::MissedOffTarget);
  }
  JudgeCrossing();
  JudgeDeflection();
  if (const Vec3 position = Owner().Position(); position.y < kSunkHeight && !IsKinematic()) {
    Owner().SetPosition({position.x, kRescueHeight, position.z});
  }
}

void Football::JudgeCrossing() {
  if (IsInsideGoalPost()) {
    OnReachedBehindTargetAreaInside();
  } else if (IsOut()) {
    OnReachedBehindTargetAreaOutside();
  }
}

void Football::JudgeDeflection() {
  // The time must be unbroken. One frame in which the ball heads for the line again sets it back
  // to zero.
  _reboundTimer = IsDeflectedAwayFromGoal() ? _reboundTimer + Time::Delta() : 0;
  if (_reboundTimer >= kReboundSeconds) {
    ReportMiss(_hitGoalPole ? ScenarioResult::MissedOnTarget : ScenarioResult::MissedOffTarget);
    Deactivate();
  }
  // This ball is heading for the line but wide of the mouth. It is given up when it comes to rest
  // or after three seconds of such rolling.
  if (IsRollingOut() && !_eventCalled) {
    _rollOutTimer += Time::Delta();
    if (glm::length(_rb->Velocity()) <= kRestingSpeed || _rollOutTimer >= kRollOutTimeLimit) {
      ReportMiss(ScenarioResult::MissedOffTarget);
      Deactivate();
    }
  }
}

bool Football::CancelShotWhenOutOfTime() {
  // A shot that starts wide and curls in must not be given up just before it arrives.
  if (!_isDeflected &&
      IsInGoalMouth(MoveTowards(_trajectoryData.EndPosition, _targetingLimiter->Center(), kCurlMargin))) {
    return false;
  }
  _travelTime += Time::Delta();
  const float distance = glm::distance(_trajectoryData.StartPosition, _targetingLimiter->Owner().Position());
  // At speed 25 a shot from 10 metres is allowed 1.05 * 10 / 25 = 0.42 seconds off target. One
  // from 30 metres is judged as if from 20 and gets 0.84.
  return _travelTime >= 1.05f * std::min(distance, kLongestJudgedDistance) / Speed;
}

// A shot from an angle can cross the line and glance off the side netting within one step. The line of its flight then
// says nothing of where it came from, but it lies inside the net.
bool Football::CrossedInsideFrame() const {
  return IsInsideGoalPolygon() ||
         (_isDeflected && IsInGoalMouth(MoveTowards(Owner().Position(), _targetingLimiter->Center(), kRadius)));
}

bool Football::IsInGoalMouth(Vec3 point) const {
  // A line that dips under the turf belongs to a ball that bounces along it.
  point.y = std::max(point.y, kGroundClearance);
  const std::vector<Vec3> area = _targetingLimiter->GetAreaCorners3D();
  return MathUtilities::IsInsidePolygon(area, static_cast<int>(area.size()), point);
}

bool Football::LeadsToGoalLine(Vec3 from, Vec3 direction) const {
  // Positive means that the plane lies ahead. It may be met wide of the mouth, which callers test
  // for themselves.
  return _targetingLimiter->TargetPlane().DistanceAlong({from, Normalized(direction)}) > 0;
}

void Football::EndFlight() {
  CancelShotMovement();
  Deactivate();
}

void Football::ReportMiss(ScenarioResult result) {
  // The flag is set before the event is raised, so a listener that ends the shot again cannot
  // cause a second report.
  if (std::exchange(_eventCalled, true)) {
    return;
  }
  OnFailedToScore.Raise(result);
  if (const Handle<Goal> goal = _targetingLimiter.As<Goal>()) {
    // A miss is registered as -1, where Score registers the points.
    goal->RegisterResult(-1);
  }
}

HG_REGISTER(BallSpin, Component)

void BallSpin::OnLateUpdate() {
  const Vec3 position = Owner().Position();
  // In the first frame after enabling there is no last position, so the step is zero and a ball
  // put elsewhere does not spin for the jump.
  const Vec3 step = ProjectOnPlane(position - _lastPosition.value_or(position), kUp);
  _lastPosition = position;
  if (const Vec3 axis = Normalized(glm::cross(kUp, step)); axis != Vec3(0)) {
    // Distance over radius is the angle in radians: a step of 0.03 gives 0.03 / 0.12 = 0.25, about
    // 14 degrees. The limit is reached at a step of about 0.073.
    const float degrees = std::min(glm::length(step) / Football::kRadius * kRadToDeg, kMostSpinPerFrame);
    _rotation = glm::normalize(AngleAxis(degrees, axis) * _rotation);
  }
  Owner().SetRotation(_rotation);
}

}  // namespace hg
