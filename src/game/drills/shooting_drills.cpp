#include "game/drills/shooting_drills.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/camera/virtual_camera.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/drills/drill_parts.h"
#include "game/drills/training_area.h"
#include "game/drills/training_panels.h"
#include "game/player/player_data.h"
#include "game/player/player_system.h"
#include "game/scenarios/actors/footballer.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

Vec3 Bezier(const ShootTrajectoryData& curve, float t) {
  return Lerp(Lerp(curve.StartPosition, curve.HandlePosition, t), Lerp(curve.HandlePosition, curve.EndPosition, t), t);
}

}  // namespace

void SetCameraShake(CameraNoise* noise, const std::shared_ptr<NoiseProfile>& profile, float amplitude) {
  if (noise) {
    noise->profile = profile;
    noise->amplitudeGain = amplitude;
  }
}

void FootstepAudioPlayer::Describe(Type<FootstepAudioPlayer>& type) {
  type.Field("audioName", &FootstepAudioPlayer::_audioName);
  type.Field("footStepInterval", &FootstepAudioPlayer::_footStepInterval);
}
HG_REGISTER(FootstepAudioPlayer, Component)

void FootstepAudioPlayer::UpdateFootsteps(float ratio) {
  _timer -= Time::Delta() * ratio;
  if (_timer <= 0) {
    PlaySound(_audioName);
    _timer = _footStepInterval;
  }
}

void FootstepAudioPlayer::PlayOneShotFootstep() const {
  PlaySound(_audioName);
}

void PassingFootballerAnimationHandler::Describe(Type<PassingFootballerAnimationHandler>& type) {
  type.Field("anim", &PassingFootballerAnimationHandler::_anim);
}
HG_REGISTER(PassingFootballerAnimationHandler, Component)

Animator* PassingFootballerAnimationHandler::Anim() const {
  if (_anim) {
    return _anim.Get();
  }
  return Owner().GetComponentInChildren<Animator>().Get();
}

void PassingFootballerAnimationHandler::PlayPassAnimation() const {
  if (Animator* anim = Anim()) {
    anim->SetTrigger("Pass");
  }
}

void PassingFootballerAnimationHandler::PlayRecieveAnimation() const {
  if (Animator* anim = Anim()) {
    anim->SetTrigger("Recieve");
  }
}

void PassingFootballerAnimationHandler::PlayTackleAnimation() const {
  if (Animator* anim = Anim()) {
    anim->SetTrigger("Tackle");
  }
}

void PassingFootballerAnimationHandler::JogBackwards(bool jogging) const {
  if (Animator* anim = Anim()) {
    anim->SetBool("Back", jogging);
  }
}

void PassingFootballerAnimationHandler::Reset() const {
  if (Animator* anim = Anim()) {
    anim->ResetTrigger("Pass");
    anim->ResetTrigger("Recieve");
    anim->ResetTrigger("Tackle");
    anim->Rebind();
  }
}

void PassingFootballerAnimationHandler::Pause() {
  if (Animator* anim = Anim()) {
    anim->speed = 0;
  }
}

void PassingFootballerAnimationHandler::Resume() {
  if (Animator* anim = Anim()) {
    anim->speed = 1;
  }
}

void ShootingTrainingManager::Describe(Type<ShootingTrainingManager>& type) {
  using Self = ShootingTrainingManager;
  type.Field("scoreText", &Self::_scoreText).Field("timerText", &Self::_timerText);
  type.Field("shootingController", &Self::_shootingController).Field("shootableItem", &Self::_shootableItem);
  type.Field("target", &Self::_target).Field("goalKeeper", &Self::_goalKeeper);
  type.Field("footballPosition", &Self::_footballPosition).Field("trainingDuration", &Self::_trainingDuration);
}
HG_REGISTER(ShootingTrainingManager, TrainingManager)

void ShootingTrainingManager::Init() {
  _shootingController->Initialize(*_shootableItem, *_target, true);
  _timer.Reset(_trainingDuration);
  SubscribeToEvents();
  TrainingManager::Init();
  if (_goalKeeper) {
    // His figure first: guarding the goal sets its animator going.
    _goalKeeper->Init();
    _goalKeeper->Initialize(*_target, _shootableItem.Get());
  }
  ShowTotal("0");
  _timerText->SetText(fmt::format("{}", static_cast<int>(_trainingDuration)));
}

void ShootingTrainingManager::SubscribeToEvents() {
  _timer.OnTimerStop.Subscribe(this, [this] { _isCompleted = true; });
  _shootingController->OnShotPerformed.Subscribe(this, &ShootingTrainingManager::OnShoot);
  _shootableItem->OnScored.Subscribe(this, &ShootingTrainingManager::OnScored);
  _shootableItem->OnFailedToScore.Subscribe(this, &ShootingTrainingManager::OnFailedToScore);
}

void ShootingTrainingManager::UnsubscribeToEvents() {
  _timer.OnTimerStop.Unsubscribe(this);
  if (_shootingController) {
    _shootingController->OnShotPerformed.Unsubscribe(this);
  }
  if (_shootableItem) {
    _shootableItem->OnScored.Unsubscribe(this);
    _shootableItem->OnFailedToScore.Unsubscribe(this);
  }
}

void ShootingTrainingManager::StartTraining() {
  _timer.Start();
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManager::OnUpdate() {
  if (!IsStarted() || IsPaused()) {
    return;
  }
  if (_isCompleted) {
    // The last shot may still be taken after the whistle, but a ball that he leaves lying would keep the drill
    // standing for ever: a while later it ends without it.
    if (!StillToShoot()) {
      _waitedForLastShot = 0;
    } else if ((_waitedForLastShot += Time::Delta()) >= kLastShotGrace) {
      EndTraining();
    }
    return;
  }
  StepCountdown();
}

bool ShootingTrainingManager::StillToShoot() const {
  return _shootingController->IsAiming();
}

void ShootingTrainingManager::StepCountdown() {
  const int rounded = static_cast<int>(std::nearbyint(std::max(_timer.GetTime(), 0.0f)));
  if (++m_Tick >= k_TickInterval) {
    m_Tick -= k_TickInterval;
    if (rounded != m_LastRoundedTime) {
      m_LastRoundedTime = rounded;
      _timerText->SetText(fmt::format("{}", rounded));
    }
  }
  if (rounded != _lastShownSeconds && rounded <= 3) {
    _lastShownSeconds = rounded;
    _timerSequence.Complete();
    GameObject* label = &_timerText->Owner();
    _timerSequence = Sequence(label)
                         .Append(TweenScale(label, Vec3(1.1f), 0.3f))
                         .Join(TweenColor(Handle<Graphic>(_timerText), ThemeColor("red"), 0.3f))
                         .SetLoops(2, LoopType::Yoyo);
  }
  _timer.Tick(Time::Delta());
}

void ShootingTrainingManager::OnShoot(const ShootTrajectoryData& trajectoryData) {
  if (_goalKeeper) {
    _goalKeeper->OnShoot(trajectoryData);
  }
}

void ShootingTrainingManager::ShowTotal(std::string text) {
  if (_scoreText) {
    _scoreText->SetText(std::move(text));
  }
}

void ShootingTrainingManager::OnScored(float pointsEarned) {
  PlaySound("FootballScoredPoint");
  PlaySound("Clapping");
  _totalPoints += pointsEarned;
  ShowTotal(fmt::format("{}", _totalPoints));
  _scoreController->AddScore(pointsEarned);
  PlayerSystem().PlayerDataManager().DataController().AddGoal();
  ScheduleReset();
}

void ShootingTrainingManager::OnFailedToScore(ScenarioResult /*result*/) {
  ScheduleReset();
}

void ShootingTrainingManager::SayMissedUnshot() const {
  if (_target) {
    _target->RegisterResult(-1);
  }
}

void ShootingTrainingManager::ScheduleReset() {
  _waitTween.Kill();
  _waitTween = DelayedCall(this, 1, [this] { ResetTraining(); }).SetUnscaled(false);
  if (IsPaused()) {
    _waitTween.Pause();
  }
}

void ShootingTrainingManager::PlaceBall() const {
  if (_footballPosition) {
    _shootableItem->Owner().SetPosition(_footballPosition->Position());
    _shootableItem->Owner().SetRotation(_footballPosition->Rotation());
  }
}

void ShootingTrainingManager::ResetKeeper() const {
  if (_goalKeeper) {
    _goalKeeper->ResetSelf();
  }
}

void ShootingTrainingManager::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  ResetBehindFade(
      [this] {
        _shootableItem->ResetSelf();
        PlaceBall();
        ResetKeeper();
        _shootingController->ResetSequence();
      },
      [this] { _shootingController->StartShootingSequence(); });
}

void ShootingTrainingManager::EndTraining() {
  _waitTween.Kill();
  _timerSequence.Complete();
  _trainingCanvas->Switch<EndPanel>(UIIDs::kTrainingEndPanel);
  _shootableItem->ResetSelf();
  PlaceBall();
  ResetKeeper();
  _shootingController->ResetSequence();
  _shootableItem->Owner().SetActive(false);
  ReportTotalScore();
  _scoreController->CheckAndUpdateHighscore();
  ShowCursor();
  SendCompletionSignals();
}

void ShootingTrainingManager::Pause() {
  TrainingManager::Pause();
  _waitTween.Pause();
  _timerSequence.Pause();
}

void ShootingTrainingManager::Resume() {
  TrainingManager::Resume();
  _waitTween.Play();
  _timerSequence.Play();
}

void ShootingTrainingManager::OnDestroy() {
  TrainingManager::OnDestroy();
  UnsubscribeToEvents();
  _waitTween.Kill();
}

void ShootingTrainingInitializer::Describe(Type<ShootingTrainingInitializer>& type) {
  using Self = ShootingTrainingInitializer;
  type.Field("football", &Self::_football).Field("player", &Self::_player).Field("goal", &Self::_goal);
  type.Field("goalkeeper", &Self::_goalkeeper).Field("xLimit", &Self::_xLimit);
  type.Field("minZ", &Self::_minZ).Field("maxZ", &Self::_maxZ);
}
HG_REGISTER(ShootingTrainingInitializer, Component)

void ShootingTrainingInitializer::Prepare() const {
  const float x = DrawBetween(-_xLimit, _xLimit);
  const float z = DrawBetween(_minZ, _maxZ);
  _player->SetPosition({x, 0, z});
  FaceLevel(*_player, _goal->Position());
  _football->SetPosition(Vec3(x, 0, z) + _player->Forward() + Vec3(0, 0.2f, 0.3f));
  _football->SetRotation(_player->Rotation());
  if (_goalkeeper) {
    FaceLevel(*_goalkeeper, _player->Position());
  }
}

void ShootingTrainingLevel1Manager::Describe(Type<ShootingTrainingLevel1Manager>& type) {
  type.Field("initializer", &ShootingTrainingLevel1Manager::_initializer);
}
HG_REGISTER(ShootingTrainingLevel1Manager, ShootingTrainingManager)

void ShootingTrainingLevel1Manager::Init() {
  ShootingTrainingManager::Init();
  _initializer->Prepare();
}

void ShootingTrainingLevel1Manager::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  ResetBehindFade(
      [this] {
        _shootableItem->ResetSelf();
        ResetKeeper();
        _initializer->Prepare();
        _shootingController->ResetSequence();
      },
      [this] { _shootingController->StartShootingSequence(); });
}

void ShootingTrainingAirTimeAnimation::Describe(Type<ShootingTrainingAirTimeAnimation>& type) {
  using Self = ShootingTrainingAirTimeAnimation;
  type.Field("minAnimationDuration", &Self::_minAnimationDuration);
  type.Field("maxAnimationDuration", &Self::_maxAnimationDuration);
  type.Field("football", &Self::_football).Field("passerTeammate", &Self::_passerTeammate);
  type.Field("player", &Self::_player).Field("goal", &Self::_goal).Field("vCam", &Self::_vCam);
  type.Field("mild", &Self::_mild).Field("strong", &Self::_strong).Field("footstepPlayer", &Self::_footstepPlayer);
  type.Field("minBallStartX", &Self::_minBallStartX).Field("maxBallStartX", &Self::_maxBallStartX);
  type.Field("minBallEndX", &Self::_minBallEndX).Field("maxBallEndX", &Self::_maxBallEndX);
  type.Field("minBallEndY", &Self::_minBallEndY).Field("maxBallEndY", &Self::_maxBallEndY);
  type.Field("minBallZ", &Self::_minBallZ).Field("maxBallZ", &Self::_maxBallZ);
  type.Field("ballTrajectoryHandlePosY", &Self::_ballTrajectoryHandlePosY);
  type.Field("playerEndOffset", &Self::_playerEndOffset);
  type.Field("minPlayerStartX", &Self::_minPlayerStartX).Field("maxPlayerStartX", &Self::_maxPlayerStartX);
}
HG_REGISTER(ShootingTrainingAirTimeAnimation, Component)

void ShootingTrainingAirTimeAnimation::OnCreate() {
  RegisterToPauseService();
  RegisterToSlowMotionService();
}

void ShootingTrainingAirTimeAnimation::OnDestroy() {
  UnregisterFromPauseService();
  UnregisterFromSlowMotionService();
  _s.Kill();
}

void ShootingTrainingAirTimeAnimation::Pause() {
  _s.Pause();
}

void ShootingTrainingAirTimeAnimation::Resume() {
  _s.Play();
}

bool ShootingTrainingAirTimeAnimation::BecomesReady(float totalSeconds) {
  if (_isReady ||
      totalSeconds - _s.Elapsed() > SlowMotionService::SlowMotionDuration() * SlowMotionService::SlowMotionAmount()) {
    return false;
  }
  _isReady = true;
  return true;
}

void ShootingTrainingAirTimeAnimation::SetShake(const std::shared_ptr<NoiseProfile>& profile, float amplitude,
                                                bool remember) {
  SetCameraShake(_multiChannelPerlin.Get(), profile, amplitude);
  if (remember) {
    _noiseBeforePause = profile;
    _amplitudeBeforePause = amplitude;
  }
}

void ShootingTrainingAirTimeAnimation::ShakeOff() const {
  SetCameraShake(_multiChannelPerlin.Get(), nullptr, 0);
}

void ShootingTrainingAirTimeAnimation::RestoreShake() const {
  SetCameraShake(_multiChannelPerlin.Get(), _noiseBeforePause, _amplitudeBeforePause);
}

void ShootingTrainingAirTimeAnimation::Footstep() const {
  if (_footstepPlayer) {
    _footstepPlayer->PlayOneShotFootstep();
  }
}

void ShootingTrainingAirTimeAnimation::Jolt() const {
  if (_impulseSource) {
    _impulseSource->GenerateImpulse();
  }
}

void ShootingTrainingAirTimeAnimation::FollowBall() const {
  const Vec3 ball = _football->Owner().Position();
  FaceLevel(*_player, Lerp(ball, _goal->Position(), 0.15f));
}

void ShootingTrainingAirTimeAnimation::DrawCross(float startHeight) {
  _impulseSource = Owner().GetComponent<ImpulseSource>();
  _multiChannelPerlin = _vCam ? _vCam->Owner().GetComponent<CameraNoise>() : nullptr;
  SetShake(_mild, 1);
  _side = DrawBetween(-0.5f, 0.5f) >= 0 ? 1.0f : -1.0f;
  const float startX = _side * DrawBetween(_minBallStartX, _maxBallStartX);
  const float startZ = DrawBetween(_minBallZ, _maxBallZ);
  const float endX = DrawBetween(_minBallEndX, _maxBallEndX);
  const float endY = DrawBetween(_minBallEndY, _maxBallEndY);
  const float endZ = DrawBetween(_minBallZ, _maxBallZ);
  const float playerX = DrawBetween(_minPlayerStartX, _maxPlayerStartX);
  const float jitter = DrawBetween(0, 0.3f);
  _playerEndPos = {endX + _playerEndOffset.x - _side * jitter, endY + _playerEndOffset.y, endZ + _playerEndOffset.z};
  _crossTrajectory.ShotItemSpeed = 0;
  _crossTrajectory.StartPosition = {startX, startHeight, startZ};
  _crossTrajectory.EndPosition = {endX, endY, endZ};
  _crossTrajectory.HandlePosition =
      (_crossTrajectory.StartPosition + _crossTrajectory.EndPosition) * 0.5f + Vec3(0, _ballTrajectoryHandlePosY, 0);
  _isReady = false;
  _football->Owner().SetPosition(_crossTrajectory.StartPosition);
  PlaceActors();
  _player->SetPosition({playerX, 0, endZ - 4});
}

void ShootingTrainingAirTimeAnimation::PlaceActors() {
  const Vec3 start = _crossTrajectory.StartPosition;
  if (_passerTeammate) {
    GameObject& mate = _passerTeammate->Owner();
    mate.SetPosition({start.x, 0, start.z});
    mate.LookAt({_playerEndPos.x, 0, _playerEndPos.z});
    mate.SetPosition(mate.Position() - mate.Forward() * 0.5f);
    _passerTeammate->Reset();
  }
}

void ShootingTrainingHeaderAnimation::Describe(Type<ShootingTrainingHeaderAnimation>& /*type*/) {}
HG_REGISTER(ShootingTrainingHeaderAnimation, ShootingTrainingAirTimeAnimation)

void ShootingTrainingHeaderAnimation::PrepareAnimation() {
  DrawCross(0.12f);
  const Vec3 ball = _football->Owner().Position();
  FaceLevel(*_player, Lerp(ball, _goal->Position(), 0.5f));
}

void ShootingTrainingHeaderAnimation::PlayAnimation(std::function<void()> onReadyToShoot,
                                                    std::function<void()> onComplete) {
  const float duration = DrawBetween(_minAnimationDuration, _maxAnimationDuration);
  const float total = duration + 0.5f;
  SetShake(_strong, 1);
  _isReady = false;
  _passerTeammate->PlayPassAnimation();
  GameObject* player = _player.Get();
  const Vec3 runEnd = Lerp(player->Position(), Flat(_playerEndPos), 0.8f);
  _s.Kill();
  _s = Sequence(this)
           .AppendInterval(0.5f)
           .Append(TweenBetween(this, 0.0f, 1.0f, duration,
                                [this](float t) {
                                  _football->Owner().SetPosition(Bezier(_crossTrajectory, std::clamp(t, 0.0f, 1.0f)));
                                })
                       .SetEase(Ease::Linear))
           .Insert(0.5f, TweenMove(player, runEnd, duration * 0.7f).SetEase(Ease::OutSine).OnUpdate([this] {
             if (_footstepPlayer) {
               _footstepPlayer->UpdateFootsteps(1);
             }
           }))
           .Insert(duration * 0.7f + 0.5f,
                   TweenMove(player, _playerEndPos, duration * 0.3f).SetEase(Ease::InSine).OnStart([this] {
                     Footstep();
                     Jolt();
                   }))
           .OnUpdate([this, total, onReadyToShoot] {
             FollowBall();
             _football->PlayAnimation();
             _football->Owner().LookAt(_crossTrajectory.EndPosition);
             if (BecomesReady(total)) {
               SetShake(_mild, 0);
               onReadyToShoot();
             }
           })
           .OnComplete(std::move(onComplete));
  _s.SetTimeScale(SlowMotionService::IsActive() ? SlowMotionService::SlowMotionAmount() : 1);
}

void ShootingTrainingHeaderAnimation::PlayFallDownAnim(float /*speedMultiplier*/) {
  GameObject* player = _player.Get();
  _playerFallTween = TweenMove(player, Flat(player->Position() + player->Forward() * 0.5f), 0.2f).OnComplete([this] {
    Footstep();
    Jolt();
  });
}

void ShootingTrainingHeaderAnimation::Complete() {
  _s.Kill();
  SetShake(_mild, 0);
}

void ShootingTrainingHeaderAnimation::Cancel() {
  _s.Kill();
  _playerFallTween.Kill();
  SetShake(nullptr, 0);
}

void ShootingTrainingHeaderAnimation::Pause() {
  ShootingTrainingAirTimeAnimation::Pause();
  _playerFallTween.Pause();
  ShakeOff();
}

void ShootingTrainingHeaderAnimation::Resume() {
  ShootingTrainingAirTimeAnimation::Resume();
  _playerFallTween.Play();
  RestoreShake();
}

void ShootingTrainingHeaderAnimation::OnDestroy() {
  ShootingTrainingAirTimeAnimation::OnDestroy();
  _playerFallTween.Kill();
}

void TechniqueTrainingOverheadKickAnimation::Describe(Type<TechniqueTrainingOverheadKickAnimation>& /*type*/) {}
HG_REGISTER(TechniqueTrainingOverheadKickAnimation, ShootingTrainingAirTimeAnimation)

void TechniqueTrainingOverheadKickAnimation::KillLanding() {
  _vCamMoveTween.Kill();
  _vCamRotateTween.Kill();
  _playerMoveTween.Kill();
}

void TechniqueTrainingOverheadKickAnimation::PrepareAnimation() {
  KillLanding();
  if (_vCam) {
    _vCam->Owner().SetLocalRotation(Quat(1, 0, 0, 0));
    _vCam->Owner().SetLocalPosition({0, 1.7f, 0});
  }
  DrawCross(0.2f);
  const Vec3 ball = _football->Owner().Position();
  FaceLevel(*_player, Lerp(ball, _goal->Position(), 0.5f));
}

void TechniqueTrainingOverheadKickAnimation::PlayAnimation(std::function<void()> onReadyToShoot,
                                                           std::function<void()> onComplete) {
  const float duration = DrawBetween(_minAnimationDuration, _maxAnimationDuration);
  const float total = duration + 0.5f;
  SetShake(_strong, 1);
  _isReady = false;
  _passerTeammate->PlayPassAnimation();
  GameObject* player = _player.Get();
  const Vec3 runEnd = Lerp(player->Position(), Flat(_playerEndPos), 0.8f);
  _lastRotation = DrawBetween(90, 180) * (_crossTrajectory.StartPosition.x < 0 ? -1.0f : 1.0f);
  Sequence sequence =
      Sequence(this)
          .AppendInterval(0.5f)
          .AppendCallback([] { PlaySound("FootballShoot"); })
          .Append(TweenBetween(this, 0.0f, 1.0f, duration,
                               [this](float t) {
                                 _football->Owner().SetPosition(Bezier(_crossTrajectory, std::clamp(t, 0.0f, 1.0f)));
                               })
                      .SetEase(Ease::Linear))
          .Insert(0.5f, TweenMove(player, runEnd, duration * 0.5f).OnUpdate([this] {
            if (_footstepPlayer) {
              _footstepPlayer->UpdateFootsteps(1);
            }
          }))
          .Insert(duration * 0.5f + 0.5f, TweenMove(player, _playerEndPos, duration * 0.5f).OnStart([this] {
            Footstep();
            Jolt();
          }));
  if (_vCam) {
    sequence.Insert(duration * 0.5f + 0.5f,
                    TweenLocalRotate(&_vCam->Owner(), Vec3(0, 0, _lastRotation), duration * 0.5f));
  }
  _s.Kill();
  _s = sequence
           .OnUpdate([this, total, onReadyToShoot] {
             FollowBall();
             _football->PlayAnimation();
             _football->Owner().LookAt(_crossTrajectory.EndPosition);
             if (BecomesReady(total)) {
               SetShake(_mild, 0);
               onReadyToShoot();
             }
           })
           .OnComplete([this, onComplete = std::move(onComplete)] {
             SetShake(_mild, 0);
             onComplete();
           });
}

void TechniqueTrainingOverheadKickAnimation::PlayFallDownAnim(float speedMultiplier) {
  GameObject* player = _player.Get();
  if (_vCam) {
    GameObject* camera = &_vCam->Owner();
    _vCamMoveTween = TweenMove(camera, PoseAxis::Y, 0.45f, 0.2f * speedMultiplier);
    _vCamRotateTween = TweenLocalRotate(camera, Vec3(0), 0.5f);
  }
  _playerMoveTween =
      TweenMove(player, Flat(player->Position() + player->Forward() * 0.5f), 0.2f * speedMultiplier).OnComplete([this] {
        Footstep();
        Jolt();
      });
}

void TechniqueTrainingOverheadKickAnimation::Complete() {
  _s.Kill();
  SetShake(_mild, 0);
}

void TechniqueTrainingOverheadKickAnimation::Cancel() {
  _s.Kill();
  KillLanding();
  SetShake(nullptr, 0);
}

void TechniqueTrainingOverheadKickAnimation::Pause() {
  ShootingTrainingAirTimeAnimation::Pause();
  _playerMoveTween.Pause();
  _vCamMoveTween.Pause();
  _vCamRotateTween.Pause();
  ShakeOff();
}

void TechniqueTrainingOverheadKickAnimation::Resume() {
  ShootingTrainingAirTimeAnimation::Resume();
  _playerMoveTween.Play();
  _vCamMoveTween.Play();
  _vCamRotateTween.Play();
  RestoreShake();
}

void TechniqueTrainingOverheadKickAnimation::OnDestroy() {
  ShootingTrainingAirTimeAnimation::OnDestroy();
  KillLanding();
}

void ShootingTrainingManagerWithAnimation::Describe(Type<ShootingTrainingManagerWithAnimation>& type) {
  using Self = ShootingTrainingManagerWithAnimation;
  type.Field("animation", &Self::_animation).Field("slowMoDuration", &Self::_slowMoDuration);
  type.Field("slowMoAmount", &Self::_slowMoAmount);
}
HG_REGISTER(ShootingTrainingManagerWithAnimation, ShootingTrainingManager)

void ShootingTrainingManagerWithAnimation::Init() {
  ShootingTrainingManager::Init();
  SlowMotionService::SetDuration(_slowMoDuration);
  SlowMotionService::SetSlowAmount(_slowMoAmount);
  _animation->PrepareAnimation();
}

void ShootingTrainingManagerWithAnimation::StartTraining() {
  _timer.Start();
  PlayCross();
}

void ShootingTrainingManagerWithAnimation::PlayCross() {
  _animation->PlayAnimation(Bind(this, &ShootingTrainingManagerWithAnimation::OnAnimationReadyForShooting),
                            Bind(this, &ShootingTrainingManagerWithAnimation::OnAnimationCompleted));
}

void ShootingTrainingManagerWithAnimation::OnAnimationReadyForShooting() {
  SlowMotionService::SlowDown();
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManagerWithAnimation::LetBallGo() const {
  _shootableItem->SetKinematic(false);
  _shootableItem->AddForce(_shootableItem->Owner().Forward() * _shootableItem->Speed);
}

void ShootingTrainingManagerWithAnimation::OnAnimationCompleted() {
  SlowMotionService::ResetTime();
  LetBallGo();
  _shootingController->ResetSequence();
  _animation->PlayFallDownAnim(0.3f);
  SayMissedUnshot();
  OnFailedToScore(ScenarioResult::MissedOffTarget);
}

void ShootingTrainingManagerWithAnimation::OnShoot(const ShootTrajectoryData& trajectoryData) {
  SlowMotionService::ResetTime();
  ShootingTrainingManager::OnShoot(trajectoryData);
  _animation->Complete();
  _animation->PlayFallDownAnim(1);
}

void ShootingTrainingManagerWithAnimation::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  ResetBehindFade(
      [this] {
        _shootableItem->ResetSelf();
        ResetKeeper();
        _shootingController->ResetSequence();
        _animation->PrepareAnimation();
      },
      [this] { PlayCross(); });
}

void ShootingTrainingManagerWithAnimation::EndTraining() {
  ShootingTrainingManager::EndTraining();
  _animation->Cancel();
  ShowCursor();
}

void Passer::Describe(Type<Passer>& type) {
  type.Field("passAndGoController", &Passer::_passAndGoController).Field("animation", &Passer::_animation);
}
HG_REGISTER(Passer, ShootingTarget)

void Passer::OnCreate() {
  _collider = Owner().GetComponent<Collider>();
  RegisterToPauseService();
  RegisterToSlowMotionService();
}

void Passer::OnDestroy() {
  UnregisterFromPauseService();
  UnregisterFromSlowMotionService();
  _passTween.Kill();
}

void Passer::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) {
    if (const Handle<ShootableItem> item = collision.collider->Owner().GetComponent<ShootableItem>()) {
      Hit(*item, {});
    }
  }
}

void Passer::Hit(ShootableItem& item, const RaycastHit& /*hit*/) {
  if (_gotHit) {
    return;
  }
  if (auto* ball = dynamic_cast<Football*>(&item)) {
    ball->CancelShotMovement();
  }
  item.SetKinematic(true);
  OnPassStarted.Raise();
  _isReady = false;
  _gotHit = true;
  item.ResetSelf();
  if (_animation) {
    _animation->PlayRecieveAnimation();
  }
  const Vec3 target = _passAndGoController->PlayerEndPos() + Vec3(0, 1.3f, 0.8f);
  const float duration = glm::distance(Owner().Position(), target) / (item.Speed * 0.3f);
  const float slowWindow = SlowMotionService::SlowMotionDuration() * SlowMotionService::SlowMotionAmount();
  GameObject* ball = &item.Owner();
  Handle<ShootableItem> held(&item);
  item.Owner().SetPosition(Owner().Position() + Vec3(0, 0.3f, 0));
  _passTween = TweenMove(ball, target, duration)
                   .SetEase(Ease::Linear)
                   .OnUpdate([this, held, target, duration, slowWindow] {
                     if (!held) {
                       return;
                     }
                     held->Owner().LookAt(target);
                     held->PlayAnimation();
                     if (!_isReady && duration - _passTween.Elapsed() <= slowWindow) {
                       _isReady = true;
                       OnReadyToShoot.Raise();
                     }
                   })
                   .OnComplete([this] {
                     OnPassCompleted.Raise();
                     _gotHit = false;
                   });
  PlaySound("FootballHitPasser");
}

Vec3 Passer::GetClosestPoint(const ShootableItem& item) const {
  return _collider ? _collider->ClosestPoint(item.Owner().Position()) : Owner().Position();
}

std::vector<Vec3> Passer::GetAreaCorners3D() const {
  std::vector<Vec3> corners(4, Owner().Position());
  for (size_t i = 0; i < Corners().size() && i < corners.size(); ++i) {
    corners[i] = Corners()[i]->Position();
  }
  return corners;
}

Plane Passer::TargetPlane() const {
  const std::vector<Vec3> corners = GetAreaCorners3D();
  return Plane::Through(corners[0], corners[1], corners[2]);
}

void Passer::CancelPass() {
  _passTween.Kill();
  _gotHit = false;
}

void ShootingTrainingPassAndGoController::Describe(Type<ShootingTrainingPassAndGoController>& type) {
  using Self = ShootingTrainingPassAndGoController;
  type.Field("football", &Self::_football).Field("player", &Self::_player).Field("goal", &Self::_goal);
  type.Field("passer", &Self::_passer).Field("footstepPlayer", &Self::_footstepPlayer);
  type.Field("maxPlayerStartX", &Self::_maxPlayerStartX);
  type.Field("minPlayerStartZ", &Self::_minPlayerStartZ).Field("maxPlayerStartZ", &Self::_maxPlayerStartZ);
  type.Field("minPlayerEndOffset", &Self::_minPlayerEndOffset).Field("maxPlayerEndOffset", &Self::_maxPlayerEndOffset);
  type.Field("minPasserXOffset", &Self::_minPasserXOffset).Field("maxPasserXOffset", &Self::_maxPasserXOffset);
  type.Field("minPasserZOffset", &Self::_minPasserZOffset).Field("maxPasserZOffset", &Self::_maxPasserZOffset);
}
HG_REGISTER(ShootingTrainingPassAndGoController, Component)

void ShootingTrainingPassAndGoController::OnCreate() {
  RegisterToPauseService();
  RegisterToSlowMotionService();
}

void ShootingTrainingPassAndGoController::OnDestroy() {
  UnregisterFromPauseService();
  UnregisterFromSlowMotionService();
  _playerRunTween.Kill();
}

void ShootingTrainingPassAndGoController::PrepareScene() {
  const float x = DrawBetween(-_maxPlayerStartX, _maxPlayerStartX);
  const float z = DrawBetween(_minPlayerStartZ, _maxPlayerStartZ);
  const float dx = DrawBetween(_minPasserXOffset, _maxPasserXOffset);
  const float dz = DrawBetween(_minPasserZOffset, _maxPasserZOffset);
  const Vec3 start{x, 0, z};
  _player->SetPosition(start);
  _passer->SetPosition({x > 0 ? x + dx : x - dx, 0, z + dz});
  _football->Owner().SetPosition({x, 0.3f, z + 0.3f});
  _player->LookAt(Flat(_passer->Position() * 0.9f + _goal->Position() * 0.1f));
  const Vec3 toGoal = Flat(_goal->Position()) - start;
  const Vec3 direction = glm::length(toGoal) <= 0.00001f ? Vec3(0) : glm::normalize(toGoal);
  _playerEndPos = start + direction * DrawBetween(_minPlayerEndOffset, _maxPlayerEndOffset);
  const float speed = _football->Speed;
  _ballTravelDuration = glm::distance(_passer->Position(), start) / speed +
                        glm::distance(_passer->Position(), _playerEndPos + Vec3(0, 1.3f, 0.8f)) / (speed * 0.3f);
  _passer->LookAt(start);
  _football->Owner().SetRotation(_player->Rotation());
}

void ShootingTrainingPassAndGoController::StartPassSequence() {
  _playerRunTween.Kill();
  _playerRunTween = TweenMove(_player.Get(), _playerEndPos, _ballTravelDuration).SetEase(Ease::Linear).OnUpdate([this] {
    if (_footstepPlayer) {
      _footstepPlayer->UpdateFootsteps(1);
    }
  });
  if (SlowMotionService::IsActive()) {
    _playerRunTween.SetTimeScale(SlowMotionService::SlowMotionAmount());
  }
}

void ShootingTrainingManagerWithPass::Describe(Type<ShootingTrainingManagerWithPass>& type) {
  using Self = ShootingTrainingManagerWithPass;
  type.Field("player", &Self::_player).Field("playerRotationSpeed", &Self::_playerRotationSpeed);
  type.Field("passAndGoController", &Self::_passAndGoController).Field("passer", &Self::_passer);
  type.Field("slowMoDuration", &Self::_slowMoDuration).Field("slowMoAmount", &Self::_slowMoAmount);
}
HG_REGISTER(ShootingTrainingManagerWithPass, ShootingTrainingManager)

void ShootingTrainingManagerWithPass::Init() {
  SlowMotionService::SetDuration(_slowMoDuration);
  SlowMotionService::SetSlowAmount(_slowMoAmount);
  _timer.Reset(_trainingDuration);
  SubscribeToEvents();
  RegisterToSlowMotionService();
  TrainingManager::Init();
  _passAndGoController->PrepareScene();
  _shootingController->Initialize(*_shootableItem, *_passer, false);
  if (_goalKeeper) {
    // His figure first: guarding the goal sets its animator going.
    _goalKeeper->Init();
    _goalKeeper->Initialize(*_target, _shootableItem.Get());
  }
  ShowTotal("0");
  _timerText->SetText(fmt::format("{}", static_cast<int>(_trainingDuration)));
}

void ShootingTrainingManagerWithPass::SubscribeToEvents() {
  ShootingTrainingManager::SubscribeToEvents();
  _passer->OnPassCompleted.Subscribe(this, &ShootingTrainingManagerWithPass::OnPassCompleted);
  _passer->OnReadyToShoot.Subscribe(this, &ShootingTrainingManagerWithPass::ReadyToShoot);
  // The ball reports the pass as a miss once it is past the team-mate's line; the reset that this schedules is called
  // off when he has it.
  _passer->OnPassStarted.Subscribe(this, [this] {
    _isPassInProgress = true;
    _waitTween.Kill();
  });
}

void ShootingTrainingManagerWithPass::UnsubscribeToEvents() {
  ShootingTrainingManager::UnsubscribeToEvents();
  if (_passer) {
    _passer->OnPassCompleted.Unsubscribe(this);
    _passer->OnReadyToShoot.Unsubscribe(this);
    _passer->OnPassStarted.Unsubscribe(this);
  }
  UnregisterFromSlowMotionService();
}

void ShootingTrainingManagerWithPass::StartTraining() {
  _timer.Start();
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManagerWithPass::OnUpdate() {
  ShootingTrainingManager::OnUpdate();
  if (!_isPassInProgress || IsPaused()) {
    return;
  }
  const Vec3 ball = _shootableItem->Owner().Position();
  const Vec3 point = Flat(Lerp(ball, _target->Owner().Position(), 0.25f));
  const Vec3 toPoint = point - Flat(_player->Position());
  if (glm::length(toPoint) > 0.0001f) {
    const Quat look = LookRotation(glm::normalize(toPoint), kUp);
    _player->SetRotation(glm::slerp(_player->Rotation(), look,
                                    std::clamp(Time::Delta() * _playerRotationSpeed * _currentSlowMo, 0.0f, 1.0f)));
  }
}

void ShootingTrainingManagerWithPass::OnShoot(const ShootTrajectoryData& trajectoryData) {
  if (_currentState == TrainingState::Passing) {
    _passAndGoController->StartPassSequence();
    ResetKeeper();
    return;
  }
  _isPassInProgress = false;
  SlowMotionService::ResetTime();
  _passAndGoController->CancelSequence();
  _passer->CancelPass();
  ShootingTrainingManager::OnShoot(trajectoryData);
}

void ShootingTrainingManagerWithPass::ReadyToShoot() {
  SlowMotionService::SlowDown();
  _currentState = TrainingState::Shooting;
  _shootableItem->ResetSelf();
  _shootingController->Initialize(*_shootableItem, *_target, true);
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManagerWithPass::OnScored(float pointsEarned) {
  if (_currentState == TrainingState::Shooting) {
    PlaySound("FootballScoredPoint");
    _totalPoints += pointsEarned;
    ShowTotal(fmt::format("{}", _totalPoints));
    _scoreController->AddScore(pointsEarned);
  }
  ScheduleReset();
}

// The ball that the team-mate has taken is his: what it reports of the pass on its way to him no longer counts.
void ShootingTrainingManagerWithPass::OnFailedToScore(ScenarioResult result) {
  if (_currentState == TrainingState::Passing && _isPassInProgress) {
    return;
  }
  ShootingTrainingManager::OnFailedToScore(result);
}

void ShootingTrainingManagerWithPass::OnPassCompleted() {
  _isPassInProgress = false;
  SlowMotionService::ResetTime();
  _passAndGoController->CancelSequence();
  _shootingController->ResetSequence();
  _shootableItem->SetKinematic(false);
  _shootableItem->AddForce(_shootableItem->Owner().Forward() * _shootableItem->Speed);
  SayMissedUnshot();
  ShootingTrainingManager::OnFailedToScore(ScenarioResult::MissedOffTarget);
}

void ShootingTrainingManagerWithPass::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  _currentState = TrainingState::Passing;
  _isPassInProgress = false;
  _passer->CancelPass();
  _passAndGoController->CancelSequence();
  _passAndGoController->PrepareScene();
  _shootableItem->ResetSelf();
  ResetKeeper();
  _shootingController->Initialize(*_shootableItem, *_passer, false);
  _shootingController->ResetSequence();
  StartNextPass().Forget();
}

Task<> ShootingTrainingManagerWithPass::StartNextPass() {
  co_await EndOfFrame();
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManagerWithPass::ReportTotalScore() {
  ShootingTrainingManager::ReportTotalScore();
  _passer->CancelPass();
  _passAndGoController->CancelSequence();
}

}  // namespace hg
