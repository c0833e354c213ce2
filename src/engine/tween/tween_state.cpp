/*
 * Turns a point in time into what a tween shows: the loop, the eased progress and, for a sequence,
 * its steps. Seek goes forward and reports to the callbacks; WindBack goes back without calling
 * the tween's own. Callbacks may end the tween they belong to, so activity is checked again after
 * they run. Kill stops and notifies, and Release later lets go of what the callbacks hold.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace hg {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

}  // namespace

bool TweenState::IsOrphaned() const {
  return std::ranges::any_of(owners, &Lifeline::HasEnded);
}

bool TweenState::IsTiedTo(const Lifeline& owner) const {
  return std::ranges::find(owners, owner) != owners.end();
}

float TweenState::TotalDuration() const {
  return loops < 0 ? kEndless : delay + duration * static_cast<float>(loops);
}

void TweenState::Complete() {
  if (std::exchange(_completing, true)) {
    return;
  }
  if (loops < 0) {
    loops = _loop + 1;
  }
  Seek(kEndless);
}

// `_ended` is set first, so a callback that kills again does nothing. With an owner gone, neither
// `onKill` nor a waiting task is told here; Release cancels the task.
void TweenState::Kill() {
  if (std::exchange(_ended, true)) {
    return;
  }
  for (const Step& step : _steps) {
    step.tween->Kill();
  }
  if (onKill && !IsOrphaned()) {
    Guarded(onKill);
  }
  if (_done && !IsOrphaned()) {
    _done->SetResult();
  }
}

Task<> TweenState::Done() {
  if (!_done) {
    _done.emplace();
  }
  return _done->GetTask();
}

void TweenState::AddStep(float start, std::shared_ptr<TweenState> tween) {
  tween->isStep = true;
  // The sequence needs a known length now, so a speed is taken as seconds and an endless tween
  // plays once.
  tween->speedBased = false;
  tween->loops = std::max(tween->loops, 1);
  duration = std::max(duration, start + tween->TotalDuration());
  _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {start, std::move(tween)});
}

void TweenState::Release() {
  _ended = true;
  for (const Step& step : std::exchange(_steps, {})) {
    step.tween->Release();
  }
  track = {};
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  if (_done && !_done->IsDone()) {
    _done->Cancel();
  }
}

// With a delay of 1, a duration of 2 and 3 loops, time 6 gives 2.5 played: loop 2, progress 0.5.
// Time 7 gives loop 2, progress 1, not loop 3 at 0.
TweenState::Position TweenState::PositionAt(double time) const {
  if (time < delay) {
    return {0, 0};
  }
  if (time >= TotalDuration() || duration <= 0) {
    return {std::max(loops - 1, 0), 1};
  }
  const double played = (time - delay) / duration;
  const int loop = static_cast<int>(played);
  return {loop, static_cast<float>(played - loop)};
}

void TweenState::Seek(double time) {
  if (_completed || !IsActive()) {
    return;
  }
  // Comes before the duration is read, since Begin turns a speed into a duration.
  if (time >= delay && !_begun) {
    Begin();
  }
  _elapsed = std::min<double>(time, TotalDuration());
  if (time < delay) {
    return;
  }
  const Position position = PositionAt(time);
  FinishLoopsBefore(position.loop);
  Show(position);
  // The last test covers an `onUpdate` that completed the tween itself: the end has then been
  // reported already.
  if (!Notify(onUpdate) || time < TotalDuration() || std::exchange(_completed, true)) {
    return;
  }
  if (Notify(onStepComplete)) {
    Notify(onComplete);
  }
  // A step stays alive with its sequence, which may play it again.
  if (!isStep) {
    Kill();
  }
}

void TweenState::Begin() {
  _begun = true;
  if (!Notify(onStart) || !track.begin) {
    return;
  }
  const float distance = track.begin(relative);
  if (speedBased) {
    duration = duration > 0 ? distance / duration : 0;
  }
}

void TweenState::FinishLoopsBefore(int loop) {
  while (_loop < loop && IsActive()) {
    Show({_loop++, 1});
    // Restart winds the steps back so that they play again; a yo-yo goes on from the end.
    if (Notify(onStepComplete) && loopType == LoopType::Restart) {
      ShowSteps(kRewound);
    }
  }
}

void TweenState::WindBack(double time) {
  // Time 0 counts as before the start, or a step of no length would stay completed and not run
  // again.
  time = time <= 0 ? kRewound : time;
  if (!_begun || time >= _elapsed) {
    return;
  }
  _elapsed = time;
  _completed = false;
  const Position position = PositionAt(time);
  _loop = position.loop;
  Show(position);
}

void TweenState::Show(Position position) {
  if (!IsActive()) {
    return;
  }
  const bool returning = loopType == LoopType::Yoyo && position.loop % 2 == 1;
  float progress = returning ? 1 - position.progress : position.progress;
  if (ease) {
    progress = ease(progress);
  }
  if (track.apply) {
    track.apply(progress);
  }
  // At the end every step must finish, however its times were rounded.
  ShowSteps(progress >= 1 ? kEndless : progress * duration);
}

void TweenState::ShowSteps(double time) {
  if (_steps.empty()) {
    return;
  }
  // Going back undoes the latest step first, so where two move one value the earlier one has the
  // last word.
  if (time < std::exchange(_stepsShownAt, time)) {
    for (const Step& step : std::views::reverse(_steps)) {
      step.tween->WindBack(time - step.start);
    }
    return;
  }
  // By index: a callback may add steps.
  for (std::size_t i = 0; i < _steps.size() && _steps[i].start <= time && IsActive(); ++i) {
    _steps[i].tween->Seek(time - _steps[i].start);
  }
}

bool TweenState::Notify(const Tween::Callback& callback) {
  if (callback && IsActive()) {
    // A copy, since a callback may replace itself.
    Guarded(Tween::Callback(callback));
  }
  return IsActive();
}

}  // namespace hg
