/*
 * Puts the player on a free pitch where he walks, shoots and calls the ball back as often as he
 * likes. PlayerFootballController joins the parts: BallDetector tells it which ball is in reach, a
 * press hands that ball and the faced goal to the shooting controller, and the finished shot goes
 * to that goal's keeper. Walking and drawing a shot exclude each other, so the movement handler
 * and the detector are switched off for the drawing and on again after it. FreeFootball judges its
 * own flight each frame and ends a judged shot in ResetSelf, which makes it a loose ball again. A
 * caught ball comes back through KeeperRollOut or the player's pull.
 */
#include "game/drills/free_training.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/input/input_devices.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "game/core/data/game_settings.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/signals.h"
#include "game/drills/positioning_parts.h"
#include "game/drills/shooting_drills.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/world/input/inputs.h"
#include "game/world/input/touch_controls.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr float kSprintFactor = 1.5f;

// How far the view keeps from a goal's line.
constexpr float kViewMargin = 0.3f;

// A goal's mouth on the grass: its line from the left post to the right, and the way out of it onto the pitch.
struct GoalMouth {
  // As deep as the net goes behind the line.
  static constexpr float kDepth = 2.3f;

  // Gives nothing when the goal has fewer than four corners or when corners 0 and 3 lie over the
  // same point of the grass, since no direction could be taken from a line without length. Callers
  // have to skip such a goal.
  static std::optional<GoalMouth> Of(const Goal& goal) {
    const std::vector<Vec3> corners = goal.GetAreaCorners3D();
    const Vec3 line = corners.size() < 4 ? Vec3(0) : Flat(corners[3] - corners[0]);
    if (glm::length(line) <= 0) {
      return std::nullopt;
    }
    return GoalMouth{corners[0], Normalized(line), glm::length(line), Normalized(Flat(goal.TargetPlane().normal))};
  }

  // Metres behind the goal's line, negative on the pitch: a point 2 m out in front gives -2.
  // Height plays no part, because the difference is flattened first.
  float Behind(Vec3 point) const { return -glm::dot(Flat(point - left), pitchwards); }
  // A positive margin widens the mouth on both sides: with a width of 7 and a margin of 0.3,
  // points from -0.3 to 7.3 along the line count, the ends excluded.
  bool IsBetweenThePosts(Vec3 point, float margin) const {
    const float across = glm::dot(Flat(point - left), along);
    return across > -margin && across < width + margin;
  }

  Vec3 left;
  Vec3 along;
  float width;
  Vec3 pitchwards;
};

// The curve starts at `from` for t = 0 and ends at `to` for t = 1; the handles only pull it
// towards them. Halfway the weights are 1/8, 3/8, 3/8 and 1/8.
Vec3 CubicBezier(Vec3 from, Vec3 handle1, Vec3 handle2, Vec3 to, float t) {
  const float u = 1 - t;
  return u * u * u * from + 3 * u * u * t * handle1 + 3 * u * t * t * handle2 + t * t * t * to;
}

}  // namespace

void PlayerFootballMovementHandler::Describe(Type<PlayerFootballMovementHandler>& type) {
  using Self = PlayerFootballMovementHandler;
  type.Field("mouseSensitivity", &Self::_mouseSensitivity).Field("controller", &Self::_controller);
  type.Field("fixedTouchField", &Self::_fixedTouchField);
  type.Field("cam", &Self::_cam).Field("minSpeed", &Self::_minSpeed).Field("maxSpeed", &Self::_maxSpeed);
  type.Field("impulseSource", &Self::_impulseSource).Field("footstepPlayer", &Self::_footstepPlayer);
  type.Field("gravity", &Self::_gravity).Field("goals", &Self::_goals);
}
HG_REGISTER(PlayerFootballMovementHandler, Component, IWorldSystemToGameWorld)

void PlayerFootballMovementHandler::Init() {
  // The flag keeps a repeated Init from registering twice, and lets DeconstructSystem unregister
  // only what was registered.
  if (!std::exchange(_isRegistered, true)) {
    RegisterToPauseService();
  }
  _speed = PositioningPace(_minSpeed, _maxSpeed);
  _multiChannelPerlin = QuietCameraNoise(Owner());
  if (_cam) {
    // The camera's resting pose is kept here because walking overwrites both: OnUpdate the
    // rotation, KeepOutOfGoals the position.
    _vCamStartRotation = _cam->LocalRotation();
    _camRest = _cam->LocalPosition();
  }
}

void PlayerFootballMovementHandler::DeconstructSystem() {
  if (std::exchange(_isRegistered, false)) {
    UnregisterFromPauseService();
  }
  CursorService::RemoveLockCursorRequest(this);
}

void PlayerFootballMovementHandler::Activate() {
  _isActive = true;
  if (_controller) {
    _controller->SetEnabled(true);
  }
  CursorService::LockCursorRequest(this);
  if (_multiChannelPerlin) {
    _multiChannelPerlin->amplitudeGain = 1;
  }
  // The tilt is taken over as a signed angle, so that looking slightly up reads as -10 and not
  // 350. With 350 the clamp in OnUpdate would throw the view to 90.
  _xRotation = _cam ? DeltaAngle(0, ToEuler(_cam->LocalRotation()).x) : 0;
  _skipFirstDeltaValue = true;
}

void PlayerFootballMovementHandler::Deactivate() {
  _isActive = false;
  CursorService::RemoveLockCursorRequest(this);
  if (_controller) {
    _controller->SetEnabled(false);
  }
  if (_multiChannelPerlin) {
    _multiChannelPerlin->amplitudeGain = 0;
  }
}

void PlayerFootballMovementHandler::Pause() {
  _isPaused = true;
  if (_multiChannelPerlin) {
    _multiChannelPerlin->amplitudeGain = 0;
  }
}

void PlayerFootballMovementHandler::Resume() {
  _isPaused = false;
  if (_multiChannelPerlin) {
    _multiChannelPerlin->amplitudeGain = 1;
  }
}

void PlayerFootballMovementHandler::GenerateImpuse() const {
  if (_impulseSource) {
    _impulseSource->GenerateImpulse();
  }
}

// The stored tilt is cleared together with the camera, since OnUpdate writes `_xRotation` back
// into the camera each frame and would otherwise bring the old tilt back.
void PlayerFootballMovementHandler::ResetCam() {
  _xRotation = 0;
  if (_cam) {
    _cam->SetLocalRotation(_vCamStartRotation);
  }
}

// Seconds in a straight line at the normal pace, without sprint: 12 m at 4 m/s gives 3. A pace of
// zero or less gives 0 rather than a division by zero.
float PlayerFootballMovementHandler::TimeToTarget(Vec3 target) const {
  return _speed <= 0 ? 0 : glm::distance(Owner().Position(), target) / _speed;
}

// After each activation the mouse counts for nothing until it first moves, and that first movement
// is dropped as well, so a jump of the pointer cannot swing the view. The drag of the other
// devices passes from the start.
Vec2 PlayerFootballMovementHandler::LookDelta(Vec2 mouseDrag, Vec2 otherDrag, float deltaTime) {
  if (_skipFirstDeltaValue) {
    // The squared length is compared, so a drag shorter than 0.00001 counts as no movement and
    // leaves the flag set.
    if (glm::dot(mouseDrag, mouseDrag) < 1e-10f) {
      mouseDrag = {};
    } else {
      _skipFirstDeltaValue = false;
      mouseDrag = {};
    }
  }
  const auto settings = GameSettings::Current();
  const float setting = settings ? settings->MouseSensitivity : 1;
  return (mouseDrag + otherDrag) * setting * _mouseSensitivity * deltaTime;
}

void PlayerFootballMovementHandler::Walk(Vec2 move, bool sprint, float deltaTime) {
  GameObject& body = Owner();
  if (_controller && _controller->IsGrounded() && _velocity.y < 0) {
    // On the ground the fall speed is held at a small downward value instead of growing with
    // gravity frame after frame. It stays below zero so that the next move still presses him onto
    // the grass. An upward speed is left alone.
    _velocity.y = -2;
  }
  const Vec3 direction = body.Right() * move.x + body.Forward() * move.y;
  // A pace of 4 m/s becomes 6 in a sprint. Only the ground speed is scaled, not the fall.
  const float speed = _speed * (sprint ? kSprintFactor : 1);
  _velocity.y += _gravity * deltaTime;
  const Vec3 motion = direction * speed * deltaTime + Vec3(0, _velocity.y * deltaTime, 0);
  if (_controller) {
    _controller->Move(motion);
  } else {
    body.SetPosition(body.Position() + motion);
  }
  // This has to follow the move, as it corrects the place he has just reached.
  KeepOutOfGoals();
  const float push = glm::length(move);
  if (_multiChannelPerlin) {
    // The view shakes faster the further the stick is pushed: a gain of 1 at rest, 1.25 at half
    // and 1.5 at full push.
    _multiChannelPerlin->frequencyGain = 1 + 0.5f * push;
  }
  if (_footstepPlayer) {
    _footstepPlayer->UpdateFootsteps(push);
  }
}

// Between the posts and behind the line, as deep as the net goes, he is set back onto the line; the view behind him
// comes in to the line too, rather than look out from inside the net.
void PlayerFootballMovementHandler::KeepOutOfGoals() {
  const float margin = _controller ? _controller->Geometry().radius : 0;
  // The pivot is the point straight above him at the camera's height; the view slides between it
  // and its resting place behind him.
  const Vec3 pivot = Owner().TransformPoint({0, _camRest.y, 0});
  const Vec3 wanted = Owner().TransformPoint(_camRest);
  float reach = 1;
  for (const Handle<Goal>& goal : _goals) {
    const std::optional<GoalMouth> mouth = goal ? GoalMouth::Of(*goal) : std::nullopt;
    if (!mouth) {
      continue;
    }
    const float behind = mouth->Behind(Owner().Position());
    // His radius counts too, so he is stopped when his edge meets the line, not his centre. Beyond
    // the net's depth he is let be, which leaves the ground behind the goal free to walk on.
    if (mouth->IsBetweenThePosts(Owner().Position(), 0) && behind > -margin && behind < GoalMouth::kDepth) {
      // The shift leaves him exactly one radius in front of the line: 0.2 m behind it with a
      // radius of 0.5, he moves 0.7 m out and stands at -0.5. There the strict test above no
      // longer holds.
      Owner().SetPosition(Owner().Position() + mouth->pitchwards * (behind + margin));
    }
    const float from = mouth->Behind(pivot);
    const float to = mouth->Behind(wanted);
    // Only a view that runs from the pivot towards the net needs shortening. `from < to` also
    // keeps the division below from a zero or negative divisor.
    if (to > -kViewMargin && to < GoalMouth::kDepth && from < to) {
      // The share of the way at which the view is still the margin short of the line. With the
      // pivot at -1.3 and the wanted place at 0.7 it is (-0.3 + 1.3) / 2 = 0.5. A pivot already
      // closer than the margin gives 0, which puts the view right above him.
      const float share = Clamp01((-kViewMargin - from) / (to - from));
      // The posts are tested where the view would stop, not at its resting place, so a view that
      // passes beside the goal keeps its full length.
      if (mouth->IsBetweenThePosts(Lerp(pivot, wanted, share), kViewMargin)) {
        // With several goals the shortest reach wins.
        reach = std::min(reach, share);
      }
    }
  }
  if (_cam) {
    // Set on each walk, also at full reach, so the view returns to its resting place as soon as no
    // goal is in its way.
    _cam->SetLocalPosition(Lerp(Vec3(0, _camRest.y, 0), _camRest, reach));
  }
}

// The pointer is captured while he walks. The mouse's drag is what the captured mouse adds to the look of all devices.
void PlayerFootballMovementHandler::OnUpdate() {
  if (!_isActive || _isPaused) {
    return;
  }
  InputDevices& devices = Use<InputDevices>();
  devices.RequestPointerCapture();
  const Inputs::PlayerActions& player = GetInputs().Player;
  Vec2 delta{};
  if (player.Look.IsEnabled()) {
    // The right stick's drag and a finger's on the look area.
    const Vec2 others = devices.LookDrag(0) + (_fixedTouchField ? _fixedTouchField->TouchDist() : Vec2{});
    // Taking the others out lets LookDelta hold back the mouse alone; once its first movement is
    // past, the two parts add up to the whole drag again.
    delta = LookDelta(devices.LookDrag(Time::UnscaledDelta()) - others, others, Time::Delta());
  }
  // The tilt stops straight up and straight down, so the view cannot turn over. It goes to the
  // camera, while the sideways turn goes to the body.
  _xRotation = std::clamp(_xRotation - delta.y, -90.0f, 90.0f);
  if (_cam) {
    _cam->SetLocalEuler({_xRotation, 0, 0});
  }
  // He turns before he walks, so this frame's step already follows the new facing. Normalizing
  // keeps rounding errors from building up over many small turns.
  Owner().SetRotation(glm::normalize(AngleAxis(delta.x, Owner().Up()) * Owner().Rotation()));
  Walk(player.Move.ReadVector(), player.Sprint.IsPressed(), Time::Delta());
}

void BallDetector::Describe(Type<BallDetector>& type) {
  type.Field("detectionRange", &BallDetector::_detectionRange);
}
HG_REGISTER(BallDetector, Component)

Handle<Football> BallDetector::Detect() const {
  const Vec3 centre = Owner().Position();
  Handle<Football> nearest;
  // The nearest ball wins, and of two equally near the one found first. With none in range the
  // result is an empty handle, which listeners take as "no ball".
  for (const Handle<Collider>& collider : Physics::OverlapSphere(centre, _detectionRange)) {
    const Handle<Football> ball = collider->Owner().GetComponent<Football>();
    if (ball && (!nearest || glm::distance(ball->Owner().Position(), centre) <
                                 glm::distance(nearest->Owner().Position(), centre))) {
      nearest = ball;
    }
  }
  return nearest;
}

void BallDetector::OnUpdate() {
  if (!_isActive) {
    return;
  }
  const Handle<Football> ball = Detect();
  // The first look is told even when it finds nothing, so that listeners start from a known state.
  // After that only a change is told, including the loss of the ball.
  const bool firstLook = !std::exchange(_hasTold, true);
  if (firstLook || ball.Get() != _inReach.Get()) {
    _inReach = ball;
    OnDetection.Raise(ball);
  }
}

void FreeFootball::Describe(Type<FreeFootball>& type) {
  type.Field("groundLayer", &FreeFootball::_groundLayer);
}
HG_REGISTER(FreeFootball, Football)

// Back in free play: a physical ball on the pitch, no longer a shot.
void FreeFootball::ResetSelf() {
  // The qualified call goes straight to ShootableItem and passes over any ResetSelf of Football
  // itself.
  ShootableItem::ResetSelf();
  _rollOutTimer = 0;
  _reboundTimer = 0;
  _eventCalled = false;
  _hitGoalPole = false;
  _isPastGoalLine = false;
  _isDeflected = false;
  SetKinematic(false);
  // A ball held by a keeper is his child; letting go of the parent is what lets it move by itself
  // again.
  Owner().SetParent(nullptr);
  Signals().UnsubscribeFrom<HitGolePoleSignal>(this);
}

// It rolls to a stop on the grass and flies freely in the air.
void FreeFootball::OnUpdate() {
  if (_rb) {
    // Grass within 1 m below the ball's centre counts as contact, so a ball bouncing low is
    // already slowed.
    const bool onGrass = Physics::Raycast({Owner().Position(), -kUp}, 1, _groundLayer).has_value();
    _rb->SetDrag(onGrass ? 1 : 0);
  }
  if (IsActive() && !IsPaused()) {
    Judge();
  }
}

// Checks one frame of a shot in a fixed order: time, crossing of the line, rebound, rolling out,
// sinking. Whichever settles the shot returns at once, so a shot is reported no more than once.
void FreeFootball::Judge() {
  // The order of the two tests matters: inside the goal the second is not called, so a ball there
  // is not cancelled for lack of time.
  if (!IsInsideGoalPolygon() && CancelShotWhenOutOfTime()) {
    EndFlight();
    ReportMiss(ScenarioResult::MissedOffTarget);
    ResetSelf();
    return;
  }
  // A shot from behind the goal is judged only by its time.
  if (_targetingLimiter && _targetingLimiter->Owner().InverseTransformPoint(_trajectoryData.StartPosition).z < 0) {
    return;
  }
  JudgeCrossing();
  // The handlers for crossing the line deactivate the ball. Going on after that would report a
  // second result for the same shot.
  if (!IsActive()) {
    return;
  }
  // The time has to run without a break: a single frame in which the ball is not heading away sets
  // it back to 0.
  _reboundTimer = IsDeflectedAwayFromGoal() ? _reboundTimer + Time::Delta() : 0;
  if (_reboundTimer >= 0.3f) {
    // A rebound off the pole counts as on target. The flag has to be read before ResetSelf, which
    // clears it.
    ReportMiss(_hitGoalPole ? ScenarioResult::MissedOnTarget : ScenarioResult::MissedOffTarget);
    ResetSelf();
    return;
  }
  if (IsRollingOut() && !_eventCalled) {
    // Rolling out faster, it is simply free again.
    if (glm::length(_rb->Velocity()) <= kRestingSpeed) {
      ReportMiss(ScenarioResult::MissedOffTarget);
    }
    ResetSelf();
    return;
  }
  // A ball that has sunk below the pitch is lifted back at the same spot. A kinematic one is left
  // alone, as its place is set by something else.
  if (const Vec3 position = Owner().Position(); position.y < kSunkHeight && !IsKinematic()) {
    Owner().SetPosition({position.x, kRescueHeight, position.z});
  }
}

// ResetSelf comes last because it clears the shot's state, including the flag set here.
void FreeFootball::OnReachedBehindTargetAreaInside() {
  _isPastGoalLine = true;
  CancelShotMovement();
  Deactivate();
  Score();
  ResetSelf();
}

void FreeFootball::OnReachedBehindTargetAreaOutside() {
  _isPastGoalLine = true;
  CancelShotMovement();
  Deactivate();
  ReportMiss(ScenarioResult::MissedOffTarget);
  ResetSelf();
}

void FreeGoalKeeper::Describe(Type<FreeGoalKeeper>& /*type*/) {}
HG_REGISTER(FreeGoalKeeper, GoalKeeper)

void FreeGoalKeeper::Deflect(ShootableItem& shootable) {
  if (const Handle<IDeflectable> deflectable = Handle<ShootableItem>(&shootable).As<IDeflectable>()) {
    deflectable->Deflect();
    PlayDeflectAudio(shootable);
    if (const Handle<Animator> animator = GetAnimator()) {
      animator->SetBool("Deflect", true);
    }
    OnDeflect.Raise();
  }
}

void FreeGoalKeeper::Hit(ShootableItem& shootable, const RaycastHit& /*hit*/) {
  Deflect(shootable);
}

void FreeGoalKeeper::OnCollisionEnter(const Collision& collision) {
  if (const Handle<ShootableItem> item = collision.collider->GetComponent<ShootableItem>()) {
    Deflect(*item);
  }
}

// A shot that does not come his way is let go.
void FreeGoalKeeper::OnShoot(const ShootTrajectoryData& trajectory) {
  const Handle<Football> ball = GetFootball();
  if (!ball) {
    return;
  }
  const Plane plane = Plane::Through(Owner().Position(), Owner().Forward());
  // The ball's path is cut with the upright plane in which the keeper stands. A distance of zero
  // or less means that the ball does not fly towards that plane, so he does not react.
  if (plane.DistanceAlong({ball->Owner().Position(), Normalized(ball->Velocity())}) <= 0) {
    return;
  }
  GoalKeeper::OnShoot(trajectory);
}

// The trajectory is taken by value because the routine outlives the call that started it. The flag
// is raised only after the whole reaction has run, so ReadyToReset cannot cut a dive short.
Task<> FreeGoalKeeper::OnShootCo(ShootTrajectoryData trajectory) {
  co_await GoalKeeper::OnShootCo(std::move(trajectory));
  _canReset = true;
}

void FreeGoalKeeper::ReadyToReset() {
  if (_canReset) {
    ResetSelf();
  }
}

void FreeGoalKeeper::ResetAnimator(Animator& animator) {
  if (animator.Controller()) {
    // Pending triggers are cleared so that one left over from the last shot does not start a move
    // later.
    for (const std::string& trigger : animator.Controller()->triggers) {
      animator.ResetTrigger(trigger);
    }
  }
}

// He guards on from where his dive left him.
void FreeGoalKeeper::ResetSelf() {
  // The place is read before the base resets it. Afterwards only the height comes from the base: a
  // dive that ended at x = 2 and 0.4 m up, reset to height 0, leaves him at x = 2 on the ground.
  const Vec3 position = Owner().Position();
  GoalKeeper::ResetSelf();
  Owner().SetPosition({position.x, Owner().Position().y, position.z});
  _canReset = false;
}

void PlayerFootballController::Describe(Type<PlayerFootballController>& type) {
  using Self = PlayerFootballController;
  type.Field("shootIndicationUI", &Self::_shootIndicationUI).Field("pullBallUI", &Self::_pullBallUI);
  type.Field("ballForceMultiplier", &Self::_ballForceMultiplier).Field("ballPullDuration", &Self::_ballPullDuration);
  type.Field("shootingController", &Self::_shootingController).Field("goal", &Self::_goal);
  type.Field("pullabledFootball", &Self::_pullabledFootball).Field("goalKeeper", &Self::_goalKeeper);
  type.Field("ballDetector", &Self::_ballDetector);
  type.Field("secondGoal", &Self::_secondGoal).Field("secondGoalKeeper", &Self::_secondGoalKeeper);
}
HG_REGISTER(PlayerFootballController, Component, IWorldSystemToGameWorld)

void PlayerFootballController::Init() {
  if (_isInitialized) {
    return;
  }
  _input.Open(ActionMapGroups::kPlayerFootballGroup);
  _movementController = Owner().GetComponent<PlayerFootballMovementHandler>();
  if (_movementController) {
    _movementController->Activate();
  }
  _characterController = Owner().GetComponent<CharacterController>();
  if (_characterController) {
    _characterController->ColliderHit.Subscribe(this, &PlayerFootballController::OnControllerHit);
  }
  if (!_ballDetector) {
    _ballDetector = Owner().GetComponentInChildren<BallDetector>();
  }
  if (_ballDetector) {
    _ballDetector->Initialize();
    _ballDetector->OnDetection.Subscribe(this, &PlayerFootballController::OnDetectionPerformed);
  }
  Inputs::PlayerActions& player = GetInputs().Player;
  player.Emote1.Started.Subscribe(this, &PlayerFootballController::OnPullPressed);
  player.Emote2.Performed.Subscribe(this, &PlayerFootballController::OnShootSequencePressed);
  // The shooting controller has to be set for this component; it is used here without a check.
  _shootingController->OnShotPerformed.Subscribe(this, &PlayerFootballController::OnShoot);
  if (_shootIndicationUI) {
    _shootIndicationUI->SetActive(false);
  }
  if (_goalKeeper) {
    // His figure first: guarding the goal sets its animator going.
    _goalKeeper->Init();
    _goalKeeper->Initialize(*_goal, _pullabledFootball.Get());
  }
  RegisterToPauseService();
  _isInitialized = true;
}

void PlayerFootballController::DeconstructSystem() {
  // Only an initialized controller is taken down, and only once; a second call does nothing.
  if (!std::exchange(_isInitialized, false)) {
    return;
  }
  Inputs::PlayerActions& player = GetInputs().Player;
  player.Emote1.Started.Unsubscribe(this);
  player.Emote2.Performed.Unsubscribe(this);
  if (_shootingController) {
    _shootingController->OnShotPerformed.Unsubscribe(this);
  }
  _input.Close();
  UnregisterFromPauseService();
  // The tween's callbacks hold a pointer to this component, so it must not run on after the
  // teardown.
  _pullTween.Kill();
}

void PlayerFootballController::Pause() {
  _isPaused = true;
  _pullTween.Pause();
}

void PlayerFootballController::Resume() {
  _isPaused = false;
  _pullTween.Play();
}

void PlayerFootballController::OnDetectionPerformed(Handle<Football> ball) {
  if (_isPaused) {
    return;
  }
  if (_shootIndicationUI) {
    _shootIndicationUI->SetActive(bool(ball));
  }
  if (_pullBallUI) {
    // The hint to pull shows only while pulling would work: no ball at his feet and none on its
    // way.
    _pullBallUI->SetActive(!ball && !_pullingBall);
  }
  _footballInRange = ball;
}

// He stops the ball under his foot and draws his shot.
void PlayerFootballController::OnShootSequencePressed() {
  if (_isPaused || !_isInitialized || !_footballInRange || _shootingController->IsActive()) {
    return;
  }
  if (_shootIndicationUI) {
    _shootIndicationUI->SetActive(false);
  }
  const Handle<Goal> goal = FacedGoal();
  // Remembered until the shot is taken, because OnShoot must tell the keeper of this goal even if
  // the player has turned since.
  _shotAtSecondGoal = goal.Get() == _secondGoal.Get();
  // A ball that he meets on its way back is his to shoot: the pull ends there.
  if (std::exchange(_pullingBall, false)) {
    _pullTween.Kill();
    // A killed pull does not reach its completion step, so the ball is given back to physics here.
    _footballInRange->SetKinematic(false);
  }
  _shootingController->Initialize(*_footballInRange, *goal, true);
  _shootingController->StartShootingSequence();
  if (_movementController) {
    _movementController->Deactivate();
  }
  _footballInRange->AbsorbVelocity(0);
  _footballInRange = nullptr;
  // With the detector off and the ball in reach forgotten, OnPullPressed can still be used while
  // he draws: it then breaks off the shot.
  _ballDetector->Toggle(false);
}

void PlayerFootballController::OnShoot(const ShootTrajectoryData& trajectory) {
  _shootingController->ResetSequence();
  if (_movementController) {
    _movementController->Activate();
  }
  // The detector goes on again before the keeper is told, so the player can find the ball at once.
  _ballDetector->Toggle(true);
  if (_shotAtSecondGoal) {
    if (_secondGoalKeeper) {
      _secondGoalKeeper->OnShoot(trajectory);
    }
  } else if (_goalKeeper) {
    _goalKeeper->OnShoot(trajectory);
  }
}

Handle<Goal> PlayerFootballController::FacedGoal() const {
  if (!_secondGoal) {
    return _goal;
  }
  const GameObject& body = Owner();
  const auto facing = [&body](const Goal& goal) {
    const Vec3 way = goal.Owner().Position() - body.Position();
    // Compares headings on the grass: 1 is straight ahead, 0 to the side and -1 behind him. At 0.9
    // against -0.9 the first of them is chosen, and an even result goes to the main goal.
    return glm::dot(Normalized(Vec3(way.x, 0, way.z)), body.Forward());
  };
  return facing(*_secondGoal) > facing(*_goal) ? _secondGoal : _goal;
}

// The ball comes back to him in a curve that rises with the distance, bent to one side, and drops from chest height.
void PlayerFootballController::OnPullPressed() {
  if (_isPaused || !_isInitialized || _footballInRange || _pullingBall) {
    return;
  }
  // A shot being drawn is given up in favour of the pull, and he gets his walk and the detector
  // back, as after a shot.
  if (_shootingController->IsActive()) {
    _shootingController->ResetSequence();
    if (_movementController) {
      _movementController->Activate();
    }
    _ballDetector->Toggle(true);
  }
  Football& ball = *_pullabledFootball;
  // Out of a keeper's hands, too.
  if (ball.Owner().Parent()) {
    ball.Owner().SetParent(nullptr);
  }
  // The flight is stopped before the pull starts, so that the shot's own movement and judging do
  // not work against the curve.
  ball.CancelShotMovement();
  ball.Deactivate();
  if (_pullBallUI) {
    _pullBallUI->SetActive(false);
  }
  _pullingBall = true;
  const GameObject& body = Owner();
  const Vec3 from = ball.Owner().Position();
  // The end is fixed at the press, 1.5 m ahead of him and 1.7 m up; the ball does not follow him
  // if he walks on.
  const Vec3 end = body.Position() + body.Forward() * 1.5f + body.Up() * 1.7f;
  // The rise grows up to a distance of 10 m: 4 m gives 2, and 10 m or more gives 5. The same
  // amount is used for the bend to the side.
  const float height = 5 * std::min(glm::distance(end, from) / 10, 1.0f);
  const float side = end.x - from.x >= 0 ? height : -height;
  const Vec3 control = (end + from) / 2.0f + kUp * height + body.Right() * side;
  // While it is kinematic, gravity and collisions do not push the ball off the curve that the
  // tween sets.
  ball.SetKinematic(true);
  Handle<Football> pulled(&ball);
  _pullTween = TweenBetween(this, 0.0f, 1.0f, _ballPullDuration,
                            [pulled, from, control, end](float t) {
                              if (pulled) {
                                // The same point serves as both handles, so halfway the ball has
                                // three quarters of the offset: with a height of 2 it is 1.5 m
                                // above the middle of the straight line.
                                pulled->Owner().SetPosition(CubicBezier(from, control, control, end, t));
                              }
                            })
                   .SetEase(Ease::Linear)
                   .OnComplete([this, pulled] {
                     if (pulled) {
                       pulled->SetKinematic(false);
                     }
                     _pullingBall = false;
                   });
  if (_isPaused) {
    _pullTween.Pause();
  }
}

// Running into the ball knocks it on by a share of his pace.
void PlayerFootballController::OnControllerHit(const ControllerColliderHit& hit) {
  if (!hit.collider) {
    return;
  }
  if (const Handle<Football> ball = hit.collider->Owner().GetComponent<Football>()) {
    // The push follows the direction he really moves in: with a multiplier of 0.5 a pace of 4
    // gives a force of 2.
    ball->AddForce(_characterController->Velocity() * _ballForceMultiplier);
  }
}

void KeeperRollOut::Describe(Type<KeeperRollOut>& type) {
  type.Field("keeper", &KeeperRollOut::_keeper).Field("holdSeconds", &KeeperRollOut::_holdSeconds);
  type.Field("rollSpeed", &KeeperRollOut::_rollSpeed);
}
HG_REGISTER(KeeperRollOut, Component)

void KeeperRollOut::OnStart() {
  if (!_keeper) {
    _keeper = Owner().GetComponent<GoalKeeperOld>();
  }
  if (_keeper) {
    _keeper->OnCatch.Subscribe(this, &KeeperRollOut::OnCaught);
  }
}

void KeeperRollOut::OnCaught() {
  // A new catch starts the hold afresh; without the stop two routines could release the same ball.
  _holding.Stop();
  _holding = StartRoutine(HoldAndRollOut());
}

Task<> KeeperRollOut::HoldAndRollOut() {
  const Handle<GoalKeeperOld> keeper = _keeper;
  // Time does not count while the keeper is paused. The ball is looked for again after every
  // frame, because the player's pull can take it out of his hands, and then the wait ends early.
  for (float held = 0; held < _holdSeconds; held += keeper->IsPaused() ? 0 : Time::Delta()) {
    co_await NextFrame();
    if (!keeper->Owner().GetComponentInChildren<Football>()) {
      break;
    }
  }
  if (const Handle<Football> ball = keeper->Owner().GetComponentInChildren<Football>()) {
    // The reset comes first: it frees the ball from the keeper and makes it physical, without
    // which the new place and the push would not hold.
    ball->ResetSelf();
    ball->Owner().SetPosition(keeper->Owner().Position() + keeper->Owner().Forward() * 1.2f + Vec3(0, 0.3f, 0));
    ball->AddForce(keeper->Owner().Forward() * _rollSpeed);
  }
  // The keeper is reset in either case, also when the ball was taken from him and there is nothing
  // to roll out.
  keeper->ResetSelf();
}

void FreeTrainingThing::Describe(Type<FreeTrainingThing>& /*type*/) {}
HG_REGISTER(FreeTrainingThing, Component)

void FreeTrainingThing::OnEnteredZone(GameObject& /*obj*/) {
  const SetupData* setup = Service<IWorldSetupManager>()->GetSetupData(SceneIDs::kFreeTrainingScene);
  if (!setup) {
    LogError("The free pitch has no world setup.");
    return;
  }
  // The requirement is checked on each entry, so a pitch unlocked in the meantime opens at the
  // next one. Until then the player sees the reason, or an empty text if there is none.
  if (!setup->UnlockRequirement.CheckRequirements()) {
    ShowToast(setup->UnlockRequirement.GetFailedDescription().value_or(""));
    return;
  }
  // The loading is not waited for; it runs on after this call has returned.
  Service<IWorldSetupManager>()->LoadSetup(SceneIDs::kFreeTrainingScene, true).Forget();
}

}  // namespace hg
