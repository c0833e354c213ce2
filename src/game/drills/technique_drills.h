#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/drills/shooting_drills.h"

namespace hg {

class Animator;
class PathGenerator;
class PathProvider;
class TapTimingIndicator;
class VirtualCamera;

// A defender nine metres ahead on the line to the goal: the shot has to go past him.
class PastTheWallInitializer final : public Component {
 public:
  static void Describe(Type<PastTheWallInitializer>& type);

  void PrepareScene() const;

 private:
  Handle<GameObject> _goal;
  Handle<GameObject> _player;
  Handle<GameObject> _blocker;
  Handle<GameObject> _football;
  float _playerMaxX = 10;
  float _playerMinZ = 6;
  float _playerMaxZ = -4;
  float _blockerMaxX = 1;
};

class PastTheWallManager final : public ShootingTrainingManager {
 public:
  static void Describe(Type<PastTheWallManager>& type);

  void Init() override;

 protected:
  void ResetTraining() override;

 private:
  Handle<PastTheWallInitializer> _initializer;
};

// The ball on its spot and a run-up to it from the side.
class RunUpInitializer final : public Component, public IPausable {
 public:
  static void Describe(Type<RunUpInitializer>& type);

  void PrepareScene() const;
  void PlayAnimation(std::function<void()> onComplete);
  void Pause() override;
  void Resume() override;
  void Cancel() { _playerTween.Kill(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Handle<GameObject> _goal;
  Handle<GameObject> _player;
  Handle<GameObject> _football;
  float _playerMoveTime = 2;
  float _playerMinX = 3;
  float _playerMaxX = 6;
  float _playerMinZ = 6;
  float _playerMaxZ = -4;
  std::shared_ptr<NoiseProfile> _mild;
  std::shared_ptr<NoiseProfile> _heavy;
  Handle<FootstepAudioPlayer> _footstepPlayer;
  Handle<CameraNoise> _camNoise;
  Tween _playerTween;
  std::shared_ptr<NoiseProfile> _noiseBeforePause;
};

class RunUpManager final : public ShootingTrainingManager {
 public:
  static void Describe(Type<RunUpManager>& type);

  void Init() override;
  void StartTraining() override;

 protected:
  void ResetTraining() override;

 private:
  void RunUp();

  Handle<RunUpInitializer> _initializer;
};

// A defender of one leg of the run: he comes in and slides into a tackle.
class SlidingTackler final : public Component, public IPausable {
 public:
  static void Describe(Type<SlidingTackler>& type);

  void Initialize(GameObject& player);
  void RunTowardsPlayer(Vec3 stopPoint, float duration);
  void Tackle();
  void ResetSelf();
  void Pause() override;
  void Resume() override;

 private:
  void OnCreate() override;
  void OnDestroy() override { UnregisterFromPauseService(); }
  void OnUpdate() override;
  Animator* Anim() const;
  void StepBack();

  float _backDistance = 10;
  Handle<GameObject> _player;
  bool _idling = true;
  bool _shouldMoveTowardsPlayer = false;
  bool _isPaused = false;
  float _speed = 0;
  Vec3 _startPosition{0};
  Quat _startRotation{1, 0, 0, 0};
  Vec3 _homePosition{0};
  Quat _homeRotation{1, 0, 0, 0};
};

// Carries the parent along by the root motion of the animator beside it, so that a figure's slide moves the whole
// defender while the figure itself keeps its place in him.
class AnimationMover final : public Component {
 public:
  static void Describe(Type<AnimationMover>& type);

 private:
  void OnCreate() override;
  void Move(Vec3 travel);

  Handle<Animator> _animator;
};

// A dribble along a random path: at every leg a defender slides in, and a tap in time hops over him. The last leg
// ends with one shot in slow motion. Three runs make the drill.
class SkipTheTackleManager final : public TrainingManager, public ISlowable {
 public:
  static void Describe(Type<SkipTheTackleManager>& type);
  enum class TrainingState { Moving, TapTiming, Tackle };

  void Init() override;
  void StartTraining() override;
  void EndTraining() override;
  void Pause() override;
  void Resume() override;
  void SlowDown(float timeScale) override { _playerRotateTween.SetTimeScale(timeScale); }
  void ResetSlowMotion() override { _playerRotateTween.SetTimeScale(1); }

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnInteractPressed();
  void Tap();
  void PlaySequence();
  void StartTapTimeSequence();
  void RegisterTapTime();
  void AvoidTackle();
  void FailTackle();
  void TakeFinalShot();
  void OnShoot(const ShootTrajectoryData& trajectoryData);
  void OnScored(float pointsEarned);
  void OnFailedToScore(ScenarioResult result);
  void ResetOrEndTraining();
  void ResetTraining();
  void PlaceAtStart();
  void ShowScore();
  void ShowPlayThrough();
  void Shake(const std::shared_ptr<NoiseProfile>& profile) const;
  SlidingTackler* LegDefender() const;

  Handle<Text> _timerText;
  Handle<hg::ScoreText> _scoreText;
  int _scorePerAvoidedTackle = 50;
  int _scorePerFailedTackle = 50;
  Handle<PathGenerator> _pathGenerator;
  Handle<PathProvider> _pathProvider;
  Handle<GameObject> _player;
  Handle<Football> _football;
  Handle<Goal> _goal;
  Handle<ShootingController> _shootingController;
  int _maxPlayThroughs = 3;
  float _minPerfectTapTime = 0.1f;
  float _maxPerfectTapTime = 0.3f;
  float _playerSpeed = 5;
  float _playerRotationSpeed = 20;
  float _slowDuration = 2;
  float _slowAmount = 0.1f;
  std::vector<Handle<SlidingTackler>> _footballers;
  Handle<TapTimingIndicator> _indicator;
  Handle<VirtualCamera> _vCam;
  std::shared_ptr<NoiseProfile> _idleNoise;
  std::shared_ptr<NoiseProfile> _runNoise;
  Handle<ImpulseSource> _successSource;
  Handle<ImpulseSource> _failSource;
  Handle<FootstepAudioPlayer> _footstepPlayer;
  Handle<GameObject> _mobileInputObject;

  int _currentPlayThrough = 0;
  int _currentPoint = 1;
  bool _isPressed = false;
  float _normalizedPlayerTechniqueValue = 0;
  float _perfectTapTime = 0.1f;
  Handle<CameraNoise> _perlin;
  TrainingState _state = TrainingState::Moving;
  float _tapTime = 0;
  bool _shotStarted = false;
  Tween _footballMoveTween;
  Tween _playerMoveTween;
  Tween _playerRotateTween;
  Tween _slowMotionTween;
  Tween _tackleDelayTween;
  Tween _waitTween;
};

}  // namespace hg
