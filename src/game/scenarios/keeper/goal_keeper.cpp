/*
 * Drives a goalkeeper through a shot, from guarding to the dive and on to a catch or a parry.
 * Setup picks up the animator, hands and look handler from the model, and Initialize supplies the
 * goal and ball and starts the state machine, which must happen before a shot. OnShoot leaves
 * guarding and starts a routine that slides him across, sets the catch position and triggers the
 * dive. Collisions then decide separately whether the item is held or deflected. ResetSelf stops
 * the routines and returns him to guarding, while pause and slow motion meet in one animator
 * speed.
 */
#include "game/scenarios/keeper/goal_keeper.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/scenarios/keeper/keeper_ik.h"
#include "game/scenarios/keeper/keeper_states.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

using namespace KeeperParameters;

// He shuffles across first for a ball further than this to his side.
constexpr float kSlideDistance = 1.43f;
// A shot that crosses his plane within this distance to either side counts as one at his body.
constexpr float kBodyHalfWidth = 0.5f;
constexpr float kBodyShotWait = 0.2f;
// Of the way from an item's least speed to its greatest.
constexpr float kFastestCatch = 0.42f;
// How near a hand anchor the contact point must be to count as a touch of the hand.
constexpr float kHandRadius = 0.1f;
constexpr float kHeldDistance = 0.03f;
// In units a second: a ball half a unit from the hand arrives in about 0.05 seconds.
constexpr float kDrawInSpeed = 10;

// The seconds by which a save must lead the ball, by how far beside and above his feet it passes.
float DiveLead(float dx, float dy) {
  if (dx > 1.3f) {
    return dy > 0.55f ? 0.25f : 0.4f;
  }
  // Must stand before the wider test from 0.6: a ball 1 beside and 1 above gives 0.2 here, while
  // one 1.25 beside at the same height falls through to 0.31.
  if (dy > 0.7f && dx >= 0.8f && dx <= 1.2f) {
    return 0.2f;
  }
  if (dx >= 0.6f) {
    return 0.31f;
  }
  if (dy >= 1.7f) {
    return 0.33f;
  }
  return dy > 0.55f ? 0.2f : 0.3f;
}

}  // namespace

void GoalKeeper::Describe(Type<GoalKeeper>& type) {
  type.Field("playerTransform", &GoalKeeper::PlayerTransform).Field("moveSpeed", &GoalKeeper::MoveSpeed);
  type.Field("maxDistanceFromGoal", &GoalKeeper::MaxDistanceFromGoal);
  type.Field("minDistanceFromGoal", &GoalKeeper::MinDistanceFromGoal);
  type.Field("maxTrackingDistance", &GoalKeeper::MaxTrackingDistance).Field("range", &GoalKeeper::Range);
  type.Field("reactionTime", &GoalKeeper::ReactionTime).Field("audioName", &GoalKeeper::_audioName);
}
HG_REGISTER(GoalKeeper, FigureHolder)

void GoalKeeper::Init() {
  ReplacePlaceholder(FootballerPosition::Goalkeeper);
  InitializeHandlers();
}

void GoalKeeper::Setup(GameObject& model) {
  FigureHolder::Setup(model);
  _animator = model.GetComponent<Animator>();
  _rightHandAnchor = Owner().FindDescendant("RightHandAnchor");
  _leftHandAnchor = Owner().FindDescendant("LeftHandAnchor");
  _handIKs = model.GetComponentsInChildren<GoalKeeperHandIK>();
  _lookAtIK = model.GetComponentInChildren<GoalKeeperIKLookAtHandler>();
  // A new animator takes on the pause and time scale already in force.
  ApplyAnimationSpeed();
}

void GoalKeeper::Initialize(Goal& goal, Football* football) {
  _goal = &goal;
  _football = football;
  _stateMachine.Initialize();
  _stateMachine.AddState(std::make_shared<GoalKeeperIdleState>(*this, _stateMachine), true);
  _stateMachine.AddState(std::make_shared<GoalKeeperGuardMovementState>(*this, _stateMachine));
  _stateMachine.AddState(std::make_shared<GoalKeeperAnimationState>(*this, _stateMachine));
  _stateMachine.AddState(std::make_shared<GoalKeeperCatchState>(*this, _stateMachine));
  _stateMachine.AddState(std::make_shared<GoalKeeperFailState>(*this, _stateMachine));
  _stateMachine.ChangeState<GoalKeeperGuardMovementState>();
  InitializeHandlers();
  // Until this is set, updates do not run the state machine and a reset does not change its state.
  _isInitialized = true;
}

void GoalKeeper::OnShoot(const ShootTrajectoryData& trajectory) {
  for (const Handle<GoalKeeperHandIK>& hand : _handIKs) {
    hand->OnShoot(trajectory);
  }
  _stateMachine.ChangeState<GoalKeeperAnimationState>();
  // An earlier shot's routine is stopped first, or two routines would steer the same animator.
  _onShoot.Stop();
  _onShoot = StartRoutine(OnShootCo(trajectory));
}

// Stopping the routines comes first, so that neither a pending dive nor a ball still being drawn
// in acts on the keeper once he is back. Clearing the caught flag lets him catch again.
void GoalKeeper::ResetSelf() {
  _onShoot.Stop();
  _catchBallCo.Stop();
  _isShootableCaught = false;
  Owner().SetPosition(_startPos);
  Owner().SetRotation(_startRot);
  if (_animator) {
    Model()->SetLocalPosition(Vec3(0));
    Model()->SetRotation(_startRot);
    ResetAnimator(*_animator);
  }
  // Before Initialize there is no guarding state to change to.
  if (_isInitialized) {
    _stateMachine.ChangeState<GoalKeeperGuardMovementState>();
  }
  OnReset.Raise();
}

void GoalKeeper::ResetAnimator(Animator& animator) {
  animator.Rebind();
  animator.Update(0);
}

void GoalKeeper::Clear() {
  // Goes first, as the reset still needs the animator and the model.
  ResetSelf();
  FigureHolder::Clear();
  _animator = nullptr;
  _isInitialized = false;
}

Vec3 GoalKeeper::GetClosestPoint(const ShootableItem& shootable) const {
  return Owner().GetComponentInChildren<Collider>()->ClosestPoint(shootable.Owner().Position());
}

void GoalKeeper::OnCollisionEnter(const Collision& collision) {
  const Handle<ShootableItem> item = collision.collider->GetComponent<ShootableItem>();
  if (!item) {
    return;
  }
  // Both tests must hold. With speeds from 10 to 30 the limit is 18.4, so a ball at 18 that meets
  // a hand is held, while one at 20, or a slow one on the body, is deflected if it can be.
  if (InverseLerp(item->MinSpeed, item->MaxSpeed, item->Speed) <= kFastestCatch && HitHand(collision)) {
    CatchFootball(*item);
  } else if (const Handle<IDeflectable> deflectable = item.As<IDeflectable>()) {
    deflectable->Deflect();
    PlayDeflectAudio(*item);
    _animator->SetBool(kDeflect, true);
    OnDeflect.Raise();
  }
}

void GoalKeeper::Pause() {
  _isPaused = true;
  ApplyAnimationSpeed();
}

void GoalKeeper::Resume() {
  _isPaused = false;
  ApplyAnimationSpeed();
}

void GoalKeeper::SlowDown(float timeScale) {
  _timeScale = timeScale;
  ApplyAnimationSpeed();
}

// The place he has at creation is the one every reset returns him to.
void GoalKeeper::OnCreate() {
  _startPos = Owner().Position();
  _startRot = Owner().Rotation();
}

void GoalKeeper::OnEnable() {
  // Cleared before registering, so that nothing a service sets on registration is overwritten.
  _isPaused = false;
  _timeScale = 1;
  RegisterToPauseService();
  RegisterToSlowMotionService();
}

void GoalKeeper::OnDisable() {
  UnregisterFromPauseService();
  UnregisterFromSlowMotionService();
}

// He reads the straight line from start to end, so a curling shot can deceive him.
Task<> GoalKeeper::OnShootCo(ShootTrajectoryData trajectory) {
  const Ray line{trajectory.StartPosition, Normalized(trajectory.EndPosition - trajectory.StartPosition)};
  const float distance = Plane::Through(Owner().Position(), Owner().Forward()).DistanceAlong(line);
  // The shot does not cross his plane ahead of its start, so he makes no dive.
  if (distance <= 0) {
    co_return;
  }
  const Vec3 crossing = line.PointAt(distance);
  const float flightTime = distance / trajectory.ShotItemSpeed;
  const Vec3 offset = crossing - Owner().Position();
  // At a ReactionTime of 100 the lead is used as it is; at 50 a lead of 0.2 becomes 0.1.
  const float lead = DiveLead(std::abs(offset.x), offset.y) * ReactionTime / 100;

  // A flight of 1 second with a lead of 0.25 leaves 0.5 seconds for sliding. The countdown stands
  // still during a pause, though the loop goes on waiting frame by frame.
  for (float slide = flightTime - 2 * lead; slide > 0;) {
    if (!_isPaused) {
      SlideTowards(crossing.x);
      slide -= Time::Delta();
    }
    co_await NextFrame();
  }

  // The side of the goal the shot comes from gives the sign, so a crossing 1 unit along x becomes
  // -1 when the shooter is behind the goal's forward direction. It is measured after the slide,
  // from where he now stands.
  const float side = Sign(glm::dot(trajectory.StartPosition - Owner().Position(), _goal->Owner().Forward()));
  const float catchX = side * (crossing.x - Owner().Position().x);
  _animator->SetFloat(kMoveX, 0);
  _animator->SetFloat(kCatchX, catchX);
  _animator->SetFloat(kCatchY, crossing.y - Owner().Position().y);
  // A shot at the body is met later: a flight of 0.3 waits 0.15 seconds, and one of 0.4 or more
  // waits the full 0.2.
  if (std::abs(catchX) <= kBodyHalfWidth && flightTime > kBodyShotWait) {
    for (float wait = std::min(flightTime / 2, kBodyShotWait); wait > 0; wait -= _isPaused ? 0 : Time::Delta()) {
      co_await NextFrame();
    }
  }
  // Comes after the catch values, so that the dive it sets off finds them in place.
  _animator->SetTrigger(kBallIsShot);
  OnAnimationStarted.Raise();
}

void GoalKeeper::OnUpdate() {
  if (_isInitialized && !_isPaused) {
    _stateMachine.Update();
  }
}

// Both Init and Initialize call this, so whichever runs last hands the current ball to the current
// figure's handlers.
void GoalKeeper::InitializeHandlers() {
  for (const Handle<GoalKeeperHandIK>& hand : _handIKs) {
    hand->Initialize(*this, _football);
  }
  if (_lookAtIK) {
    _lookAtIK->Initialize(*this, _football);
  }
}

void GoalKeeper::ApplyAnimationSpeed() const {
  if (_animator) {
    // Pause wins over slow motion without losing it: a time scale of 0.3 set during a pause takes
    // effect on Resume.
    _animator->speed = _isPaused ? 0 : _timeScale;
  }
}

void GoalKeeper::SlideTowards(float x) {
  const float way = x - Owner().Position().x;
  // Further off than the limit he moves at a full 1 unit a second; nearer, the value eases to 0
  // and he glides to a stop short of the point. _movementSmooth carries the smoothing's velocity
  // from frame to frame.
  const float moveX = std::abs(way) > kSlideDistance
                          ? Sign(way)
                          : SmoothDamp(_animator->GetFloat(kMoveX), 0, _movementSmooth, 0.2f, Time::Delta());
  _animator->SetFloat(kMoveX, moveX);
  Owner().SetPosition(Owner().Position() + kRight * (moveX * Time::Delta()));
}

bool GoalKeeper::HitHand(const Collision& collision) const {
  const auto touches = [&collision](const GameObject& hand) {
    return glm::distance(collision.point, hand.Position()) <= kHandRadius;
  };
  // Without both anchors no touch counts as a hand.
  return _leftHandAnchor && _rightHandAnchor && (touches(*_leftHandAnchor) || touches(*_rightHandAnchor));
}

void GoalKeeper::CatchFootball(ShootableItem& shootable) {
  // Only the first catch counts until ResetSelf, whether it comes from Hit or from a collision.
  if (std::exchange(_isShootableCaught, true)) {
    return;
  }
  OnCatch.Raise();
  auto* catchable = dynamic_cast<ICatchable*>(&shootable);
  if (!catchable) {
    return;
  }
  catchable->GetCaught();
  _catchBallCo = StartRoutine(HoldInNearerHand(&shootable.Owner(), _leftHandAnchor, _rightHandAnchor));
  // The normalized time may count whole loops, so 2.3 is brought down to 0.3.
  _animator->SetFloat(kProgress, Repeat(_animator->NormalizedTime(), 1));
  _animator->SetBool(kCatch, true);
  PlaySound("FootballHitPasser");
}

void GoalKeeper::PlayDeflectAudio(const ShootableItem& shootable) {
  _deflectSound.Play(_audioName, ImpactSound::VolumeFor(shootable), shootable);
}

// The handles are taken by value because the routine outlives the call and keeps its own copies
// across frames.
Task<> HoldInNearerHand(Handle<GameObject> ball, Handle<GameObject> left, Handle<GameObject> right) {
  const bool leftIsNearer =
      glm::distance(ball->Position(), left->Position()) < glm::distance(ball->Position(), right->Position());
  ball->SetParent(leftIsNearer ? left : right);
  // Checked anew each frame, since the ball may be destroyed or detached between two of them.
  while (ball && ball->Parent() && glm::length(ball->LocalPosition()) > kHeldDistance) {
    ball->SetLocalPosition(MoveTowards(ball->LocalPosition(), Vec3(0), kDrawInSpeed * Time::Delta()));
    co_await NextFrame();
  }
}

}  // namespace hg
