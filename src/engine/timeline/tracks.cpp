/*
 * Turns the present time of a timeline into changes on the bound object. Movement and float tracks
 * find the two keys around the time and blend between them, while animation and camera tracks find
 * the current item and fade it in over the one before. Nothing is remembered between calls, so a
 * track can be evaluated at times in any order. The lookups are binary searches and need keys,
 * clips and shots sorted by time.
 */
#include "engine/timeline/tracks.h"

#include "engine/animation/pose_mixer.h"
#include "engine/assets/assets.h"
#include "engine/camera/camera_brain.h"
#include "engine/timeline/director.h"

namespace hg {
namespace {

template <class Key>
struct Stretch {
  // Both refer into the track's own vector, so a stretch must not outlive a change to the keys.
  const Key& from;
  const Key& to;
  // Of the time between the two keys, before and after easing.
  float share;
  float progress;
};

// None before the first key.
template <class Key>
std::optional<Stretch<Key>> StretchAt(const std::vector<Key>& keys, float time) {
  // Finds the first key strictly later than the time, so a time exactly on a key already belongs
  // to the stretch that leaves it.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) {
    return std::nullopt;
  }
  const Key& from = *(next - 1);
  // Past the last key both ends are that same key, which holds its value.
  const Key& to = next == keys.end() ? from : *next;
  const float share = InverseLerp(from.time, to.time, time);
  return Stretch<Key>{from, to, share, EvaluateEase(to.ease, share)};
}

// An item that opens the timeline has nothing to blend in from.
template <class Item>
float BlendWeight(const Item& item, float time) {
  // With start 2 and blend 0.5, time 2.25 is halfway and weighs 0.5. Testing the blend first also
  // keeps a cut from dividing by zero.
  return item.blend > 0 && item.start > 0 ? SmoothStep(0, 1, (time - item.start) / item.blend) : 1;
}

}  // namespace

void MovementTrack::Key::Describe(Type<Key>& type) {
  type.Field("time", &Key::time).Field("position", &Key::position).Field("rotation", &Key::rotation);
  type.Field("ease", &Key::ease).Field("arc", &Key::arc);
}

void MovementTrack::Describe(Type<MovementTrack>& type) {
  type.Field("keys", &MovementTrack::keys);
}
HG_REGISTER(MovementTrack, TimelineTrack)

void MovementTrack::Evaluate(const TrackFrame& frame) const {
  const auto stretch = StretchAt(keys, frame.time);
  if (!stretch) {
    return;
  }
  const auto& [from, to, share, progress] = *stretch;
  // A parabola that is 0 at both keys and reaches the arc halfway: an arc of 2 gives 4 * 2 * 0.5 *
  // 0.5 = 2. It follows the uneased share, so easing shifts the object along the line but not the
  // timing of the rise.
  const Vec3 lift = kUp * (4 * to.arc * share * (1 - share));
  frame.target.SetLocalPosition(LerpUnclamped(from.position, to.position, progress) + lift);
  // The earlier key decides: without a rotation there, the object is not turned on this stretch,
  // even if the next key has one. If only the next key lacks one, the earlier rotation holds.
  if (from.rotation) {
    frame.target.SetLocalEuler(LerpUnclamped(*from.rotation, to.rotation.value_or(*from.rotation), progress));
  }
}

void AnimationTrack::Clip::Describe(Type<Clip>& type) {
  type.Field("start", &Clip::start).Field("clip", &Clip::clip).Field("blend", &Clip::blend);
  type.Field("speed", &Clip::speed).Field("offset", &Clip::offset);
}

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
  type.Field("clips", &AnimationTrack::clips);
}
HG_REGISTER(AnimationTrack, TimelineTrack)

void AnimationTrack::Evaluate(const TrackFrame& frame) const {
  const auto next = std::ranges::upper_bound(clips, frame.time, {}, &Clip::start);
  if (next == clips.begin()) {
    return;
  }
  PoseMixer& mixer = *frame.target.GetOrAddComponent<PoseMixer>();
  mixer.Claim(PoseSource::Timeline);
  // Several animation tracks may drive the same object, but its mixer must be listed once.
  if (std::ranges::count(frame.mixers, &mixer) == 0) {
    frame.mixers.push_back(&mixer);
  }
  const auto add = [&mixer, &frame](const Clip& clip, float weight) {
    // An offset of 0.5 at speed 2 puts the clip at 2.5 seconds one second after its start.
    mixer.Add(clip.clip, clip.offset + (frame.time - clip.start) * clip.speed, weight);
  };
  const auto current = next - 1;
  const float weight = BlendWeight(*current, frame.time);
  add(*current, weight);
  // The earlier clip keeps running past its successor's start and takes the rest of the weight,
  // which falls to 0 as the blend ends.
  if (current != clips.begin()) {
    add(*(current - 1), 1 - weight);
  }
  mixer.CommitLayer(1);
}

void FloatTrack::Key::Describe(Type<Key>& type) {
  type.Field("time", &Key::time).Field("value", &Key::value).Field("ease", &Key::ease);
}

void FloatTrack::Describe(Type<FloatTrack>& type) {
  type.Field("property", &FloatTrack::property).Field("keys", &FloatTrack::keys);
}
HG_REGISTER(FloatTrack, TimelineTrack)

void FloatTrack::Evaluate(const TrackFrame& frame) const {
  if (const auto stretch = StretchAt(keys, frame.time)) {
    const float value = LerpUnclamped(stretch->from.value, stretch->to.value, stretch->progress);
    AnimatedField(frame.target, property).Set(Vec4(value));
  }
}

void CameraTrack::Shot::Describe(Type<Shot>& type) {
  type.Field("name", &Shot::name).Field("start", &Shot::start).Field("blend", &Shot::blend);
}

void CameraTrack::Describe(Type<CameraTrack>& type) {
  type.Field("shots", &CameraTrack::shots);
}
HG_REGISTER(CameraTrack, TimelineTrack)

void CameraTrack::Evaluate(const TrackFrame& frame) const {
  const Handle<CameraBrain> brain = frame.target.GetComponent<CameraBrain>();
  const auto next = std::ranges::upper_bound(shots, frame.time, {}, &Shot::start);
  if (!brain || next == shots.begin()) {
    return;
  }
  const auto cameraOf = [&frame](const Shot& shot) {
    const Handle<GameObject> object = frame.director.CameraOfShot(shot.name);
    return object ? object->GetComponent<VirtualCamera>() : nullptr;
  };
  const auto current = next - 1;
  // The first shot has no earlier camera to blend from, so null takes that place.
  brain->SetOverride(current == shots.begin() ? nullptr : cameraOf(*(current - 1)), cameraOf(*current),
                     BlendWeight(*current, frame.time));
}

void CameraTrack::Release(GameObject& target) const {
  if (const Handle<CameraBrain> brain = target.GetComponent<CameraBrain>()) {
    brain->ReleaseOverride();
  }
}

}  // namespace hg
