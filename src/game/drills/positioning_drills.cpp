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
namespace {

Vec3 Flat(Vec3 point) {
  return {point.x, 0, point.z};
}

// A point drawn per axis between the two corners.
Vec3 DrawOffset(Vec3 min, Vec3 max) {
  return {DrawBetween(min.x, max.x), DrawBetween(min.y, max.y), DrawBetween(min.z, max.z)};
}

float SignOf(float value) {
  return value < 0 ? -1.0f : 1.0f;
}

}  // namespace

float PositioningPace(float minSpeed, float maxSpeed) {
  const float positioning = PlayerStat<PositioningStat>().ModifiedValue() / 100;
  return minSpeed + (maxSpeed - minSpeed) * std::clamp(positioning, 0.0f, 1.0f);
}

Handle<CameraNoise> QuietCameraNoise(GameObject& runner) {
  const Handle<CameraNoise> noise = runner.GetComponentInChildren<CameraNoise>();
  if (noise) {
    noise->amplitudeGain = 0;
  }
  return noise;
}

void IndicatorArrow3D::Describe(Type<IndicatorArrow3D>& type) {
  type.Field("arrow", &IndicatorArrow3D::_arrow).Field("speed", &IndicatorArrow3D::_speed);
  type.Field("target", &IndicatorArrow3D::_target);
}
HG_REGISTER(IndicatorArrow3D, Component)

// Bobs half a metre over the zone's middle and leans its head towards the target.
void IndicatorArrow3D::OnUpdate() {
  if (!_arrow) {
    return;
  }
  _arrow->SetLocalPosition({0, 1 + PingPong(static_cast<float>(Time::Now()) * _speed, 0.5f), 0});
  if (_target) {
    FaceLevel(*_arrow, _target->Position());
    const Vec3 angles = _arrow->EulerAngles();
    _arrow->SetEulerAngles({angles.x, angles.y, 180});
  }
}

void PositioningZone::Describe(Type<PositioningZone>& type) {
  type.Field("player", &PositioningZone::_player).Field("arrow", &PositioningZone::_arrow);
  type.Field("range", &PositioningZone::_range);
}
HG_REGISTER(PositioningZone, Component)

void PositioningZone::OnCreate() {
  RegisterToPauseService();
  if (_arrow) {
    _arrow->SetTarget(_player);
  }
}

bool PositioningZone::IsInRange(Vec3 position) const {
  return glm::distance(Owner().Position(), position) <= _range;
}

void PositioningZone::OnUpdate() {
  if (_arrow && _player) {
    _arrow->Owner().SetActive(!IsInRange(_player->Position()));
  }
}

void PositioningTrainingPlayerController::Describe(Type<PositioningTrainingPlayerController>& type) {
  using Self = PositioningTrainingPlayerController;
  type.Field("controller", &Self::_controller).Field("cam", &Self::_cam);
  type.Field("minSpeed", &Self::_minSpeed).Field("maxSpeed", &Self::_maxSpeed);
  type.Field("impulseSource", &Self::_impulseSource).Field("footstepPlayer", &Self::_footstepPlayer);
}
HG_REGISTER(PositioningTrainingPlayerController, Component, IWorldSystemToGameWorld)

void PositioningTrainingPlayerController::Init() {
  if (!std::exchange(_isRegistered, true)) {
    RegisterToPauseService();
  }
  _speed = PositioningPace(_minSpeed, _maxSpeed);
  _multiChannelPerlin = QuietCameraNoise(Owner());
  _vCamStartRotation = Cam().LocalRotation();
}

void PositioningTrainingPlayerController::DeconstructSystem() {
  if (std::exchange(_isRegistered, false)) {
    UnregisterFromPauseService();
  }
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
}

GameObject& PositioningTrainingPlayerController::Cam() const {
  return _cam ? *_cam : Owner();
}

void PositioningTrainingPlayerController::Activate() {
  _isActive = true;
  if (_controller) {
    _controller->SetEnabled(true);
  }
  CursorService::LockCursorRequest(this);
  CursorService::HideCursorRequest(this);
  if (_multiChannelPerlin) {
    _multiChannelPerlin->amplitudeGain = 1;
  }
}

void PositioningTrainingPlayerController::Deactivate() {
  _isActive = false;
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
  if (_controller) {
    _controller->SetEnabled(false);
  }
  if (_multiChannelPerlin) {
    _multiChannelPerlin->amplitudeGain = 0;
  }
}

void PositioningTrainingPlayerController::ResetCam() const {
  Cam().SetLocalRotation(_vCamStartRotation);
}

float PositioningTrainingPlayerController::TimeToTarget(Vec3 target) const {
  return _speed <= 0 ? 0 : glm::distance(Owner().Position(), target) / _speed;
}

void PositioningTrainingPlayerController::GenerateImpuse() const {
  if (_impulseSource) {
    _impulseSource->GenerateImpulse();
  }
}

// While he runs the pointer is captured, and the mouse turns the view.
void PositioningTrainingPlayerController::OnUpdate() {
  if (_isActive && !_isPaused) {
    Use<InputDevices>().RequestPointerCapture();
    Step(GetInputs().Player.Move.ReadVector(), Time::Delta());
  }
}

// Running shakes the view a little faster, and the footsteps follow the stick's push.
void PositioningTrainingPlayerController::Step(Vec2 move, float deltaTime) {
  const GameObject& body = Owner();
  const Vec3 motion = (body.Right() * move.x + body.Forward() * move.y) * _speed * deltaTime;
  if (_controller) {
    _controller->Move(motion);
  } else {
    Owner().SetPosition(body.Position() + motion);
  }
  const float push = glm::length(move);
  if (_multiChannelPerlin) {
    _multiChannelPerlin->frequencyGain = 1 + 0.5f * push;
  }
  if (_footstepPlayer) {
    _footstepPlayer->UpdateFootsteps(push);
  }
}

void TrainingCameraController::Describe(Type<TrainingCameraController>& type) {
  using Self = TrainingCameraController;
  type.Field("fixedTouchField", &Self::_fixedTouchField).Field("playerObject", &Self::_playerObject);
  type.Field("sensetivityY", &Self::_sensetivityY).Field("sensetivityX", &Self::_sensetivityX);
  type.Field("bottomClamp", &Self::_bottomClamp).Field("topClamp", &Self::_topClamp);
}
HG_REGISTER(TrainingCameraController, Component)

void TrainingCameraController::OnCreate() {
  const auto settings = GameSettings::Current();
  _sensitivitySetting = settings ? settings->MouseSensitivity : 1;
}

void TrainingCameraController::OnUpdate() {
  Vec2 drag = _fixedTouchField ? _fixedTouchField->TouchDist() : Vec2{};
  drag += Use<InputDevices>().LookDrag(Time::UnscaledDelta());
  Look(drag, Time::Delta());
}

void TrainingCameraController::Look(Vec2 drag, float deltaTime) {
  _lockAxis = drag;
  // Whoever set the view since, such as a reset, is followed.
  _xRotation = DeltaAngle(0, ToEuler(Owner().LocalRotation()).x);
  _xRotation =
      std::clamp(_xRotation - _lockAxis.y * _sensetivityY * deltaTime * _sensitivitySetting, _bottomClamp, _topClamp);
  const float yaw = _sensetivityX * _lockAxis.x * deltaTime * _sensitivitySetting;
  _yRotation += yaw;
  Owner().SetLocalEuler({_xRotation, 0, 0});
  if (_playerObject && yaw != 0) {
    _playerObject->SetRotation(glm::normalize(AngleAxis(yaw, kUp) * _playerObject->Rotation()));
  }
}

void PositioningInitializer::Describe(Type<PositioningInitializer>& type) {
  type.Field("zone", &PositioningInitializer::_zone).Field("player", &PositioningInitializer::_player);
  type.Field("football", &PositioningInitializer::_football);
}
HG_REGISTER(PositioningInitializer, Component)

void PositioningLevel1Initializer::Describe(Type<PositioningLevel1Initializer>& type) {
  using Self = PositioningLevel1Initializer;
  type.Field("playerMinZ", &Self::_playerMinZ).Field("playerMaxZ", &Self::_playerMaxZ);
  type.Field("playerMaxX", &Self::_playerMaxX);
  type.Field("zoneMinOffset", &Self::_zoneMinOffset).Field("zoneMaxOffset", &Self::_zoneMaxOffset);
  type.Field("ballMinOffset", &Self::_ballMinOffset).Field("ballMaxOffset", &Self::_ballMaxOffset);
  type.Field("passingFootballer", &Self::_passingFootballer);
}
HG_REGISTER(PositioningLevel1Initializer, PositioningInitializer)

// The team-mate stands on the outer side of the zone, half a metre behind the ball, facing it.
void PositioningLevel1Initializer::Prepare() {
  _zone->SetActive(true);
  const Vec3 start{DrawBetween(-_playerMaxX, _playerMaxX), 0, DrawBetween(_playerMinZ, _playerMaxZ)};
  _player->SetPosition(start);
  const Vec3 zoneOffset = DrawOffset(_zoneMinOffset, _zoneMaxOffset);
  const Vec3 zone{start.x + zoneOffset.x, zoneOffset.y, start.z + zoneOffset.z};
  _zone->SetPosition(zone);
  const Vec3 ballOffset = DrawOffset(_ballMinOffset, _ballMaxOffset);
  const Vec3 ball = zone + Vec3(ballOffset.x * SignOf(zone.x), 0.12f, ballOffset.z);
  _football->SetPosition(ball);
  _passingFootballer->SetPosition(Flat(ball));
  FaceLevel(*_passingFootballer, zone);
  _passingFootballer->SetPosition(_passingFootballer->Position() - _passingFootballer->Forward() * 0.5f);
  FaceLevel(*_player, zone);
}

void PositioningLevel4Initializer::Describe(Type<PositioningLevel4Initializer>& type) {
  using Self = PositioningLevel4Initializer;
  type.Field("offSideLineMinZ", &Self::_offSideLineMinZ).Field("offSideLineMaxZ", &Self::_offSideLineMaxZ);
  type.Field("playerStartOffsetZ", &Self::_playerStartOffsetZ).Field("playerMaxX", &Self::_playerMaxX);
  type.Field("zoneMinZ", &Self::_zoneMinZ).Field("zoneMaxZ", &Self::_zoneMaxZ);
  type.Field("offSideLline", &Self::_offSideLline);
}
HG_REGISTER(PositioningLevel4Initializer, PositioningInitializer)

void PositioningLevel4Initializer::Prepare() {
  const float lineZ = DrawBetween(_offSideLineMinZ, _offSideLineMaxZ);
  _offSideLline->SetPosition({0, _offSideLline->Position().y, lineZ});
  _player->SetPosition({DrawBetween(-_playerMaxX, _playerMaxX), 0, lineZ - _playerStartOffsetZ});
  _zone->SetPosition({DrawBetween(-_playerMaxX, _playerMaxX), 0, DrawBetween(_zoneMinZ, _zoneMaxZ)});
  _player->SetEulerAngles({0, 0, 0});
}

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

// The pass comes after the run to the zone and up to two seconds more; every later attempt waits as long.
void FindTheSpaceManager::StartTraining() {
  _timer.Start();
  _passDelay = DrawPassDelay();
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

void PositioningTrainingPasser::Describe(Type<PositioningTrainingPasser>& type) {
  type.Field("zone", &PositioningTrainingPasser::_zone).Field("anim", &PositioningTrainingPasser::_anim);
}
HG_REGISTER(PositioningTrainingPasser, ShootingTarget)

void PositioningTrainingPasser::OnCreate() {
  _collider = Owner().GetComponent<Collider>();
  RegisterToPauseService();
}

void PositioningTrainingPasser::OnDestroy() {
  UnregisterFromPauseService();
  _moveTween.Kill();
  _lookAtTween.Kill();
}

void PositioningTrainingPasser::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) {
    if (const Handle<ShootableItem> item = collision.collider->Owner().GetComponent<ShootableItem>()) {
      Hit(*item, {});
    }
  }
}

// Once an attempt: he takes the ball, lays it off a stride towards the zone and turns to face it.
void PositioningTrainingPasser::Hit(ShootableItem& item, const RaycastHit& /*hit*/) {
  if (std::exchange(_gotHit, true)) {
    return;
  }
  PlaySound("FootballHitPasser");
  if (_anim) {
    _anim->PlayRecieveAnimation();
  }
  item.ResetSelf();
  Handle<ShootableItem> ball(&item);
  const Vec3 toZone = Flat(_zone->Position() - Owner().Position());
  const Vec3 direction = glm::length(toZone) > 0.0001f ? glm::normalize(toZone) : Owner().Forward();
  const Vec3 layOff = Owner().Position() + direction * 0.6f + Vec3(0, 0.15f, 0);
  _moveTween.Kill();
  _moveTween = TweenMove(&item.Owner(), layOff, 0.3f)
                   .SetDelay(0.1f)
                   .OnStart([] { PlaySound("FootballShoot"); })
                   .OnUpdate([ball] {
                     if (ball) {
                       ball->PlayAnimation();
                     }
                   });
  _lookAtTween.Kill();
  _lookAtTween = TweenRotate(&Owner(), LookRotation(direction, kUp), 0.55f);
  OnReceived.Raise();
}

Vec3 PositioningTrainingPasser::GetClosestPoint(const ShootableItem& item) const {
  return _collider ? _collider->ClosestPoint(item.Owner().Position()) : Owner().Position();
}

std::vector<Vec3> PositioningTrainingPasser::GetAreaCorners3D() const {
  std::vector<Vec3> corners(4, Owner().Position());
  for (size_t i = 0; i < Corners().size() && i < corners.size(); ++i) {
    corners[i] = Corners()[i]->Position();
  }
  return corners;
}

Plane PositioningTrainingPasser::TargetPlane() const {
  const std::vector<Vec3> corners = GetAreaCorners3D();
  return Plane::Through(corners[0], corners[1], corners[2]);
}

void PositioningTrainingPasser::ResetSelf() {
  _gotHit = false;
  _moveTween.Kill();
  _lookAtTween.Kill();
  if (_anim) {
    _anim->Reset();
  }
}

void PositioningTrainingPasser::Pause() {
  _moveTween.Pause();
  _lookAtTween.Pause();
}

void PositioningTrainingPasser::Resume() {
  _moveTween.Play();
  _lookAtTween.Play();
}

void PositioningLevel2Initializer::Describe(Type<PositioningLevel2Initializer>& type) {
  using Self = PositioningLevel2Initializer;
  type.Field("playerMinZ", &Self::_playerMinZ).Field("playerMaxZ", &Self::_playerMaxZ);
  type.Field("playerMaxX", &Self::_playerMaxX);
  type.Field("zoneMinOffset", &Self::_zoneMinOffset).Field("zoneMaxOffset", &Self::_zoneMaxOffset);
  type.Field("passer", &Self::_passer);
  type.Field("passerMinOffset", &Self::_passerMinOffset).Field("passerMaxOffset", &Self::_passerMaxOffset);
}
HG_REGISTER(PositioningLevel2Initializer, PositioningInitializer)

// The team-mate stands off to the zone's side; the ball lies at the player's feet, ready for the pass.
void PositioningLevel2Initializer::Prepare() {
  _zone->SetActive(true);
  const Vec3 start{DrawBetween(-_playerMaxX, _playerMaxX), 0, DrawBetween(_playerMinZ, _playerMaxZ)};
  _player->SetPosition(start);
  const Vec3 zoneOffset = DrawOffset(_zoneMinOffset, _zoneMaxOffset);
  const Vec3 zone{start.x + zoneOffset.x, zoneOffset.y, start.z + zoneOffset.z};
  _zone->SetPosition(zone);
  Vec3 passerOffset = DrawOffset(_passerMinOffset, _passerMaxOffset);
  passerOffset.x *= SignOf(zone.x);
  _passer->SetPosition(Flat(start + passerOffset));
  FaceLevel(*_passer, start);
  FaceLevel(*_player, _passer->Position());
  _football->SetPosition(start + _player->Forward() * 0.3f + Vec3(0, 0.3f, 0));
  _football->SetRotation(_player->Rotation());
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

// The first shot of an attempt is the pass to the team-mate.
void OneTwoManager::StartTraining() {
  _timer.Start();
  SetActivateMovementObjects(false);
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

void PositioningLevel3Initializer::Describe(Type<PositioningLevel3Initializer>& type) {
  using Self = PositioningLevel3Initializer;
  type.Field("playerMinZ", &Self::_playerMinZ).Field("playerMaxZ", &Self::_playerMaxZ);
  type.Field("playerMaxX", &Self::_playerMaxX);
  type.Field("zoneMinOffset", &Self::_zoneMinOffset).Field("zoneMaxOffset", &Self::_zoneMaxOffset);
  type.Field("zone2", &Self::_zone2).Field("zone3", &Self::_zone3);
  type.Field("passingTeamMate", &Self::_passingTeamMate).Field("corners", &Self::_corners);
}
HG_REGISTER(PositioningLevel3Initializer, PositioningInitializer)

// Each zone lies a new offset on from the one before; the ball waits at one of the corner flags.
void PositioningLevel3Initializer::Prepare() {
  const Vec3 start{DrawBetween(-_playerMaxX, _playerMaxX), 0, DrawBetween(_playerMinZ, _playerMaxZ)};
  _player->SetPosition(start);
  _player->SetEulerAngles({0, 0, 0});
  Vec3 at = start;
  for (GameObject* zone : {_zone.Get(), _zone2.Get(), _zone3.Get()}) {
    at += DrawOffset(_zoneMinOffset, _zoneMaxOffset);
    zone->SetPosition(at);
  }
  _zone->SetActive(true);
  _zone2->SetActive(false);
  _zone3->SetActive(false);
  if (!_corners.empty()) {
    const auto corner = static_cast<size_t>(Rng().Range(0, static_cast<int>(_corners.size())));
    _football->SetPosition(_corners[corner]->Position());
  }
  _passingTeamMate->SetPosition(Flat(_football->Position()));
  FaceLevel(*_passingTeamMate, _zone->Position());
  _passingTeamMate->SetPosition(_passingTeamMate->Position() - _passingTeamMate->Forward() * 0.5f);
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

void PositioningTrainingOffsideLine::Describe(Type<PositioningTrainingOffsideLine>& type) {
  using Self = PositioningTrainingOffsideLine;
  type.Field("baseSpeed", &Self::_baseSpeed);
  type.Field("minSpeedMultiplier", &Self::_minSpeedMultiplier).Field("maxSpeedMultiplier", &Self::_maxSpeedMultiplier);
  type.Field("minSpeedChangeTime", &Self::_minSpeedChangeTime).Field("maxSpeedChangeTime", &Self::_maxSpeedChangeTime);
  type.Field("heightOffset", &Self::_heightOffset);
}
HG_REGISTER(PositioningTrainingOffsideLine, Component)

void PositioningTrainingOffsideLine::OnCreate() {
  _timer.Reset(DrawBetween(_minSpeedChangeTime, _maxSpeedChangeTime));
  _speedMultiplier = DrawBetween(_minSpeedMultiplier, _maxSpeedMultiplier);
  _timer.OnTimerStop.Subscribe(this, [this] { ChangePace(); });
  RegisterToPauseService();
}

void PositioningTrainingOffsideLine::AssignTargetZ(float z) {
  _target = {0, _heightOffset, z};
}

void PositioningTrainingOffsideLine::Activate() {
  _isActive = true;
  _timer.Start();
}

void PositioningTrainingOffsideLine::Deactivate() {
  _isActive = false;
  _timer.Cancel();
  SetMoving(false);
}

void PositioningTrainingOffsideLine::SetMoving(bool moving) {
  if (std::exchange(_isMoving, moving) == moving) {
    return;
  }
  for (const Handle<PassingFootballerAnimationHandler>& defender :
       Owner().GetComponentsInChildren<PassingFootballerAnimationHandler>()) {
    defender->JogBackwards(moving);
  }
}

void PositioningTrainingOffsideLine::ChangePace() {
  _speedMultiplier = DrawBetween(_minSpeedMultiplier, _maxSpeedMultiplier);
  _timer.Reset(DrawBetween(_minSpeedChangeTime, _maxSpeedChangeTime));
  _timer.Start();
}

void PositioningTrainingOffsideLine::OnUpdate() {
  if (_isActive && !_isPaused) {
    Step(Time::Delta());
  }
}

void PositioningTrainingOffsideLine::Step(float deltaTime) {
  _timer.Tick(deltaTime);
  Owner().SetPosition(MoveTowards(Owner().Position(), _target, _baseSpeed * deltaTime * _speedMultiplier));
  SetMoving(Owner().Position() != _target);
}

void PositioningTrainingOffsideScoreHandler::Describe(Type<PositioningTrainingOffsideScoreHandler>& type) {
  using Self = PositioningTrainingOffsideScoreHandler;
  type.Field("scoreController", &Self::_scoreController).Field("scoreText", &Self::_scoreText);
  type.Field("popUpText", &Self::_popUpText).Field("gamePanel", &Self::_gamePanel);
  type.Field("maxDistanceForMaxPoint", &Self::_maxDistanceForMaxPoint);
  type.Field("maxDistanceForMidPoint", &Self::_maxDistanceForMidPoint);
  type.Field("maxDistanceForLowPoint", &Self::_maxDistanceForLowPoint);
  type.Field("maxPoint", &Self::_maxPoint).Field("midPoint", &Self::_midPoint);
  type.Field("lowPoint", &Self::_lowPoint).Field("failPoint", &Self::_failPoint);
}
HG_REGISTER(PositioningTrainingOffsideScoreHandler, Component)

float PositioningTrainingOffsideScoreHandler::PointsFor(float distanceBehind) const {
  if (distanceBehind < 0) {
    return -_failPoint;
  }
  if (distanceBehind <= _maxDistanceForMaxPoint) {
    return _maxPoint;
  }
  if (distanceBehind <= _maxDistanceForMidPoint) {
    return _midPoint;
  }
  if (distanceBehind <= _maxDistanceForLowPoint) {
    return _lowPoint;
  }
  return -_failPoint;
}

// Only the distance along the pitch counts. Offside costs in silence; too far behind costs with a groan.
void PositioningTrainingOffsideScoreHandler::GenerateScore(Vec3 playerPos, Vec3 offsidePos) {
  const float behind = offsidePos.z - playerPos.z;
  const float points = PointsFor(behind);
  if (behind >= 0) {
    PlaySound(points > 0 ? "FootballScoredPoint" : "FootballFail");
  }
  _scoreController->AddScore(points);
  if (_scoreText) {
    _scoreText->SetText(fmt::format("{}", _scoreController->GetScore()));
  }
  ShowPoints(points);
}

void PositioningTrainingOffsideScoreHandler::ShowPoints(float points) {
  if (_popUpText && _gamePanel) {
    SpawnPopUpText(_popUpText, _gamePanel.Get()).Play(fmt::format("{}", points));
  }
}

void OffsideTrapManager::Describe(Type<OffsideTrapManager>& type) {
  using Self = OffsideTrapManager;
  type.Field("timerText", &Self::_timerText).Field("positioningInitializer", &Self::_positioningInitializer);
  type.Field("offsideLine", &Self::_offsideLine).Field("playerController", &Self::_playerController);
  type.Field("zone", &Self::_zone).Field("offsideScoreHandler", &Self::_offsideScoreHandler);
  type.Field("trainingCameraController", &Self::_trainingCameraController).Field("scoreTime", &Self::_scoreTime);
}
HG_REGISTER(OffsideTrapManager, TrainingManager)
HG_FORMER_NAME(OffsideTrapManager, "PositioningTrainingLevel4Manager")

void OffsideTrapManager::Init() {
  TrainingManager::Init();
  _scoreTimer.Reset(_scoreTime);
  _scoreTimer.OnTimerStop.Subscribe(this, &OffsideTrapManager::OnScoreTimerStopped);
}

// The line's target is one metre past the zone's far edge, so that the run always ends.
void OffsideTrapManager::ConstructSystem() {
  TrainingManager::ConstructSystem();
  _positioningInitializer->Prepare();
  _offsideLine->AssignTargetZ(_zone->Owner().Position().z + _zone->Range() + 1);
  _playerController->ResetCam();
  ShowDistance();
}

// The straight distance to the zone in whole metres, rounded up.
void OffsideTrapManager::ShowDistance() {
  const float distance = glm::distance(_playerController->Owner().Position(), _zone->Owner().Position());
  const int metres = static_cast<int>(std::ceil(distance));
  if (_timerText && metres != _shownMetres) {
    _shownMetres = metres;
    _timerText->SetText(fmt::format("{}m", metres));
  }
}

void OffsideTrapManager::StartTraining() {
  _isActive = true;
  _shownMetres = -1;
  ShowDistance();
  _scoreTimer.Start();
  _offsideLine->Activate();
  _playerController->Activate();
  ShowToast(Translate("UI/Training/Positioning/Offside"));
}

void OffsideTrapManager::OnUpdate() {
  if (!IsStarted() || !_isActive || IsPaused()) {
    return;
  }
  _scoreTimer.Tick(Time::Delta());
  ShowDistance();
  const Vec3 player = _playerController->Owner().Position();
  const Vec3 zone = _zone->Owner().Position();
  if (_offsideLine->Owner().Position().z > zone.z + _zone->Range()) {
    if (_zone->IsInRange(player)) {
      Signals().Raise(TrainingScoreGainedSignal{k_ZoneBonus});
    }
    EndTraining();
  }
}

void OffsideTrapManager::OnScoreTimerStopped() {
  _offsideScoreHandler->GenerateScore(_playerController->Owner().Position(), _offsideLine->Owner().Position());
  _scoreTimer.Start();
}

void OffsideTrapManager::EndTraining() {
  _isActive = false;
  _offsideLine->Deactivate();
  _playerController->Deactivate();
  if (_trainingCameraController) {
    _trainingCameraController->SetEnabled(false);
  }
  TrainingManager::EndTraining();
  ReportTotalScore();
  ShowCursor();
}

void OffsideTrapManager::OnDestroy() {
  _scoreTimer.OnTimerStop.Unsubscribe(this);
  TrainingManager::OnDestroy();
}

}  // namespace hg
