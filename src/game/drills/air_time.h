#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"
#include "game/drills/shooting_drills.h"
#include "game/scenarios/slow_motion_service.h"

namespace hg {

class CameraNoise;
class Football;
class ImpulseSource;
class NoiseProfile;
class VirtualCamera;

// A team-mate crosses the ball through the air; the player runs onto it and takes it in slow motion.
class ShootingTrainingAirTimeAnimation : public Component, public IPausable, public ISlowable {
 public:
  static void Describe(Type<ShootingTrainingAirTimeAnimation>& type);

  void Pause() override;
  void Resume() override;
  void SlowDown(float timeScale) override { _s.SetTimeScale(timeScale); }
  void ResetSlowMotion() override { _s.SetTimeScale(1); }
  // A new cross at random, with ball, team-mate and player at their starts.
  virtual void PrepareAnimation() = 0;
  // `onReadyToShoot` comes once, just before the ball arrives; `onComplete` when it has passed without a shot.
  virtual void PlayAnimation(std::function<void()> onReadyToShoot, std::function<void()> onComplete) = 0;
  virtual void PlayFallDownAnim(float /*speedMultiplier*/) {}
  // The player shot.
  virtual void Complete() = 0;
  // The drill is over.
  virtual void Cancel() = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // The ready test of every update: true the first time the sequence's remaining time falls within the slow moment.
  bool BecomesReady(float totalSeconds);
  void DrawCross(float startHeight);
  void PlaceActors();
  void SetShake(const std::shared_ptr<NoiseProfile>& profile, float amplitude, bool remember = true);
  void ShakeOff() const;
  void RestoreShake() const;
  void Footstep() const;
  void Jolt() const;
  // The player's look while the ball flies: a little ahead of it, towards the goal.
  void FollowBall() const;

  float _minAnimationDuration = 2;
  float _maxAnimationDuration = 5;
  Handle<Football> _football;
  Handle<PassingFootballerAnimationHandler> _passerTeammate;
  Handle<GameObject> _player;
  Handle<GameObject> _goal;
  Handle<VirtualCamera> _vCam;
  std::shared_ptr<NoiseProfile> _mild;
  std::shared_ptr<NoiseProfile> _strong;
  Handle<FootstepAudioPlayer> _footstepPlayer;
  float _minBallStartX = 10;
  float _maxBallStartX = 13;
  float _minBallEndX = 0;
  float _maxBallEndX = 3;
  float _minBallEndY = 2;
  float _maxBallEndY = 2.6f;
  float _minBallZ = 3;
  float _maxBallZ = 6;
  float _ballTrajectoryHandlePosY = 1.5f;
  Vec3 _playerEndOffset{0, -1.85f, -0.5f};
  float _minPlayerStartX = 5;
  float _maxPlayerStartX = 8;
  ShootTrajectoryData _crossTrajectory;
  Handle<ImpulseSource> _impulseSource;
  Handle<CameraNoise> _multiChannelPerlin;
  Vec3 _playerEndPos{0};
  Tween _s;
  bool _isReady = false;
  float _side = 1;
  std::shared_ptr<NoiseProfile> _noiseBeforePause;
  float _amplitudeBeforePause = 0;
};

// The header: a run, a jump and the ball met in the air.
class ShootingTrainingHeaderAnimation final : public ShootingTrainingAirTimeAnimation {
 public:
  static void Describe(Type<ShootingTrainingHeaderAnimation>& type);

  void PrepareAnimation() override;
  void PlayAnimation(std::function<void()> onReadyToShoot, std::function<void()> onComplete) override;
  void PlayFallDownAnim(float speedMultiplier) override;
  void Complete() override;
  void Cancel() override;
  void Pause() override;
  void Resume() override;

 private:
  void OnDestroy() override;

  Tween _playerFallTween;
};

// The overhead kick: the same cross, taken with the back to the goal while the view rolls over.
class TechniqueTrainingOverheadKickAnimation final : public ShootingTrainingAirTimeAnimation {
 public:
  static void Describe(Type<TechniqueTrainingOverheadKickAnimation>& type);

  void PrepareAnimation() override;
  void PlayAnimation(std::function<void()> onReadyToShoot, std::function<void()> onComplete) override;
  void PlayFallDownAnim(float speedMultiplier) override;
  void Complete() override;
  void Cancel() override;
  void Pause() override;
  void Resume() override;

 private:
  void OnDestroy() override;
  void KillLanding();

  float _lastRotation = 0;
  Tween _playerMoveTween;
  Tween _vCamMoveTween;
  Tween _vCamRotateTween;
};

class ShootingTrainingManagerWithAnimation final : public ShootingTrainingManager {
 public:
  static void Describe(Type<ShootingTrainingManagerWithAnimation>& type);

  void Init() override;
  void StartTraining() override;
  void EndTraining() override;

 protected:
  void OnShoot(const ShootTrajectoryData& trajectoryData) override;
  void ResetTraining() override;
  // The cross ends in a shot or a miss by itself.
  bool StillToShoot() const override { return false; }

 private:
  void PlayCross();
  void OnAnimationReadyForShooting();
  void OnAnimationCompleted();
  // Lets the ball fly on along its way, as nobody met it.
  void LetBallGo() const;

  Handle<ShootingTrainingAirTimeAnimation> _animation;
  float _slowMoDuration = 1.5f;
  float _slowMoAmount = 0.03f;
};

}  // namespace hg
