#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace hg {

class PoseMixer;

// A clip, or a blend of motions that each have a place on a line or a plane. Content may give just a clip's path.
struct Motion {
  static void Describe(Type<Motion>& type);

  std::shared_ptr<AnimationClip> clip;
  std::vector<Motion> blend;
  Vec2 at{0};
};

// How to go over to a clip.
struct ClipTransition {
  static void Describe(Type<ClipTransition>& type);

  std::shared_ptr<AnimationClip> clip;
  float fadeDuration = 0.25f;
  float speed = 1;
  std::optional<float> normalizedStartTime;
};

// A motion being played. The members of a blend keep step with each other: they share one normalised time.
class AnimationState {
 public:
  // An empty blend; see Add.
  AnimationState() = default;
  explicit AnimationState(std::shared_ptr<AnimationClip> clip) : _clip(std::move(clip)) {}
  explicit AnimationState(const Motion& motion);

  // For a blend along a line, leave y at 0 here and in the parameter.
  void Add(std::shared_ptr<AnimationState> child, Vec2 at);
  Vec2 Parameter() const { return _parameter; }
  void SetParameter(Vec2 parameter);

  const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
  float Length() const;
  // Counts on past the end, for a looping clip too.
  float NormalizedTime() const { return _normalizedTime; }
  void SetNormalizedTime(float time);
  float CurrentTime() const { return _normalizedTime * Length(); }
  void SetTime(float seconds) { SetNormalizedTime(seconds / Length()); }

  // Events belong to one play: they are dropped when the layer plays anything, this state included.
  // The end event is called once, when the normalised time reaches 1. Null removes it.
  void SetOnEnd(std::function<void()> onEnd) { _onEnd = std::move(onEnd); }
  void AddEvent(float normalizedTime, std::function<void()> call);

  float speed = 1;
  // Off for a motion whose travel is not root motion, such as a run that code moves.
  bool travels = true;

 private:
  friend class AnimationLayer;

  struct Child {
    std::shared_ptr<AnimationState> state;
    Vec2 at{0};
    float weight = 0;
  };

  struct TimedEvent {
    float normalizedTime;
    std::function<void()> call;
  };

  // Gives how far the motion travelled.
  Vec3 Advance(float seconds);
  void CollectDueEvents(GameObject& target, std::vector<std::function<void()>>& due);
  void ClearEvents();
  void Sample(PoseMixer& mixer, float normalizedTime, float weight) const;
  Vec3 Travel() const;
  // The clip that counts most.
  const AnimationClip* LeadingClip() const;

  std::shared_ptr<AnimationClip> _clip;
  std::vector<Child> _children;
  Vec2 _parameter{0};
  float _normalizedTime = 0;
  float _eventsSentUpTo = 0;
  std::function<void()> _onEnd;
  std::vector<TimedEvent> _events;
};

// Plays one state at a time and cross-fades between them.
class AnimationLayer {
 public:
  // A clip that is already playing carries on from where it is. Playing also fades the layer itself in.
  std::shared_ptr<AnimationState> Play(const std::shared_ptr<AnimationClip>& clip, float fadeSeconds = 0);
  std::shared_ptr<AnimationState> Play(const ClipTransition& transition);
  std::shared_ptr<AnimationState> Play(std::shared_ptr<AnimationState> state, float fadeSeconds = 0);
  void Stop();
  // Null when nothing plays.
  std::shared_ptr<AnimationState> CurrentState() const;

  void SetMask(std::shared_ptr<AvatarMask> mask) { _mask = std::move(mask); }
  float Weight() const { return _weight.value; }
  // A layer that has faded to 0 stops.
  void StartFade(float targetWeight, float seconds) { _weight.Start(targetWeight, seconds); }

  // Gives the root motion of this step. The events that fell due are left to the caller, to run after posing.
  Vec3 Advance(float seconds, GameObject& target, std::vector<std::function<void()>>& due);
  void Sample(PoseMixer& mixer) const;

 private:
  struct Fade {
    void Start(float to, float seconds);
    void Advance(float seconds) { value = MoveTowards(value, target, rate * seconds); }

    float value = 0;
    float target = 0;
    float rate = 0;
  };

  struct Playing {
    std::shared_ptr<AnimationState> state;
    Fade weight;
  };

  // The current state comes last.
  std::vector<Playing> _playing;
  std::shared_ptr<AvatarMask> _mask;
  Fade _weight;
};

}  // namespace hg
