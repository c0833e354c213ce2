/*
 * Runs a keeper whose movement comes from the animation's root motion. OnCreate notes his place
 * and plane, and Init registers him with the services and fetches his figure. OnShoot starts a
 * routine that turns him, steers his shuffle and triggers the dive, while his trigger and Hit both
 * lead to CatchFootball, which accepts one ball until ResetSelf. The reset therefore has to put
 * both the holder and the model back in place.
 */
#include "game/scenarios/keeper/goal_keeper_old.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "game/scenarios/shooting/football.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

using namespace KeeperParameters;

// His sideways shuffle, from -1 to 1: it only steers the animation, which carries him.
constexpr const char* kMove = "Move";
constexpr float kSlideDistance = 1.43f;
constexpr float kBodyHalfWidth = 0.5f;
constexpr float kBodyShotWait = 0.2f;
constexpr float kTurnSeconds = 0.15f;

// The seconds by which his dive leads the ball, by how far beside and above his feet it passes.
float OldDiveLead(float dx, float dy) {
  // Tested from the widest ball inwards, so the first match decides: 1.5 beside and 1 above gives
  // 0.25, 1 beside gives 0.31 at any height, and 0.3 beside and 1 above gives 0.22.
  if (dx > 1.3f) {
    return dy > 0.55f ? 0.25f : 0.2f;
  }
  if (dx >= 0.6f) {
    return 0.31f;
  }
  if (dy >= 1.7f) {
    return 0.33f;
  }
  return dy > 0.55f ? 0.22f : 0.3f;
}

}  // namespace

void GoalKeeperOld::Describe(Type<GoalKeeperOld>& type) {
  type.Field("range", &GoalKeeperOld::_range);
}
HG_REGISTER(GoalKeeperOld, FigureHolder, IWorldSystemToGameWorld)

void GoalKeeperOld::OnCreate() {
  // Fixed at creation, so his later turns and steps do not shift the plane that shots are measured
  // against.
  _goalKeeperPlane = Plane::Through(Owner().Position(), Owner().Forward());
  _startPos = Owner().Position();
  _startRot = Owner().Rotation();
}

void GoalKeeperOld::OnDestroy() {
  // Undoes the registration only if Init made one.
  if (std::exchange(_isRegistered, false)) {
    UnregisterFromPauseService();
    UnregisterFromSlowMotionService();
  }
  _turn.Kill();
}

void GoalKeeperOld::Init() {
  _collider = Owner().GetComponentInChildren<Collider>();
  // Init may run again without registering him twice.
  if (!std::exchange(_isRegistered, true)) {
    RegisterToPauseService();
    RegisterToSlowMotionService();
  }
  ReplacePlaceholder(FootballerPosition::Goalkeeper);
}

void GoalKeeperOld::Setup(GameObject& model) {
  FigureHolder::Setup(model);
  _animator = model.GetComponent<Animator>();
  _rightHandAnchor = Owner().FindDescendant("RightHandAnchor");
  _leftHandAnchor = Owner().FindDescendant("LeftHandAnchor");
  if (_animator) {
    // A figure that arrives during a pause stands still at once.
    _animator->speed = _isPaused ? 0 : 1;
  }
}

void GoalKeeperOld::Clear() {
  // Needs the animator and the model, so it comes before both are let go.
  ResetSelf();
  FigureHolder::Clear();
  _animator = nullptr;
}

void GoalKeeperOld::ResetSelf() {
  _catchBallCo.Stop();
  _isShootableCaught = false;
  if (_animator) {
    for (const char* parameter : {kProgress, kCatch, kCatchX, kCatchY}) {
      _animator->SetFloat(parameter, 0);
    }
    _animator->Rebind();
    _animator->Update(0);
    if (_animator->Controller()) {
      // A trigger set but not yet used would otherwise start a dive after the reset.
      for (const std::string& trigger : _animator->Controller()->triggers) {
        _animator->ResetTrigger(trigger);
      }
    }
  }
  Owner().SetPosition(_startPos);
  Owner().SetRotation(_startRot);
  if (_animator) {
    // Root motion and the animator are off while the model is put back, so that the animation
    // cannot carry it away again. Both must come back on, as he has no other way to move.
    _animator->applyRootMotion = false;
    _animator->SetEnabled(false);
    Model()->SetLocalPosition(Vec3(0));
    Model()->SetRotation(Owner().Rotation());
    _animator->SetEnabled(true);
    _animator->applyRootMotion = true;
  }
  OnReset.Raise();
}

void GoalKeeperOld::OnShoot(const ShootTrajectoryData& trajectory) {
  _onShoot.Stop();
  _onShoot = StartRoutine(OnShootCo(trajectory));
}

// He reads the straight line of the shot and never moves himself: the animation's steps and dive carry him.
Task<> GoalKeeperOld::OnShootCo(ShootTrajectoryData trajectory) {
  // Ends a turn still running from an earlier shot, so that two do not pull at his rotation. The
  // new turn starts before the checks below, so he turns even for a shot he will not dive at.
  _turn.Kill();
  _turn = TweenRotate(&Owner(), Vec3(0, 180, 0), kTurnSeconds);
  const Ray line{trajectory.StartPosition, Normalized(trajectory.EndPosition - trajectory.StartPosition)};
  const float distance = _goalKeeperPlane.DistanceAlong(line);
  if (distance <= 0 || !_animator) {
    co_return;
  }
  const Vec3 crossing = line.PointAt(distance);
  const float flightTime = distance / trajectory.ShotItemSpeed;
  // With a flight of 1 second and a lead of 0.25 the loop counts from 0.75 down to 0.25, which
  // gives half a second of shuffling.
  const float lead = OldDiveLead(std::abs(crossing.x - Owner().Position().x), crossing.y - Owner().Position().y);
  // A pause while he shuffles sends him into his dive at once.
  for (float t = flightTime - lead; t > lead && !_isPaused; t -= Time::Delta()) {
    // Measured afresh each frame, because the animation keeps moving him.
    const float way = crossing.x - Owner().Position().x;
    const float move = std::abs(way) > kSlideDistance
                           ? Sign(way)
                           : SmoothDamp(_animator->GetFloat(kMove), 0, _movementSmooth, 0.2f, Time::Delta());
    _animator->SetFloat(kMove, move);
    co_await NextFrame();
  }
  _animator->SetFloat(kMove, 0);
  // Taken after the shuffle, so the dive covers only the distance that is left.
  const float catchX = crossing.x - Owner().Position().x;
  _animator->SetFloat(kCatchX, catchX);
  _animator->SetFloat(kCatchY, crossing.y - Owner().Position().y);
  // A shot at the body with a flight over 0.2 seconds gets a further wait of 0.2, which a pause
  // holds.
  if (std::abs(catchX) <= kBodyHalfWidth && flightTime > kBodyShotWait) {
    for (float wait = kBodyShotWait; wait > 0; wait -= _isPaused ? 0 : Time::Delta()) {
      co_await NextFrame();
    }
  }
  _animator->SetTrigger(kBallIsShot);
}

// Whatever ball comes into his trigger is his, however fast.
void GoalKeeperOld::OnTriggerEnter(Collider& other) {
  if (const Handle<Football> ball = other.Owner().GetComponent<Football>()) {
    CatchFootball(*ball);
  }
}

void GoalKeeperOld::CatchFootball(ShootableItem& shootable) {
  // A ball that stays in the trigger, or also comes through Hit, is not caught twice.
  if (std::exchange(_isShootableCaught, true)) {
    return;
  }
  OnCatch.Raise();
  auto* catchable = dynamic_cast<ICatchable*>(&shootable);
  // The catch has already been counted and announced here; without both hands the ball is just not
  // taken up.
  if (!catchable || !_leftHandAnchor || !_rightHandAnchor) {
    return;
  }
  catchable->GetCaught();
  _catchBallCo = StartRoutine(HoldInNearerHand(&shootable.Owner(), _leftHandAnchor, _rightHandAnchor));
  if (_animator) {
    _animator->SetFloat(kProgress, Repeat(_animator->NormalizedTime(), 1));
    _animator->SetBool(kCatch, true);
  }
  PlaySound("FootballHitPasser");
}

Vec3 GoalKeeperOld::GetClosestPoint(const ShootableItem& shootable) const {
  // He has no collider before Init, and then his own position serves.
  return _collider ? _collider->ClosestPoint(shootable.Owner().Position()) : Owner().Position();
}

void GoalKeeperOld::Pause() {
  _isPaused = true;
  if (_animator) {
    // Keeps the speed in force, slow motion included: paused at 0.3, he resumes at 0.3.
    _animationSpeedBeforePause = _animator->speed;
    _animator->speed = 0;
  }
  // The turn is a tween of its own, which the animator's speed does not stop.
  _turn.Pause();
}

void GoalKeeperOld::Resume() {
  _isPaused = false;
  if (_animator) {
    _animator->speed = _animationSpeedBeforePause;
  }
  _turn.Play();
}

void GoalKeeperOld::SlowDown(float timeScale) {
  if (_animator) {
    _animator->speed = timeScale;
  }
}

}  // namespace hg
