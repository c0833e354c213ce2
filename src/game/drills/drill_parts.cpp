/*
 * Moves a runner along a drill's path, sets how fast he goes, and turns a drill's result into
 * points. The training-started signal wakes both the speed providers and the movement controllers.
 * From then on a provider holds the current speed, raised by taps in one kind, and a controller
 * reads it each frame to turn and step towards the next path point. The training-ended signal
 * stops the providers, while a controller stops itself at its last point. Whatever subscribes to
 * signals or the pause service here also lets go of them when it is torn down.
 */
#include "game/drills/drill_parts.h"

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

// Drops the height, so that points compared through it differ by their place on the ground alone.
Vec3 Flat(Vec3 point) {
  return {point.x, 0, point.z};
}

// The pace of the player's own figure, in a drill that shows him.
void ShowPace(const Handle<GameObject>& player, float speed) {
  // A missing player and a player without a figure are both passed over, so callers need not know
  // which kind of drill they are in.
  if (const Handle<DrillPlayerFigure> figure = player ? player->GetComponent<DrillPlayerFigure>() : nullptr) {
    figure->SetPace(speed);
  }
}

// A pointer press and a button press in the same frame count as one tap.
bool TappedThisFrame() {
  const auto& player = GetInputs().Player;
  return Use<InputDevices>().Pointer().wasPressed || player.Interact_1.WasPressedThisFrame() ||
         player.Jump.WasPressedThisFrame();
}

void SpeedProvider::Describe(Type<SpeedProvider>& /*type*/) {}
HG_REGISTER(SpeedProvider, Component, IWorldSystemToGameWorld)

void SpeedProvider::Init() {
  // A second call must not subscribe again, or each signal would be handled twice. An overriding
  // Init still runs the rest of its own body.
  if (std::exchange(_isSubscribed, true)) {
    return;
  }
  // The handlers call virtual methods, so a derived provider's own version runs. They hold a bare
  // `this`, which is why the subscriptions must end before the object does.
  Signals().SubscribeTo<TrainingStarted>(this, [this](const TrainingStarted&) { Activate(); });
  Signals().SubscribeTo<TrainingEnded>(this, [this](const TrainingEnded&) { Deactivate(); });
  RegisterToPauseService();
}

void SpeedProvider::DeconstructSystem() {
  // Both the world's teardown and OnDestroy come through here; the flag lets the first one do the
  // work and makes the second do nothing.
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
  // The speed is set from the start and does not depend on the drill being active.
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
  // Read once here, so a later change of the stat has no effect until the next Init. A value of 80
  // becomes 0.8, and with a gain of 0.5 each tap then adds 0.4 m/s.
  _playerDribblingValue = PlayerStat<DribblingStat>().ModifiedValue() / 100;
  _currentSpeed = _minSpeed;
  ShowSpeed();
}

float InputSpeedProvider::SpeedRatio() const {
  // With a range of 5 to 10 a runner at his slowest still gives 0.5. The clamp hides the moment
  // when a tap has carried the speed past the maximum.
  return _maxSpeed == 0 ? 0 : std::clamp(_currentSpeed / _maxSpeed, 0.0f, 1.0f);
}

void InputSpeedProvider::OnUpdate() {
  if (IsActive() && !IsPaused()) {
    Step(TappedThisFrame(), Time::Delta());
  }
}

// A tap's gain is taken whole; the clamp waits for the next frame without one.
void InputSpeedProvider::Step(bool pressed, float deltaTime) {
  if (pressed) {
    _currentSpeed += _speedIncreaseAmount * _playerDribblingValue;
    if (_progressBar && _maxSpeed > 0) {
      _progressBar->SetFillAmount(_currentSpeed / _maxSpeed);
    }
    // A frame with a tap has no decay and leaves the text as it was; the next frame without a tap
    // brings it up to date.
    return;
  }
  // The loss grows with the speed. With a decay of 1 it is 2 m/s each second at a speed of 10, but
  // 1.5 at a speed of 5, so a high pace needs quicker tapping to hold.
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

// Empties the bar but keeps the last speed, which can still be read until Init sets it back to the
// minimum.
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
  // Only the start is listened for: the run ends by reaching the last point, not by the
  // training-ended signal.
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

// The animation goes back to normal speed, not to a remembered one.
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
  // This distance includes height, unlike the steering below, so the path points must lie close to
  // the runner's own height to be reached.
  if (glm::distance(Owner().Position(), target) < _targetSwitchDistance) {
    ++_currentTarget;
    // Raised after the count goes up, so the first of 8 points reports 1 of 8 and the last 8 of 8.
    // At most one point is passed in a frame.
    OnPointReached.Raise(_currentTarget, count);
    if (_currentTarget >= count) {
      // Puts the index back on a real point before anyone is told of the finish, as it is now one
      // past the end.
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
  // Standing exactly on the point gives no direction, and normalising a zero vector would spoil
  // the rotation.
  if (glm::length(toTarget) > 1e-4f) {
    const Quat wanted = LookRotation(glm::normalize(toTarget));
    // Covers a share of the remaining turn: at 60 frames a second and a rotation speed of 10,
    // about a sixth each frame. The cap at 1 keeps a long frame from turning past the target.
    runner.SetRotation(Slerp(runner.Rotation(), wanted, std::min(1.0f, Time::Delta() * _rotationSpeed)));
  }
  // Without a provider he still turns towards the point but stays in place.
  const float speed = _speedProvider ? _speedProvider->GetCurrentSpeed() : 0;
  runner.SetPosition(runner.Position() + runner.Forward() * speed * Time::Delta());
  if (_footstepPlayer && _speedProvider) {
    _footstepPlayer->UpdateFootsteps(_speedProvider->SpeedRatio());
  }
}

void DrillPlayerFigure::Describe(Type<DrillPlayerFigure>& type) {
  type.Field("controller", &DrillPlayerFigure::_controller).Field("offset", &DrillPlayerFigure::_offset);
}
HG_REGISTER(DrillPlayerFigure, FigureHolder, IWorldSystemToGameWorld)

void DrillPlayerFigure::Init() {
  // A repeated Init keeps the figure that is already there instead of building another.
  if (Model()) {
    return;
  }
  Setup(*FootballSystem().PlayerModelManager().GetPlayerFootballerModel());
  Model()->SetLocalPosition(_offset);
  for (const Handle<Collider>& collider : Model()->GetComponentsInChildren<Collider>()) {
    collider->SetEnabled(false);
  }
  _animator = Model()->GetComponent<Animator>();
  // With no controller set, the model keeps the one it came with.
  if (_animator && _controller) {
    _animator->SetController(_controller);
  }
  // A pause or slow motion may have come before there was an animator; this brings it in line.
  ApplySpeed();
}

void DrillPlayerFigure::OnCreate() {
  RegisterToPauseService();
  RegisterToSlowMotionService();
}

void DrillPlayerFigure::OnDestroy() {
  UnregisterFromPauseService();
  UnregisterFromSlowMotionService();
}

void DrillPlayerFigure::Pause() {
  _isPaused = true;
  ApplySpeed();
}

void DrillPlayerFigure::Resume() {
  _isPaused = false;
  ApplySpeed();
}

void DrillPlayerFigure::SlowDown(float timeScale) {
  _timeScale = timeScale;
  ApplySpeed();
}

void DrillPlayerFigure::ApplySpeed() const {
  if (_animator) {
    // A pause outranks slow motion but does not erase it: pausing at a scale of 0.03 gives 0, and
    // resuming gives 0.03 again.
    _animator->speed = _isPaused ? 0 : _timeScale;
  }
}

void DrillPlayerFigure::SetPace(float speed) const {
  if (_animator) {
    _animator->SetFloat("Speed", speed);
  }
}

void DrillPlayerFigure::Dodge(bool toTheLeft) const {
  if (_animator) {
    _animator->SetTrigger(toTheLeft ? "DodgeLeft" : "DodgeRight");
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
  // Remembered on every change, so that a resume brings back the shake of the present phase,
  // running or idle.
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
  // The run is stopped and the view calmed first, so listeners to the event find the controller
  // already inactive.
  DeActivate();
  OnReachedTarget.Raise();
}

void PlayerMovementController::Pause() {
  MovementController::Pause();
  // Goes straight to the camera and not through Shake, which would overwrite the remembered
  // profile and strength with silence.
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
  // The base step plays footsteps whenever it has a player for them, so the handle is taken away
  // for the call and must be put back afterwards.
  const Handle<FootstepAudioPlayer> steps = std::exchange(_footstepPlayer, nullptr);
  MovementController::MoveToTarget();
  _footstepPlayer = steps;
  if (_anim && _speedProvider) {
    _anim->SetFloat("speed", _speedProvider->GetCurrentSpeed() * 0.15f);
  }
}

// Assumes the present speed holds all the way: 60 m at 5 m/s gives 12 seconds. A result of 0 means
// that no time can be given, because the speed, provider or path is missing.
float FakePlayerMovementController::GetFinishTime() const {
  const float speed = _speedProvider ? _speedProvider->GetCurrentSpeed() : 0;
  return speed > 0 && _pathProvider ? _pathProvider->GetTotalDistance() / speed : 0;
}

void FootstepAudioPlayer::Describe(Type<FootstepAudioPlayer>& type) {
  type.Field("audioName", &FootstepAudioPlayer::_audioName);
  type.Field("footStepInterval", &FootstepAudioPlayer::_footStepInterval);
}
HG_REGISTER(FootstepAudioPlayer, Component)

void FootstepAudioPlayer::UpdateFootsteps(float ratio) {
  // The ratio stretches the interval: at 0.5 the steps come half as often, and at 0 the countdown
  // stands still.
  _timer -= Time::Delta() * ratio;
  if (_timer <= 0) {
    PlaySound(_audioName);
    // Starts a whole interval afresh, so a long frame gives one sound and not a burst to catch up.
    _timer = _footStepInterval;
  }
}

// Leaves the countdown alone, so an extra step does not shift the regular rhythm.
void FootstepAudioPlayer::PlayOneShotFootstep() const {
  PlaySound(_audioName);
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
  // The handle is cleared before the source goes back, so a second release, from OnDestroy after
  // the teardown, cannot return it twice.
  if (const Handle<GameAudioSource> source = std::exchange(_gameAudioSource, nullptr)) {
    source->ReturnToPool();
  }
}

namespace {

// Where `value` lies from `worse` (0) to `better` (1); 0 when the two are one.
float BandShare(float value, float worse, float better) {
  // The signs cancel, so it serves falling scales too: 10.5 s between 12 (worse) and 9 (better) is
  // -1.5 / -3 = 0.5.
  return worse == better ? 0 : std::clamp((value - worse) / (better - worse), 0.0f, 1.0f);
}

}  // namespace

// The marks run from gold through silver and bronze to the value worth nothing. With 9, 12, 15 and
// 20 seconds, a time of 10.5 misses gold, reaches silver and earns 1.5 times the silver
// requirement; 17.5 earns half the bronze one.
float MedalBandPoints(float value, const std::array<float, 4>& marks, const TrainingLevelData& level) {
  const auto [gold, silver, bronze, nothing] = marks;
  // The order of the marks tells whether more or less is better: distances rise towards gold,
  // times fall. Equal marks count as more is better.
  const float better = gold >= bronze ? 1.0f : -1.0f;
  // Multiplying by the direction lets one comparison serve both scales, and a value exactly on a
  // mark has reached it.
  const auto reaches = [value, better](float mark) { return (value - mark) * better >= 0; };
  if (reaches(gold)) {
    // Flat: beating the gold mark by more earns nothing extra.
    return level.GoldRequirement;
  }
  if (reaches(silver)) {
    return level.SilverRequirement * (1 + BandShare(value, silver, gold));
  }
  if (reaches(bronze)) {
    return level.BronzeRequirement * (1 + BandShare(value, bronze, silver));
  }
  // Falls evenly from the full bronze requirement to zero, and the clamp keeps anything worse than
  // the last mark from going negative.
  return level.BronzeRequirement * BandShare(value, nothing, bronze);
}

}  // namespace hg
