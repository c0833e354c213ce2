/*
 * Runs the dribbling drills: a course run against the clock, a pull against a rope, and runs at
 * defenders who are passed by tapping dots, with a shot at goal in one variant. Training signals
 * switch movement on and off; speed providers set the pace, movement controllers move the player,
 * and managers turn events into sessions, resets and scores. In the defender drills control goes
 * round in a loop: a stretch ends at a stop point, the dots start, and MinigameEnded starts the
 * next stretch. Tweens and subscriptions call back into their owners, so the owners kill or drop
 * them on teardown.
 */
#include "game/drills/dribbling_drills.h"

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

// The pace of the player's own figure, in a drill that shows him.
void ShowPace(const Handle<GameObject>& player, float speed) {
  // A missing player or one without a figure is simply passed over, so callers need no check of
  // their own.
  if (const Handle<DrillPlayerFigure> figure = player ? player->GetComponent<DrillPlayerFigure>() : nullptr) {
    figure->SetPace(speed);
  }
}

// He creeps on towards a defender at this pace while the dots are up.
constexpr float kCreepSpeed = 0.5f;

// A press by mouse, finger, Space or the gamepad's tap button in this frame.
bool TappedThisFrame() {
  const auto& player = GetInputs().Player;
  return Use<InputDevices>().Pointer().wasPressed || player.Interact_1.WasPressedThisFrame() ||
         player.Jump.WasPressedThisFrame();
}

}  // namespace

void SpeedProvider::Describe(Type<SpeedProvider>& /*type*/) {}
HG_REGISTER(SpeedProvider, Component, IWorldSystemToGameWorld)

void SpeedProvider::Init() {
  // The flag is set and its old value tested in one step, so a second Init neither subscribes nor
  // registers twice.
  if (std::exchange(_isSubscribed, true)) {
    return;
  }
  Signals().SubscribeTo<TrainingStarted>(this, [this](const TrainingStarted&) { Activate(); });
  Signals().SubscribeTo<TrainingEnded>(this, [this](const TrainingEnded&) { Deactivate(); });
  RegisterToPauseService();
}

void SpeedProvider::DeconstructSystem() {
  // Clearing the flag makes a second teardown harmless and lets a later Init subscribe afresh.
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
  // The speed is set once here, after the base class has hooked up the training signals.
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
  // The stat is taken as a percentage: 80 becomes 0.8, and each tap then gains 0.8 of the
  // configured amount.
  _playerDribblingValue = PlayerStat<DribblingStat>().ModifiedValue() / 100;
  _currentSpeed = _minSpeed;
  ShowSpeed();
}

float InputSpeedProvider::SpeedRatio() const {
  // A maximum of zero would divide by zero, so it counts as standing still. The clamp is needed
  // because a tap can lift the speed over the maximum for a frame.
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
    // A tap is a single event, so its gain is not scaled by the frame time. With an increase of 2
    // and a dribbling value of 0.8, each tap adds 1.6 at any frame rate.
    _currentSpeed += _speedIncreaseAmount * _playerDribblingValue;
    if (_progressBar && _maxSpeed > 0) {
      _progressBar->SetFillAmount(_currentSpeed / _maxSpeed);
    }
    // A frame with a tap has no decay, and the speed text waits for the next frame without one.
    return;
  }
  // The loss has a part that grows with the speed and a flat part. At speed 5 with a decay of 1 it
  // is 0.5 + 1 = 1.5 per second, so a frame of 0.02 s takes 0.03.
  _currentSpeed -= (_currentSpeed * 0.1f + _speedDecayPerSecond) * deltaTime;
  // What a run of taps built up beyond the maximum is cut off here, and the decay cannot take the
  // speed below the minimum.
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

// Only the bar is emptied here; the speed itself and its text are not touched.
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

// Each frame first tests whether the current point has been reached and then steps towards the
// point that is current after the test. An empty path is turned away at the top, because the index
// below has to name a real point.
void MovementController::OnUpdate() {
  if (!_isActive || _isPaused || !_pathProvider || _pathProvider->PointCount() == 0) {
    return;
  }
  const int count = _pathProvider->PointCount();
  const Vec3 target = _pathProvider->GetPathPoint(_currentTarget).Position();
  // This distance includes height, whereas MoveToTarget steers on the level. Points must therefore
  // lie closer to the runner's height than the switch distance.
  if (glm::distance(Owner().Position(), target) < _targetSwitchDistance) {
    ++_currentTarget;
    // The index has already moved on, so it equals the number of points reached: reaching index 0
    // of ten points raises 1 and 10.
    OnPointReached.Raise(_currentTarget, count);
    if (_currentTarget >= count) {
      // After the last of ten points the index is 10; it goes back to 9 so that it still names a
      // point of the path. The early return leaves the runner where he is.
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
  // A vector of no length cannot be normalised, so a runner standing on the point keeps his
  // facing.
  if (glm::length(toTarget) > 1e-4f) {
    const Quat wanted = LookRotation(glm::normalize(toTarget));
    // The share turned grows with the frame time: a rotation speed of 5 and a frame of 0.02 s
    // close a tenth of the remaining angle. The cap at 1 stops a long frame from turning him past
    // the point.
    runner.SetRotation(Slerp(runner.Rotation(), wanted, std::min(1.0f, Time::Delta() * _rotationSpeed)));
  }
  // Without a speed provider he still turns but does not move.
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
  // The model is set up once; a later Init would otherwise build a second figure.
  if (Model()) {
    return;
  }
  Setup(*FootballSystem().PlayerModelManager().GetPlayerFootballerModel());
  Model()->SetLocalPosition(_offset);
  for (const Handle<Collider>& collider : Model()->GetComponentsInChildren<Collider>()) {
    // The figure is only for show, and its colliders would otherwise take part in the physics
    // around the player.
    collider->SetEnabled(false);
  }
  _animator = Model()->GetComponent<Animator>();
  if (_animator && _controller) {
    _animator->SetController(_controller);
  }
  // A pause or a slow-down that arrived before there was an animator was only remembered; this
  // puts it into force.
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

// Pause and time scale are kept apart and combined here, with the pause winning. Slowed to 0.1,
// then paused, then resumed, the animator goes 0.1, 0, 0.1, so a pause does not lose the slow
// motion.
void DrillPlayerFigure::ApplySpeed() const {
  if (_animator) {
    _animator->speed = _isPaused ? 0 : _timeScale;
  }
}

void DrillPlayerFigure::SetPace(float speed) const {
  if (_animator) {
    // This sets the animator's parameter, not its playback speed, so it does not interfere with
    // ApplySpeed.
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
  // The noise component is looked up on the virtual camera's own object; without a camera the
  // handle stays null.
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
  // The run is switched off and the camera calmed before the event, so listeners that end the
  // training find the runner already stopped.
  DeActivate();
  OnReachedTarget.Raise();
}

void PlayerMovementController::Pause() {
  MovementController::Pause();
  // This bypasses Shake on purpose: Shake would overwrite the remembered profile and gain with
  // nothing, and Resume could not bring them back.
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
  // for the call and put back straight after.
  const Handle<FootstepAudioPlayer> steps = std::exchange(_footstepPlayer, nullptr);
  MovementController::MoveToTarget();
  _footstepPlayer = steps;
  if (_anim && _speedProvider) {
    // The factor turns the running speed into the animator's scale: a speed of 6 gives 0.9.
    _anim->SetFloat("speed", _speedProvider->GetCurrentSpeed() * 0.15f);
  }
}

float FakePlayerMovementController::GetFinishTime() const {
  // The estimate takes the present speed as held over the whole path: 60 units at 5 per second
  // take 12 s. Standing still or having no path gives 0, so a caller must read 0 as no estimate,
  // not as a very fast run.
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
  // The handle is emptied before the source goes back to the pool, so a second release does
  // nothing and the source is not returned twice.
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

// Where `value` lies from `worse` (0) to `better` (1); 0 when the two are one.
float BandShare(float value, float worse, float better) {
  // Numerator and denominator change sign together, so one formula serves both directions. For a
  // time of 10.5 between 12 and 9 it is -1.5 / -3 = 0.5. The clamp holds the share between 0 and 1
  // for values beyond the band.
  return worse == better ? 0 : std::clamp((value - worse) / (better - worse), 0.0f, 1.0f);
}

// The points of a measure against the marks of gold, silver and bronze and the mark that earns nothing, all in the
// measure's own unit; better is smaller for a time and larger for a distance. Within a band the points rise from its
// requirement towards twice it, and below bronze they fall to nothing at the last mark.
float MedalBandPoints(float value, const std::array<float, 4>& marks, const TrainingLevelData& level) {
  // The marks must run in order from gold to nothing, since the tests below go from best to worst
  // and the first one that holds decides.
  const auto [gold, silver, bronze, nothing] = marks;
  // The order of the marks tells which way is better: gold at 9 and bronze at 15 means smaller, as
  // for a time. Equal marks count as larger is better.
  const float better = gold >= bronze ? 1.0f : -1.0f;
  // Multiplying by the direction makes one comparison do for both kinds of measure. At 10.5 s
  // against a mark of 12 s it is -1.5 * -1 = 1.5, so the mark is reached; a value exactly on the
  // mark counts too.
  const auto reaches = [value, better](float mark) { return (value - mark) * better >= 0; };
  if (reaches(gold)) {
    // Beating the gold mark by more earns nothing extra.
    return level.GoldRequirement;
  }
  if (reaches(silver)) {
    // With marks of 9 and 12 s and a silver requirement of 100, a time of 10.5 s is halfway
    // through the band and earns 150.
    return level.SilverRequirement * (1 + BandShare(value, silver, gold));
  }
  if (reaches(bronze)) {
    return level.BronzeRequirement * (1 + BandShare(value, bronze, silver));
  }
  // With bronze at 15 s and nothing at 20 s, a time of 17.5 s earns half the bronze requirement.
  // The clamp in BandShare keeps times past 20 s from going negative.
  return level.BronzeRequirement * BandShare(value, nothing, bronze);
}

}  // namespace

void DribblingTrainingScoreController::AddScore(float finishTime) {
  if (!_levelData) {
    LogError("A dribbling run's time has no level to score it by.");
    return;
  }
  const float points = MedalBandPoints(finishTime, {_goldTime, _silverTime, _bronzeTime, 20}, *_levelData);
  // Runs add up here, whereas the rope drill's controller replaces its score each time.
  _currentScore = std::floor(_currentScore + points);
}

void DribblingTrainingLevel4ScoreController::Describe(Type<DribblingTrainingLevel4ScoreController>& type) {
  using Self = DribblingTrainingLevel4ScoreController;
  type.Field("goldDistance", &Self::_goldDistance).Field("silverDistance", &Self::_silverDistance);
  type.Field("bronzeDistance", &Self::_bronzeDistance);
}
HG_REGISTER(DribblingTrainingLevel4ScoreController, ScoreController)

void DribblingTrainingLevel4ScoreController::AddScore(float finishDistance) {
  if (!_levelData) {
    LogError("A rope drill's distance has no level to score it by.");
    return;
  }
  // The score is replaced, not added to, because the manager calls this again for every new
  // farthest distance and once more with the total. Adding would count the same ground many times
  // over. Here more is better, and a distance of 0 earns nothing.
  _currentScore =
      std::floor(MedalBandPoints(finishDistance, {_goldDistance, _silverDistance, _bronzeDistance, 0}, *_levelData));
}

std::string FormatStopwatch(float seconds) {
  // Each part is cut down to a whole number: 125.25 s gives 2 minutes, 5 seconds and 250
  // milliseconds, shown as "02:05:250".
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
  // The last point of the path ends the training; the manager does not measure the distance
  // itself.
  _movementController->OnReachedTarget.Subscribe(this, [this] { EndTraining(); });
  _movementController->OnPointReached.Subscribe(this, &DribblingLevel1TrainingManager::UpdateSessionText);
  // A fresh stopwatch comes before ShowTime, so the display does not start with the reading of an
  // earlier run.
  _timer = StopwatchTimer();
  ShowTime();
  PlaceAtStart();
}

void DribblingLevel1TrainingManager::PlaceAtStart() const {
  if (_pathGenerator) {
    // The course must be new before its first two points are read below.
    _pathGenerator->GeneratePath();
  }
  // One point to stand on and one to look at are needed; a shorter path leaves the runner and the
  // ball untouched.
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
  // The ball is set from the runner's position and facing each frame, so it follows him round the
  // corners.
  KeepBallAtFeet();
}

void DribblingLevel1TrainingManager::EndTraining() {
  // Stopping first freezes the reading, so the time shown and the time scored are the same. The
  // points are added before the report of the total.
  _timer.Stop();
  ShowTime();
  _scoreController->AddScore(_timer.GetTime());
  TrainingManager::EndTraining();
  ReportTotalScore();
  ShowCursor();
}

void DribblingLevel1TrainingManager::OnDestroy() {
  TrainingManager::OnDestroy();
  // Both callbacks lead back into this manager, so they are dropped along with it.
  _movementController->OnReachedTarget.Unsubscribe(this);
  _movementController->OnPointReached.Unsubscribe(this);
}

void DribblingLevel4PlayerMovementController::Describe(Type<DribblingLevel4PlayerMovementController>& type) {
  using Self = DribblingLevel4PlayerMovementController;
  type.Field("progressBar", &Self::_progressBar).Field("speedText", &Self::_speedText);
  type.Field("speedTextFake", &Self::_speedTextFake).Field("moveForwardAmount", &Self::_moveForwardAmount);
  type.Field("minPullBackAmount", &Self::_minPullBackAmount).Field("maxPullBackAmount", &Self::_maxPullBackAmount);
  type.Field("maxDistance", &Self::_maxDistance).Field("footstepPlayer", &Self::_footstepPlayer);
}
HG_REGISTER(DribblingLevel4PlayerMovementController, Component, IWorldSystemToGameWorld)

void DribblingLevel4PlayerMovementController::Init() {
  RegisterToPauseService();
  // The field itself is scaled, so from here on it holds this player's own step: a stat of 80
  // turns a step of 5 into 4.
  _moveForwardAmount *= PlayerStat<DribblingStat>().ModifiedValue() / 100;
}

void DribblingLevel4PlayerMovementController::ConstructSystem() {
  if (std::exchange(_isConstructed, true)) {
    return;
  }
  // This point is the zero of every distance in the drill and the place that ResetPosition returns
  // to, so it is taken only on the first construction.
  _startPosition = Owner().Position();
  Signals().SubscribeTo<TrainingStarted>(this, [this](const TrainingStarted&) { _isActive = true; });
  Signals().SubscribeTo<TrainingEnded>(this, [this](const TrainingEnded&) { _isActive = false; });
}

void DribblingLevel4PlayerMovementController::DeconstructSystem() {
  // This stands outside the guard because the registration is made in Init, not in
  // ConstructSystem, and so does not depend on the flag.
  UnregisterFromPauseService();
  if (!std::exchange(_isConstructed, false)) {
    return;
  }
  Signals().UnsubscribeFrom<TrainingStarted>(this);
  Signals().UnsubscribeFrom<TrainingEnded>(this);
}

void DribblingLevel4PlayerMovementController::OnUpdate() {
  if (_isActive && !_isPaused) {
    Step(TappedThisFrame(), Time::Delta());
  }
}

float DribblingLevel4PlayerMovementController::Distance() const {
  return glm::distance(_startPosition, Owner().Position());
}

// The pull is a speed lost at thirty frames a second, so that the rope is as strong at any frame rate.
void DribblingLevel4PlayerMovementController::Step(bool pressed, float deltaTime) {
  GameObject& player = Owner();
  // The pull grows with the distance from the start. Without a usable maximum distance the share
  // is 1, the full pull, which also avoids dividing by zero.
  const float pullShare = _maxDistance > 0 ? std::clamp(Distance() / _maxDistance, 0.0f, 1.0f) : 1.0f;
  // With pulls from 0.1 to 0.5 and the player halfway out, the pull is 0.3, or 9 per second. A
  // frame of a sixtieth of a second therefore takes 0.15 off his speed.
  _curMoveAmount -= (_minPullBackAmount + (_maxPullBackAmount - _minPullBackAmount) * pullShare) * deltaTime * 30;
  if (pressed) {
    _curMoveAmount += _moveForwardAmount;
  }
  // The upper limit is one tap's gain, so quick taps keep him at full pace but do not pile up
  // beyond it. The inner max keeps the upper limit from falling below the lower one, which
  // std::clamp does not allow.
  _curMoveAmount = std::clamp(_curMoveAmount, -_maxPullBackAmount, std::max(_moveForwardAmount, -_maxPullBackAmount));
  // The distance has no sign, so the dot product with his facing tells whether he has slipped
  // behind the start.
  const bool behindStart = glm::dot(player.Position() - _startPosition, player.Forward()) < 0;
  if (behindStart && _curMoveAmount < 0) {
    // The rope stops pulling once he is behind the start. Only a tap strong enough to make the
    // speed positive moves him again, and the display stays as it was until then.
    return;
  }
  player.SetPosition(player.Position() + player.Forward() * _curMoveAmount * deltaTime);
  ShowPace(&player, _curMoveAmount);
  const float distance = Distance();
  ShowDistance(distance);
  // Only a new record is raised, so listeners get steadily growing distances and being pulled back
  // costs no points.
  if (distance > _farthestDistanceReached) {
    _farthestDistanceReached = distance;
    OnDistanceTraveled.Raise(distance);
  }
  if (_footstepPlayer && _maxDistance > 0) {
    // His steps grow fainter towards the end of the rope: 6 out of 10 leaves a ratio of 0.4, and
    // past the maximum it stays at 0.
    _footstepPlayer->UpdateFootsteps(std::max(0.0f, 1 - distance / _maxDistance));
  }
}

void DribblingLevel4PlayerMovementController::ShowDistance(float distance) const {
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
void DribblingLevel4PlayerMovementController::ResetPosition() {
  Owner().SetPosition(_startPosition);
  // The speed is cleared as well, or he would start the next session with the pull of the last
  // one. The farthest distance is not touched here; the manager has it forgotten separately.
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
  // With a single joint the last index would be 0 and the share along the rope would divide by it.
  if (!_from || !_to || _linePoints.size() < 2) {
    return;
  }
  const Vec3 from = _from->Position() + Vec3(0, _height, 0);
  const Vec3 to = _to->Position() + Vec3(0, _height, 0);
  // Up to 4 units apart the rope hangs with its full sag; at 8 units the divisor is 2 and the sag
  // is halved.
  const float slack = _sag / std::max(1.0f, glm::distance(from, to) * 0.25f);
  const auto last = static_cast<float>(_linePoints.size() - 1);
  for (size_t i = 0; i < _linePoints.size(); ++i) {
    const float along = static_cast<float>(i) / last;
    // The curve is 0 at both ends and 1 in the middle; a quarter of the way along it is 4 * 0.25 *
    // 0.75 = 0.75 of the slack.
    const float drop = 4 * along * (1 - along) * slack;
    _linePoints[i]->SetPosition(Lerp(from, to, along) - Vec3(0, drop, 0));
  }
}

void PullBackSpringRope::OnLateUpdate() {
  // The joints are hung first, so the line is drawn from this frame's positions.
  HangJoints();
  if (!_lineRenderer) {
    return;
  }
  // The points copied below are the joints' positions in the world, so the renderer must not take
  // them as relative to its own object.
  _lineRenderer->worldSpace = true;
  _lineRenderer->points.resize(_linePoints.size());
  for (size_t i = 0; i < _linePoints.size(); ++i) {
    _lineRenderer->points[i] = _linePoints[i] ? _linePoints[i]->Position() : Vec3(0);
  }
}

void DribblingLevel4TrainingManager::Describe(Type<DribblingLevel4TrainingManager>& type) {
  using Self = DribblingLevel4TrainingManager;
  type.Field("movementController", &Self::_movementController);
  type.Field("timerText", &Self::_timerText).Field("sessionText", &Self::_sessionText);
  type.Field("duration", &Self::_duration).Field("teamMate", &Self::_teamMate);
}
HG_REGISTER(DribblingLevel4TrainingManager, TrainingManager)

void DribblingLevel4TrainingManager::Init() {
  TrainingManager::Init();
  // The press comes ahead of the training itself and only turns the player round; the countdown
  // starts in StartTraining.
  Signals().SubscribeTo<TrainingStartPressed>(this, [this](const TrainingStartPressed&) { OnStartPressed(); });
  _timer = CountdownTimer(_duration);
  _timer.Reset(_duration);
  // The end of the countdown calls EndTraining after every session, and that method decides
  // whether another one follows.
  _timer.OnTimerStop.Subscribe(this, [this] { EndTraining(); });
  _movementController->OnDistanceTraveled.Subscribe(this, &DribblingLevel4TrainingManager::AddScore);
  if (_teamMate) {
    _teamMate->Init();
  }
  ShowCountdown();
  ShowSession();
}

// He turns his back on the team-mate who holds the rope.
void DribblingLevel4TrainingManager::OnStartPressed() {
  GameObject& player = _movementController->Owner();
  // A second press drops the turn under way, so two tweens never rotate him at once.
  _playerRotateTween.Kill();
  _playerRotateTween = TweenRotate(&player, player.EulerAngles() + Vec3(0, 180, 0), 1.5f, Turn::Beyond360);
}

void DribblingLevel4TrainingManager::StartTraining() {
  TrainingManager::StartTraining();
  _timer.Start();
}

void DribblingLevel4TrainingManager::ShowSession() const {
  if (_sessionText) {
    _sessionText->SetText(fmt::format("{}/{}", _sessionCount, k_SessionCount));
  }
}

void DribblingLevel4TrainingManager::ShowCountdown() const {
  if (_timerText) {
    // Rounding up makes 29.2 s show as 30, and 0 appears only when the time is used up.
    _timerText->SetText(fmt::format("{}", static_cast<int>(std::ceil(_timer.GetTime()))));
  }
}

// The session's time stands still while the game is paused, and between sessions.
void DribblingLevel4TrainingManager::OnUpdate() {
  if (!_timer.IsRunning() || IsPaused() || _isBetweenSessions) {
    return;
  }
  _timer.Tick(Time::Delta());
  ShowCountdown();
}

void DribblingLevel4TrainingManager::AddScore(float farthestDistanceReached) {
  _lastFarthestDistanceReached = farthestDistanceReached;
  // This gives a running score for the present session alone; the final total replaces it in
  // EndTraining.
  _scoreController->AddScore(farthestDistanceReached);
}

// A session without a step forwards saves nothing, not the one before's distance.
void DribblingLevel4TrainingManager::EndTraining() {
  // This saves the session's best and sets it to zero in the same step.
  _lastSavedFarthestDistanceReached.push_back(std::exchange(_lastFarthestDistanceReached, 0.0f));
  // The movement controller raises only distances that beat its record, so the record has to go,
  // or a shorter second session would report nothing.
  _movementController->ForgetFarthestDistance();
  if (_sessionCount < k_SessionCount) {
    ++_sessionCount;
    ShowSession();
    // The flag holds OnUpdate back during the reset, so the countdown does not run while he is
    // being put back. The second callback lifts it.
    _isBetweenSessions = true;
    ResetBehindFade([this] { _movementController->ResetPosition(); },
                    [this] {
                      _isBetweenSessions = false;
                      // The time is put back before the start, since the countdown has just run
                      // out.
                      _timer.Reset(_duration);
                      _timer.Start();
                      ShowCountdown();
                    });
    return;
  }
  // The marks for the medals apply to all sessions together: distances of 4, 0 and 5 are scored as
  // 9.
  float total = 0;
  for (const float distance : _lastSavedFarthestDistanceReached) {
    total += distance;
  }
  _scoreController->AddScore(total);
  TrainingManager::EndTraining();
  ReportTotalScore();
  ShowCursor();
}

void DribblingLevel4TrainingManager::Pause() {
  // The base class handles its own pause, but the turn belongs to this class and has to be held
  // here.
  TrainingManager::Pause();
  _playerRotateTween.Pause();
}

void DribblingLevel4TrainingManager::Resume() {
  TrainingManager::Resume();
  _playerRotateTween.Play();
}

void DribblingLevel4TrainingManager::OnDestroy() {
  // The tween works on the player's object, so it is stopped before the rest is taken down.
  _playerRotateTween.Kill();
  Signals().UnsubscribeFrom<TrainingStartPressed>(this);
  _movementController->OnDistanceTraveled.Unsubscribe(this);
  TrainingManager::OnDestroy();
}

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
  Signals().SubscribeTo<TrainingStarted>(this, [this](const TrainingStarted&) { StartSession(); });
  // Training start and the end of a round of dots lead into the same method, which works out from
  // the session index whether to run on or to finish.
  Signals().SubscribeTo<MinigameEnded>(this, [this](const MinigameEnded&) { StartSession(); });
  RegisterToPauseService();
  PlaceAtStart();
  ShowPlayThrough();
}

void DribblePastSessionManager::OnDestroy() {
  Signals().UnsubscribeFrom<TrainingStarted>(this);
  Signals().UnsubscribeFrom<MinigameEnded>(this);
  UnregisterFromPauseService();
  // The callbacks of the move capture this object, so it must not run on after the manager is
  // gone.
  _playerMoveTween.Kill();
  _playerRotateTween.Kill();
}

GameObject& DribblePastSessionManager::CurrentTarget() const {
  // StartSession moves the index on before it runs, so during a stretch and the dots after it this
  // is the point ahead of the player, where the defender stands. The index must lie within the
  // path.
  return _pathProvider->GetPathPoint(_currentSession);
}

void DribblePastSessionManager::PlaceAtStart() const {
  _pathGenerator->GeneratePath();
  _player->SetPosition(_pathProvider->GetPathPoint(0).Position());
  FaceLevel(*_player, _pathProvider->GetPathPoint(1).Position());
  // Only the heading is kept; a pitch or a lean left from an earlier dodge is cleared.
  _player->SetEulerAngles({0, _player->EulerAngles().y, 0});
}

void DribblePastSessionManager::ShowPlayThrough() const {
  if (_timerText) {
    // The count starts at zero inside and at one on screen.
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
  // A stretch needs a point ahead, so four points give at most three stretches, and fewer if the
  // session limit comes first.
  if (_currentSession >= _maxSessions || _currentSession + 1 >= _pathProvider->PointCount()) {
    FinishPlayThrough();
    return;
  }
  const Vec3 from = _pathProvider->GetPathPoint(_currentSession).Position();
  // The index moves on before CurrentTarget is read, and stays there so that the dodge finds the
  // same defender.
  ++_currentSession;
  const Vec3 to = CurrentTarget().Position();
  const Vec3 stop = Lerp(from, to, 0.7f);
  // The two points must differ on the level, because a zero vector has no direction.
  const Vec3 facing = glm::normalize(Vec3(to.x - from.x, 0, to.z - from.z));
  OnStretchStarted();
  // His true speed is seven tenths of the configured one: with points 10 apart and a speed of 5,
  // he covers 7 in 2 s, which is 3.5. The legs are given the same pace so that they match the
  // ground.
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
            ShowPace(_player, 0);
            // The derived class's hook comes before the event, so the camera is already calm when
            // the dots start.
            OnStopPointArrived();
            OnStopPointReached.Raise();
          });
}

void DribblePastSessionManager::FinishPlayThrough() {
  // The count goes up before the closing run, so that the callback compares the number of
  // play-throughs already done with the limit.
  ++_currentPlayThrough;
  ShowPace(_player, 2);
  // Two units in one second match the pace of 2 given to the figure.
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
        // The index returns to the first point before the second callback calls StartSession,
        // which would otherwise finish the play-through at once.
        _currentSession = 0;
        PlaceAtStart();
        KeepBallAhead();
      },
      [this] { StartSession(); });
}

void DribblePastSessionManager::Pause() {
  // Only the manager's own tweens are held here; the figure registers for the pause itself.
  _playerMoveTween.Pause();
  _playerRotateTween.Pause();
}

void DribblePastSessionManager::Resume() {
  _playerMoveTween.Play();
  _playerRotateTween.Play();
}

void DribblePastSessionLevel3Manager::Describe(Type<DribblePastSessionLevel3Manager>& type) {
  using Self = DribblePastSessionLevel3Manager;
  type.Field("shootingController", &Self::_shootingController).Field("goal", &Self::_goal);
  type.Field("shootableItem", &Self::_shootableItem).Field("vCamPerlin", &Self::_vCamPerlin);
  type.Field("idleNoise", &Self::_idleNoise).Field("runNoise", &Self::_runNoise);
  type.Field("slowDownAmount", &Self::_slowDownAmount).Field("slowDownDuration", &Self::_slowDownDuration);
}
HG_REGISTER(DribblePastSessionLevel3Manager, DribblePastSessionManager, IWorldSystemToGameWorld)

void DribblePastSessionLevel3Manager::OnCreate() {
  DribblePastSessionManager::OnCreate();
  _shootingController->OnShotPerformed.Subscribe(this, [this](const ShootTrajectoryData&) { OnShoot(); });
  _shootableItem->OnScored.Subscribe(this, &DribblePastSessionLevel3Manager::OnScored);
  _shootableItem->OnFailedToScore.Subscribe(this, [this](ScenarioResult) {
    // A goal and a miss share this one tween, and the old one is killed first, so at most one
    // reset is waiting.
    _waitTween.Kill();
    _waitTween = DelayedCall(this, 1, [this] { ResetOrEndTraining(); }).SetUnscaled(false);
  });
  RegisterToSlowMotionService();
  PlaceFootball();
}

void DribblePastSessionLevel3Manager::OnDestroy() {
  DribblePastSessionManager::OnDestroy();
  // The handles are tested because the controller and the ball may be gone by the time this object
  // is taken down.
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

void DribblePastSessionLevel3Manager::Init() {
  // These settings belong to the shared service, not to this object. RunAtGoal reads them back to
  // work out when the slow motion begins.
  SlowMotionService::SetDuration(_slowDownDuration);
  SlowMotionService::SetSlowAmount(_slowDownAmount);
  _shootingController->Initialize(*_shootableItem, *_goal, true);
}

void DribblePastSessionLevel3Manager::PlaceFootball() const {
  // The ball lies relative to the player's position and facing, so he has to be placed first.
  _shootableItem->Owner().SetPosition(_player->Position() + _player->Forward() * 0.6f + Vec3(0, 0.1f, 0));
}

void DribblePastSessionLevel3Manager::OnStretchStarted() {
  SetCameraShake(_vCamPerlin.Get(), _runNoise, 1);
}

void DribblePastSessionLevel3Manager::OnStopPointArrived() {
  SetCameraShake(_vCamPerlin.Get(), _idleNoise, 1);
}

// First he goes past the last defender, on the side that he dodged to, to a point between the defender and the goal,
// so that the run at goal never takes him through the defender.
void DribblePastSessionLevel3Manager::FinishPlayThrough() {
  constexpr float kBeyond = 0.3f;
  constexpr float kClearance = 1.0f;
  // The count goes up here, so ResetOrEndTraining, which comes after the shot or the miss, already
  // counts this play-through.
  ++_currentPlayThrough;
  SetCameraShake(_vCamPerlin.Get(), _runNoise, 1);
  const Vec3 start = _player->Position();
  const Vec3 defender = CurrentTarget().Position();
  const Vec3 toGoal = _goal->Owner().Position() - defender;
  // The line from defender to goal is levelled, so the goal's height does not shorten the step
  // past him.
  const Vec3 along = glm::normalize(Vec3(toGoal.x, 0, toGoal.z));
  const Vec3 right = glm::cross(kUp, along);
  // The sign shows which side of that line the player is on; standing exactly on it counts as the
  // right-hand side.
  const float side = glm::dot(start - defender, right) >= 0 ? 1.0f : -1.0f;
  // With the defender at the origin, the goal along +z and the player at x = -0.8, right is +x and
  // the side is -1, so the point is x = -1, z = 0.3.
  const Vec3 past = defender + along * kBeyond + right * (side * kClearance);
  const Vec3 to{past.x, start.y, past.z};
  const float speed = _playerSpeed * 0.7f;
  ShowPace(_player, speed);
  _playerRotateTween = TweenRotate(_player.Get(), LookRotation(glm::normalize(to - start)), 0.3f);
  // The duration follows from the distance, so he covers the ground at the same pace that his legs
  // show.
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
void DribblePastSessionLevel3Manager::RunAtGoal() {
  const Vec3 start = _player->Position();
  const Vec3 toGoal = Vec3(_goal->Owner().Position().x, start.y, _goal->Owner().Position().z) - start;
  // If he stands on the goal's own spot there is no direction to it, and he keeps the one he has.
  const Vec3 facing = glm::length(toGoal) > 0.0001f ? glm::normalize(toGoal) : _player->Forward();
  _playerRotateTween = TweenRotate(_player.Get(), LookRotation(facing), 1);
  GameObject* ball = &_shootableItem->Owner();
  _footballMoveTween =
      TweenMove(ball, start + facing * 5.0f + Vec3(0, 0.2f, 0), 1).SetEase(Ease::OutQuad).OnUpdate([this] {
        _shootableItem->PlayAnimation();
      });
  // The flag is cleared for each run, so the slow motion and the shooting sequence start once in
  // every run and not in every frame.
  _isSlowed = false;
  ShowPace(_player, 3);
  _playerMoveTween = TweenMove(_player.Get(), start + facing * 3.0f, 1)
                         .SetEase(Ease::Linear)
                         .OnUpdate([this] {
                           if (_footstepPlayer) {
                             _footstepPlayer->UpdateFootsteps(1);
                           }
                           const float slowWindow =
                               SlowMotionService::SlowMotionAmount() * SlowMotionService::SlowMotionDuration();
                           if (!_isSlowed && 1 - _playerMoveTween.Elapsed() <= slowWindow) {
                             _isSlowed = true;
                             SlowMotionService::SlowDown();
                             // The shot is drawn once time is slowed, which gives the player the
                             // whole window for it.
                             _shootingController->StartShootingSequence();
                           }
                         })
                         .OnComplete([this] {
                           // This is the way out without a shot, as OnShoot kills the move before
                           // it can finish. The shooting sequence is reset so that no shot can
                           // follow the end of the run.
                           ShowPace(_player, 0);
                           SlowMotionService::ResetTime();
                           _shootingController->ResetSequence();
                           ResetOrEndTraining();
                         });
}

void DribblePastSessionLevel3Manager::SlowDown(float timeScale) {
  // All motion of the run has to slow by the same scale; if one tween kept its speed, player and
  // ball would drift apart.
  _playerMoveTween.SetTimeScale(timeScale);
  _playerRotateTween.SetTimeScale(timeScale);
  _footballMoveTween.SetTimeScale(timeScale);
  if (_vCamPerlin) {
    // Strength and speed of the shake are both scaled, so the camera sways gently in slow motion
    // and does not jitter at full rate.
    _vCamPerlin->amplitudeGain = timeScale;
    _vCamPerlin->frequencyGain = timeScale;
  }
}

void DribblePastSessionLevel3Manager::OnShoot() {
  ShowPace(_player, 0);
  SlowMotionService::ResetTime();
  // The ball's run-up has to stop, or its tween would go on setting the position against the
  // flight of the shot. Killing the player's move also keeps its completion from counting the run
  // as a miss.
  _footballMoveTween.Kill();
  _playerMoveTween.Kill();
  _playerRotateTween.Kill();
}

void DribblePastSessionLevel3Manager::OnScored(float points) {
  PlaySound("FootballScoredPoint");
  // The points travel by signal; DribblingTrainingLevel2ScoreController listens for it and adds
  // them, so no reference to the score is needed here.
  Signals().Raise(TrainingScoreGainedSignal{points});
  PlayerSystem().PlayerDataManager().DataController().AddGoal();
  _waitTween.Kill();
  _waitTween = DelayedCall(this, 1, [this] { ResetOrEndTraining(); }).SetUnscaled(false);
}

void DribblePastSessionLevel3Manager::ResetOrEndTraining() {
  // The count already includes the play-through just finished: with a limit of 3, the third one
  // ends the training.
  if (_currentPlayThrough < _maxPlayThroughs) {
    ResetTraining();
  } else {
    EndTraining();
  }
}

void DribblePastSessionLevel3Manager::ResetTraining() {
  _trainingManager->ResetBehindFade(
      [this] {
        // Ball and shooting sequence return to rest before anything is placed. The ball goes down
        // last, because its place is worked out from the player's new position and facing.
        _shootableItem->ResetSelf();
        _shootingController->ResetSequence();
        _currentSession = 0;
        PlaceAtStart();
        PlaceFootball();
      },
      [this] { StartSession(); });
}

void DribblePastSessionLevel3Manager::EndTraining() {
  // A waiting reset would otherwise start another play-through after the end.
  _waitTween.Kill();
  _shootableItem->ResetSelf();
  _shootingController->ResetSequence();
  SetCameraShake(_vCamPerlin.Get(), _idleNoise, 1);
  // He ends upright: pitch and roll turn back to zero and the heading stays.
  _playerRotateTween = TweenRotate(_player.Get(), Vec3(0, _player->EulerAngles().y, 0), 1);
  _trainingManager->EndTraining();
}

void DribblePastSessionLevel3Manager::Pause() {
  DribblePastSessionManager::Pause();
  // The wait before a reset is held too, so the next play-through does not begin during a pause.
  _waitTween.Pause();
  _footballMoveTween.Pause();
}

void DribblePastSessionLevel3Manager::Resume() {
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
  // A repeated Init would make every tap dodge twice, so the binding is done once.
  if (std::exchange(_isBound, true)) {
    return;
  }
  RegisterToPauseService();
  _sessionManager->OnStopPointReached.Subscribe(this, [this] { StartMiniGame(); });
  _tapXAmountMinigame->OnDotClick.Subscribe(this, [this](Vec2) { Dodge(); });
  // A dot that shrinks away untouched also makes him dodge, so he moves for each dot whether it
  // was hit or not.
  _tapXAmountMinigame->OnDotShrank.Subscribe(this, [this] { Dodge(); });
  _tapXAmountMinigame->OnSuccess.Subscribe(this, [this] { OnTapGameOver(); });
  _tapXAmountMinigame->OnFail.Subscribe(this, [this] { OnTapGameOver(); });
  _tapXAmountMinigame->Initialize();
}

void DribblePastMiniGameManager::ConstructSystem() {
  if (_mobileInputObject) {
    // The touch controls stay hidden until a stop point brings up the dots.
    _mobileInputObject->SetActive(false);
  }
}

void DribblePastMiniGameManager::DeconstructSystem() {
  if (!std::exchange(_isBound, false)) {
    return;
  }
  UnregisterFromPauseService();
  if (_sessionManager) {
    _sessionManager->OnStopPointReached.Unsubscribe(this);
  }
  if (_tapXAmountMinigame) {
    for (Event<>* event :
         {&_tapXAmountMinigame->OnDotShrank, &_tapXAmountMinigame->OnSuccess, &_tapXAmountMinigame->OnFail}) {
      event->Unsubscribe(this);
    }
    // The click event carries a position and so has another type than the three in the loop above.
    _tapXAmountMinigame->OnDotClick.Unsubscribe(this);
  }
  _playerRotateTween.Kill();
  _playerMoveTween.Kill();
}

void DribblePastMiniGameManager::StartMiniGame() {
  if (_mobileInputObject) {
    _mobileInputObject->SetActive(true);
  }
  // These flags describe one stop point: whether it is under way, whether the dots are done, and
  // whether the defender has already slid in. They must be fresh before Activate, as the events of
  // the dots read them.
  _isStarted = true;
  _isTapGameOver = false;
  _hasTackled = false;
  ShowPace(_player, kCreepSpeed);
  _tapXAmountMinigame->Activate();
}

// He creeps on towards the defender while the dots are up.
void DribblePastMiniGameManager::OnUpdate() {
  // During a dodge the tween sets his position, and creeping on at the same time would pull
  // against it.
  if (_isStarted && !_isPaused && !_isDodging) {
    _player->SetPosition(_player->Position() + _player->Forward() * kCreepSpeed * Time::Delta());
  }
}

// A step of 0.8 m to the side of the next dot, leaning into it; a new tap starts the dodge again from where he is.
void DribblePastMiniGameManager::Dodge() {
  // A dodge under way is dropped without its completion, so only the last dodge can end the round.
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
  // One sign drives the clip, the lean and the step, so they always agree: +0.8 plays the left
  // dodge, leans by +12 degrees and steps against the right vector.
  const float side = _tapXAmountMinigame->SpawnLeftNext() ? 0.8f : -0.8f;
  if (const Handle<DrillPlayerFigure> figure = _player->GetComponent<DrillPlayerFigure>()) {
    figure->Dodge(side > 0);
  }
  const Vec3 along = glm::normalize(Vec3(target.Forward().x, 0, target.Forward().z));
  const Vec3 offset = _player->Position() - target.Position();
  // His position is projected onto the defender's facing line, so the step is measured from that
  // line and repeated dodges do not add up. With the line along z and right as +x, a player at x =
  // 0.5 and z = -3 goes to x = -0.8 at the same z.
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
              _football->SetPosition(_player->Position() + _player->Forward() * 0.9f + Vec3(0, 0.12f, 0));
            }
          })
          .OnComplete([this] {
            _isDodging = false;
            // The dots may finish while he is still moving. Whichever comes last, this completion
            // or OnTapGameOver, ends the round, so no dodge is cut short.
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
  // Both ways of finishing lead here, and the guard keeps MinigameEnded from being raised twice
  // for one stop point.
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
  _player->SetEulerAngles({0, angles.y, 0});
  // The signal comes last, because the session manager answers it with the next stretch and needs
  // the dots gone, the player upright and the flags cleared.
  Signals().Raise(MinigameEnded{});
}

void DribblePastMiniGameManager::Pause() {
  _isPaused = true;
  // The flag stops the creeping in OnUpdate, while the tweens have to be held by themselves.
  _playerRotateTween.Pause();
  _playerMoveTween.Pause();
}

void DribblePastMiniGameManager::Resume() {
  _isPaused = false;
  _playerRotateTween.Play();
  _playerMoveTween.Play();
}

void DribblingTrainingLevel2ScoreController::Describe(Type<DribblingTrainingLevel2ScoreController>& type) {
  type.Field("scoreText", &DribblingTrainingLevel2ScoreController::_scoreText);
}
HG_REGISTER(DribblingTrainingLevel2ScoreController, ScoreController)

void DribblingTrainingLevel2ScoreController::OnCreate() {
  // The score comes in by signal, so whatever raises the points needs no link to this controller.
  Signals().SubscribeTo<TrainingScoreGainedSignal>(
      this, [this](const TrainingScoreGainedSignal& signal) { AddScore(signal.GainedScore); });
  if (_scoreText) {
    _scoreText->SetText("0");
  }
}

void DribblingTrainingLevel2ScoreController::OnDestroy() {
  Signals().UnsubscribeFrom<TrainingScoreGainedSignal>(this);
}

void DribblingTrainingLevel2ScoreController::AddScore(float points) {
  // The points are added as they come, without medal bands or a level's requirements.
  _currentScore += points;
  if (_scoreText) {
    _scoreText->SetText(fmt::format("{}", _currentScore));
  }
}

void DribblingLevel2TrainingManager::Describe(Type<DribblingLevel2TrainingManager>& /*type*/) {}
HG_REGISTER(DribblingLevel2TrainingManager, TrainingManager)

void DribblingLevel2TrainingManager::EndTraining() {
  // The base class closes the training first; the total, which has grown by signals along the way,
  // is reported after that.
  TrainingManager::EndTraining();
  ReportTotalScore();
  ShowCursor();
}

}  // namespace hg
