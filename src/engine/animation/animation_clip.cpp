/*
 * Turns the poses of a clip into one curve for each pair of target and property. BuildChannels
 * runs once the described fields have been read: it first takes over the source of a mirrored
 * clip, then adds keys through AddKeys and CurveFor, and finishes the curves when all keys are in.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"

namespace hg {
namespace {

// Each name gets one replacement only: doing both in turn would make LeftArm into RightArm and
// then LeftArm again. Names with neither word stay as they are.
OrderedMap<std::string, Vec3> MirrorAll(const OrderedMap<std::string, Vec3>& values, Vec3 signs) {
  OrderedMap<std::string, Vec3> mirrored;
  for (const auto& [name, value] : values) {
    const bool left = ContainsText(name, "Left");
    mirrored[left ? ReplaceAll(name, "Left", "Right") : ReplaceAll(name, "Right", "Left")] = value * signs;
  }
  return mirrored;
}

}  // namespace

void ClipPose::Describe(Type<ClipPose>& type) {
  type.Field("time", &ClipPose::time).Field("move", &ClipPose::move).Field("rotate", &ClipPose::rotate);
  type.Field("scale", &ClipPose::scale).Field("set", &ClipPose::set);
}

// Mirrors across the plane where x is 0: a move of (1, 2, 3) becomes (-1, 2, 3), and a rotation of
// (10, 20, 30) becomes (10, -20, -30). Scales only change sides, and the set fields are copied
// unchanged.
ClipPose ClipPose::Mirrored() const {
  return {time, MirrorAll(move, {-1, 1, 1}), MirrorAll(rotate, {1, -1, -1}), MirrorAll(scale, Vec3(1)), set};
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("length", &AnimationClip::_length).Field("loop", &AnimationClip::_loop);
  type.Field("symmetric", &AnimationClip::_symmetric).Field("mirrorOf", &AnimationClip::_mirrorOf);
  type.Field("travel", &AnimationClip::_travel).Field("poses", &AnimationClip::_poses);
  type.Field("events", &AnimationClip::_events).AfterRead(&AnimationClip::BuildChannels);
}
HG_REGISTER(AnimationClip, Asset)

float AnimationClip::LocalTime(float time) const {
  return _loop ? Repeat(time, _length) : Clamp(time, 0, _length);
}

void AnimationClip::BuildChannels() {
  // The source replaces whatever this clip gives for these fields, and must itself have been read
  // by now.
  if (_mirrorOf) {
    _length = _mirrorOf->_length;
    _loop = _mirrorOf->_loop;
    _symmetric = _mirrorOf->_symmetric;
    _travel = _mirrorOf->_travel * Vec3(-1, 1, 1);
    _events = _mirrorOf->_events;
    _poses.clear();
    for (const ClipPose& pose : _mirrorOf->_poses) {
      _poses.push_back(pose.Mirrored());
    }
  }
  if (_length <= 0) {
    Fail("An animation clip needs a length above zero.");
  }
  _channels.clear();
  for (const ClipPose& pose : _poses) {
    AddKeys(pose);
    if (_symmetric) {
      // With a length of 1, a pose at 0.2 also gives its mirror image at 0.7, so the poses need to
      // describe only one half of a stride.
      ClipPose opposite = pose.Mirrored();
      opposite.time += _length / 2;
      AddKeys(opposite);
    }
  }
  for (Channel& channel : _channels) {
    channel.curve.Finish(_loop ? _length : 0);
  }
}

void AnimationClip::AddKeys(const ClipPose& pose) {
  const auto add = [this, &pose](const OrderedMap<std::string, Vec3>& values, Property property) {
    for (const auto& [name, value] : values) {
      CurveFor(name, property).AddKey(pose.time, Vec4(value, 0));
    }
  };
  add(pose.move, Property::Position);
  add(pose.rotate, Property::Rotation);
  add(pose.scale, Property::Scale);
  for (const auto& [address, value] : pose.set) {
    CurveFor(address, Property::Field).AddKey(pose.time, ReadChannelValue(value));
  }
}

// The reference holds only until another channel is added, which may move the vector's contents,
// so AddKeys uses it at once.
ChannelCurve& AnimationClip::CurveFor(const std::string& target, Property property) {
  for (Channel& channel : _channels) {
    if (channel.property == property && channel.target == target) {
      return channel.curve;
    }
  }
  return _channels.emplace_back(target, property).curve;
}

void AvatarMask::Describe(Type<AvatarMask>& type) {
  type.Field("bones", &AvatarMask::bones);
}
HG_REGISTER(AvatarMask, Asset)

}  // namespace hg
