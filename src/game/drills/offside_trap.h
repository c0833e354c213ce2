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

class PopUpText;
class ScoreText;
class Text;

// The defensive line of the offside drill: it moves up the pitch to its target at a pace that changes every second
// or three.
class PositioningTrainingOffsideLine final : public Component, public IPausable {
 public:
  static void Describe(Type<PositioningTrainingOffsideLine>& type);

  void AssignTargetZ(float z);
  void Activate();
  void Deactivate();
  // One frame of the line's run.
  void Step(float deltaTime);
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }
  float Multiplier() const { return _speedMultiplier; }

 private:
  void OnCreate() override;
  void OnDestroy() override { UnregisterFromPauseService(); }
  void OnUpdate() override;
  void ChangePace();
  // The defenders on the line jog backwards with it while it moves.
  void SetMoving(bool moving);

  float _baseSpeed = 5;
  float _minSpeedMultiplier = 0.8f;
  float _maxSpeedMultiplier = 1.2f;
  float _minSpeedChangeTime = 1;
  float _maxSpeedChangeTime = 3;
  float _heightOffset = 0.2f;
  float _speedMultiplier = 1;
  Vec3 _target{0};
  CountdownTimer _timer;
  bool _isActive = false;
  bool _isMoving = false;
  bool _isPaused = false;
};

// Scores one look at the player's place behind the line: the closer behind, the more; offside or far behind costs.
class PositioningTrainingOffsideScoreHandler final : public Component {
 public:
  static void Describe(Type<PositioningTrainingOffsideScoreHandler>& type);

  // The points for a player at that distance behind the line; negative is offside.
  float PointsFor(float distanceBehind) const;
  void GenerateScore(Vec3 playerPos, Vec3 offsidePos);

 private:
  void ShowPoints(float points);

  Handle<hg::ScoreController> _scoreController;
  Handle<hg::ScoreText> _scoreText;
  Handle<PopUpText> _popUpText;
  Handle<GameObject> _gamePanel;
  float _maxDistanceForMaxPoint = 1;
  float _maxDistanceForMidPoint = 2;
  float _maxDistanceForLowPoint = 3;
  float _maxPoint = 50;
  float _midPoint = 20;
  float _lowPoint = 10;
  float _failPoint = 5;
};

// Beat the offside trap: keep close behind the line as it moves up, scored every second and a half, and be in the
// zone when it sweeps over it. One run is the drill.
class OffsideTrapManager final : public TrainingManager {
 public:
  static void Describe(Type<OffsideTrapManager>& type);
  static constexpr float k_ZoneBonus = 50;

  void Init() override;
  void ConstructSystem() override;
  void StartTraining() override;
  void EndTraining() override;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnScoreTimerStopped();
  void ShowDistance();

  Handle<Text> _timerText;
  Handle<PositioningInitializer> _positioningInitializer;
  Handle<PositioningTrainingOffsideLine> _offsideLine;
  Handle<PositioningTrainingPlayerController> _playerController;
  Handle<PositioningZone> _zone;
  Handle<PositioningTrainingOffsideScoreHandler> _offsideScoreHandler;
  Handle<TrainingCameraController> _trainingCameraController;
  float _scoreTime = 1.5f;
  bool _isActive = false;
  int _shownMetres = -1;
  CountdownTimer _scoreTimer;
};

}  // namespace hg
