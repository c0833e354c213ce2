#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/task.h"
#include "engine/tween/ease.h"

namespace hg {

class Curve;
class TweenState;

enum class LoopType { Restart, Yoyo };
HG_ENUM(LoopType, Restart, Yoyo)

// The object a tween is tied to. When it is gone the tween stops without calling anything.
struct TweenOwner {
  template <class T>
  TweenOwner(const T* owner) : life(LifeOf(owner)) {}
  template <class T>
  TweenOwner(const Handle<T>& owner) : life(owner.Life()) {}
  TweenOwner(const Object& owner) : life(owner.Life()) {}

  Lifeline life;
};

// Refers to a running animation, which plays whether or not anyone keeps this. It starts in the frame's tween phase,
// so everything chained onto the call that made it counts. An empty or finished Tween ignores every call.
//   _fade.Kill();
//   _fade = TweenScale(card, 1.1f, 0.2f).SetEase(Ease::OutBack).OnComplete(Bind(this, &Card::Settle));
class Tween {
 public:
  using Callback = std::function<void()>;
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  // The default is OutQuad, and Linear for a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  // How often it plays in all; each way of a yo-yo counts once.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // The target is an offset from the start value.
  Tween SetRelative(bool relative = true) const;
  // The duration given is a speed, in units a second. Not inside a sequence.
  Tween SetSpeedBased(bool speedBased = true) const;
  // Runs in real time, whatever Time::Scale is.
  Tween SetUnscaled(bool unscaled = true) const;
  Tween SetTimeScale(float scale) const;
  // Ties it to one more object.
  Tween SetLink(TweenOwner owner) const;

  // Each replaces the callback given before. OnStart runs after the delay; OnKill also runs after a completion.
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnStepComplete(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  Tween OnKill(Callback callback) const;

  // Stops where it is, without the completion callback.
  void Kill() const;
  // Jumps to the end and runs the completion callback. An endless tween ends with its first loop.
  void Complete() const;
  Tween Pause() const;
  Tween Play() const;

  bool IsActive() const;
  bool IsPlaying() const;
  // Both in seconds, with the delay and all loops.
  float Elapsed() const;
  float Duration() const;

  // Ends when the tween completes or is killed, and is cancelled when its owner goes.
  Task<> Done() const;
  Task<> operator co_await() const { return Done(); }

 protected:
  friend class Sequence;

  // Null unless it is active.
  TweenState* Active() const;

 private:
  std::shared_ptr<TweenState> _state;
};

// Plays tweens on one time line. Give each its ease, delay and loops before adding it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenOwner owner);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;
  Sequence InsertCallback(float atSeconds, Callback callback) const;
};

// What a tween moves. Every kind of tween is made of one of these.
struct TweenTrack {
  // Reads the start value, at the first update. Answers the length of the way, for a speed-based tween.
  std::function<float(bool relative)> begin;
  // Shows eased progress: exactly 0 at the start and exactly 1 at the end.
  std::function<void(float progress)> apply;
};
Tween StartTween(TweenOwner owner, float seconds, TweenTrack track);

// Calls back in real time; SetUnscaled(false) makes it follow the time scale.
Tween DelayedCall(TweenOwner owner, float seconds, Tween::Callback callback);
// Every tween that is tied to the object.
void KillTweens(TweenOwner owner);
void CompleteTweens(TweenOwner owner);

// Animates a float, double, vector or Color from what `get` answers at the first update.
template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Tween TweenValue(TweenOwner owner, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
  static_assert(!std::is_integral_v<T>, "Animate a float and round it in the setter");
  const auto ends = std::make_shared<std::pair<T, T>>(to, to);
  auto begin = [ends, get = std::move(get)](bool relative) {
    ends->first = get();
    if (relative) {
      ends->second = ends->first + ends->second;
    }
    if constexpr (std::is_same_v<T, Color>) {
      return glm::length((ends->second - ends->first).ToVec4());
    } else {
      return static_cast<float>(glm::length(ends->second - ends->first));
    }
  };
  auto apply = [ends, set = std::move(set)](float progress) {
    set(progress == 1 ? ends->second : LerpUnclamped(ends->first, ends->second, progress));
  };
  return StartTween(std::move(owner), seconds, {std::move(begin), std::move(apply)});
}

template <class T, class Setter>
Tween TweenBetween(TweenOwner owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
  return TweenValue(std::move(owner), [from] { return from; }, std::move(set), to, seconds);
}

// Through an object's accessors:  TweenProperty(light, &Light::Intensity, &Light::SetIntensity, 0, 2)
// A null target gives an empty Tween.
template <class Target, class Class, class Result, class Setter>
Tween TweenProperty(const Target& target, Result (Class::*get)() const, Setter set, std::remove_cvref_t<Result> to,
                    float seconds) {
  if (!target) {
    return {};
  }
  auto* object = &*target;
  return TweenValue(
      object, [object, get] { return (object->*get)(); }, [object, set](const auto& value) { (object->*set)(value); },
      to, seconds);
}

}  // namespace hg
