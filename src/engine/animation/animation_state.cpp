/*
 * Advances, blends and samples the motions being played. A layer lists its states with their fade
 * weights, the newest last, and a state may hold a tree of weighted children. Each step moves the
 * fades and times on, adds up the travel and gathers events from the newest state alone; Sample
 * then passes every clip to the mixer with the weights multiplied down the tree. Only the state
 * that a layer holds keeps time, and its children are sampled at that time.
 */
#include "engine/animation/animation_state.h"

#include "engine/animation/pose_mixer.h"
#include "engine/assets/assets.h"

namespace hg {

void Motion::Describe(Type<Motion>& type) {
  type.Field("clip", &Motion::clip).Shorthand().Field("blend", &Motion::blend).Field("at", &Motion::at);
}

void ClipTransition::Describe(Type<ClipTransition>& type) {
  type.Field("clip", &ClipTransition::clip).Shorthand().Field("fadeDuration", &ClipTransition::fadeDuration);
  type.Field("speed", &ClipTransition::speed).Field("normalizedStartTime", &ClipTransition::normalizedStartTime);
}

AnimationState::AnimationState(const Motion& motion) : _clip(motion.clip) {
  for (const Motion& child : motion.blend) {
    Add(std::make_shared<AnimationState>(child), child.at);
  }
}

void AnimationState::Add(std::shared_ptr<AnimationState> child, Vec2 at) {
  _children.push_back({std::move(child), at});
  // A new member changes the weights of the others, so all are worked out again.
  SetParameter(_parameter);
}

// Each member's weight falls off linearly towards every other member. On a line that is plain interpolation.
void AnimationState::SetParameter(Vec2 parameter) {
  _parameter = parameter;
  float total = 0;
  for (Child& child : _children) {
    child.weight = 1;
    for (const Child& other : _children) {
      const Vec2 towards = other.at - child.at;
      // Skips the member itself and any other at the same place, which would divide by zero.
      if (const float squared = glm::dot(towards, towards); squared > 0) {
        // With members at 0, 1 and 3 and the parameter at 0.25, the weights are 0.75, 0.25 and 0.
        child.weight = std::min(child.weight, Clamp01(1 - glm::dot(parameter - child.at, towards) / squared));
      }
    }
    total += child.weight;
  }
  for (Child& child : _children) {
    // On a plane the sum can exceed 1: in the middle of a square each corner gets 0.5, so 2 in
    // all, and ends at 0.25. The member nearest the parameter gets at least 0.5, so the total is
    // not zero.
    child.weight /= total;
  }
}

float AnimationState::Length() const {
  float length = _clip ? _clip->Length() : 0;
  for (const Child& child : _children) {
    length += child.state->Length() * child.weight;
  }
  // Callers divide by the length, so an empty state counts as one second long.
  return length > 0 ? length : 1;
}

void AnimationState::SetNormalizedTime(float time) {
  _normalizedTime = time;
  // Clip events that the jump passes over are not sent. Those from AddEvent and SetOnEnd compare
  // with the time itself and do fall due.
  _eventsSentUpTo = time;
}

void AnimationState::AddEvent(float normalizedTime, std::function<void()> call) {
  _events.push_back({normalizedTime, std::move(call)});
}

Vec3 AnimationState::Advance(float seconds) {
  const float before = _normalizedTime;
  _normalizedTime += seconds * speed / Length();
  const AnimationClip* clip = LeadingClip();
  const bool loops = clip && clip->IsLooping();
  // Going from 0.9 to 1.2, a looping clip travels 0.3 of its way, while one that ends travels only
  // the last 0.1.
  return Travel() * (loops ? _normalizedTime - before : Clamp01(_normalizedTime) - Clamp01(before));
}

void AnimationState::CollectDueEvents(GameObject& target, std::vector<std::function<void()>>& due) {
  if (const AnimationClip* clip = LeadingClip()) {
    for (const TimedCall& event : clip->Events()) {
      float next = event.time / clip->Length();
      if (clip->IsLooping()) {
        // Moves the event to its first lap not yet sent: one at 0.25, with events sent up to 2.5,
        // gets ceil(2.25) = 3 added and is next due at 3.25.
        next += std::ceil(_eventsSentUpTo - next);
      }
      // The range leaves out its end, so an event exactly on a step's boundary is sent by the next
      // step and not twice.
      if (next >= _eventsSentUpTo && next < _normalizedTime) {
        due.emplace_back(Bind(&target, [&target, event] { event.SendTo(target); }));
      }
    }
  }
  _eventsSentUpTo = _normalizedTime;
  for (TimedEvent& event : _events) {
    if (event.call && event.normalizedTime <= _normalizedTime) {
      // Emptying the call makes it run once; the entry stays until ClearEvents.
      due.push_back(std::exchange(event.call, nullptr));
    }
  }
  if (_onEnd && _normalizedTime >= 1) {
    due.push_back(std::exchange(_onEnd, nullptr));
  }
}

void AnimationState::ClearEvents() {
  _onEnd = nullptr;
  _events.clear();
}

void AnimationState::Sample(PoseMixer& mixer, float normalizedTime, float weight) const {
  if (_clip) {
    mixer.Add(_clip, normalizedTime * _clip->Length(), weight);
  }
  for (const Child& child : _children) {
    child.state->Sample(mixer, normalizedTime, weight * child.weight);
  }
}

Vec3 AnimationState::Travel() const {
  if (!travels) {
    return Vec3(0);
  }
  Vec3 travel = _clip ? _clip->Travel() : Vec3(0);
  for (const Child& child : _children) {
    travel += child.state->Travel() * child.weight;
  }
  return travel;
}

const AnimationClip* AnimationState::LeadingClip() const {
  // On equal weights the first child leads. This is null for a state without any clip.
  return _children.empty() ? _clip.get()
                           : std::ranges::max_element(_children, {}, &Child::weight)->state->LeadingClip();
}

void AnimationLayer::Fade::Start(float to, float seconds) {
  target = to;
  if (seconds > 0) {
    // The rate comes from the distance left, so a fade that is turned round midway still takes the
    // full time: from 0.6 to 0 in 0.3 seconds is 2 per second.
    rate = std::abs(to - value) / seconds;
  } else {
    value = to;
  }
}

std::shared_ptr<AnimationState> AnimationLayer::Play(const std::shared_ptr<AnimationClip>& clip, float fadeSeconds) {
  const std::shared_ptr<AnimationState> current = CurrentState();
  return Play(current && current->Clip() == clip ? current : std::make_shared<AnimationState>(clip), fadeSeconds);
}

std::shared_ptr<AnimationState> AnimationLayer::Play(const ClipTransition& transition) {
  std::shared_ptr<AnimationState> state = Play(transition.clip, transition.fadeDuration);
  state->speed = transition.speed;
  if (transition.normalizedStartTime) {
    state->SetNormalizedTime(*transition.normalizedStartTime);
  }
  return state;
}

std::shared_ptr<AnimationState> AnimationLayer::Play(std::shared_ptr<AnimationState> state, float fadeSeconds) {
  Playing next{state, {}};
  for (Playing& playing : _playing) {
    playing.state->ClearEvents();
    if (playing.state == state) {
      // A state that is still fading out keeps its weight and rises from there, without a jump.
      next = playing;
    }
    playing.weight.Start(0, fadeSeconds);
  }
  std::erase_if(_playing, [&state](const Playing& playing) { return playing.state == state; });
  // The first state in a layer takes full weight at once, because the layer's own weight does the
  // fading in. Fading both would multiply the two.
  next.weight.Start(1, _playing.empty() ? 0 : fadeSeconds);
  _playing.push_back(std::move(next));
  _weight.Start(1, fadeSeconds);
  return state;
}

void AnimationLayer::Stop() {
  _playing.clear();
  _weight = {};
}

std::shared_ptr<AnimationState> AnimationLayer::CurrentState() const {
  return _playing.empty() ? nullptr : _playing.back().state;
}

Vec3 AnimationLayer::Advance(float seconds, GameObject& target, std::vector<std::function<void()>>& due) {
  _weight.Advance(seconds);
  if (_weight.value == 0 && _weight.target == 0) {
    Stop();
  }
  Vec3 travel(0);
  for (Playing& playing : _playing) {
    playing.weight.Advance(seconds);
    travel += playing.state->Advance(seconds) * playing.weight.value;
  }
  // Weights and targets are not negative, so the sum is 0 only for a state that has finished
  // fading out. One that has just begun to fade in has target 1 and stays.
  std::erase_if(_playing, [](const Playing& playing) { return playing.weight.value + playing.weight.target == 0; });
  if (!_playing.empty()) {
    _playing.back().state->CollectDueEvents(target, due);
  }
  return travel * _weight.value;
}

void AnimationLayer::Sample(PoseMixer& mixer) const {
  if (_playing.empty()) {
    return;
  }
  for (const Playing& playing : _playing) {
    playing.state->Sample(mixer, playing.state->NormalizedTime(), playing.weight.value);
  }
  mixer.CommitLayer(_weight.value, _mask.get());
}

}  // namespace hg
