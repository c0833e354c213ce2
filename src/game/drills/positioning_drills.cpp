#include "game/drills/positioning_drills.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/context.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/input/input_devices.h"
#include "engine/localization/localization.h"
#include "engine/physics/character_controller.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "game/core/data/game_settings.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/signals.h"
#include "game/drill_records/training_signals.h"
#include "game/drills/drill_parts.h"
#include "game/drills/training_area.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/widgets/pop_up_text.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/input/touch_controls.h"

namespace hg {

void RunIntoSpaceManager::Describe(Type<RunIntoSpaceManager>& type) {
  using Self = RunIntoSpaceManager;
  type.Field("positioningInitializer", &Self::_positioningInitializer);
  type.Field("playerController", &Self::_playerController).Field("zone", &Self::_zone);
  type.Field("passerAnim", &Self::_passerAnim).Field("movementObjects", &Self::_movementObjects);
  type.Field("trainingCameraController", &Self::_trainingCameraController);
  type.Field("ballPassEndPosOffset", &Self::_ballPassEndPosOffset);
  type.Field("ballPassDuration", &Self::_ballPassDuration);
  type.Field("maxTimeOffsetBeforePass", &Self::_maxTimeOffsetBeforePass);
  type.Field("slowMotionAmount", &Self::_slowMotionAmount).Field("slowMotionDuration", &Self::_slowMotionDuration);
}
HG_REGISTER(RunIntoSpaceManager, ShootingTrainingManager)

void RunIntoSpaceManager::Init() {
  ShootingTrainingManager::Init();
  RegisterToSlowMotionService();
  SlowMotionService::SetDuration(_slowMotionDuration);
  SlowMotionService::SetSlowAmount(_slowMotionAmount);
  _passTimer.OnTimerStop.Subscribe(this, &RunIntoSpaceManager::OnPassTimerStopped);
}

void RunIntoSpaceManager::ConstructSystem() {
  ShootingTrainingManager::ConstructSystem();
  _positioningInitializer->Prepare();
  _playerController->ResetCam();
  SetActivateMovementObjects(false);
}

void FindTheSpaceManager::Describe(Type<FindTheSpaceManager>& /*type*/) {}
HG_REGISTER(FindTheSpaceManager, RunIntoSpaceManager)
HG_FORMER_NAME(FindTheSpaceManager, "PositioningTrainingLevel1Manager")

// The pass comes after the run to the zone and up to two seconds more; every later attempt waits as long, so its
// zone is laid no farther from him than the first, and he has at least the first attempt's time to spare.
void FindTheSpaceManager::StartTraining() {
  _timer.Start();
  _passDelay = DrawPassDelay();
  _positioningInitializer->KeepZoneWithin(
      glm::distance(_playerController->Owner().Position(), _zone->Owner().Position()));
  _passTimer.Reset(_passDelay);
  _passTimer.Start();
  SetActivateMovementObjects(true);
  _playerController->Activate();
}

float RunIntoSpaceManager::DrawPassDelay() const {
  return DrawBetween(0, _maxTimeOffsetBeforePass) + _playerController->TimeToTarget(_zone->Owner().Position());
}

void RunIntoSpaceManager::OnReadyToShoot() {
  _shootingController->StartShootingSequence();
}

void RunIntoSpaceManager::SlowDown(float timeScale) {
  _passTween.SetTimeScale(timeScale);
  _playerMoveTween.SetTimeScale(timeScale);
}

void RunIntoSpaceManager::SetActivateMovementObjects(bool active) const {
  if (_movementObjects) {
    _movementObjects->SetActive(active);
  }
  if (_trainingCameraController) {
    _trainingCameraController->SetEnabled(active);
  }
}

Vec3 RunIntoSpaceManager::GoalCentre() const {
  return _target->Center();
}

// The countdown, then the pass timer, which stops the moment he is in the zone. The attempt under way finishes
// after the countdown has run out.
void RunIntoSpaceManager::OnUpdate() {
  ShootingTrainingManager::OnUpdate();
  if (!IsStarted() || IsPaused()) {
    return;
  }
  _passTimer.Tick(Time::Delta());
  if (_passTimer.IsRunning() && _zone->IsInRange(_playerController->Owner().Position())) {
    _passTimer.Stop();
  }
}

void RunIntoSpaceManager::OnPassTimerStopped() {
  _zone->Owner().SetActive(false);
  _playerController->Deactivate();
  if (_zone->IsInRange(_playerController->Owner().Position())) {
    PassIntoRun(0.5f);
  } else {
    PassIntoEmptyZone();
  }
}

void RunIntoSpaceManager::PlayKickSound() {
  _audioTween.Kill();
  _audioTween = DelayedCall(this, 0.5f, [] { PlaySound("FootballShoot"); });
  if (IsPaused()) {
    _audioTween.Pause();
  }
}

// The ball is chipped a stride in front of him, towards the goal, and he turns to meet it; just before it lands time
// slows and he draws his shot.
void RunIntoSpaceManager::PassIntoRun(float jumpPower) {
  SetActivateMovementObjects(false);
  if (_passerAnim) {
    _passerAnim->PlayPassAnimation();
  }
  GameObject& player = _playerController->Owner();
  const Vec3 toGoal = Flat(GoalCentre() - player.Position());
  const Vec3 direction = glm::length(toGoal) <= 0.00001f ? Vec3(0) : glm::normalize(toGoal);
  Vec3 end = player.Position() + direction * _ballPassEndPosOffset.z;
  end.y = _ballPassEndPosOffset.y;
  PlayKickSound();
  _shootableItem->SetKinematic(true);
  GameObject* ball = &_shootableItem->Owner();
  const float total = 0.5f + _ballPassDuration;
  _isSlowed = false;
  _passTween.Kill();
  _passTween = Sequence(this)
                   .AppendInterval(0.5f)
                   .Append(TweenJump(ball, end, jumpPower, 1, _ballPassDuration).SetEase(Ease::Linear))
                   .OnUpdate([this, end, total] {
                     GameObject& ballObject = _shootableItem->Owner();
                     ballObject.LookAt(end);
                     _shootableItem->PlayAnimation();
                     // Once he draws his shot the view holds still under the finger.
                     if (_isSlowed) {
                       return;
                     }
                     GameObject& body = _playerController->Owner();
                     GameObject& cam = _playerController->Cam();
                     const float delta = Time::Delta();
                     if (&cam != &body) {
                       cam.SetRotation(glm::slerp(cam.Rotation(), body.Rotation(), std::min(1.0f, 20 * delta)));
                     }
                     const Vec3 centre = GoalCentre();
                     const Vec3 look = ballObject.Position() * 0.9f + centre * 0.1f;
                     const Vec3 towards = Flat(look - body.Position());
                     if (glm::length(towards) > 0.0001f) {
                       body.SetRotation(glm::slerp(body.Rotation(), LookRotation(glm::normalize(towards), kUp),
                                                   std::min(1.0f, 15 * delta)));
                     }
                     const float remaining = total - _passTween.Elapsed();
                     if (!_isSlowed &&
                         SlowMotionService::SlowMotionAmount() * SlowMotionService::SlowMotionDuration() >= remaining) {
                       _isSlowed = true;
                       // He squares up to where the ball lands, with the goal beyond it.
                       const Vec3 square = Flat(end * 0.9f + centre * 0.1f - body.Position());
                       if (glm::length(square) > 0.0001f) {
                         body.SetRotation(LookRotation(glm::normalize(square), kUp));
                       }
                       SlowMotionService::SlowDown();
                       OnReadyToShoot();
                     }
                   })
                   .OnComplete([this] {
                     SlowMotionService::ResetTime();
                     _shootingController->ResetSequence();
                     _shootableItem->SetKinematic(false);
                     _shootableItem->AddForce(_shootableItem->Owner().Forward() * _shootableItem->Speed);
                     SayMissedUnshot();
                     OnFailedToScore(ScenarioResult::MissedOffTarget);
                   });
  OnPassPlayed(total);
}

// Too late: the ball goes into the empty zone and rolls on.
void RunIntoSpaceManager::PassIntoEmptyZone() {
  ShowToast(Translate("UI/Training/Positioning/TooLate"));
  if (_passerAnim) {
    _passerAnim->PlayPassAnimation();
  }
  GameObject* ball = &_shootableItem->Owner();
  const Vec3 start = ball->Position();
  Vec3 end = _zone->Owner().Position();
  end.y = _ballPassEndPosOffset.y;
  PlayKickSound();
  _shootableItem->SetKinematic(true);
  auto last = std::make_shared<Vec3>(start);
  _passTween.Kill();
  _passTween =
      Sequence(this)
          .AppendInterval(0.5f)
          .Append(TweenJump(ball, end, 0.5f, 1, _ballPassDuration).SetEase(Ease::Linear))
          .OnUpdate([this, last] {
            GameObject& ballObject = _shootableItem->Owner();
            const Vec3 travel = ballObject.Position() - *last;
            if (glm::length(travel) > 0.00001f) {
              ballObject.SetRotation(LookRotation(glm::normalize(travel), kUp));
            }
            *last = ballObject.Position();
            _shootableItem->PlayAnimation();
          })
          .OnComplete([this, start, end] {
            _shootableItem->SetKinematic(false);
            _shootableItem->AddForce(_shootableItem->Owner().Forward() * glm::distance(start, end) / _ballPassDuration);
            ScheduleReset();
          });
}

void RunIntoSpaceManager::OnShoot(const ShootTrajectoryData& trajectoryData) {
  ShootingTrainingManager::OnShoot(trajectoryData);
  _passTween.Kill();
  SlowMotionService::ResetTime();
}

// Behind the fade: the same wait before the pass as the first attempt's, a new zone and a new spot.
void FindTheSpaceManager::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  SetActivateMovementObjects(true);
  ResetBehindFade(
      [this] {
        if (_passerAnim) {
          _passerAnim->Reset();
        }
        _passTimer.Reset(_passDelay);
        _passTween.Kill();
        _shootableItem->ResetSelf();
        _shootableItem->SetKinematic(true);
        ResetKeeper();
        _positioningInitializer->Prepare();
        _playerController->ResetCam();
        _playerController->Activate();
        _shootingController->ResetSequence();
      },
      [this] { _passTimer.Start(); });
}

void RunIntoSpaceManager::EndTraining() {
  _passTween.Kill();
  _audioTween.Kill();
  _passTimer.Pause();
  SlowMotionService::ResetTime();
  ShootingTrainingManager::EndTraining();
  _playerController->Deactivate();
  SetActivateMovementObjects(false);
  ShowCursor();
}

void RunIntoSpaceManager::Pause() {
  ShootingTrainingManager::Pause();
  _passTween.Pause();
  _audioTween.Pause();
  _playerMoveTween.Pause();
}

void RunIntoSpaceManager::Resume() {
  ShootingTrainingManager::Resume();
  _passTween.Play();
  _audioTween.Play();
  _playerMoveTween.Play();
}

void RunIntoSpaceManager::OnDestroy() {
  ShootingTrainingManager::OnDestroy();
  UnregisterFromSlowMotionService();
  _passTimer.OnTimerStop.Unsubscribe(this);
  _passTween.Kill();
  _audioTween.Kill();
  _playerMoveTween.Kill();
}

void OneTwoManager::Describe(Type<OneTwoManager>& type) {
  type.Field("passer", &OneTwoManager::_passer);
}
HG_REGISTER(OneTwoManager, RunIntoSpaceManager)
HG_FORMER_NAME(OneTwoManager, "PositioningTrainingLevel2Manager")

void OneTwoManager::AimAtPasser() {
  _currentState = TrainingState::Passing;
  _isPassStruck = false;
  _shootingController->Initialize(*_shootableItem, *_passer, true);
}

// The first shot of an attempt is the pass to the team-mate. He stands still for it, and his body, there for his
// run, is not yet in the way of the line that he draws past it.
void OneTwoManager::StartTraining() {
  _timer.Start();
  SetActivateMovementObjects(false);
  _playerController->Deactivate();
  AimAtPasser();
  _shootingController->StartShootingSequence();
}

// The pass is struck: the run begins, against a new wait before the return ball.
void OneTwoManager::OnShoot(const ShootTrajectoryData& trajectoryData) {
  if (_currentState == TrainingState::Shooting) {
    RunIntoSpaceManager::OnShoot(trajectoryData);
    return;
  }
  _isPassStruck = true;
  SetActivateMovementObjects(true);
  _passTimer.Reset(DrawPassDelay());
  _passTimer.Start();
  _playerController->Activate();
  ShowToast(Translate("UI/Training/Positioning/RunToGreen"));
}

void OneTwoManager::PrepareForShooting() {
  SetActivateMovementObjects(false);
  _currentState = TrainingState::Shooting;
  _shootableItem->ResetSelf();
  _shootingController->Initialize(*_shootableItem, *_target, true);
  _shootingController->StartShootingSequence();
}

void OneTwoManager::Init() {
  RunIntoSpaceManager::Init();
  // The ball reports the pass as a miss once it is past the team-mate's line, before he touches it; the reset that
  // this schedules is called off when he has it.
  _passer->OnReceived.Subscribe(this, [this] {
    _waitTween.Kill();
    _passTimer.Resume();
  });
  // Time up while he still has the ball at his feet: no attempt is under way, and the drill is over.
  _timer.OnTimerStop.Subscribe(this, [this] {
    if (_currentState == TrainingState::Passing && !_isPassStruck) {
      _shootingController->ResetSequence();
      EndTraining();
    }
  });
}

void OneTwoManager::OnDestroy() {
  RunIntoSpaceManager::OnDestroy();
  if (_passer) {
    _passer->OnReceived.Unsubscribe(this);
  }
}

// A pass that misses the team-mate ends the attempt a second later, even while he runs.
void OneTwoManager::OnPassMissed() {
  _passTimer.Pause();
  ScheduleReset();
}

void OneTwoManager::OnScored(float pointsEarned) {
  if (_currentState == TrainingState::Passing) {
    OnPassMissed();
    return;
  }
  RunIntoSpaceManager::OnScored(pointsEarned);
}

void OneTwoManager::OnFailedToScore(ScenarioResult result) {
  if (_currentState == TrainingState::Passing) {
    OnPassMissed();
    return;
  }
  RunIntoSpaceManager::OnFailedToScore(result);
}

void OneTwoManager::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  SetActivateMovementObjects(false);
  ResetBehindFade(
      [this] {
        _passTween.Kill();
        _passTimer.Cancel();
        _playerController->Deactivate();
        _positioningInitializer->Prepare();
        _playerController->ResetCam();
        _shootableItem->ResetSelf();
        AimAtPasser();
        _passer->ResetSelf();
        ResetKeeper();
        _shootingController->ResetSequence();
      },
      [this] { _shootingController->StartShootingSequence(); });
}

void LateRunManager::Describe(Type<LateRunManager>& type) {
  type.Field("zones", &LateRunManager::_zones);
}
HG_REGISTER(LateRunManager, RunIntoSpaceManager)
HG_FORMER_NAME(LateRunManager, "PositioningTrainingLevel3Manager")

void LateRunManager::SetTimer() {
  _zone = _zones.at(static_cast<size_t>(_currentTarget));
  _passTimer.Reset(DrawPassDelay());
}

void LateRunManager::ActivateCurrentZone() {
  for (size_t i = 0; i < _zones.size(); ++i) {
    _zones[i]->Owner().SetActive(static_cast<int>(i) == _currentTarget);
  }
}

void LateRunManager::ShowFailText() const {
  ShowToast(Translate("UI/Training/Positioning/TooLate"));
}

void LateRunManager::StartTraining() {
  _timer.Start();
  _currentTarget = 0;
  SetTimer();
  _passTimer.Start();
  ActivateCurrentZone();
  SetActivateMovementObjects(true);
  _playerController->Activate();
}

// Zone by zone, each in its own time; missing one before the last starts again at once, and only the last brings
// the cross.
void LateRunManager::OnPassTimerStopped() {
  const bool inRange = _zone->IsInRange(_playerController->Owner().Position());
  if (_currentTarget + 1 < static_cast<int>(_zones.size())) {
    if (!inRange) {
      ShowFailText();
      ResetTraining();
      return;
    }
    ++_currentTarget;
    SetTimer();
    _passTimer.Start();
    ActivateCurrentZone();
    return;
  }
  SetActivateMovementObjects(false);
  _zone->Owner().SetActive(false);
  _playerController->Deactivate();
  if (!inRange) {
    ShowFailText();
    ScheduleReset();
    return;
  }
  PassIntoRun(3);
}

// He rises to meet the high ball in the second half of its flight.
void LateRunManager::OnPassPlayed(float /*seconds*/) {
  GameObject* player = &_playerController->Owner();
  _playerMoveTween.Kill();
  _playerMoveTween = TweenMove(player, PoseAxis::Y, 0.5f, _ballPassDuration * 0.5f)
                         .SetEase(Ease::InSine)
                         .SetDelay(0.5f + _ballPassDuration * 0.5f)
                         .OnStart([this] { _playerController->GenerateImpuse(); });
}

// The header: he drops back to the grass with a jolt.
void LateRunManager::OnShoot(const ShootTrajectoryData& trajectoryData) {
  RunIntoSpaceManager::OnShoot(trajectoryData);
  GameObject* player = &_playerController->Owner();
  _playerMoveTween.Kill();
  _playerMoveTween = TweenMove(player, PoseAxis::Y, 0, 0.18f).SetEase(Ease::OutSine).OnComplete([this, player] {
    player->SetPosition({player->Position().x, 0, player->Position().z});
    _playerController->GenerateImpuse();
  });
}

// No clapping and no goal in his record: the points alone.
void LateRunManager::OnScored(float pointsEarned) {
  _totalPoints += pointsEarned;
  ShowTotal(fmt::format("{}", _totalPoints));
  _scoreController->AddScore(pointsEarned);
  PlaySound("FootballScoredPoint");
  ScheduleReset();
}

void LateRunManager::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  SetActivateMovementObjects(true);
  if (_passerAnim) {
    _passerAnim->Reset();
  }
  _currentTarget = 0;
  _playerMoveTween.Kill();
  _passTimer.Cancel();
  ResetBehindFade(
      [this] {
        _passTween.Kill();
        _playerController->Deactivate();
        GameObject& player = _playerController->Owner();
        player.SetPosition({player.Position().x, 0, player.Position().z});
        _positioningInitializer->Prepare();
        _playerController->ResetCam();
        SetTimer();
        _shootableItem->ResetSelf();
        ResetKeeper();
        ActivateCurrentZone();
      },
      [this] {
        _passTimer.Start();
        _playerController->Activate();
        _shootingController->ResetSequence();
        ActivateCurrentZone();
      });
}

void LateRunManager::EndTraining() {
  _playerMoveTween.Kill();
  _passTimer.Pause();
  RunIntoSpaceManager::EndTraining();
}

}  // namespace hg
