#include "game/drills/dribbling_drills.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/signals.h"
#include "game/drills/shooting_drills.h"
#include "game/drills/training_area.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/training/training_signals.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/audio/game_audio_source.h"
#include "game/world/input/inputs.h"

namespace hg {

void SpeedProvider::Describe(Type<SpeedProvider>& /*type*/) {}
HG_REGISTER(SpeedProvider, Component, IWorldSystemToGameWorld)

void SpeedProvider::Init() {
  if (std::exchange(_isSubscribed, true)) {
    return;
  }
  Signals().SubscribeTo<TrainingStarted>(this, [this](const TrainingStarted&) { Activate(); });
  Signals().SubscribeTo<TrainingEnded>(this, [this](const TrainingEnded&) { Deactivate(); });
  RegisterToPauseService();
}

void SpeedProvider::DeconstructSystem() {
  if (!std::exchange(_isSubscribed, false)) {
    return;
  }
  Signals().UnsubscribeFrom<TrainingStarted>(this);
  Signals().UnsubscribeFrom<TrainingEnded>(this);
  UnregisterFromPauseService();
}

void DirectSpeedProvider::Describe(Type<DirectSpeedProvider>& type) {
  type.Field("speed", &DirectSpeedProvider::_speed);
}
HG_REGISTER(DirectSpeedProvider, SpeedProvider)

void DirectSpeedProvider::Init() {
  SpeedProvider::Init();
  _currentSpeed = _speed;
}

void InputSpeedProvider::Describe(Type<InputSpeedProvider>& type) {
  using Self = InputSpeedProvider;
  type.Field("minSpeed", &Self::_minSpeed).Field("maxSpeed", &Self::_maxSpeed);
  type.Field("speedDecayPerSecond", &Self::_speedDecayPerSecond);
  type.Field("speedIncreaseAmount", &Self::_speedIncreaseAmount);
  type.Field("progressBar", &Self::_progressBar).Field("speedText", &Self::_speedText);
  type.Field("speedTextFake", &Self::_speedTextFake);
}
HG_REGISTER(InputSpeedProvider, SpeedProvider)

void InputSpeedProvider::Init() {
  SpeedProvider::Init();
  _playerDribblingValue = PlayerStat<DribblingStat>().ModifiedValue() / 100;
  _currentSpeed = _minSpeed;
  ShowSpeed();
}

float InputSpeedProvider::SpeedRatio() const {
  return _maxSpeed == 0 ? 0 : std::clamp(_currentSpeed / _maxSpeed, 0.0f, 1.0f);
}

// A press by mouse, finger or the gamepad's tap button.
void InputSpeedProvider::OnUpdate() {
  if (!IsActive() || IsPaused()) {
    return;
  }
  const bool pressed = Use<InputDevices>().Pointer().wasPressed || GetInputs().Player.Interact_1.WasPressedThisFrame();
  Step(pressed, Time::Delta());
}

// A tap's gain is taken whole; the clamp waits for the next frame without one.
void InputSpeedProvider::Step(bool pressed, float deltaTime) {
  if (pressed) {
    _currentSpeed += _speedIncreaseAmount * _playerDribblingValue;
    if (_progressBar && _maxSpeed > 0) {
      _progressBar->SetFillAmount(_currentSpeed / _maxSpeed);
    }
    return;
  }
  _currentSpeed -= (_currentSpeed * 0.1f + _speedDecayPerSecond) * deltaTime;
  _currentSpeed = std::clamp(_currentSpeed, _minSpeed, _maxSpeed);
  ShowSpeed();
}

void InputSpeedProvider::ShowSpeed() const {
  if (_progressBar && _maxSpeed > 0) {
    _progressBar->SetFillAmount(_currentSpeed / _maxSpeed);
  }
  const std::string speed = fmt::format("{:.2f}", _currentSpeed);
  for (const Handle<Text>& text : {_speedText, _speedTextFake}) {
    if (text) {
      text->SetText(speed);
    }
  }
}

void InputSpeedProvider::Deactivate() {
  SpeedProvider::Deactivate();
  if (_progressBar) {
    _progressBar->SetFillAmount(0);
  }
}

void MovementController::Describe(Type<MovementController>& type) {
  using Self = MovementController;
  type.Field("pathProvider", &Self::_pathProvider).Field("speedProvider", &Self::_speedProvider);
  type.Field("anim", &Self::_anim).Field("footstepPlayer", &Self::_footstepPlayer);
  type.Field("rotationSpeed", &Self::_rotationSpeed).Field("targetSwitchDistance", &Self::_targetSwitchDistance);
}
HG_REGISTER(MovementController, Component)

void MovementController::OnCreate() {
  Signals().SubscribeTo<TrainingStarted>(this, [this](const TrainingStarted&) { Activate(); });
  RegisterToPauseService();
}

void MovementController::OnDestroy() {
  Signals().UnsubscribeFrom<TrainingStarted>(this);
  UnregisterFromPauseService();
}

void MovementController::Activate() {
  _isActive = true;
}

void MovementController::DeActivate() {
  _isActive = false;
}

void MovementController::FinalTargetReached() {
  DeActivate();
}

void MovementController::Pause() {
  _isPaused = true;
  if (_anim) {
    _anim->speed = 0;
  }
}

void MovementController::Resume() {
  _isPaused = false;
  if (_anim) {
    _anim->speed = 1;
  }
}

void MovementController::OnUpdate() {
  if (!_isActive || _isPaused || !_pathProvider || _pathProvider->PointCount() == 0) {
    return;
  }
  const int count = _pathProvider->PointCount();
  const Vec3 target = _pathProvider->GetPathPoint(_currentTarget).Position();
  if (glm::distance(Owner().Position(), target) < _targetSwitchDistance) {
    ++_currentTarget;
    OnPointReached.Raise(_currentTarget, count);
    if (_currentTarget >= count) {
      _currentTarget = count - 1;
      FinalTargetReached();
      return;
    }
  }
  MoveToTarget();
}

// Turns a little towards the point at the runner's own height, then steps along the new facing: corners are rounded
// and slightly overrun.
void MovementController::MoveToTarget() {
  GameObject& runner = Owner();
  Vec3 target = _pathProvider->GetPathPoint(_currentTarget).Position();
  target.y = runner.Position().y;
  const Vec3 toTarget = target - runner.Position();
  if (glm::length(toTarget) > 1e-4f) {
    const Quat wanted = LookRotation(glm::normalize(toTarget));
    runner.SetRotation(Slerp(runner.Rotation(), wanted, std::min(1.0f, Time::Delta() * _rotationSpeed)));
  }
  const float speed = _speedProvider ? _speedProvider->GetCurrentSpeed() : 0;
  runner.SetPosition(runner.Position() + runner.Forward() * speed * Time::Delta());
  if (_footstepPlayer && _speedProvider) {
    _footstepPlayer->UpdateFootsteps(_speedProvider->SpeedRatio());
  }
}

void PlayerMovementController::Describe(Type<PlayerMovementController>& type) {
  using Self = PlayerMovementController;
  type.Field("vCam", &Self::_vCam).Field("idleNoise", &Self::_idleNoise).Field("runningNoise", &Self::_runningNoise);
}
HG_REGISTER(PlayerMovementController, MovementController)

void PlayerMovementController::OnCreate() {
  MovementController::OnCreate();
  _component = _vCam ? _vCam->Owner().GetComponent<CameraNoise>() : nullptr;
}

// The shake's strength is its amplitude: a pause stills it and a resume gives back the remembered one.
void PlayerMovementController::Shake(const std::shared_ptr<NoiseProfile>& profile, float gain) {
  _noiseBeforePause = profile;
  _ampBeforePause = gain;
  SetCameraShake(_component.Get(), profile, gain);
}

void PlayerMovementController::Activate() {
  MovementController::Activate();
  Shake(_runningNoise, 1);
}

void PlayerMovementController::DeActivate() {
  MovementController::DeActivate();
  Shake(_idleNoise, 1);
}

void PlayerMovementController::FinalTargetReached() {
  DeActivate();
  OnReachedTarget.Raise();
}

void PlayerMovementController::Pause() {
  MovementController::Pause();
  SetCameraShake(_component.Get(), nullptr, 0);
}

void PlayerMovementController::Resume() {
  MovementController::Resume();
  SetCameraShake(_component.Get(), _noiseBeforePause, _ampBeforePause);
}

void FakePlayerMovementController::Describe(Type<FakePlayerMovementController>& /*type*/) {}
HG_REGISTER(FakePlayerMovementController, MovementController)

void FakePlayerMovementController::Activate() {
  MovementController::Activate();
  if (_anim) {
    _anim->SetBool("run", true);
  }
}

void FakePlayerMovementController::DeActivate() {
  MovementController::DeActivate();
  if (_anim) {
    _anim->SetBool("run", false);
  }
}

// Runs without footsteps, its legs at the pace of the run.
void FakePlayerMovementController::MoveToTarget() {
  const Handle<FootstepAudioPlayer> steps = std::exchange(_footstepPlayer, nullptr);
  MovementController::MoveToTarget();
  _footstepPlayer = steps;
  if (_anim && _speedProvider) {
    _anim->SetFloat("speed", _speedProvider->GetCurrentSpeed() * 0.15f);
  }
}

float FakePlayerMovementController::GetFinishTime() const {
  const float speed = _speedProvider ? _speedProvider->GetCurrentSpeed() : 0;
  return speed > 0 && _pathProvider ? _pathProvider->GetTotalDistance() / speed : 0;
}

void AmbienceAudioPlayer::Describe(Type<AmbienceAudioPlayer>& type) {
  type.Field("audioName", &AmbienceAudioPlayer::_audioName);
  type.Field("audioSourceID", &AmbienceAudioPlayer::_audioSourceID);
}
HG_REGISTER(AmbienceAudioPlayer, Component, IWorldSystemToGameWorld)

// With no free source the scene is simply quiet.
void AmbienceAudioPlayer::ConstructSystem() {
  IAudioManager* audio = Service<IAudioManager>();
  _gameAudioSource = audio ? audio->GetAudioSource(_audioSourceID) : nullptr;
  if (_gameAudioSource) {
    _gameAudioSource->SetClip(_audioName, 1);
    _gameAudioSource->PlayAudio();
  }
}

void AmbienceAudioPlayer::ReleaseAudioSource() {
  if (const Handle<GameAudioSource> source = std::exchange(_gameAudioSource, nullptr)) {
    source->ReturnToPool();
  }
}

void DribblingTrainingScoreController::Describe(Type<DribblingTrainingScoreController>& type) {
  using Self = DribblingTrainingScoreController;
  type.Field("goldTime", &Self::_goldTime).Field("silverTime", &Self::_silverTime);
  type.Field("bronzeTime", &Self::_bronzeTime);
}
HG_REGISTER(DribblingTrainingScoreController, ScoreController)

namespace {

// Where `t` lies from `slow` (0) to `fast` (1); 0 when the two are one time.
float BandShare(float t, float slow, float fast) {
  return slow == fast ? 0 : std::clamp((t - slow) / (fast - slow), 0.0f, 1.0f);
}

}  // namespace

void DribblingTrainingScoreController::AddScore(float finishTime) {
  if (!_levelData) {
    LogError("A dribbling run's time has no level to score it by.");
    return;
  }
  const float gold = _levelData->GoldRequirement;
  const float silver = _levelData->SilverRequirement;
  const float bronze = _levelData->BronzeRequirement;
  float points = 0;
  if (finishTime <= _goldTime) {
    points = gold;
  } else if (finishTime <= _silverTime) {
    points = silver * (1 + BandShare(finishTime, _silverTime, _goldTime));
  } else if (finishTime <= _bronzeTime) {
    points = bronze * (1 + BandShare(finishTime, _bronzeTime, _silverTime));
  } else {
    points = bronze * BandShare(finishTime, 20, _bronzeTime);
  }
  _currentScore = std::floor(_currentScore + points);
}

std::string FormatStopwatch(float seconds) {
  const auto minutes = static_cast<int>(seconds / 60);
  const auto wholeSeconds = static_cast<int>(std::fmod(seconds, 60.0f));
  const auto millis = static_cast<int>((seconds - std::floor(seconds)) * 1000);
  return fmt::format("{:02}:{:02}:{:03}", minutes, wholeSeconds, millis);
}

void DribblingLevel1TrainingManager::Describe(Type<DribblingLevel1TrainingManager>& type) {
  using Self = DribblingLevel1TrainingManager;
  type.Field("movementController", &Self::_movementController);
  type.Field("pathGenerator", &Self::_pathGenerator).Field("pathProvider", &Self::_pathProvider);
  type.Field("football", &Self::_football);
  type.Field("timerText", &Self::_timerText).Field("sessionText", &Self::_sessionText);
}
HG_REGISTER(DribblingLevel1TrainingManager, TrainingManager)

void DribblingLevel1TrainingManager::Init() {
  TrainingManager::Init();
  _movementController->OnReachedTarget.Subscribe(this, [this] { EndTraining(); });
  _movementController->OnPointReached.Subscribe(this, &DribblingLevel1TrainingManager::UpdateSessionText);
  _timer = StopwatchTimer();
  ShowTime();
  PlaceAtStart();
}

void DribblingLevel1TrainingManager::PlaceAtStart() const {
  if (_pathGenerator) {
    _pathGenerator->GeneratePath();
  }
  if (!_pathProvider || _pathProvider->PointCount() < 2) {
    return;
  }
  GameObject& runner = _movementController->Owner();
  runner.SetPosition(_pathProvider->GetPathPoint(0).Position());
  FaceLevel(runner, _pathProvider->GetPathPoint(1).Position());
  KeepBallAtFeet();
}

// The ball runs a stride ahead of the player.
void DribblingLevel1TrainingManager::KeepBallAtFeet() const {
  if (_football) {
    const GameObject& runner = _movementController->Owner();
    _football->SetPosition(runner.Position() + runner.Forward() * 0.9f + Vec3(0, 0.12f, 0));
  }
}

void DribblingLevel1TrainingManager::StartTraining() {
  TrainingManager::StartTraining();
  _timer.Start();
}

void DribblingLevel1TrainingManager::UpdateSessionText(int reached, int count) {
  if (_sessionText) {
    _sessionText->SetText(fmt::format("{}/{}", reached, count));
  }
}

void DribblingLevel1TrainingManager::ShowTime() const {
  if (_timerText) {
    _timerText->SetText(FormatStopwatch(_timer.GetTime()));
  }
}

// The stopwatch stands still with the runner while the game is paused.
void DribblingLevel1TrainingManager::OnUpdate() {
  if (!_timer.IsRunning() || IsPaused()) {
    return;
  }
  _timer.Tick(Time::Delta());
  ShowTime();
  KeepBallAtFeet();
}

void DribblingLevel1TrainingManager::EndTraining() {
  _timer.Stop();
  ShowTime();
  _scoreController->AddScore(_timer.GetTime());
  TrainingManager::EndTraining();
  ReportTotalScore();
  ShowCursor();
}

void DribblingLevel1TrainingManager::OnDestroy() {
  TrainingManager::OnDestroy();
  _movementController->OnReachedTarget.Unsubscribe(this);
  _movementController->OnPointReached.Unsubscribe(this);
}

}  // namespace hg
