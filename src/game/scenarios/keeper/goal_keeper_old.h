#pragma once

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/helpers/geometry.h"
#include "game/scenarios/actors/footballer.h"
#include "game/scenarios/keeper/goal_keeper.h"

namespace hg {

// The plain keeper: no guarding, no hands reaching and no parries. He stands in his goal, holds every ball that comes
// into his trigger, and dives at a shot only when the scene tells him of it. He builds his figure when the world of
// the scene that places him is initialised.
class GoalKeeperOld final : public FigureHolder,
                            public IShootableItemConnector,
                            public ITriggerListener,
                            public IPausable,
                            public ISlowable,
                            public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<GoalKeeperOld>& type);

  // Takes the figure of a goalkeeper of the player's team.
  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override {}
  void Setup(GameObject& model) override;
  void Clear() override;
  // Back where he started, empty-handed and ready.
  void ResetSelf();
  // Times a dive to the shot's straight line.
  void OnShoot(const ShootTrajectoryData& trajectory);
  void CatchFootball(ShootableItem& shootable);
  bool HasCaught() const { return _isShootableCaught; }

  void Hit(ShootableItem& shootable, const RaycastHit& /*hit*/) override { CatchFootball(shootable); }
  Vec3 GetClosestPoint(const ShootableItem& shootable) const override;
  void OnTriggerEnter(Collider& other) override;

  void Pause() override;
  void Resume() override;
  void SlowDown(float timeScale) override;
  void ResetSlowMotion() override { SlowDown(1); }
  bool IsPaused() const { return _isPaused; }

  Handle<Animator> GetAnimator() const { return _animator; }

  Event<> OnReset;
  Event<> OnCatch;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Task<> OnShootCo(ShootTrajectoryData trajectory);

  // Not read: he reaches as far as his trigger.
  float _range = 0;
  Handle<GameObject> _rightHandAnchor;
  Handle<GameObject> _leftHandAnchor;
  Handle<Animator> _animator;
  float _animationSpeedBeforePause = 1;
  Handle<Collider> _collider;
  float _movementSmooth = 0;
  Plane _goalKeeperPlane;
  Vec3 _startPos{0};
  Quat _startRot{1, 0, 0, 0};
  bool _isShootableCaught = false;
  bool _isPaused = false;
  bool _isRegistered = false;
  Task<> _onShoot;
  Task<> _catchBallCo;
  Tween _turn;
};

}  // namespace hg
