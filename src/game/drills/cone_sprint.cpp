/*
 * Times a run from the start of training to the last point of a generated course and turns that
 * time into points. The movement controller drives the flow through two events: each point reached
 * updates the counter, and the final target calls EndTraining. In between, OnUpdate advances one
 * stopwatch, which the display and the score both read, and moves the ball along with the runner.
 * The course has to be generated before the runner is placed, and the time has to be scored before
 * the total is reported.
 */
#include "game/drills/cone_sprint.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input_devices.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/signals.h"
#include "game/drill_records/training_signals.h"
#include "game/drills/shooting_drills.h"
#include "game/drills/training_area.h"
#include "game/drills/training_panels.h"
#include "game/football/football_system.h"
#include "game/football/player_model_manager.h"
#include "game/player/player_data.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/scenarios/actors/footballer.h"
#include "game/scenarios/minigames/tap_dots.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/audio/game_audio_source.h"
#include "game/world/input/inputs.h"

namespace hg {

void ConeSprintScoreController::Describe(Type<ConeSprintScoreController>& type) {
  using Self = ConeSprintScoreController;
  type.Field("goldTime", &Self::_goldTime).Field("silverTime", &Self::_silverTime);
  type.Field("bronzeTime", &Self::_bronzeTime);
}
HG_REGISTER(ConeSprintScoreController, ScoreController)
HG_FORMER_NAME(ConeSprintScoreController, "DribblingTrainingScoreController")

void ConeSprintScoreController::AddScore(float finishTime) {
  if (!_levelData) {
    LogError("A dribbling run's time has no level to score it by.");
    return;
  }
  // The 20 is the time in seconds at which the points reach nothing; the other three marks come
  // from the fields.
  const float points = MedalBandPoints(finishTime, {_goldTime, _silverTime, _bronzeTime, 20}, *_levelData);
  // Flooring the sum keeps the running total whole after each run.
  _currentScore = std::floor(_currentScore + points);
}

std::string FormatStopwatch(float seconds) {
  const auto minutes = static_cast<int>(seconds / 60);
  const auto wholeSeconds = static_cast<int>(std::fmod(seconds, 60.0f));
  // The casts cut off and never round up, so 59.9996 s reads "00:59:999" and the milliseconds
  // never reach 1000.
  const auto millis = static_cast<int>((seconds - std::floor(seconds)) * 1000);
  return fmt::format("{:02}:{:02}:{:03}", minutes, wholeSeconds, millis);
}

void ConeSprintManager::Describe(Type<ConeSprintManager>& type) {
  using Self = ConeSprintManager;
  type.Field("movementController", &Self::_movementController);
  type.Field("pathGenerator", &Self::_pathGenerator).Field("pathProvider", &Self::_pathProvider);
  type.Field("football", &Self::_football);
  type.Field("timerText", &Self::_timerText).Field("sessionText", &Self::_sessionText);
}
HG_REGISTER(ConeSprintManager, TrainingManager)
HG_FORMER_NAME(ConeSprintManager, "DribblingLevel1TrainingManager")

void ConeSprintManager::Init() {
  TrainingManager::Init();
  _movementController->OnReachedTarget.Subscribe(this, [this] { EndTraining(); });
  _movementController->OnPointReached.Subscribe(this, &ConeSprintManager::UpdateSessionText);
  _timer = StopwatchTimer();
  ShowTime();
  PlaceAtStart();
}

void ConeSprintManager::PlaceAtStart() const {
  if (_pathGenerator) {
    // This comes first because the points read below belong to the new course.
    _pathGenerator->GeneratePath();
  }
  // Two points are the least that will do: one to stand on and one to face. With fewer, runner and
  // ball stay where they are.
  if (!_pathProvider || _pathProvider->PointCount() < 2) {
    return;
  }
  GameObject& runner = _movementController->Owner();
  runner.SetPosition(_pathProvider->GetPathPoint(0).Position());
  FaceLevel(runner, _pathProvider->GetPathPoint(1).Position());
  KeepBallAtFeet();
}

// The ball runs a stride ahead of the player.
void ConeSprintManager::KeepBallAtFeet() const {
  if (_football) {
    const GameObject& runner = _movementController->Owner();
    _football->SetPosition(runner.Position() + runner.Forward() * 0.9f + Vec3(0, 0.12f, 0));
  }
}

void ConeSprintManager::StartTraining() {
  TrainingManager::StartTraining();
  _timer.Start();
}

void ConeSprintManager::UpdateSessionText(int reached, int count) {
  if (_sessionText) {
    _sessionText->SetText(fmt::format("{}/{}", reached, count));
  }
}

void ConeSprintManager::ShowTime() const {
  if (_timerText) {
    _timerText->SetText(FormatStopwatch(_timer.GetTime()));
  }
}

// The stopwatch stands still with the runner while the game is paused.
void ConeSprintManager::OnUpdate() {
  if (!_timer.IsRunning() || IsPaused()) {
    return;
  }
  _timer.Tick(Time::Delta());
  ShowTime();
  // The ball has no motion of its own here, so it has to be set again after the runner has moved.
  KeepBallAtFeet();
}

void ConeSprintManager::EndTraining() {
  // The clock stops before it is shown and scored, so the time on screen is the time that earns
  // the points. The score must be in place before ReportTotalScore.
  _timer.Stop();
  ShowTime();
  _scoreController->AddScore(_timer.GetTime());
  TrainingManager::EndTraining();
  ReportTotalScore();
  ShowCursor();
}

void ConeSprintManager::OnDestroy() {
  TrainingManager::OnDestroy();
  // Both subscriptions are keyed by this object and call back into it, so they must not outlive
  // it.
  _movementController->OnReachedTarget.Unsubscribe(this);
  _movementController->OnPointReached.Unsubscribe(this);
}

}  // namespace hg
