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

class FootstepAudioPlayer;
class Footballer;
class Image;
class LineRenderer;
class Text;

// The player on the rope: every tap drives him forwards, and the rope pulls him back the harder the farther he is from
// his start, but never behind it.
class RopePullRunner final : public Component, public IWorldSystemToGameWorld, public IPausable {
 public:
  static void Describe(Type<RopePullRunner>& type);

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
class RopePullScoreController final : public ScoreController {
 public:
  static void Describe(Type<RopePullScoreController>& type);

  // Replaces the score with the points of the distance.
  void AddScore(float finishDistance) override;

 private:
  float _goldDistance = 9.8f;
  float _silverDistance = 6;
  float _bronzeDistance = 2.1f;
};

// Three timed sessions on the rope; the farthest point of each counts, and their sum is the score.
class RopePullManager final : public TrainingManager {
 public:
  static void Describe(Type<RopePullManager>& type);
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

  Handle<RopePullRunner> _movementController;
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

}  // namespace hg
