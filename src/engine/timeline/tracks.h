#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"
#include "engine/timeline/timeline_asset.h"
#include "engine/tween/ease.h"

namespace hg {

// Moves and turns its object within its parent.
class MovementTrack final : public TimelineTrack {
 public:
  struct Key {
    static void Describe(Type<Key>& type);

    float time = 0;
    Vec3 position{0};
    // Euler angles; without them the object keeps its rotation.
    std::optional<Vec3> rotation;
    // These two shape the way to this key. `arc` is how high it rises above the straight line.
    Ease ease = Ease::Linear;
    float arc = 0;
  };

  static void Describe(Type<MovementTrack>& type);
  void Evaluate(const TrackFrame& frame) const override;

  std::vector<Key> keys;
};

// Plays clips on its object. Each lasts until the next has blended in, looping or holding its last pose.
class AnimationTrack final : public TimelineTrack {
 public:
  struct Clip {
    static void Describe(Type<Clip>& type);

    float start = 0;
    std::shared_ptr<AnimationClip> clip;
    float blend = 0.15f;
    float speed = 1;
    // Seconds into the clip at which it begins.
    float offset = 0;
  };

  static void Describe(Type<AnimationTrack>& type);
  void Evaluate(const TrackFrame& frame) const override;

  std::vector<Clip> clips;
};

// Keys one field, named as in a clip's `set`.
class FloatTrack final : public TimelineTrack {
 public:
  struct Key {
    static void Describe(Type<Key>& type);

    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine;
  };

  static void Describe(Type<FloatTrack>& type);
  void Evaluate(const TrackFrame& frame) const override;

  std::string property;
  std::vector<Key> keys;
};

// Bound to the object of the camera brain, it shows one virtual camera after another.
class CameraTrack final : public TimelineTrack {
 public:
  struct Shot {
    static void Describe(Type<Shot>& type);

    // See TimelineDirector::BindShot.
    std::string name;
    float start = 0;
    // 0 is a cut.
    float blend = 0;
  };

  static void Describe(Type<CameraTrack>& type);
  void Evaluate(const TrackFrame& frame) const override;
  void Release(GameObject& target) const override;

  std::vector<Shot> shots;
};

}  // namespace hg
