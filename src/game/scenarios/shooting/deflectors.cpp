/*
 * Reacts to shots that hit solid things, the net or the goal frame: the item is knocked off its
 * curve, and a sound is played with a volume taken from its speed. The net and frame classes
 * replace the base reaction instead of extending it, and accept only a Football. Their extra
 * effects depend on ImpactSound::Play returning true, so a ball that keeps touching does not
 * repeat them while the clip sounds.
 */
#include "game/scenarios/shooting/deflectors.h"

#include "engine/base/random.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/object_pool.h"
#include "game/core/services.h"
#include "game/core/signals.h"
#include "game/scenarios/shooting/football.h"
#include "game/world/audio/audio_manager.h"

namespace hg {

bool ImpactSound::Play(const std::string& clipName, float volume, const ShootableItem& item) {
  // The source goes back to the pool when its clip ends, and may be somebody else's by now.
  if (_source && _source->IsPlaying() && _source->SourceName() == clipName) {
    return false;
  }
  const Handle<IAudioManager> audio = FindService<IAudioManager>();
  // With no audio service or an empty clip name the source becomes null, yet the result is still
  // true, so the callers' visual effects work without sound.
  _source = audio && !clipName.empty() ? audio->GetAudioSource(clipName) : nullptr;
  if (_source) {
    _source->SetClip(clipName, volume);
    _source->SpawnSource(item.Owner().Position());
  }
  return true;
}

float ImpactSound::VolumeFor(const ShootableItem& item) {
  // Half of MaxSpeed gives 0.5, and anything under a tenth is raised to 0.1. MaxSpeed is a divisor
  // and must not be zero.
  return Clamp(item.CurrentSpeed() / item.MaxSpeed, 0.1f, 1);
}

void ShootableItemDeflector::Describe(Type<ShootableItemDeflector>& type) {
  type.Field("audioName", &ShootableItemDeflector::_audioName);
}
HG_REGISTER(ShootableItemDeflector, Component)

void ShootableItemDeflector::OnCollisionEnter(const Collision& collision) {
  const Handle<ShootableItem> item = collision.collider->GetComponent<ShootableItem>();
  if (!item) {
    return;
  }
  // Items that cannot be deflected still make the sound.
  if (const Handle<IDeflectable> deflectable = item.As<IDeflectable>()) {
    deflectable->Deflect();
  }
  _sound.Play(_audioName, ImpactSound::VolumeFor(*item), *item);
}

void GoalCloth::Describe(Type<GoalCloth>& type) {
  type.Field("distortionParticle", &GoalCloth::_distortionParticle);
}
HG_REGISTER(GoalCloth, ShootableItemDeflector)

void GoalCloth::OnCollisionEnter(const Collision& collision) {
  const Handle<Football> ball = collision.collider->GetComponent<Football>();
  if (!ball) {
    return;
  }
  // Happens on each contact, even while the last sound still plays.
  ball->Deflect();
  // The net has already taken most of the speed, so a tenth of it counts as a full hit.
  const float volume = Clamp(InverseLerp(0.01f, 0.1f, ball->CurrentSpeed() / ball->MaxSpeed), 0.05f, 1);
  const Handle<Camera> camera = Camera::Main();
  // Play stands first so that the sound starts even without a camera or particle. At 5.5% of top
  // speed the volume is 0.5, halfway between the 1% and 10% bounds.
  if (_sound.Play(_audioName, volume, *ball) && camera && _distortionParticle) {
    const Vec3 position = ball->Owner().Position();
    // Turned from the ball towards the camera, so the effect faces the viewer.
    ObjectPool::Spawn(_distortionParticle, position, LookRotation(camera->Owner().Position() - position));
  }
}

void GolePole::Describe(Type<GolePole>& type) {
  type.Field("impulseSource", &GolePole::_impulseSource).Field("generateImpulse", &GolePole::_generateImpulse);
}
HG_REGISTER(GolePole, ShootableItemDeflector)

void GolePole::OnCollisionEnter(const Collision& collision) {
  const Handle<Football> ball = collision.collider->GetComponent<Football>();
  if (!ball) {
    return;
  }
  ball->Deflect();
  // Raised before the sound check, so listeners hear of each contact, including those that come
  // while the clip plays.
  Signals().Raise(HitGolePoleSignal{});
  const float force = ImpactSound::VolumeFor(*ball);
  if (_sound.Play(_audioName, force, *ball) && _generateImpulse) {
    const Vec3 jolt{Rng().Range(-0.2f, 0.2f), Rng().Range(-0.2f, 0.2f), Rng().Range(-0.2f, 0.2f)};
    // The source is used only when _generateImpulse is set, and must be assigned then. At half
    // speed each axis of the jolt stays within 0.1 either way.
    _impulseSource->GenerateImpulseWithVelocity(jolt * force);
  }
}

}  // namespace hg
