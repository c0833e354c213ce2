#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace hg {

// Who may pose an object, weakest first.
enum class PoseSource { Animator, Player, Timeline };

// Blends clips into one pose and writes it to an object's descendants. Everything that animates an object shares its
// one mixer, which is added on demand and remembers the pose that the object had before any clip touched it.
class PoseMixer final : public Component {
 public:
  // False while a stronger source is posing the object.
  bool Claim(PoseSource source);

  // Adds to the layer being built. The weights of a layer's clips should add up to 1.
  void Add(const std::shared_ptr<AnimationClip>& clip, float time, float weight);
  // Lays that layer over the pose so far.
  void CommitLayer(float weight, const AvatarMask* mask = nullptr);
  // Writes the pose and begins the next from rest.
  void Apply();

 private:
  struct Slot {
    std::string target;
    AnimationClip::Property property;
    Handle<GameObject> object;
    AnimatedField field;
    // Rotations are quaternions here.
    Vec4 rest{0};
    Vec4 value{0};
    Vec4 layerSum{0};
    float layerWeight = 0;
  };

  struct Binding {
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::size_t> slots;
  };

  const Binding& BindingOf(const std::shared_ptr<AnimationClip>& clip);
  std::size_t SlotFor(const AnimationClip::Channel& channel);
  static Vec4 Read(const Slot& slot);
  static void Write(const Slot& slot);

  std::vector<Slot> _slots;
  std::vector<Binding> _bindings;
  PoseSource _source = PoseSource::Animator;
  std::int64_t _claimFrame = -1;
};

}  // namespace hg
