#pragma once

#include <deque>
#include <memory>

#include "engine/animation/animation_state.h"
#include "engine/animation/pose_mixer.h"
#include "engine/base/event.h"

namespace hg {

// Layers of animation that pose an object once a frame: what the player and the animator have in common.
class LayeredAnimation : public Component {
 public:
  static void Describe(Type<LayeredAnimation>& type);

  // Moves on by this many seconds and poses the object. The main loop calls it while the component is enabled.
  virtual void Update(float seconds);

  float speed = 1;
  // Lets the clips' travel move the object.
  bool applyRootMotion = false;
  // The root motion of every step that travels, in world space. While anybody listens the object stays where it
  // is, whatever applyRootMotion says, and the listener moves what it will by it.
  Event<Vec3> RootMotion;

 protected:
  explicit LayeredAnimation(PoseSource source) : _source(source) {}

  // Layers are made on demand, and references to them stay valid. Later ones lie over earlier ones.
  AnimationLayer& Layer(int index);
  void StopLayers();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Tick();

  PoseSource _source;
  std::deque<AnimationLayer> _layers;
  Handle<PoseMixer> _mixer;
};

// Plays clips and blends as code asks. While it plays anything, an Animator on the same object stands back.
class AnimationPlayer final : public LayeredAnimation {
 public:
  static void Describe(Type<AnimationPlayer>& type);

  AnimationPlayer() : LayeredAnimation(PoseSource::Player) {}

  using LayeredAnimation::Layer;
  // On the base layer; takes what AnimationLayer::Play takes.
  template <class... Args>
  std::shared_ptr<AnimationState> Play(Args&&... args) {
    return Layer(0).Play(std::forward<Args>(args)...);
  }
  // Plays the clip set in content from its start.
  void Replay();
  void Stop() { StopLayers(); }

 protected:
  void OnEnable() override;

 private:
  std::shared_ptr<AnimationClip> _clip;
  bool _playOnEnable = true;
};

}  // namespace hg
