#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"
#include "game/core/time/timers.h"
#include "game/drills/training_manager.h"
#include "game/scenarios/keeper/goal_keeper.h"
#include "game/scenarios/scenario_result.h"
#include "game/scenarios/shooting/shootable_item.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/scenarios/slow_motion_service.h"

namespace hg {

class Animator;
class CameraNoise;
class Football;
class ImpulseSource;
class NoiseProfile;
class ScoreText;
class ShootingController;
class Text;
class VirtualCamera;

// Footsteps at a rate that follows how fast their owner moves: one every interval at full pace.
class FootstepAudioPlayer final : public Component {
 public:
  static void Describe(Type<FootstepAudioPlayer>& type);

  void UpdateFootsteps(float ratio);
  void PlayOneShotFootstep() const;

 private:
  std::string _audioName = "PlayerGrassFootstep";
  float _footStepInterval = 0.25f;
  float _timer = 0.25f;
};

// Plays a team-mate's pass and his first touch, and a defender's sliding tackle; stands still while the game is
// paused.
class PassingFootballerAnimationHandler final : public Component, public IPausable {
 public:
  static void Describe(Type<PassingFootballerAnimationHandler>& type);

  void PlayPassAnimation() const;
  void PlayRecieveAnimation() const;
  void PlayTackleAnimation() const;
  // Jogging backwards, facing the play, or standing.
  void JogBackwards(bool jogging) const;
  void Reset() const;
  void Pause() override;
  void Resume() override;

 private:
  void OnCreate() override { RegisterToPauseService(); }
  void OnDestroy() override { UnregisterFromPauseService(); }
  Animator* Anim() const;

  Handle<Animator> _anim;
};

// A timed series of shots at the training goal: every goal adds the points of where it went in, and the drill ends
// with the shot that is in play when the time runs out.
class ShootingTrainingManager : public TrainingManager {
 public:
  static void Describe(Type<ShootingTrainingManager>& type);
  static constexpr int k_TickInterval = 15;

  void Init() override;
  void StartTraining() override;
  void EndTraining() override;
  void Pause() override;
  void Resume() override;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;
  virtual void SubscribeToEvents();
  virtual void UnsubscribeToEvents();
  virtual void OnShoot(const ShootTrajectoryData& trajectoryData);
  virtual void OnScored(float pointsEarned);
  virtual void OnFailedToScore(ScenarioResult result);
  virtual void ResetTraining();
  // Whether the ball waits for his shot, so that nothing but the shot would end a drill whose clock has run out.
  virtual bool StillToShoot() const;
  // The count-down's label and its warning pulse, and the count-down itself.
  void StepCountdown();
  void ScheduleReset();
  // Puts the ball back on its spot, facing the goal.
  void PlaceBall() const;
  void ResetKeeper() const;
  void ShowTotal(std::string text);
  // The ball went by him unshot: the goal says he missed, as it does for a shot that misses.
  void SayMissedUnshot() const;

  Handle<hg::ScoreText> _scoreText;
  Handle<Text> _timerText;
  Handle<ShootingController> _shootingController;
  Handle<Football> _shootableItem;
  Handle<Goal> _target;
  Handle<GoalKeeper> _goalKeeper;
  Handle<GameObject> _footballPosition;
  float _trainingDuration = 60;
  bool _isCompleted = false;
  // Seconds for the last shot after the whistle.
  static constexpr float kLastShotGrace = 5;
  float _waitedForLastShot = 0;
  CountdownTimer _timer;
  float _totalPoints = 0;
  Tween _waitTween;

 private:
  int _lastShownSeconds = -1;
  Tween _timerSequence;
  int m_Tick = 0;
  int m_LastRoundedTime = -1;
};

// Places the player, the ball and the keeper for a plain shot from a random spot in front of the goal.
class ShootingTrainingInitializer final : public Component {
 public:
  static void Describe(Type<ShootingTrainingInitializer>& type);

  void Prepare() const;

 private:
  Handle<GameObject> _football;
  Handle<GameObject> _player;
  Handle<GameObject> _goal;
  Handle<GameObject> _goalkeeper;
  float _xLimit = 20;
  float _minZ = 25;
  float _maxZ = 35;
};

class ShootingTrainingLevel1Manager final : public ShootingTrainingManager {
 public:
  static void Describe(Type<ShootingTrainingLevel1Manager>& type);

  void Init() override;

 protected:
  void ResetTraining() override;

 private:
  Handle<ShootingTrainingInitializer> _initializer;
};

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
  float CalculateEarnedPoint(Vec3 /*position*/) const override { return -1; }
  std::vector<Vec3> GetAreaCorners3D() const override;
  Plane TargetPlane() const override;
  void CancelPass();
  void ResetSelf() { _gotHit = false; }
  void Pause() override { _passTween.Pause(); }
  void Resume() override { _passTween.Play(); }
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
  void CancelSequence() { _playerRunTween.Kill(); }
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
  float _slowMoDuration = 1.5f;
  float _slowMoAmount = 0.03f;
  float _currentSlowMo = 1;
  TrainingState _currentState = TrainingState::Passing;
  bool _isPassInProgress = false;
};

// Shakes the player's view with a profile and a strength; no profile is still.
void SetCameraShake(CameraNoise* noise, const std::shared_ptr<NoiseProfile>& profile, float amplitude);

}  // namespace hg
