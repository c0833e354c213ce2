/*
 * Advances a stack of animation layers, poses the object from them and moves it by the base
 * layer's travel. All layers advance first, then the mixer is claimed and filled, then root motion
 * is handed out. The event calls gathered on the way run last, when no loop over the layers is
 * open, so they may play or stop states.
 */
#include "engine/animation/animation_player.h"

#include "engine/assets/assets.h"
#include "engine/base/time.h"

namespace hg {

void LayeredAnimation::Describe(Type<LayeredAnimation>& type) {
  type.Field("speed", &LayeredAnimation::speed).Field("applyRootMotion", &LayeredAnimation::applyRootMotion);
}
HG_REGISTER(LayeredAnimation, Component)

void LayeredAnimation::Update(float seconds) {
  std::vector<std::function<void()>> due;
  Vec3 travel(0);
  bool playing = false;
  for (AnimationLayer& layer : _layers) {
    // Asked before Advance, which may stop a layer that has faded out.
    playing = playing || layer.CurrentState();
    const Vec3 layerTravel = layer.Advance(seconds, Owner(), due);
    if (&layer == &_layers.front()) {
      travel = layerTravel;
    }
  }
  if (!playing) {
    return;
  }
  if (!_mixer) {
    _mixer = Owner().GetOrAddComponent<PoseMixer>();
  }
  // Losing the claim skips pose and root motion, but time has moved on and the due events still
  // run.
  if (_mixer->Claim(_source)) {
    for (const AnimationLayer& layer : _layers) {
      layer.Sample(*_mixer);
    }
    _mixer->Apply();
    const Vec3 moved = Owner().TransformDirection(travel);
    if (RootMotion.HasSubscribers()) {
      if (moved != Vec3(0)) {
        RootMotion.Raise(moved);
      }
    } else if (applyRootMotion) {
      Owner().SetPosition(Owner().Position() + moved);
    }
  }
  for (const std::function<void()>& call : due) {
    Guarded(call);
  }
}

AnimationLayer& LayeredAnimation::Layer(int index) {
  // Layer(2) on an empty stack makes layers 0, 1 and 2. A negative index makes at() throw.
  while (std::ssize(_layers) <= index) {
    _layers.emplace_back();
  }
  return _layers.at(static_cast<std::size_t>(index));
}

void LayeredAnimation::StopLayers() {
  for (AnimationLayer& layer : _layers) {
    layer.Stop();
  }
}

void LayeredAnimation::OnEnable() {
  // The stronger source goes first, so that the weaker one finds the object claimed.
  App().On(Phase::Animation).Subscribe(this, &LayeredAnimation::Tick, static_cast<float>(_source));
}

void LayeredAnimation::OnDisable() {
  App().On(Phase::Animation).Unsubscribe(this);
}

void LayeredAnimation::Tick() {
  Update(Time::Delta() * speed);
}

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
  type.Field("clip", &AnimationPlayer::_clip).Shorthand().Field("playOnEnable", &AnimationPlayer::_playOnEnable);
  type.Method("Replay", &AnimationPlayer::Replay).Method("Stop", &AnimationPlayer::Stop);
}
HG_REGISTER(AnimationPlayer, LayeredAnimation)

void AnimationPlayer::Replay() {
  if (_clip) {
    // Play carries on a clip that is already current, so the time has to be set back.
    Play(_clip)->SetTime(0);
  }
}

void AnimationPlayer::OnEnable() {
  LayeredAnimation::OnEnable();
  if (_playOnEnable) {
    Replay();
  }
}

}  // namespace hg
