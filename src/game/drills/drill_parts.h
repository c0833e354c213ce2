#pragma once

#include <array>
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
class Image;
class NoiseProfile;
class PathProvider;
class Text;
class VirtualCamera;

// What the drills are built from: the player's figure, how fast a runner goes, the run along a path, the footsteps and
// the scene's ambience.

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

// The point on the grass under it.
Vec3 Flat(Vec3 point);
// The pace of the player's own figure, in a drill that shows him.
void ShowPace(const Handle<GameObject>& player, float speed);
// A press by mouse, finger, Space or the gamepad's tap button in this frame.
bool TappedThisFrame();
// The points of a measure against the marks of gold, silver and bronze and the mark that earns nothing, all in the
// measure's own unit; better is smaller for a time and larger for a distance. Within a band the points rise from its
// requirement towards twice it, and below bronze they fall to nothing at the last mark.
float MedalBandPoints(float value, const std::array<float, 4>& marks, const TrainingLevelData& level);

}  // namespace hg
