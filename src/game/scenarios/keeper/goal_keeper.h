#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "game/core/helpers/geometry.h"
#include "game/core/runtime/state_machine.h"
#include "game/scenarios/actors/footballer.h"
#include "game/scenarios/shooting/deflectors.h"
#include "game/scenarios/shooting/shootable_item.h"
#include "game/scenarios/slow_motion_service.h"

namespace hg {

class Goal;
class GoalKeeperHandIK;
class GoalKeeperIKLookAtHandler;

// The parameters of the keeper's animator.
namespace KeeperParameters {
inline constexpr const char* kBallIsShot = "BallIsShot";
inline constexpr const char* kCatch = "Catch";
inline constexpr const char* kDeflect = "Deflect";
inline constexpr const char* kCatchX = "CatchX";
inline constexpr const char* kCatchY = "CatchY";
inline constexpr const char* kProgress = "Progress";
inline constexpr const char* kMoveX = "MoveX";
inline constexpr const char* kMoveY = "MoveY";
inline constexpr const char* kMoveSpeed = "MoveSpeed";
}  // namespace KeeperParameters

// Something that takes hold of an item that reaches it.
class IShootableItemConnector {
 public:
  virtual ~IShootableItemConnector() = default;
  virtual void Hit(ShootableItem& shootable, const RaycastHit& hit) = 0;
  virtual Vec3 GetClosestPoint(const ShootableItem& shootable) const = 0;
};

// Puts a caught ball into the nearer of the two hands, the right when both are as near, and draws it in until it
// sits there or somebody takes it.
Task<> HoldInNearerHand(Handle<GameObject> ball, Handle<GameObject> left, Handle<GameObject> right);

// Guards a goal between shots, and times a dive to each shot's straight line. Whether he saves it is up to physics:
// he holds a slow ball that meets a hand and parries whatever else touches him.
class GoalKeeper : public FigureHolder,
                   public IShootableItemConnector,
                   public ICollisionListener,
                   public IPausable,
                   public ISlowable {
 public:
  static void Describe(Type<GoalKeeper>& type);

  // Takes the figure of a goalkeeper of the player's team.
  void Init();
  void Setup(GameObject& model) override;
  virtual void Initialize(Goal& goal, Football* football);
  virtual void OnShoot(const ShootTrajectoryData& trajectory);
  // Back to where he started, and to guarding.
  virtual void ResetSelf();
  void Clear() override;
  // The animator has finished a save.
  virtual void ReadyToReset() {}

  void Hit(ShootableItem& shootable, const RaycastHit& /*hit*/) override { CatchFootball(shootable); }
  Vec3 GetClosestPoint(const ShootableItem& shootable) const override;
  void OnCollisionEnter(const Collision& collision) override;
  // The steps of a touch.
  bool HitHand(const Collision& collision) const;
  void CatchFootball(ShootableItem& shootable);
  void PlayDeflectAudio(const ShootableItem& shootable);

  void Pause() override;
  void Resume() override;
  void SlowDown(float timeScale) override;
  void ResetSlowMotion() override { SlowDown(1); }

  Handle<Animator> GetAnimator() const { return _animator; }
  Handle<Goal> GetGoal() const { return _goal; }
  Handle<Football> GetFootball() const { return _football; }

  // Guarded against while the ball is behind the goal.
  Handle<GameObject> PlayerTransform;
  float MoveSpeed = 5;
  float MaxDistanceFromGoal = 5;
  // Content may set it, and nothing reads it.
  float MinDistanceFromGoal = 0.5f;
  float MaxTrackingDistance = 20;
  // How near the ball must be for his hands to go to it.
  float Range = 0;
  // Per cent of the usual lead with which he starts a dive.
  float ReactionTime = 100;

  Event<> OnAnimationStarted;
  Event<> OnCatch;
  Event<> OnDeflect;
  Event<> OnReset;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual Task<> OnShootCo(ShootTrajectoryData trajectory);
  // A reset's part for the animator: back to its first state and starting values.
  virtual void ResetAnimator(Animator& animator);

 private:
  void OnUpdate() override;
  void InitializeHandlers();
  void ApplyAnimationSpeed() const;
  void SlideTowards(float x);

  std::string _audioName;
  ImpactSound _deflectSound;
  Handle<Animator> _animator;
  Handle<GameObject> _rightHandAnchor;
  Handle<GameObject> _leftHandAnchor;
  std::vector<Handle<GoalKeeperHandIK>> _handIKs;
  Handle<GoalKeeperIKLookAtHandler> _lookAtIK;
  Handle<Goal> _goal;
  Handle<Football> _football;

  StateMachine _stateMachine;
  Task<> _onShoot;
  Task<> _catchBallCo;
  Vec3 _startPos{0};
  Quat _startRot{1, 0, 0, 0};
  float _movementSmooth = 0;
  float _timeScale = 1;
  bool _isInitialized = false;
  bool _isShootableCaught = false;
  bool _isPaused = false;
};

}  // namespace hg
