#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/timers.h"
#include "game/drills/positioning_parts.h"
#include "game/drills/shooting_drills.h"
#include "game/drills/training_manager.h"
#include "game/scenarios/slow_motion_service.h"
#include "game/world/setup/game_world.h"

namespace hg {

// What the drills of running into space share: the run to the green zone against the pass timer; on time the ball is
// chipped into the run and shot in slow motion, late it goes into the empty zone. A minute of attempts, scored by the
// goals. Each drill starts its attempts and sets them up again in its own way.
class RunIntoSpaceManager : public ShootingTrainingManager, public ISlowable {
 public:
  static void Describe(Type<RunIntoSpaceManager>& type);

  void Init() override;
  void ConstructSystem() override;
  void EndTraining() override;
  void Pause() override;
  void Resume() override;
  void SlowDown(float timeScale) override;
  void ResetSlowMotion() override { SlowDown(1); }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnShoot(const ShootTrajectoryData& trajectoryData) override;
  // In range the ball goes into the run, else into the empty zone.
  virtual void OnPassTimerStopped();
  // Just before the chip lands, as time slows.
  virtual void OnReadyToShoot();
  // The team-mate plays the ball: `seconds` from now it lands in the run.
  virtual void OnPassPlayed(float /*seconds*/) {}
  // The ball chipped a stride in front of him, towards the goal, as high as `jumpPower` says.
  void PassIntoRun(float jumpPower);
  void PassIntoEmptyZone();
  // The wait before the pass: the run to the zone at his pace and up to a few seconds more.
  float DrawPassDelay() const;
  // The kick is heard half a second after the team-mate starts his pass, in real time.
  void PlayKickSound();
  void SetActivateMovementObjects(bool active) const;
  Vec3 GoalCentre() const;

  Handle<PositioningInitializer> _positioningInitializer;
  Handle<PositioningTrainingPlayerController> _playerController;
  Handle<PositioningZone> _zone;
  Handle<PassingFootballerAnimationHandler> _passerAnim;
  Handle<GameObject> _movementObjects;
  Handle<TrainingCameraController> _trainingCameraController;
  Vec3 _ballPassEndPosOffset{0, 0.3f, 0.3f};
  float _ballPassDuration = 1;
  float _maxTimeOffsetBeforePass = 2;
  float _slowMotionAmount = 0.03f;
  float _slowMotionDuration = 1.5f;
  CountdownTimer _passTimer;
  bool _isSlowed = false;
  Tween _passTween;
  Tween _audioTween;
  Tween _playerMoveTween;
};

// Find the space: a team-mate stands with the ball and the player runs to the zone. The pass waits as long every
// attempt as it did the first time.
class FindTheSpaceManager final : public RunIntoSpaceManager {
 public:
  static void Describe(Type<FindTheSpaceManager>& type);

  void StartTraining() override;

 private:
  void ResetTraining() override;

  float _passDelay = 0;
};

// The one-two: a pass to the team-mate, then the run to the zone for his return ball.
class OneTwoManager final : public RunIntoSpaceManager {
 public:
  static void Describe(Type<OneTwoManager>& type);
  enum class TrainingState { Passing, Shooting };

  void Init() override;
  void StartTraining() override;

 private:
  void OnDestroy() override;
  void OnShoot(const ShootTrajectoryData& trajectoryData) override;
  void OnScored(float pointsEarned) override;
  void OnFailedToScore(ScenarioResult result) override;
  void ResetTraining() override;
  void OnReadyToShoot() override { PrepareForShooting(); }
  void OnPassMissed();
  void PrepareForShooting();
  void AimAtPasser();

  Handle<PositioningTrainingPasser> _passer;
  TrainingState _currentState = TrainingState::Passing;
  bool _isPassStruck = false;
};

// The late run: three zones, each reached in its own time, then a high ball from the corner met with the head.
class LateRunManager final : public RunIntoSpaceManager {
 public:
  static void Describe(Type<LateRunManager>& type);

  void StartTraining() override;
  void EndTraining() override;

 private:
  void OnShoot(const ShootTrajectoryData& trajectoryData) override;
  void OnScored(float pointsEarned) override;
  void ResetTraining() override;
  void OnPassTimerStopped() override;
  void OnPassPlayed(float seconds) override;
  void SetTimer();
  void ActivateCurrentZone();
  void ShowFailText() const;

  std::vector<Handle<PositioningZone>> _zones;
  int _currentTarget = 0;
};

}  // namespace hg
