/*
 * Runs a tapping drill in which a roped player gains speed by taps and loses it to a pull that
 * grows with his distance from the start. RopePullRunner moves him and raises OnDistanceTraveled
 * at a new farthest point; RopePullManager keeps that distance and passes it on to be scored. When
 * the countdown stops, the manager either puts him back for another session or scores the sum of
 * the sessions. PullBackSpringRope works apart from both, hanging the joints between its two ends
 * late in the frame. ConstructSystem has to run before Step, as it records the start that
 * distances are measured from.
 */
#include "game/drills/rope_pull.h"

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

void RopePullScoreController::Describe(Type<RopePullScoreController>& type) {
  using Self = RopePullScoreController;
  type.Field("goldDistance", &Self::_goldDistance).Field("silverDistance", &Self::_silverDistance);
  type.Field("bronzeDistance", &Self::_bronzeDistance);
}
HG_REGISTER(RopePullScoreController, ScoreController)
HG_FORMER_NAME(RopePullScoreController, "DribblingTrainingLevel4ScoreController")

void RopePullScoreController::AddScore(float finishDistance) {
  if (!_levelData) {
    LogError("A rope drill's distance has no level to score it by.");
    return;
  }
  // The score is replaced, not added to, so the latest distance passed in decides it. The manager
  // relies on this when it scores the sum after the single distances.
  _currentScore =
      std::floor(MedalBandPoints(finishDistance, {_goldDistance, _silverDistance, _bronzeDistance, 0}, *_levelData));
}

void RopePullRunner::Describe(Type<RopePullRunner>& type) {
  using Self = RopePullRunner;
  type.Field("progressBar", &Self::_progressBar).Field("speedText", &Self::_speedText);
  type.Field("speedTextFake", &Self::_speedTextFake).Field("moveForwardAmount", &Self::_moveForwardAmount);
  type.Field("minPullBackAmount", &Self::_minPullBackAmount).Field("maxPullBackAmount", &Self::_maxPullBackAmount);
  type.Field("maxDistance", &Self::_maxDistance).Field("footstepPlayer", &Self::_footstepPlayer);
}
HG_REGISTER(RopePullRunner, Component, IWorldSystemToGameWorld)
HG_FORMER_NAME(RopePullRunner, "DribblingLevel4PlayerMovementController")

void RopePullRunner::Init() {
  RegisterToPauseService();
  // A stat of 80 leaves 0.8 of the tap's strength. The field is scaled in place, so a second Init
  // would scale it again.
  _moveForwardAmount *= PlayerStat<DribblingStat>().ModifiedValue() / 100;
}

void RopePullRunner::ConstructSystem() {
  // Repeated calls neither subscribe twice nor move the recorded start to wherever he stands by
  // then.
  if (std::exchange(_isConstructed, true)) {
    return;
  }
  _startPosition = Owner().Position();
  Signals().SubscribeTo<TrainingStarted>(this, [this](const TrainingStarted&) { _isActive = true; });
  Signals().SubscribeTo<TrainingEnded>(this, [this](const TrainingEnded&) { _isActive = false; });
}

void RopePullRunner::DeconstructSystem() {
  // Stands before the guard because Init registers for pausing, whether or not ConstructSystem has
  // run.
  UnregisterFromPauseService();
  if (!std::exchange(_isConstructed, false)) {
    return;
  }
  Signals().UnsubscribeFrom<TrainingStarted>(this);
  Signals().UnsubscribeFrom<TrainingEnded>(this);
}

void RopePullRunner::OnUpdate() {
  if (_isActive && !_isPaused) {
    Step(TappedThisFrame(), Time::Delta());
  }
}

float RopePullRunner::Distance() const {
  return glm::distance(_startPosition, Owner().Position());
}

// The pull is a speed lost at thirty frames a second, so that the rope is as strong at any frame rate.
void RopePullRunner::Step(bool pressed, float deltaTime) {
  GameObject& player = Owner();
  // The share is 0 at the start and 1 from `_maxDistance` on. With no positive maximum the pull is
  // at its full strength, which also avoids dividing by zero.
  const float pullShare = _maxDistance > 0 ? std::clamp(Distance() / _maxDistance, 0.0f, 1.0f) : 1.0f;
  // With pulls of 0.1 to 0.3 and the player halfway, 0.2 * 30 = 6 of speed is lost a second: 0.1
  // in a frame at sixty a second, 0.2 at thirty.
  _curMoveAmount -= (_minPullBackAmount + (_maxPullBackAmount - _minPullBackAmount) * pullShare) * deltaTime * 30;
  if (pressed) {
    _curMoveAmount += _moveForwardAmount;
  }
  // Quick taps don't pile up: the speed tops out at one tap's worth. The inner max keeps the upper
  // bound from falling below the lower one, which std::clamp requires.
  _curMoveAmount = std::clamp(_curMoveAmount, -_maxPullBackAmount, std::max(_moveForwardAmount, -_maxPullBackAmount));
  const bool behindStart = glm::dot(player.Position() - _startPosition, player.Forward()) < 0;
  // The rope can't drag him further back once he is behind his start. The speed is still kept, so
  // a tap must first outweigh the backward pull: at -2, a tap of 3 leaves 1 and he moves again.
  if (behindStart && _curMoveAmount < 0) {
    return;
  }
  player.SetPosition(player.Position() + player.Forward() * _curMoveAmount * deltaTime);
  ShowPace(&player, _curMoveAmount);
  const float distance = Distance();
  ShowDistance(distance);
  // Ground regained after a slip raises nothing; listeners hear only of a new best.
  if (distance > _farthestDistanceReached) {
    _farthestDistanceReached = distance;
    OnDistanceTraveled.Raise(distance);
  }
  if (_footstepPlayer && _maxDistance > 0) {
    _footstepPlayer->UpdateFootsteps(std::max(0.0f, 1 - distance / _maxDistance));
  }
}

void RopePullRunner::ShowDistance(float distance) const {
  if (_progressBar && _maxDistance > 0) {
    _progressBar->SetFillAmount(distance / _maxDistance);
  }
  const std::string text = fmt::format("{:.2f}", distance);
  for (const Handle<Text>& label : {_speedText, _speedTextFake}) {
    if (label) {
      label->SetText(text);
    }
  }
}

// He is put back on his start as he stands; his facing stays.
void RopePullRunner::ResetPosition() {
  Owner().SetPosition(_startPosition);
  // Without this, the speed left from the last session would carry him off the start.
  _curMoveAmount = 0;
  ShowDistance(0);
}

void PullBackSpringRope::Describe(Type<PullBackSpringRope>& type) {
  using Self = PullBackSpringRope;
  type.Field("lineRenderer", &Self::_lineRenderer).Field("linePoints", &Self::_linePoints);
  type.Field("from", &Self::_from).Field("to", &Self::_to).Field("height", &Self::_height).Field("sag", &Self::_sag);
}
HG_REGISTER(PullBackSpringRope, Component)

// The joints hang on a curve between the two ends, lowest in the middle, and tighten as the rope stretches.
void PullBackSpringRope::HangJoints() const {
  // Two joints are the least that can span the ends; a single one would make `last` zero and the
  // division below invalid.
  if (!_from || !_to || _linePoints.size() < 2) {
    return;
  }
  const Vec3 from = _from->Position() + Vec3(0, _height, 0);
  const Vec3 to = _to->Position() + Vec3(0, _height, 0);
  // The full sag holds up to 4 units between the ends, then shrinks with the stretch: at 8 units
  // it is half.
  const float slack = _sag / std::max(1.0f, glm::distance(from, to) * 0.25f);
  const auto last = static_cast<float>(_linePoints.size() - 1);
  for (size_t i = 0; i < _linePoints.size(); ++i) {
    const float along = static_cast<float>(i) / last;
    // The parabola is 0 at both ends and 1 in the middle. Five joints drop by 0, 0.75, 1, 0.75 and
    // 0 of the slack.
    const float drop = 4 * along * (1 - along) * slack;
    _linePoints[i]->SetPosition(Lerp(from, to, along) - Vec3(0, drop, 0));
  }
}

// Hanging the joints in the late update lets the rope follow moves made in this frame's OnUpdate,
// such as the runner's.
void PullBackSpringRope::OnLateUpdate() {
  HangJoints();
  if (!_lineRenderer) {
    return;
  }
  _lineRenderer->worldSpace = true;
  _lineRenderer->points.resize(_linePoints.size());
  for (size_t i = 0; i < _linePoints.size(); ++i) {
    _lineRenderer->points[i] = _linePoints[i] ? _linePoints[i]->Position() : Vec3(0);
  }
}

void RopePullManager::Describe(Type<RopePullManager>& type) {
  using Self = RopePullManager;
  type.Field("movementController", &Self::_movementController);
  type.Field("timerText", &Self::_timerText).Field("sessionText", &Self::_sessionText);
  type.Field("duration", &Self::_duration).Field("teamMate", &Self::_teamMate);
}
HG_REGISTER(RopePullManager, TrainingManager)
HG_FORMER_NAME(RopePullManager, "DribblingLevel4TrainingManager")

void RopePullManager::Init() {
  TrainingManager::Init();
  Signals().SubscribeTo<TrainingStartPressed>(this, [this](const TrainingStartPressed&) { OnStartPressed(); });
  _timer = CountdownTimer(_duration);
  _timer.Reset(_duration);
  // Subscribed after the assignment above, which replaces the whole timer.
  _timer.OnTimerStop.Subscribe(this, [this] { EndTraining(); });
  _movementController->OnDistanceTraveled.Subscribe(this, &RopePullManager::AddScore);
  if (_teamMate) {
    _teamMate->Init();
  }
  ShowCountdown();
  ShowSession();
}

// He turns his back on the team-mate who holds the rope.
void RopePullManager::OnStartPressed() {
  GameObject& player = _movementController->Owner();
  // A second press must not leave two turns running on the same player.
  _playerRotateTween.Kill();
  _playerRotateTween = TweenRotate(&player, player.EulerAngles() + Vec3(0, 180, 0), 1.5f, Turn::Beyond360);
}

void RopePullManager::StartTraining() {
  TrainingManager::StartTraining();
  _timer.Start();
}

void RopePullManager::ShowSession() const {
  if (_sessionText) {
    _sessionText->SetText(fmt::format("{}/{}", _sessionCount, k_SessionCount));
  }
}

void RopePullManager::ShowCountdown() const {
  if (_timerText) {
    // Rounded up, so 29.2 seconds left reads 30, and 0 appears only when the time is out.
    _timerText->SetText(fmt::format("{}", static_cast<int>(std::ceil(_timer.GetTime()))));
  }
}

// The session's time stands still while the game is paused, and between sessions.
void RopePullManager::OnUpdate() {
  if (!_timer.IsRunning() || IsPaused() || _isBetweenSessions) {
    return;
  }
  _timer.Tick(Time::Delta());
  ShowCountdown();
}

void RopePullManager::AddScore(float farthestDistanceReached) {
  // Kept for EndTraining, which adds up the sessions. Since the runner reports only new bests, the
  // last value is the session's farthest.
  _lastFarthestDistanceReached = farthestDistanceReached;
  _scoreController->AddScore(farthestDistanceReached);
}

// A session without a step forwards saves nothing, not the one before's distance.
void RopePullManager::EndTraining() {
  _lastSavedFarthestDistanceReached.push_back(std::exchange(_lastFarthestDistanceReached, 0.0f));
  _movementController->ForgetFarthestDistance();
  if (_sessionCount < k_SessionCount) {
    ++_sessionCount;
    ShowSession();
    // Holds the countdown until the second callback below clears it, so the reset costs the next
    // session no time.
    _isBetweenSessions = true;
    ResetBehindFade([this] { _movementController->ResetPosition(); },
                    [this] {
                      _isBetweenSessions = false;
                      _timer.Reset(_duration);
                      _timer.Start();
                      ShowCountdown();
                    });
    return;
  }
  float total = 0;
  for (const float distance : _lastSavedFarthestDistanceReached) {
    total += distance;
  }
  // Distances of 12 and 9.5 are scored as one run of 21.5, in place of the last session's score.
  // This has to come before the total is reported.
  _scoreController->AddScore(total);
  TrainingManager::EndTraining();
  ReportTotalScore();
  ShowCursor();
}

void RopePullManager::Pause() {
  TrainingManager::Pause();
  _playerRotateTween.Pause();
}

void RopePullManager::Resume() {
  TrainingManager::Resume();
  _playerRotateTween.Play();
}

void RopePullManager::OnDestroy() {
  // The turn acts on the player's object, so it is stopped before the manager goes.
  _playerRotateTween.Kill();
  Signals().UnsubscribeFrom<TrainingStartPressed>(this);
  _movementController->OnDistanceTraveled.Unsubscribe(this);
  TrainingManager::OnDestroy();
}

}  // namespace hg
