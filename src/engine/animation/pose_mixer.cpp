/*
 * Sums weighted clip samples in slots, one for each pair of target and property, and writes the
 * result to objects or fields. A pose is built by adding the clips of a layer, committing that
 * layer, doing the same for further layers, and then applying. A clip is bound to its slots when
 * it is first added, and a new slot reads its rest value at that moment. Claiming is separate: the
 * other methods do not check it, so callers must heed its result.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/base/time.h"
#include "engine/reflect/type.h"

namespace hg {
namespace {

using Property = AnimationClip::Property;

Vec4 Pack(Quat rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// A quaternion and its negative are the same turn; blending must use the nearer one.
Vec4 NearerTo(Vec4 reference, Vec4 rotation) {
  return glm::dot(reference, rotation) < 0 ? -rotation : rotation;
}

}  // namespace

HG_REGISTER(PoseMixer, Component)

bool PoseMixer::Claim(PoseSource source) {
  // A claim lasts for its frame: if Timeline claims in frame 10, Animator is refused for the rest
  // of that frame and accepted in frame 11. An equal or stronger source takes over at once.
  if (source < _source && _claimFrame == Time::FrameCount()) {
    return false;
  }
  _source = source;
  _claimFrame = Time::FrameCount();
  return true;
}

void PoseMixer::Add(const std::shared_ptr<AnimationClip>& clip, float time, float weight) {
  if (!clip || weight <= 0) {
    return;
  }
  const float localTime = clip->LocalTime(time);
  const std::vector<std::size_t>& slots = BindingOf(clip).slots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // `slots[i]` belongs to channel `i`, so a clip's channels must keep their order and number
    // once it is bound.
    Slot& slot = _slots[slots[i]];
    Vec4 value = clip->Channels()[i].curve.Evaluate(localTime);
    if (slot.property == Property::Rotation) {
      // Rotation curves hold Euler angles, which become quaternions before they are summed. The
      // first sample meets a zero sum, a dot product of 0, and keeps its sign.
      value = NearerTo(slot.layerSum, Pack(Euler(Vec3(value))));
    }
    slot.layerSum += value * weight;
    slot.layerWeight += weight;
  }
}

void PoseMixer::CommitLayer(float weight, const AvatarMask* mask) {
  for (Slot& slot : _slots) {
    if (slot.layerWeight > 0 && (!mask || std::ranges::find(mask->bones, slot.target) != mask->bones.end())) {
      Vec4 blended = slot.layerSum / slot.layerWeight;
      if (slot.property == Property::Rotation) {
        blended = NearerTo(slot.value, blended);
      }
      // Clips with values 2 and 4, each at weight 0.25, sum to 1.5 and average 3. Committed at
      // weight 1 over a value of 0, the layer goes half way, to 1.5, so missing clip weight lets
      // the pose below show through.
      slot.value = Lerp(slot.value, blended, slot.layerWeight * weight);
    }
    // Slots that the mask leaves out are cleared too, or their sums would leak into the next
    // layer.
    slot.layerSum = Vec4(0);
    slot.layerWeight = 0;
  }
}

void PoseMixer::Apply() {
  for (Slot& slot : _slots) {
    Write(slot);
    // A slot that no clip touches before the next call is therefore written back to its rest
    // value.
    slot.value = slot.rest;
  }
}

const PoseMixer::Binding& PoseMixer::BindingOf(const std::shared_ptr<AnimationClip>& clip) {
  // Clips are matched by pointer. The binding shares ownership, so the address cannot pass to
  // another clip while it is kept.
  const auto known = std::ranges::find(_bindings, clip, &Binding::clip);
  if (known != _bindings.end()) {
    return *known;
  }
  Binding binding{clip, {}};
  for (const AnimationClip::Channel& channel : clip->Channels()) {
    binding.slots.push_back(SlotFor(channel));
  }
  return _bindings.emplace_back(std::move(binding));
}

std::size_t PoseMixer::SlotFor(const AnimationClip::Channel& channel) {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i].property == channel.property && _slots[i].target == channel.target) {
      return i;
    }
  }
  Slot slot;
  slot.target = channel.target;
  slot.property = channel.property;
  if (channel.property == Property::Field) {
    Guarded([&] { slot.field = AnimatedField(Owner(), channel.target); });
  } else {
    // A figure may lack bones that the clip moves: a first-person body has no head.
    slot.object = channel.target == "." ? Handle(&Owner()) : Owner().FindDescendant(channel.target);
  }
  slot.rest = Read(slot);
  slot.value = slot.rest;
  _slots.push_back(std::move(slot));
  // An index stays valid when `_slots` grows, where a pointer or reference might not.
  return _slots.size() - 1;
}

Vec4 PoseMixer::Read(const Slot& slot) {
  if (!slot.object) {
    return slot.field.Get();
  }
  if (slot.property == Property::Rotation) {
    return Pack(slot.object->LocalRotation());
  }
  return {slot.property == Property::Position ? slot.object->LocalPosition() : slot.object->LocalScale(), 0};
}

void PoseMixer::Write(const Slot& slot) {
  const Vec4& value = slot.value;
  if (!slot.object) {
    slot.field.Set(value);
  } else if (slot.property == Property::Rotation) {
    // Blending component by component shortens a quaternion, hence the normalizing. The
    // constructor takes w first, while `Pack` stores it last.
    slot.object->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
  } else if (slot.property == Property::Position) {
    slot.object->SetLocalPosition(Vec3(value));
  } else {
    slot.object->SetLocalScale(Vec3(value));
  }
}

}  // namespace hg
