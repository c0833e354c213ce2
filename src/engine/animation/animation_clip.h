#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/assets/asset.h"
#include "engine/base/ordered_map.h"

namespace hg {

// What a clip says at one moment. Objects are named as descendants of the animated one; "." is that one itself.
struct ClipPose {
  static void Describe(Type<ClipPose>& type);

  // The same pose with left and right exchanged.
  ClipPose Mirrored() const;

  float time = 0;
  OrderedMap<std::string, Vec3> move;
  OrderedMap<std::string, Vec3> rotate;
  OrderedMap<std::string, Vec3> scale;
  OrderedMap<std::string, Value> set;
};

// Keyed motion for bones and for any registered field; see docs/engine/animation.md.
class AnimationClip final : public Asset {
 public:
  enum class Property { Position, Rotation, Scale, Field };

  struct Channel {
    // An object's name, or a field's address.
    std::string target;
    Property property;
    ChannelCurve curve;
  };

  static void Describe(Type<AnimationClip>& type);

  float Length() const { return _length; }
  bool IsLooping() const { return _loop; }
  // How far one run through the clip carries the figure, in its own space.
  Vec3 Travel() const { return _travel; }
  const std::vector<Channel>& Channels() const { return _channels; }
  const std::vector<TimedCall>& Events() const { return _events; }
  // Wraps a looping clip and holds any other at its ends.
  float LocalTime(float time) const;

 private:
  void BuildChannels();
  void AddKeys(const ClipPose& pose);
  ChannelCurve& CurveFor(const std::string& target, Property property);

  float _length = 1;
  bool _loop = false;
  bool _symmetric = false;
  Vec3 _travel{0};
  std::shared_ptr<AnimationClip> _mirrorOf;
  std::vector<ClipPose> _poses;
  std::vector<TimedCall> _events;
  std::vector<Channel> _channels;
};

// The bones that a layer may move, by name.
class AvatarMask final : public Asset {
 public:
  static void Describe(Type<AvatarMask>& type);

  std::vector<std::string> bones;
};

}  // namespace hg
