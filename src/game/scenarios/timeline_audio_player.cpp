/*
 * Maps named timeline signals to single sounds and repeats the footstep sound while it is switched
 * on. OnUpdate gathers scaled frame time and plays a step when the interval is full. Slow motion
 * arrives through the ISlowable calls, which change only the pace of these repeated steps, not the
 * sounds themselves.
 */
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/core/runtime/pause_service.h"
#include "game/scenarios/slow_motion_service.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

constexpr float kFootstepInterval = 0.25f;

// Plays a scenario's sounds on its timeline's signals. Footsteps slow down with the slow motion.
class TimelineAudioPlayer final : public Component, public ISlowable {
 public:
  static void Describe(Type<TimelineAudioPlayer>& type) {
    using Self = TimelineAudioPlayer;
    type.Method("StartWhistle", &Self::StartWhistle).Method("BallHitGrass", &Self::BallHitGrass);
    type.Method("Tackle", &Self::Tackle).Method("Pass", &Self::Pass).Method("FootballHit", &Self::FootballHit);
    type.Method("CrowdCheer", &Self::CrowdCheer).Method("Applause", &Self::Applause);
    type.Method("CrowdSwell", &Self::CrowdSwell).Method("PlayerFootstep", &Self::PlayerFootstep);
    type.Method("PlayFootstepAudio", &Self::PlayFootstepAudio).Method("StopFootstepAudio", &Self::StopFootstepAudio);
  }

  void StartWhistle() const { PlaySound("FootballStart"); }
  void BallHitGrass() const { PlaySound("FootballHitGrass"); }
  void Tackle() const { PlaySound("FootballTackle"); }
  void Pass() const { PlaySound("FootballShoot"); }
  void FootballHit() const { PlaySound("FootballHitPasser"); }
  void CrowdCheer() const { PlaySound("GoalReaction"); }
  void Applause() const { PlaySound("Clapping"); }
  void CrowdSwell() const { PlaySound("CrowdSwell"); }
  void PlayerFootstep() const { PlaySound("PlayerGrassFootstep"); }
  // The timer keeps what it had gathered: stopped at 0.2 and started again, it plays the first
  // step after another 0.05 seconds at normal speed.
  void PlayFootstepAudio() { _isFootstepActive = true; }
  void StopFootstepAudio() { _isFootstepActive = false; }

  void SlowDown(float timeScale) override { _timeScale = timeScale; }
  void ResetSlowMotion() override { _timeScale = 1; }

 private:
  void OnCreate() override { RegisterToSlowMotionService(); }

  void OnUpdate() override {
    if (!_isFootstepActive || PauseService::IsPaused()) {
      return;
    }
    // At a scale of 0.5 a step takes 0.5 seconds instead of 0.25.
    _footstepTimer += Time::Delta() * _timeScale;
    if (_footstepTimer >= kFootstepInterval) {
      // Starts from zero and drops the surplus, so a frame of one second gives one step, not four.
      _footstepTimer = 0;
      PlayerFootstep();
    }
  }

  bool _isFootstepActive = false;
  float _footstepTimer = 0;
  float _timeScale = 1;
};
HG_REGISTER(TimelineAudioPlayer, Component)

}  // namespace
}  // namespace hg
