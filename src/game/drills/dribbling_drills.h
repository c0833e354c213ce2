#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/timers.h"
#include "game/drills/training_manager.h"
#include "game/scenarios/actors/footballer.h"
#include "game/scenarios/slow_motion_service.h"
#include "game/world/setup/game_world.h"

namespace hg {

class Animator;
class CameraNoise;
class FootstepAudioPlayer;
class GameAudioSource;
class Football;
class Footballer;
class Goal;
class Image;
class LineRenderer;
class NoiseProfile;
class PathGenerator;
class PathProvider;
class TapXAmountMinigame;
class Text;
class ScoreText;
class ShootingController;
class VirtualCamera;

// The player himself in a drill seen over his shoulder: his figure in his club's kit, which stands, walks or runs at
// the pace he goes and dodges to the side he steps to. It touches nothing, stands still while the game is paused and
// moves slowly in slow motion.
class DrillPlayerFigure final : public FigureHolder,
                                public IWorldSystemToGameWorld,
                                public IPausable,
                                public ISlowable {
 public:
  static void Describe(Type<DrillPlayerFigure>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override {}
  void Pause() override;
  void Resume() override;
  void SlowDown(float timeScale) override;
  void ResetSlowMotion() override { SlowDown(1); }

  // In metres a second.
  void SetPace(float speed) const;
  void Dodge(bool toTheLeft) const;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ApplySpeed() const;

  std::shared_ptr<AnimatorController> _controller;
  // Where the figure stands from the player's place: to one side keeps the middle of a close view free.
  Vec3 _offset{0};
  Handle<Animator> _animator;
  float _timeScale = 1;
  bool _isPaused = false;
};

// How fast a runner goes, in metres a second. Providers are world systems of a drill: they run from the drill's start
// to its end and stand still while the game is paused.
class SpeedProvider : public Component, public IWorldSystemToGameWorld, public IPausable {
 public:
  static void Describe(Type<SpeedProvider>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override;
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }

  float GetCurrentSpeed() const { return _currentSpeed; }
  // The speed as a share of the fastest, from 0 to 1.
  virtual float SpeedRatio() const { return 1; }
  bool IsActive() const { return _isActive; }
  bool IsPaused() const { return _isPaused; }

 protected:
  virtual void Activate() { _isActive = true; }
  virtual void Deactivate() { _isActive = false; }
  void OnDestroy() override { DeconstructSystem(); }

  float _currentSpeed = 0;

 private:
  bool _isActive = false;
  bool _isPaused = false;
  bool _isSubscribed = false;
};

class DirectSpeedProvider final : public SpeedProvider {
 public:
  static void Describe(Type<DirectSpeedProvider>& type);

  void Init() override;

 private:
  float _speed = 5;
};

// A speed the player raises with every tap, scaled by his dribbling, and that falls away by itself.
class InputSpeedProvider final : public SpeedProvider {
 public:
  static void Describe(Type<InputSpeedProvider>& type);

  void Init() override;
  float SpeedRatio() const override;
  // One frame of taps and decay; `pressed` says whether the player tapped in it.
  void Step(bool pressed, float deltaTime);

 protected:
  void Deactivate() override;
  void OnUpdate() override;

 private:
  void ShowSpeed() const;

  float _minSpeed = 5;
  float _maxSpeed = 10;
  float _speedDecayPerSecond = 1;
  float _speedIncreaseAmount = 0.5f;
  Handle<Image> _progressBar;
  Handle<Text> _speedText;
  Handle<Text> _speedTextFake;
  float _playerDribblingValue = 0;
};

// Runs its owner through the points of a path at the speed of its provider, turning smoothly on the way. It starts
// with the drill and stops at the last point.
class MovementController : public Component, public IPausable {
 public:
  static void Describe(Type<MovementController>& type);

  void Pause() override;
  void Resume() override;
  bool IsActive() const { return _isActive; }
  bool IsPaused() const { return _isPaused; }
  int CurrentTarget() const { return _currentTarget; }

  // Points reached so far, and the path's point count.
  Event<int, int> OnPointReached;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  virtual void Activate();
  virtual void DeActivate();
  virtual void FinalTargetReached();
  virtual void MoveToTarget();

  Handle<PathProvider> _pathProvider;
  Handle<hg::SpeedProvider> _speedProvider;
  Handle<Animator> _anim;
  Handle<FootstepAudioPlayer> _footstepPlayer;
  float _rotationSpeed = 10;
  float _targetSwitchDistance = 0.2f;
  int _currentTarget = 0;
  bool _isActive = false;
  bool _isPaused = false;
};

// The player's own run, which shakes his view harder while he runs.
class PlayerMovementController final : public MovementController {
 public:
  static void Describe(Type<PlayerMovementController>& type);

  void Pause() override;
  void Resume() override;

  Event<> OnReachedTarget;

 protected:
  void OnCreate() override;
  void Activate() override;
  void DeActivate() override;
  void FinalTargetReached() override;

 private:
  void Shake(const std::shared_ptr<NoiseProfile>& profile, float gain);

  Handle<VirtualCamera> _vCam;
  std::shared_ptr<NoiseProfile> _idleNoise;
  std::shared_ptr<NoiseProfile> _runningNoise;
  Handle<CameraNoise> _component;
  std::shared_ptr<NoiseProfile> _noiseBeforePause;
  float _ampBeforePause = 1;
};

// A figure that runs the path with the ball in the player's place, with no footsteps.
class FakePlayerMovementController final : public MovementController {
 public:
  static void Describe(Type<FakePlayerMovementController>& type);

  // Seconds to run the whole path at the current speed.
  float GetFinishTime() const;

 protected:
  void Activate() override;
  void DeActivate() override;
  void MoveToTarget() override;
};

// The ambience of a drill scene, heard while it is open.
class AmbienceAudioPlayer final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<AmbienceAudioPlayer>& type);

  void Init() override {}
  void ConstructSystem() override;
  void DeconstructSystem() override { ReleaseAudioSource(); }
  void ReleaseAudioSource();

 private:
  void OnDestroy() override { ReleaseAudioSource(); }

  std::string _audioName;
  std::string _audioSourceID;
  Handle<GameAudioSource> _gameAudioSource;
};

// Turns a dribbling run's time into points: from the requirement at a band's slow end towards twice it at its fast
// end, and below bronze down to nothing at twenty seconds.
class DribblingTrainingScoreController : public ScoreController {
 public:
  static void Describe(Type<DribblingTrainingScoreController>& type);

  void AddScore(float finishTime) override;

 private:
  float _goldTime = 9;
  float _silverTime = 12;
  float _bronzeTime = 15;
};

// The timed run through a course of cones: a stopwatch from the whistle to the last cone, and the cones passed.
class DribblingLevel1TrainingManager final : public TrainingManager {
 public:
  static void Describe(Type<DribblingLevel1TrainingManager>& type);

  void Init() override;
  void StartTraining() override;
  void EndTraining() override;
  void UpdateSessionText(int reached, int count);

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void ShowTime() const;
  // Lays out a new course and puts the player on its first point, the ball at his feet.
  void PlaceAtStart() const;
  void KeepBallAtFeet() const;

  Handle<PlayerMovementController> _movementController;
  Handle<PathGenerator> _pathGenerator;
  Handle<PathProvider> _pathProvider;
  Handle<GameObject> _football;
  Handle<Text> _timerText;
  Handle<Text> _sessionText;
  StopwatchTimer _timer;
};

// The player on the rope: every tap drives him forwards, and the rope pulls him back the harder the farther he is from
// his start, but never behind it.
class DribblingLevel4PlayerMovementController final : public Component,
                                                      public IWorldSystemToGameWorld,
                                                      public IPausable {
 public:
  static void Describe(Type<DribblingLevel4PlayerMovementController>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }
  // One frame of the rope's pull and a tap, if there was one.
  void Step(bool pressed, float deltaTime);
  void ResetPosition();
  // The next session's farthest point starts again from the start.
  void ForgetFarthestDistance() { _farthestDistanceReached = 0; }
  float Distance() const;

  // The farthest distance from the start, whenever it grows.
  Event<float> OnDistanceTraveled;

 private:
  void OnUpdate() override;
  void OnDestroy() override { DeconstructSystem(); }
  void ShowDistance(float distance) const;

  Handle<Image> _progressBar;
  Handle<Text> _speedText;
  Handle<Text> _speedTextFake;
  float _moveForwardAmount = 1;
  float _minPullBackAmount = 0;
  float _maxPullBackAmount = 2;
  float _maxDistance = 10;
  Handle<FootstepAudioPlayer> _footstepPlayer;
  float _farthestDistanceReached = 0;
  Vec3 _startPosition{0};
  float _curMoveAmount = 0;
  bool _isActive = false;
  bool _isPaused = false;
  bool _isConstructed = false;
};

// A rope drawn through its joints, which hang in a sag between its two ends at a waist's height.
class PullBackSpringRope final : public Component {
 public:
  static void Describe(Type<PullBackSpringRope>& type);

 private:
  void OnLateUpdate() override;
  void HangJoints() const;

  Handle<LineRenderer> _lineRenderer;
  std::vector<Handle<GameObject>> _linePoints;
  Handle<GameObject> _from;
  Handle<GameObject> _to;
  float _height = 1;
  float _sag = 0.25f;
};

// Turns the distance pulled into points: the three sessions' sum decides the medal.
class DribblingTrainingLevel4ScoreController final : public ScoreController {
 public:
  static void Describe(Type<DribblingTrainingLevel4ScoreController>& type);

  // Replaces the score with the points of the distance.
  void AddScore(float finishDistance) override;

 private:
  float _goldDistance = 9.8f;
  float _silverDistance = 6;
  float _bronzeDistance = 2.1f;
};

// Three timed sessions on the rope; the farthest point of each counts, and their sum is the score.
class DribblingLevel4TrainingManager final : public TrainingManager {
 public:
  static void Describe(Type<DribblingLevel4TrainingManager>& type);
  static constexpr int k_SessionCount = 3;

  void Init() override;
  void StartTraining() override;
  void EndTraining() override;
  void Pause() override;
  void Resume() override;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnStartPressed();
  void AddScore(float farthestDistanceReached);
  void ShowSession() const;
  void ShowCountdown() const;

  Handle<DribblingLevel4PlayerMovementController> _movementController;
  Handle<Text> _timerText;
  Handle<Text> _sessionText;
  float _duration = 10;
  Handle<Footballer> _teamMate;
  Tween _playerRotateTween;
  CountdownTimer _timer;
  int _sessionCount = 1;
  float _lastFarthestDistanceReached = 0;
  std::vector<float> _lastSavedFarthestDistanceReached;
  bool _isBetweenSessions = false;
};

// Runs the player along a fresh course in three stretches, each ending at a stop point where a defender waits; three
// play-throughs make the drill.
class DribblePastSessionManager : public Component, public IPausable {
 public:
  static void Describe(Type<DribblePastSessionManager>& type);

  void StartSession();
  void Pause() override;
  void Resume() override;
  // The path point that the stretch runs towards.
  GameObject& CurrentTarget() const;
  int PlayThrough() const { return _currentPlayThrough; }

  Event<> OnStopPointReached;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // After the last stretch: on 2 m, then a new course or the end.
  virtual void FinishPlayThrough();
  virtual void ResetTraining();
  // The ball a stride ahead of him.
  virtual void KeepBallAhead() const;
  virtual void OnStretchStarted() {}
  virtual void OnStopPointArrived() {}
  void PlaceAtStart() const;
  void ShowPlayThrough() const;

  Handle<Text> _timerText;
  Handle<TrainingManager> _trainingManager;
  Handle<PathGenerator> _pathGenerator;
  Handle<PathProvider> _pathProvider;
  Handle<GameObject> _player;
  Handle<GameObject> _football;
  Handle<FootstepAudioPlayer> _footstepPlayer;
  float _playerSpeed = 7;
  int _maxSessions = 3;
  int _maxPlayThroughs = 3;
  int _currentSession = 0;
  int _currentPlayThrough = 0;
  Tween _playerMoveTween;
  Tween _playerRotateTween;
};

// Take him on with a shot to finish: after the third defender he runs at the goal, time slows as he arrives and he
// shoots; a goal adds its points.
class DribblePastSessionLevel3Manager final : public DribblePastSessionManager,
                                              public IWorldSystemToGameWorld,
                                              public ISlowable {
 public:
  static void Describe(Type<DribblePastSessionLevel3Manager>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override {}
  void SlowDown(float timeScale) override;
  void ResetSlowMotion() override { SlowDown(1); }
  void Pause() override;
  void Resume() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void FinishPlayThrough() override;
  void RunAtGoal();
  void ResetTraining() override;
  void OnStretchStarted() override;
  void OnStopPointArrived() override;
  void OnShoot();
  void OnScored(float points);
  void ResetOrEndTraining();
  void EndTraining();
  void PlaceFootball() const;

  Handle<ShootingController> _shootingController;
  Handle<Goal> _goal;
  Handle<Football> _shootableItem;
  Handle<CameraNoise> _vCamPerlin;
  std::shared_ptr<NoiseProfile> _idleNoise;
  std::shared_ptr<NoiseProfile> _runNoise;
  float _slowDownAmount = 0.03f;
  float _slowDownDuration = 2;
  bool _isSlowed = false;
  Tween _waitTween;
  Tween _footballMoveTween;
};

// At a stop point: every tapped dot, and every dot let shrink, makes the player dodge the defender to one side. The
// stop point ends once when the tap game is over, after the dodge that is running.
class DribblePastMiniGameManager final : public Component, public IWorldSystemToGameWorld, public IPausable {
 public:
  static void Describe(Type<DribblePastMiniGameManager>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;
  void Pause() override;
  void Resume() override;

 private:
  void OnUpdate() override;
  void OnDestroy() override { DeconstructSystem(); }
  void StartMiniGame();
  void Dodge();
  void OnTapGameOver();
  void EndMiniGame();

  Handle<DribblePastSessionManager> _sessionManager;
  Handle<GameObject> _player;
  Handle<GameObject> _football;
  float _playerAnimationDuration = 0.6f;
  Handle<GameObject> _mobileInputObject;
  Handle<TapXAmountMinigame> _tapXAmountMinigame;
  bool _isStarted = false;
  bool _isDodging = false;
  bool _isTapGameOver = false;
  bool _hasTackled = false;
  bool _isPaused = false;
  bool _isBound = false;
  Tween _playerRotateTween;
  Tween _playerMoveTween;
};

// Collects every point that the taps earn.
class DribblingTrainingLevel2ScoreController final : public ScoreController {
 public:
  static void Describe(Type<DribblingTrainingLevel2ScoreController>& type);

  void AddScore(float points) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Handle<hg::ScoreText> _scoreText;
};

class DribblingLevel2TrainingManager final : public TrainingManager {
 public:
  static void Describe(Type<DribblingLevel2TrainingManager>& type);

  void EndTraining() override;
};

// A stopwatch's reading as minutes, seconds and milliseconds: 65.5 s is "01:05:500".
std::string FormatStopwatch(float seconds);

}  // namespace hg
