#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/timers.h"
#include "game/drills/drill_parts.h"
#include "game/drills/training_manager.h"
#include "game/scenarios/slow_motion_service.h"
#include "game/world/setup/game_world.h"

namespace hg {

class CameraNoise;
class FootstepAudioPlayer;
class Football;
class Goal;
class NoiseProfile;
class PathGenerator;
class PathProvider;
class TapXAmountMinigame;
class Text;
class ScoreText;
class ShootingController;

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
class DribblePastAndShootSessionManager final : public DribblePastSessionManager,
                                                public IWorldSystemToGameWorld,
                                                public ISlowable {
 public:
  static void Describe(Type<DribblePastAndShootSessionManager>& type);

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
class TapPointsScoreController final : public ScoreController {
 public:
  static void Describe(Type<TapPointsScoreController>& type);

  void AddScore(float points) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Handle<hg::ScoreText> _scoreText;
};

// Take him on, with or without the shot at the end: its sessions run the play-throughs, and the drill ends on the
// result of the last.
class TakeOnManager final : public TrainingManager {
 public:
  static void Describe(Type<TakeOnManager>& type);

  void EndTraining() override;
};

}  // namespace hg
