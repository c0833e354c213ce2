#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"
#include "game/drills/training_area.h"
#include "game/scenarios/keeper/goal_keeper.h"
#include "game/scenarios/keeper/goal_keeper_old.h"
#include "game/scenarios/shooting/football.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/game_world.h"

namespace hg {

class CameraNoise;
class CharacterController;
class FixedTouchField;
class FootstepAudioPlayer;
class Goal;
class ImpulseSource;
class ShootingController;
struct ControllerColliderHit;
struct ShootTrajectoryData;

// Walking and looking on the free pitch: the move keys or stick walk him at a pace his positioning decides, and
// sprint half as fast again; the captured mouse or the right stick turn the body and pitch the view.
class PlayerFootballMovementHandler final : public Component, public IWorldSystemToGameWorld, public IPausable {
 public:
  static void Describe(Type<PlayerFootballMovementHandler>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override;
  void Activate();
  void Deactivate();
  void Pause() override;
  void Resume() override;
  void GenerateImpuse() const;
  // Not called by the game; there for the scene's animation events.
  void ResetCam();
  float TimeToTarget(Vec3 target) const;

  // The frame's turn in degrees from the mouse's drag and the other devices' drag. The mouse's first movement
  // after `Activate` is the jump of the captured cursor and is dropped; the stick counts from the start.
  Vec2 LookDelta(Vec2 mouseDrag, Vec2 otherDrag, float deltaTime);
  // One frame of walking with that movement input. He stays on the pitch's side of each goal's line: between its posts
  // the view behind him would be inside the net.
  void Walk(Vec2 move, bool sprint, float deltaTime);
  float Speed() const { return _speed; }
  float Pitch() const { return _xRotation; }
  bool IsActive() const { return _isActive; }

 private:
  void OnUpdate() override;
  void OnDestroy() override { DeconstructSystem(); }
  void KeepOutOfGoals();

  float _mouseSensitivity = 200;
  Handle<FixedTouchField> _fixedTouchField;
  Handle<CharacterController> _controller;
  Handle<GameObject> _cam;
  float _minSpeed = 4;
  float _maxSpeed = 7;
  Handle<ImpulseSource> _impulseSource;
  Handle<FootstepAudioPlayer> _footstepPlayer;
  float _gravity = -9.81f;
  std::vector<Handle<Goal>> _goals;
  Handle<CameraNoise> _multiChannelPerlin;
  bool _skipFirstDeltaValue = true;
  float _speed = 6;
  Quat _vCamStartRotation{1, 0, 0, 0};
  Vec3 _camRest{0};  // Where the view stands behind him, in his space.
  Vec3 _velocity{0};
  float _xRotation = 0;
  bool _isActive = false;
  bool _isPaused = false;
  bool _isRegistered = false;
};

// Tells which ball is within the player's reach: the sphere round its object that a ball comes into and leaves. It
// looks each frame rather than with a trigger, which would stand in the way of the pointer's line on the pitch.
class BallDetector final : public Component {
 public:
  static void Describe(Type<BallDetector>& type);

  void Initialize() { _isActive = true; }
  // Switched on again, it tells of the ball in reach afresh.
  void Toggle(bool activate) {
    _isActive = activate;
    _inReach = nullptr;
    _hasTold = false;
  }
  // The nearest ball within reach, or null.
  Handle<Football> Detect() const;

  // The ball that came within reach, or null when it left.
  Event<Handle<Football>> OnDetection;

 private:
  void OnUpdate() override;

  float _detectionRange = 2;
  Handle<Football> _inReach;
  // Whether it has told of the reach since it was switched on: an empty reach is news then, too.
  bool _hasTold = false;
  bool _isActive = false;
};

// The free pitch's ball: judged like a drill's shot, but back in free play after every shot, and never given up for
// taking too long in the air.
class FreeFootball final : public Football {
 public:
  static void Describe(Type<FreeFootball>& type);

  void ResetSelf() override;

 protected:
  void OnUpdate() override;
  void OnReachedBehindTargetAreaInside() override;
  void OnReachedBehindTargetAreaOutside() override;

 private:
  void Judge();

  LayerMask _groundLayer;
};

// The free pitch's keeper: he dives at every shot coming his way, never holds the ball, and guards on from where he
// lands once his dive is over.
class FreeGoalKeeper final : public GoalKeeper {
 public:
  static void Describe(Type<FreeGoalKeeper>& type);

  void OnShoot(const ShootTrajectoryData& trajectory) override;
  void ResetSelf() override;
  void ReadyToReset() override;
  void Hit(ShootableItem& shootable, const RaycastHit& hit) override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  Task<> OnShootCo(ShootTrajectoryData trajectory) override;
  // Only the triggers: he plays on from the state he is in, and his controller takes him back to guarding.
  void ResetAnimator(Animator& animator) override;

 private:
  void Deflect(ShootableItem& shootable);

  bool _canReset = false;
};

// The ball on the free pitch: run into it to dribble, shoot it when it is within reach, call it back when it is not.
class PlayerFootballController final : public Component, public IWorldSystemToGameWorld, public IPausable {
 public:
  static void Describe(Type<PlayerFootballController>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override;
  void Pause() override;
  void Resume() override;

  void OnShootSequencePressed();
  void OnPullPressed();
  bool IsPullingBall() const { return _pullingBall; }

 private:
  void OnDestroy() override { DeconstructSystem(); }
  void OnDetectionPerformed(Handle<Football> ball);
  void OnShoot(const ShootTrajectoryData& trajectory);
  void OnControllerHit(const ControllerColliderHit& hit);
  // The goal he faces more squarely: the pitch's first, or its second where there is one.
  Handle<Goal> FacedGoal() const;

  Handle<GameObject> _shootIndicationUI;
  Handle<GameObject> _pullBallUI;
  float _ballForceMultiplier = 0.1f;
  float _ballPullDuration = 1.5f;
  Handle<ShootingController> _shootingController;
  Handle<Goal> _goal;
  Handle<Football> _pullabledFootball;
  Handle<GoalKeeper> _goalKeeper;
  Handle<BallDetector> _ballDetector;
  // The second goal, beside the first on the goal line, and its plain keeper.
  Handle<Goal> _secondGoal;
  Handle<GoalKeeperOld> _secondGoalKeeper;
  Handle<CharacterController> _characterController;
  Handle<Football> _footballInRange;
  Handle<PlayerFootballMovementHandler> _movementController;
  InputActivation _input;
  bool _isInitialized = false;
  bool _pullingBall = false;
  bool _isPaused = false;
  bool _shotAtSecondGoal = false;
  Tween _pullTween;
};

// The second goal's keeper gives back every ball he catches: he holds it a moment, rolls it out to the pitch and
// stands ready again. A ball called back out of his hands leaves him ready at once.
class KeeperRollOut final : public Component {
 public:
  static void Describe(Type<KeeperRollOut>& type);

 private:
  void OnStart() override;
  void OnCaught();
  Task<> HoldAndRollOut();

  Handle<GoalKeeperOld> _keeper;
  float _holdSeconds = 1.2f;
  float _rollSpeed = 6;
  Task<> _holding;
};

// The training ground's way onto the free pitch, open at the hours its record allows.
class FreeTrainingThing final : public Component, public ITriggerZoneEnterListener {
 public:
  static void Describe(Type<FreeTrainingThing>& type);

  void OnEnteredZone(GameObject& obj) override;
};

}  // namespace hg
