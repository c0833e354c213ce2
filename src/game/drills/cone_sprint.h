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

class PathGenerator;
class PathProvider;
class Text;

// Turns a dribbling run's time into points: from the requirement at a band's slow end towards twice it at its fast
// end, and below bronze down to nothing at twenty seconds.
class ConeSprintScoreController : public ScoreController {
 public:
  static void Describe(Type<ConeSprintScoreController>& type);

  void AddScore(float finishTime) override;

 private:
  float _goldTime = 9;
  float _silverTime = 12;
  float _bronzeTime = 15;
};

// The timed run through a course of cones: a stopwatch from the whistle to the last cone, and the cones passed.
class ConeSprintManager final : public TrainingManager {
 public:
  static void Describe(Type<ConeSprintManager>& type);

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

// A stopwatch's reading as minutes, seconds and milliseconds: 65.5 s is "01:05:500".
std::string FormatStopwatch(float seconds);

}  // namespace hg
