/*
 * Two components turn the player's movement into sound: one marks a floor with its sounds, the
 * other sits on the player and plays them. On a timer the player's component probes the floor and
 * keeps the container it finds, and apart from that it checks speed and time to see whether a step
 * is due. The two halves meet in the kept container, so a step sounds like the floor of the last
 * probe.
 */
#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "game/world/audio/audio_container.h"
#include "game/world/player/player_movement.h"

namespace hg {
namespace {

// How the collider on this object sounds underfoot. Where floors overlap, the highest priority is heard.
class FootstepMaterial final : public Component {
 public:
  static void Describe(Type<FootstepMaterial>& type) {
    type.Field("container", &FootstepMaterial::Container).Shorthand().Field("priority", &FootstepMaterial::Priority);
  }

  std::shared_ptr<AudioContainer> Container;
  int Priority = 0;
};
HG_REGISTER(FootstepMaterial, Component)

// Sounds the player's steps, faster as he goes faster. It sits at his feet.
class FootstepComponent final : public Component {
 public:
  static void Describe(Type<FootstepComponent>& type) {
    type.Field("interval", &FootstepComponent::_interval).Field("minSpeed", &FootstepComponent::_minSpeed);
    type.Field("materialDetectDuration", &FootstepComponent::_materialDetectDuration);
    type.Field("boxSize", &FootstepComponent::_boxSize);
    type.Field("defaultContainer", &FootstepComponent::_defaultContainer);
    type.Field("audioSource", &FootstepComponent::_audioSource);
    type.Field("movementSystem", &FootstepComponent::_movementSystem);
  }

 private:
  void OnCreate() override { _container = _defaultContainer; }

  void OnUpdate() override {
    if (!_movementSystem) {
      return;
    }
    _detectTimer += Time::Delta();
    if (_detectTimer >= _materialDetectDuration) {
      // Subtracting the period rather than zeroing the timer keeps the overshoot, so the probe
      // rate does not drift: at 0.4, a timer of 0.42 probes and goes on from 0.02.
      _detectTimer -= _materialDetectDuration;
      DetectMaterial();
    }
    const float speed = _movementSystem->MovementState().RealSpeed;
    if (speed > _minSpeed && Time::Now() >= _nextStepTime) {
      // The wait shrinks with speed: with an interval of 1, a speed of 2 gives 0.5 s and 4 gives
      // 0.25 s. It is fixed when the step sounds, so a change of speed shows only in the step
      // after.
      _nextStepTime = Time::Now() + _interval / speed;
      PlayStep();
    }
  }

  void DetectMaterial() {
    const auto colliders = Physics::OverlapBox(Owner().Position(), _boxSize / 2.0f, Owner().Rotation());
    if (colliders.empty()) {
      LogInfo("No material detected, using default container");
    }
    const FootstepMaterial* best = nullptr;
    for (const Handle<Collider>& collider : colliders) {
      const FootstepMaterial* material = collider->GetComponent<FootstepMaterial>();
      // The strict comparison keeps the first collider found among equal priorities, and the null
      // test lets even a negative priority win when it has no rival.
      if (material && (!best || material->Priority > best->Priority)) {
        best = material;
      }
    }
    _container = best ? best->Container : _defaultContainer;
  }

  void PlayStep() {
    if (!_audioSource) {
      LogWarning("No audio source assigned");
    } else if (!_container) {
      LogWarning("No container assigned");
    } else if (const AudioClipVolumePair* pair = _container->GetPair()) {
      _audioSource->volume = _container->Volume() * pair->volume;
      _audioSource->PlayOneShot(pair->clip);
    }
  }

  float _interval = 1;  // Metres to a step.
  float _minSpeed = 1.8f;
  float _materialDetectDuration = 0.4f;
  Vec3 _boxSize{0.1f, 0.15f, 0.1f};
  std::shared_ptr<AudioContainer> _defaultContainer;
  Handle<AudioSource> _audioSource;
  Handle<PlayerMovementSystem> _movementSystem;

  std::shared_ptr<AudioContainer> _container;
  float _detectTimer = 0;
  double _nextStepTime = 0;
};
HG_REGISTER(FootstepComponent, Component)

}  // namespace
}  // namespace hg
