/*
 * Runs a player along a generated path in stretches, halts him short of a defender for a tap game,
 * and closes the play-through with a run-out or a run at goal and a shot. Control goes round by
 * events: a finished stretch raises OnStopPointReached, the mini-game turns taps into dodges and
 * raises MinigameEnded, and that signal starts the next stretch. _currentSession ties the parts
 * together, since it counts the stretches begun and is also the index of the path point being run
 * towards. Movement lives in tweens whose completion callbacks carry the flow on, so killing a
 * tween also cuts the chain behind it.
 */
#include "game/drills/take_on.h"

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
namespace {

// He creeps on towards a defender at this pace while the dots are up.
constexpr float kCreepSpeed = 0.5f;

}  // namespace

void DribblePastSessionManager::Describe(Type<DribblePastSessionManager>& type) {
  using Self = DribblePastSessionManager;
  type.Field("timerText", &Self::_timerText).Field("trainingManager", &Self::_trainingManager);
  type.Field("pathGenerator", &Self::_pathGenerator).Field("pathProvider", &Self::_pathProvider);
  type.Field("player", &Self::_player).Field("football", &Self::_football);
  type.Field("footstepPlayer", &Self::_footstepPlayer).Field("playerSpeed", &Self::_playerSpeed);
  type.Field("maxSessions", &Self::_maxSessions).Field("maxPlayThroughs", &Self::_maxPlayThroughs);
}
HG_REGISTER(DribblePastSessionManager, Component)

void DribblePastSessionManager::OnCreate() {
  // The start of the drill and the end of a tap game lead to the same call, so StartSession alone
  // decides whether another stretch follows or the play-through is over.
  Signals().SubscribeTo<TrainingStarted>(this, [this](const TrainingStarted&) { StartSession(); });
  Signals().SubscribeTo<MinigameEnded>(this, [this](const MinigameEnded&) { StartSession(); });
  RegisterToPauseService();
  PlaceAtStart();
  ShowPlayThrough();
}

void DribblePastSessionManager::OnDestroy() {
  Signals().UnsubscribeFrom<TrainingStarted>(this);
  Signals().UnsubscribeFrom<MinigameEnded>(this);
  UnregisterFromPauseService();
  // The callbacks of these tweens capture this, so they must not outlive the component.
  _playerMoveTween.Kill();
  _playerRotateTween.Kill();
}

GameObject& DribblePastSessionManager::CurrentTarget() const {
  // Before the first stretch this is point 0, the start. StartSession raises the index first, so
  // from then on it is the defender's point, and it stays on the last one while the play-through
  // finishes.
  return _pathProvider->GetPathPoint(_currentSession);
}

void DribblePastSessionManager::PlaceAtStart() const {
  // The path has to be generated before its points are read, and it needs at least two: he stands
  // on point 0 and looks at point 1.
  _pathGenerator->GeneratePath();
  _player->SetPosition(_pathProvider->GetPathPoint(0).Position());
  FaceLevel(*_player, _pathProvider->GetPathPoint(1).Position());
  // Keeps the heading and drops any pitch or roll left from the play-through before.
  _player->SetEulerAngles({0, _player->EulerAngles().y, 0});
}

void DribblePastSessionManager::ShowPlayThrough() const {
  if (_timerText) {
    // The count starts at zero inside and at one on screen: with three play-throughs the first
    // reads 1/3.
    _timerText->SetText(fmt::format("{}/{}", _currentPlayThrough + 1, _maxPlayThroughs));
  }
}

void DribblePastSessionManager::KeepBallAhead() const {
  if (_football) {
    _football->SetPosition(_player->Position() + _player->Forward() * 0.9f + Vec3(0, 0.12f, 0));
  }
}

// A stretch runs seven tenths of the way to the next point, in the time of the whole way.
void DribblePastSessionManager::StartSession() {
  ShowPlayThrough();
  // With three sessions and four points, stretches run to points 1, 2 and 3 and the fourth call
  // finishes. With three points the second test ends it after two stretches, before an index past
  // the path is read.
  if (_currentSession >= _maxSessions || _currentSession + 1 >= _pathProvider->PointCount()) {
    FinishPlayThrough();
    return;
  }
  const Vec3 from = _pathProvider->GetPathPoint(_currentSession).Position();
  // Raised before CurrentTarget is called, which would otherwise return the point he is leaving.
  ++_currentSession;
  const Vec3 to = CurrentTarget().Position();
  const Vec3 stop = Lerp(from, to, 0.7f);
  // Flattened so that he turns without tilting. The two points must lie apart on the ground, as a
  // zero vector cannot be normalized.
  const Vec3 facing = glm::normalize(Vec3(to.x - from.x, 0, to.z - from.z));
  OnStretchStarted();
  // The shown pace matches the slower travel: from a point 10 m short of the next at speed 7, he
  // covers 7 m in 10 / 7 = 1.43 s, which is 4.9 m/s or 0.7 * 7.
  ShowPace(_player, _playerSpeed * 0.7f);
  _playerRotateTween = TweenRotate(_player.Get(), LookRotation(facing), 1);
  _playerMoveTween =
      TweenMove(_player.Get(), {stop.x, _player->Position().y, stop.z}, glm::distance(from, to) / _playerSpeed)
          .OnUpdate([this] {
            if (_footstepPlayer) {
              _footstepPlayer->UpdateFootsteps(1);
            }
            KeepBallAhead();
          })
          .OnComplete([this] {
            // The pace is set to zero before the event goes out, because the tap game answers it
            // by setting the creeping pace, and a later zero would wipe that out.
            ShowPace(_player, 0);
            OnStopPointArrived();
            OnStopPointReached.Raise();
          });
}

void DribblePastSessionManager::FinishPlayThrough() {
  // Counted before the run-out, so the completion callback compares finished play-throughs: after
  // the third, 3 < 3 fails and the drill ends.
  ++_currentPlayThrough;
  ShowPace(_player, 2);
  _playerMoveTween = TweenMove(_player.Get(), _player->Position() + _player->Forward() * 2.0f, 1).OnComplete([this] {
    ShowPace(_player, 0);
    if (_currentPlayThrough < _maxPlayThroughs) {
      ResetTraining();
    } else {
      _trainingManager->EndTraining();
    }
  });
}

// A new course behind the fade panel.
void DribblePastSessionManager::ResetTraining() {
  _trainingManager->ResetBehindFade(
      [this] {
        // Without this the next StartSession would still see the last index and finish at once.
        // The ball is placed after the player because its spot is worked out from his position and
        // heading.
        _currentSession = 0;
        PlaceAtStart();
        KeepBallAhead();
      },
      [this] { StartSession(); });
}

void DribblePastSessionManager::Pause() {
  _playerMoveTween.Pause();
  _playerRotateTween.Pause();
}

void DribblePastSessionManager::Resume() {
  _playerMoveTween.Play();
  _playerRotateTween.Play();
}

void DribblePastAndShootSessionManager::Describe(Type<DribblePastAndShootSessionManager>& type) {
  using Self = DribblePastAndShootSessionManager;
  type.Field("shootingController", &Self::_shootingController).Field("goal", &Self::_goal);
  type.Field("shootableItem", &Self::_shootableItem).Field("vCamPerlin", &Self::_vCamPerlin);
  type.Field("idleNoise", &Self::_idleNoise).Field("runNoise", &Self::_runNoise);
  type.Field("slowDownAmount", &Self::_slowDownAmount).Field("slowDownDuration", &Self::_slowDownDuration);
}
HG_REGISTER(DribblePastAndShootSessionManager, DribblePastSessionManager, IWorldSystemToGameWorld)
HG_FORMER_NAME(DribblePastAndShootSessionManager, "DribblePastSessionLevel3Manager")

void DribblePastAndShootSessionManager::OnCreate() {
  // The base comes first: it puts the player on the new path, and PlaceFootball below measures
  // from him.
  DribblePastSessionManager::OnCreate();
  _shootingController->OnShotPerformed.Subscribe(this, [this](const ShootTrajectoryData&) { OnShoot(); });
  _shootableItem->OnScored.Subscribe(this, &DribblePastAndShootSessionManager::OnScored);
  _shootableItem->OnFailedToScore.Subscribe(this, [this](ScenarioResult) {
    // Dropping a wait that is still running keeps a single reset pending.
    _waitTween.Kill();
    _waitTween = DelayedCall(this, 1, [this] { ResetOrEndTraining(); }).SetUnscaled(false);
  });
  RegisterToSlowMotionService();
  PlaceFootball();
}

void DribblePastAndShootSessionManager::OnDestroy() {
  DribblePastSessionManager::OnDestroy();
  // The controller and the ball may already be gone when the scene is torn down, so their handles
  // are tested before use.
  if (_shootingController) {
    _shootingController->OnShotPerformed.Unsubscribe(this);
  }
  if (_shootableItem) {
    _shootableItem->OnScored.Unsubscribe(this);
    _shootableItem->OnFailedToScore.Unsubscribe(this);
  }
  UnregisterFromSlowMotionService();
  _waitTween.Kill();
  _footballMoveTween.Kill();
}

void DribblePastAndShootSessionManager::Init() {
  // These go to the service through static calls, not into this object. RunAtGoal reads them back
  // to work out when to slow time, so they must be set before the first run.
  SlowMotionService::SetDuration(_slowDownDuration);
  SlowMotionService::SetSlowAmount(_slowDownAmount);
  _shootingController->Initialize(*_shootableItem, *_goal, true);
}

void DribblePastAndShootSessionManager::PlaceFootball() const {
  _shootableItem->Owner().SetPosition(_player->Position() + _player->Forward() * 0.6f + Vec3(0, 0.1f, 0));
}

void DribblePastAndShootSessionManager::OnStretchStarted() {
  SetCameraShake(_vCamPerlin.Get(), _runNoise, 1);
}

void DribblePastAndShootSessionManager::OnStopPointArrived() {
  SetCameraShake(_vCamPerlin.Get(), _idleNoise, 1);
}

// First he goes past the last defender, on the side that he dodged to, to a point between the defender and the goal,
// so that the run at goal never takes him through the defender.
void DribblePastAndShootSessionManager::FinishPlayThrough() {
  constexpr float kBeyond = 0.3f;
  constexpr float kClearance = 1.0f;
  // This override counts the play-through itself, since it does not call the base method.
  ++_currentPlayThrough;
  SetCameraShake(_vCamPerlin.Get(), _runNoise, 1);
  const Vec3 start = _player->Position();
  const Vec3 defender = CurrentTarget().Position();
  const Vec3 toGoal = _goal->Owner().Position() - defender;
  const Vec3 along = glm::normalize(Vec3(toGoal.x, 0, toGoal.z));
  // With the defender at (0, 0, 10) and the goal at (0, 0, 30), along is (0, 0, 1) and right is
  // (1, 0, 0). A player at (0.8, 0, 8) gives a dot product of 0.8, so side is 1 and he heads for
  // (1, 0, 10.3).
  const Vec3 right = glm::cross(kUp, along);
  const float side = glm::dot(start - defender, right) >= 0 ? 1.0f : -1.0f;
  const Vec3 past = defender + along * kBeyond + right * (side * kClearance);
  const Vec3 to{past.x, start.y, past.z};
  const float speed = _playerSpeed * 0.7f;
  ShowPace(_player, speed);
  _playerRotateTween = TweenRotate(_player.Get(), LookRotation(glm::normalize(to - start)), 0.3f);
  // Duration is distance over speed, so the pace is the same however far he stands from the
  // defender. The run at goal hangs on this tween's completion.
  _playerMoveTween = TweenMove(_player.Get(), to, glm::distance(start, to) / speed)
                         .OnUpdate([this] {
                           if (_footstepPlayer) {
                             _footstepPlayer->UpdateFootsteps(1);
                           }
                           KeepBallAhead();
                         })
                         .OnComplete([this] { RunAtGoal(); });
}

// The run at goal: he turns to it, the ball is knocked five metres ahead and he follows three; just before he
// arrives time slows and he draws his shot. A run without a shot ends the slow motion it began.
void DribblePastAndShootSessionManager::RunAtGoal() {
  const Vec3 start = _player->Position();
  const Vec3 toGoal = Vec3(_goal->Owner().Position().x, start.y, _goal->Owner().Position().z) - start;
  // Falls back to his own heading when he stands on the goal's spot, where there is no direction
  // to normalize.
  const Vec3 facing = glm::length(toGoal) > 0.0001f ? glm::normalize(toGoal) : _player->Forward();
  _playerRotateTween = TweenRotate(_player.Get(), LookRotation(facing), 1);
  GameObject* ball = &_shootableItem->Owner();
  _footballMoveTween =
      TweenMove(ball, start + facing * 5.0f + Vec3(0, 0.2f, 0), 1).SetEase(Ease::OutQuad).OnUpdate([this] {
        _shootableItem->PlayAnimation();
      });
  // Cleared for this run, or a second play-through would find it set and get neither slow motion
  // nor a shot.
  _isSlowed = false;
  ShowPace(_player, 3);
  // Linear easing over one second gives a steady 3 m/s, in step with the pace shown.
  _playerMoveTween = TweenMove(_player.Get(), start + facing * 3.0f, 1)
                         .SetEase(Ease::Linear)
                         .OnUpdate([this] {
                           if (_footstepPlayer) {
                             _footstepPlayer->UpdateFootsteps(1);
                           }
                           const float slowWindow =
                               SlowMotionService::SlowMotionAmount() * SlowMotionService::SlowMotionDuration();
                           // The 1 is the tween's duration, so the left side is the time
                           // remaining. With an amount of 0.03 and a duration of 2 the window is
                           // 0.06 s, reached at 0.94 s; played at a scale of 0.03, those 0.06 s
                           // last the full two seconds.
                           if (!_isSlowed && 1 - _playerMoveTween.Elapsed() <= slowWindow) {
                             _isSlowed = true;
                             SlowMotionService::SlowDown();
                             _shootingController->StartShootingSequence();
                           }
                         })
                         .OnComplete([this] {
                           // OnShoot kills this tween, so arriving here means that no shot was
                           // taken. There is then no scoring event to wait for, and the
                           // play-through is closed at once.
                           ShowPace(_player, 0);
                           SlowMotionService::ResetTime();
                           _shootingController->ResetSequence();
                           ResetOrEndTraining();
                         });
}

void DribblePastAndShootSessionManager::SlowDown(float timeScale) {
  // The service's scale is handed on to the tweens by hand, and the camera shake slows with them.
  // ResetSlowMotion calls this with 1, which also sets both gains to 1.
  _playerMoveTween.SetTimeScale(timeScale);
  _playerRotateTween.SetTimeScale(timeScale);
  _footballMoveTween.SetTimeScale(timeScale);
  if (_vCamPerlin) {
    _vCamPerlin->amplitudeGain = timeScale;
    _vCamPerlin->frequencyGain = timeScale;
  }
}

void DribblePastAndShootSessionManager::OnShoot() {
  ShowPace(_player, 0);
  SlowMotionService::ResetTime();
  // The ball's tween has to stop here, or it would go on pulling the ball along the run instead of
  // leaving it to the shot. Ending the player's tween keeps its callback from closing the
  // play-through as well.
  _footballMoveTween.Kill();
  _playerMoveTween.Kill();
  _playerRotateTween.Kill();
}

void DribblePastAndShootSessionManager::OnScored(float points) {
  PlaySound("FootballScoredPoint");
  // Points travel as a signal, which TapPointsScoreController adds up. The pause of one second
  // leaves the goal on view before the reset.
  Signals().Raise(TrainingScoreGainedSignal{points});
  PlayerSystem().PlayerDataManager().DataController().AddGoal();
  _waitTween.Kill();
  _waitTween = DelayedCall(this, 1, [this] { ResetOrEndTraining(); }).SetUnscaled(false);
}

void DribblePastAndShootSessionManager::ResetOrEndTraining() {
  // FinishPlayThrough has already raised the count, so it is only compared here.
  if (_currentPlayThrough < _maxPlayThroughs) {
    ResetTraining();
  } else {
    EndTraining();
  }
}

void DribblePastAndShootSessionManager::ResetTraining() {
  _trainingManager->ResetBehindFade(
      [this] {
        // The ball and the shooting sequence are reset first and the ball is placed last, because
        // PlaceFootball needs the player's new position and must have the final say.
        _shootableItem->ResetSelf();
        _shootingController->ResetSequence();
        _currentSession = 0;
        PlaceAtStart();
        PlaceFootball();
      },
      [this] { StartSession(); });
}

void DribblePastAndShootSessionManager::EndTraining() {
  _waitTween.Kill();
  _shootableItem->ResetSelf();
  _shootingController->ResetSequence();
  SetCameraShake(_vCamPerlin.Get(), _idleNoise, 1);
  // Turns him upright over a second and keeps his heading.
  _playerRotateTween = TweenRotate(_player.Get(), Vec3(0, _player->EulerAngles().y, 0), 1);
  _trainingManager->EndTraining();
}

void DribblePastAndShootSessionManager::Pause() {
  DribblePastSessionManager::Pause();
  _waitTween.Pause();
  _footballMoveTween.Pause();
}

void DribblePastAndShootSessionManager::Resume() {
  DribblePastSessionManager::Resume();
  _waitTween.Play();
  _footballMoveTween.Play();
}

void DribblePastMiniGameManager::Describe(Type<DribblePastMiniGameManager>& type) {
  using Self = DribblePastMiniGameManager;
  type.Field("sessionManager", &Self::_sessionManager).Field("player", &Self::_player);
  type.Field("football", &Self::_football).Field("playerAnimationDuration", &Self::_playerAnimationDuration);
  type.Field("mobileInputObject", &Self::_mobileInputObject).Field("tapXAmountMinigame", &Self::_tapXAmountMinigame);
}
HG_REGISTER(DribblePastMiniGameManager, Component, IWorldSystemToGameWorld)

void DribblePastMiniGameManager::Init() {
  // A second Init does nothing, so no handler is subscribed twice and a tap cannot dodge twice.
  // DeconstructSystem clears the flag, which allows a later Init to bind again.
  if (std::exchange(_isBound, true)) {
    return;
  }
  RegisterToPauseService();
  _sessionManager->OnStopPointReached.Subscribe(this, [this] { StartMiniGame(); });
  _tapXAmountMinigame->OnDotClick.Subscribe(this, [this](Vec2) { Dodge(); });
  _tapXAmountMinigame->OnDotShrank.Subscribe(this, [this] { Dodge(); });
  _tapXAmountMinigame->OnSuccess.Subscribe(this, [this] { OnTapGameOver(); });
  _tapXAmountMinigame->OnFail.Subscribe(this, [this] { OnTapGameOver(); });
  _tapXAmountMinigame->Initialize();
}

void DribblePastMiniGameManager::ConstructSystem() {
  if (_mobileInputObject) {
    _mobileInputObject->SetActive(false);
  }
}

void DribblePastMiniGameManager::DeconstructSystem() {
  // OnDestroy calls this too, so the second of the two calls has to fall through harmlessly.
  if (!std::exchange(_isBound, false)) {
    return;
  }
  UnregisterFromPauseService();
  if (_sessionManager) {
    _sessionManager->OnStopPointReached.Unsubscribe(this);
  }
  if (_tapXAmountMinigame) {
    // These three share the type Event<>. OnDotClick carries a Vec2 and cannot join the list, so
    // it is handled on its own.
    for (Event<>* event :
         {&_tapXAmountMinigame->OnDotShrank, &_tapXAmountMinigame->OnSuccess, &_tapXAmountMinigame->OnFail}) {
      event->Unsubscribe(this);
    }
    _tapXAmountMinigame->OnDotClick.Unsubscribe(this);
  }
  _playerRotateTween.Kill();
  _playerMoveTween.Kill();
}

void DribblePastMiniGameManager::StartMiniGame() {
  if (_mobileInputObject) {
    _mobileInputObject->SetActive(true);
  }
  // The flags are cleared before Activate, so events from the tap game meet the state of the new
  // stop point.
  _isStarted = true;
  _isTapGameOver = false;
  _hasTackled = false;
  ShowPace(_player, kCreepSpeed);
  _tapXAmountMinigame->Activate();
}

// He creeps on towards the defender while the dots are up.
void DribblePastMiniGameManager::OnUpdate() {
  // Creeping writes the position directly and is held back during a dodge, whose tween writes it
  // as well. At 0.5 m/s, two seconds of waiting bring him 1 m closer.
  if (_isStarted && !_isPaused && !_isDodging) {
    _player->SetPosition(_player->Position() + _player->Forward() * kCreepSpeed * Time::Delta());
  }
}

// A step of 0.8 m to the side of the next dot, leaning into it; a new tap starts the dodge again from where he is.
void DribblePastMiniGameManager::Dodge() {
  // Killing the running dodge also drops its completion callback, so _isDodging stays set until
  // the latest dodge lands.
  _playerRotateTween.Kill();
  _playerMoveTween.Kill();
  _isDodging = true;
  const GameObject& target = _sessionManager->CurrentTarget();
  // The defender slides in at the first dodge of a stop point; the rest dodge the tackle under way.
  if (!std::exchange(_hasTackled, true)) {
    if (const auto defender = target.GetComponentInChildren<PassingFootballerAnimationHandler>()) {
      defender->PlayTackleAnimation();
    }
  }
  const float side = _tapXAmountMinigame->SpawnLeftNext() ? 0.8f : -0.8f;
  if (const Handle<DrillPlayerFigure> figure = _player->GetComponent<DrillPlayerFigure>()) {
    figure->Dodge(side > 0);
  }
  const Vec3 along = glm::normalize(Vec3(target.Forward().x, 0, target.Forward().z));
  const Vec3 offset = _player->Position() - target.Position();
  // The step is measured from the defender's line, not from the player, so two dodges to one side
  // do not add up. With the defender at the origin facing (0, 0, 1) and the player at (0.3, 0, 2),
  // onLine is (0, 0, 2) and a side of 0.8 leads to (-0.8, 0, 2).
  const Vec3 onLine = target.Position() + along * glm::dot(offset, along);
  const Vec3 right = glm::cross(kUp, along);
  const Vec3 to{onLine.x - right.x * side, _player->Position().y, onLine.z - right.z * side};
  const Vec3 angles = _player->EulerAngles();
  _playerRotateTween =
      TweenRotate(_player.Get(), Vec3(angles.x, angles.y, side > 0 ? 12.0f : -12.0f), _playerAnimationDuration);
  _playerMoveTween =
      TweenMove(_player.Get(), to, _playerAnimationDuration)
          .OnUpdate([this] {
            if (_football) {
              // The stretch's tween, which carried the ball until now, has ended by the time he
              // dodges.
              _football->SetPosition(_player->Position() + _player->Forward() * 0.9f + Vec3(0, 0.12f, 0));
            }
          })
          .OnComplete([this] {
            _isDodging = false;
            // The tap game may finish in the middle of a step; the end was put off until here so
            // that he lands first.
            if (_isTapGameOver) {
              EndMiniGame();
            }
          });
}

void DribblePastMiniGameManager::OnTapGameOver() {
  _isTapGameOver = true;
  if (!_isDodging) {
    EndMiniGame();
  }
}

// Once a stop point: the next stretch starts upright.
void DribblePastMiniGameManager::EndMiniGame() {
  // A repeated end would raise MinigameEnded again, and StartSession would move on by another
  // point and skip a defender.
  if (!_isStarted) {
    return;
  }
  _isStarted = false;
  _isTapGameOver = false;
  if (_mobileInputObject) {
    _mobileInputObject->SetActive(false);
  }
  _tapXAmountMinigame->Deactivate();
  ShowPace(_player, 0);
  const Vec3 angles = _player->EulerAngles();
  // Takes out the 12 degree lean of the last dodge at once.
  _player->SetEulerAngles({0, angles.y, 0});
  // Raised last, because it sets off the next stretch, which chooses its own pace and turn.
  Signals().Raise(MinigameEnded{});
}

void DribblePastMiniGameManager::Pause() {
  // The creep is not a tween, so pausing the tweens would not stop it; OnUpdate tests this flag
  // instead.
  _isPaused = true;
  _playerRotateTween.Pause();
  _playerMoveTween.Pause();
}

void DribblePastMiniGameManager::Resume() {
  _isPaused = false;
  _playerRotateTween.Play();
  _playerMoveTween.Play();
}

void TapPointsScoreController::Describe(Type<TapPointsScoreController>& type) {
  type.Field("scoreText", &TapPointsScoreController::_scoreText);
}
HG_REGISTER(TapPointsScoreController, ScoreController)
HG_FORMER_NAME(TapPointsScoreController, "DribblingTrainingLevel2ScoreController")

void TapPointsScoreController::OnCreate() {
  Signals().SubscribeTo<TrainingScoreGainedSignal>(
      this, [this](const TrainingScoreGainedSignal& signal) { AddScore(signal.GainedScore); });
  if (_scoreText) {
    _scoreText->SetText("0");
  }
}

void TapPointsScoreController::OnDestroy() {
  Signals().UnsubscribeFrom<TrainingScoreGainedSignal>(this);
}

void TapPointsScoreController::AddScore(float points) {
  // The total is kept whether or not there is a text to show it.
  _currentScore += points;
  if (_scoreText) {
    _scoreText->SetText(fmt::format("{}", _currentScore));
  }
}

void TakeOnManager::Describe(Type<TakeOnManager>& /*type*/) {}
HG_REGISTER(TakeOnManager, TrainingManager)
HG_FORMER_NAME(TakeOnManager, "DribblingLevel2TrainingManager")

void TakeOnManager::EndTraining() {
  // The base ends the drill first, then the total is reported and the cursor returns for the
  // result.
  TrainingManager::EndTraining();
  ReportTotalScore();
  ShowCursor();
}

}  // namespace hg
