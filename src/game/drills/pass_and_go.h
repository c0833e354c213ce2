/*
 * Splits one drill between a target that takes and returns the ball, a component that lays out the
 * scene and runs the player, and a manager that keeps the state of the attempt. The manager holds
 * handles to the other two, and Passer holds one to the run controller; news of the pass travels
 * through Passer's three events. Passer and the run controller each own one tween and answer
 * pausing and slow motion by acting on that tween alone, so stopping one leaves the other going.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"
#include "game/drills/shooting_drills.h"
#include "game/scenarios/slow_motion_service.h"

namespace hg {

class Football;

// Declared ahead because Passer holds a handle to it and is defined first.
class ShootingTrainingPassAndGoController;

// A team-mate who takes the player's pass and plays it back into his run.
class Passer final : public ShootingTarget,
                     public IShootableItemConnector,
                     public IPausable,
                     public ISlowable,
                     public ICollisionListener {
 public:
  static void Describe(Type<Passer>& type);

  void Hit(ShootableItem& item, const RaycastHit& hit) override;
  Vec3 GetClosestPoint(const ShootableItem& item) const override;
  void OnCollisionEnter(const Collision& collision) override;
  // The same -1 wherever he is struck, so the position never changes the result.
  float CalculateEarnedPoint(Vec3 /*position*/) const override { return -1; }
  std::vector<Vec3> GetAreaCorners3D() const override;
  Plane TargetPlane() const override;
  void CancelPass();
  // Clears only the hit flag; _isReady and the pass tween keep their state.
  void ResetSelf() { _gotHit = false; }
  void Pause() override { _passTween.Pause(); }
  void Resume() override { _passTween.Play(); }
  // The scale is set outright, not multiplied into the one before: at 0.03, a second left in the
  // tween takes about 33 seconds to play.
  void SlowDown(float timeScale) override { _passTween.SetTimeScale(timeScale); }
  void ResetSlowMotion() override { _passTween.SetTimeScale(1); }

  Event<> OnPassCompleted;
  Event<> OnReadyToShoot;
  Event<> OnPassStarted;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Handle<ShootingTrainingPassAndGoController> _passAndGoController;
  Handle<PassingFootballerAnimationHandler> _animation;
  Handle<Collider> _collider;
  bool _gotHit = false;
  bool _isReady = false;
  Tween _passTween;
};

// Places the pass-and-go and runs the player towards the goal while the ball goes there and back.
class ShootingTrainingPassAndGoController final : public Component, public IPausable, public ISlowable {
 public:
  static void Describe(Type<ShootingTrainingPassAndGoController>& type);

  void PrepareScene();
  void StartPassSequence();
  // Ends the player's run only. The tween in Passer is separate and is not touched here.
  void CancelSequence() { _playerRunTween.Kill(); }
  // This and the duration below start at zero, so a reader that comes before they are worked out
  // gets the origin and no time at all.
  Vec3 PlayerEndPos() const { return _playerEndPos; }
  float BallTravelDuration() const { return _ballTravelDuration; }
  void Pause() override { _playerRunTween.Pause(); }
  void Resume() override { _playerRunTween.Play(); }
  void SlowDown(float timeScale) override { _playerRunTween.SetTimeScale(timeScale); }
  void ResetSlowMotion() override { _playerRunTween.SetTimeScale(1); }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Handle<Football> _football;
  Handle<GameObject> _player;
  Handle<GameObject> _goal;
  Handle<GameObject> _passer;
  Handle<FootstepAudioPlayer> _footstepPlayer;
  float _maxPlayerStartX = 10;
  float _minPlayerStartZ = 10;
  float _maxPlayerStartZ = 14;
  float _minPlayerEndOffset = 3;
  float _maxPlayerEndOffset = 5;
  float _minPasserXOffset = 5;
  float _maxPasserXOffset = 15;
  float _minPasserZOffset = 3;
  float _maxPasserZOffset = 8;
  Vec3 _playerEndPos{0};
  float _ballTravelDuration = 0;
  Tween _playerRunTween;
};

// The pass-and-go: a pass to the team-mate, a run, and the return ball shot in slow motion.
class ShootingTrainingManagerWithPass final : public ShootingTrainingManager, public ISlowable {
 public:
  static void Describe(Type<ShootingTrainingManagerWithPass>& type);
  enum class TrainingState { Passing, Shooting };

  void Init() override;
  void StartTraining() override;
  void ReportTotalScore() override;
  // Keeps the factor and moves nothing, as this class adds no tween of its own.
  void SlowDown(float timeScale) override { _currentSlowMo = timeScale; }
  void ResetSlowMotion() override { _currentSlowMo = 1; }

 protected:
  void OnUpdate() override;
  void SubscribeToEvents() override;
  void UnsubscribeToEvents() override;
  void OnShoot(const ShootTrajectoryData& trajectoryData) override;
  void OnScored(float pointsEarned) override;
  void OnFailedToScore(ScenarioResult result) override;
  void ResetTraining() override;

 private:
  void ReadyToShoot();
  void OnPassCompleted();
  Task<> StartNextPass();

  Handle<GameObject> _player;
  float _playerRotationSpeed = 10;
  Handle<ShootingTrainingPassAndGoController> _passAndGoController;
  Handle<Passer> _passer;
  // Multiplied as RunIntoSpaceManager does with its own pair, 1.5 and 0.03 give 0.045 seconds of
  // slowed play.
  float _slowMoDuration = 1.5f;
  float _slowMoAmount = 0.03f;
  float _currentSlowMo = 1;
  TrainingState _currentState = TrainingState::Passing;
  bool _isPassInProgress = false;
};

}  // namespace hg
