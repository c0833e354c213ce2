/*
 * Holds the handles through which callers set up and steer animations, and the runner that drives
 * them frame by frame. StartTween and the Sequence constructor make a shared state and hand it to
 * the runner; the setters write straight into that state and do nothing once it has ended. In the
 * tween phase the runner advances what it holds, then drops the ended states and those a sequence
 * took over. A sequence plays its steps itself, so a state is driven from one place.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween_state.h"

namespace hg {
namespace {

using States = std::vector<std::shared_ptr<TweenState>>;

// Advances every tween once a frame, oldest first, so that the newest of two on one value wins.
class TweenRunner final : public Object {
 public:
  TweenRunner() {
    App().On(Phase::Tweens).Subscribe(this, &TweenRunner::Step);
    App().TearingDown.Subscribe(this, &TweenRunner::ReleaseAll);
  }

  void Add(std::shared_ptr<TweenState> tween) { _running.push_back(std::move(tween)); }

  // Copies the handles out first, because killing or completing them runs callbacks that may add
  // to `_running`. Steps are left out: their sequence decides when they end.
  std::vector<Tween> TiedTo(const Lifeline& owner) const {
    std::vector<Tween> found;
    for (const std::shared_ptr<TweenState>& tween : _running) {
      if (!tween->isStep && tween->IsTiedTo(owner)) {
        found.emplace_back(tween);
      }
    }
    return found;
  }

 private:
  void Step() {
    // Tweens that callbacks add wait for the next frame.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
      // Callbacks may grow `_running` and move its elements, so it is read by index; the state
      // itself stays where it is.
      TweenState& tween = *_running[i];
      // A tween that joined a sequence stays in the list until the next Sweep and must not be
      // advanced twice.
      if (tween.isStep || tween.paused) {
        continue;
      }
      try {
        tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
      } catch (...) {
        ReportFailure(std::current_exception());
        tween.Kill();
      }
    }
    Sweep();
  }

  // Ended tweens are gathered first and released once the list is in order again, because letting
  // go of callbacks can destroy what they captured, and that may reach the runner. Steps are
  // dropped without a release, since their sequence still plays them.
  void Sweep() {
    States ended;
    std::erase_if(_running, [&ended](const std::shared_ptr<TweenState>& tween) {
      if (!tween->isStep && !tween->IsActive()) {
        ended.push_back(tween);
      }
      return tween->isStep || !tween->IsActive();
    });
    std::ranges::for_each(ended, &TweenState::Release);
  }

  void ReleaseAll() { std::ranges::for_each(std::exchange(_running, {}), &TweenState::Release); }

  States _running;
};

// During shutdown the state is still made, so callers need no check of their own, but nothing
// advances it.
std::shared_ptr<TweenState> NewState(TweenOwner owner) {
  auto state = std::make_shared<TweenState>();
  state->owners.push_back(std::move(owner.life));
  if (!App().IsShuttingDown()) {
    Use<TweenRunner>().Add(state);
  }
  return state;
}

// `Field` is deduced from the member alone, so a lambda passed as the value converts to the
// member's `std::function`. A null state, which is what Active answers for an ended tween, is
// ignored.
template <class Field>
void Assign(TweenState* state, Field TweenState::* field, std::type_identity_t<Field> value) {
  if (state) {
    state->*field = std::move(value);
  }
}

}  // namespace

TweenState* Tween::Active() const {
  return _state && _state->IsActive() ? _state.get() : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  Assign(Active(), &TweenState::ease, [ease](float progress) { return EvaluateEase(ease, progress); });
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  Assign(Active(), &TweenState::ease, [curve](float progress) { return curve.Evaluate(progress); });
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Assign(Active(), &TweenState::delay, std::max(seconds, 0.0f));
  return *this;
}

// A count of 0 plays once, and a negative one plays without end.
Tween Tween::SetLoops(int count, LoopType type) const {
  Assign(Active(), &TweenState::loops, count == 0 ? 1 : count);
  Assign(Active(), &TweenState::loopType, type);
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  Assign(Active(), &TweenState::relative, relative);
  return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) const {
  Assign(Active(), &TweenState::speedBased, speedBased);
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  Assign(Active(), &TweenState::unscaled, unscaled);
  return *this;
}

Tween Tween::SetTimeScale(float scale) const {
  Assign(Active(), &TweenState::timeScale, std::max(scale, 0.0f));
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  Assign(Active(), &TweenState::onStart, std::move(callback));
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  Assign(Active(), &TweenState::onUpdate, std::move(callback));
  return *this;
}

Tween Tween::OnStepComplete(Callback callback) const {
  Assign(Active(), &TweenState::onStepComplete, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  Assign(Active(), &TweenState::onComplete, std::move(callback));
  return *this;
}

Tween Tween::OnKill(Callback callback) const {
  Assign(Active(), &TweenState::onKill, std::move(callback));
  return *this;
}

Tween Tween::Pause() const {
  Assign(Active(), &TweenState::paused, true);
  return *this;
}

Tween Tween::Play() const {
  Assign(Active(), &TweenState::paused, false);
  return *this;
}

Tween Tween::SetLink(TweenOwner owner) const {
  if (TweenState* state = Active()) {
    state->owners.push_back(std::move(owner.life));
  }
  return *this;
}

void Tween::Kill() const {
  if (IsActive()) {
    // The copy keeps the state alive when a callback overwrites this Tween.
    std::shared_ptr(_state)->Kill();
  }
}

void Tween::Complete() const {
  if (IsActive()) {
    std::shared_ptr(_state)->Complete();
  }
}

bool Tween::IsActive() const {
  return Active() != nullptr;
}

bool Tween::IsPlaying() const {
  return IsActive() && !_state->paused;
}

float Tween::Elapsed() const {
  return IsActive() ? _state->Elapsed() : 0;
}

float Tween::Duration() const {
  return IsActive() ? _state->TotalDuration() : 0;
}

Task<> Tween::Done() const {
  return IsActive() ? _state->Done() : Task<>();
}

Sequence::Sequence(TweenOwner owner) : Tween(NewState(std::move(owner))) {}

// Moves the append time to the present end, then joins there. After appending 1 s and then 0.5 s,
// the append time is 1 and the duration 1.5, so a Join starts at 1. The time moves even when
// `tween` is empty.
Sequence Sequence::Append(const Tween& tween) const {
  if (TweenState* state = Active()) {
    state->lastAppendTime = state->duration;
  }
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(IsActive() ? Active()->lastAppendTime : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  if (IsActive() && tween.IsActive()) {
    Active()->AddStep(std::max(atSeconds, 0.0f), tween._state);
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (TweenState* state = Active()) {
    state->lastAppendTime = state->duration;
    state->duration += std::max(seconds, 0.0f);
  }
  return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
  if (TweenState* state = Active()) {
    state->lastAppendTime = state->duration;
    InsertCallback(state->duration, std::move(callback));
  }
  return *this;
}

// A callback is a step of no length: a state without owner or track, which completes as soon as
// the sequence reaches its start. The runner is not given it.
Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
  return Insert(atSeconds, Tween(std::make_shared<TweenState>()).OnComplete(std::move(callback)));
}

Tween StartTween(TweenOwner owner, float seconds, TweenTrack track) {
  std::shared_ptr<TweenState> state = NewState(std::move(owner));
  // Written this way round so that a duration that is not a number counts as none.
  state->duration = seconds > 0 ? seconds : 0;
  state->track = std::move(track);
  return Tween(std::move(state)).SetEase(Ease::OutQuad);
}

// An empty track moves nothing, so what remains is the wait and the completion callback.
Tween DelayedCall(TweenOwner owner, float seconds, Tween::Callback callback) {
  return StartTween(std::move(owner), seconds, {}).SetUnscaled().OnComplete(std::move(callback));
}

void KillTweens(TweenOwner owner) {
  if (!App().IsShuttingDown()) {
    std::ranges::for_each(Use<TweenRunner>().TiedTo(owner.life), &Tween::Kill);
  }
}

void CompleteTweens(TweenOwner owner) {
  if (!App().IsShuttingDown()) {
    std::ranges::for_each(Use<TweenRunner>().TiedTo(owner.life), &Tween::Complete);
  }
}

}  // namespace hg
