/*
 * Shows dots one after another and scores a tap by how far the dot's ring has shrunk. The RunDots
 * task sets the pace, while OnUpdate shrinks the ring and looks for taps; the two meet in
 * _currentDot and _isDotClicked. A tap sets the flag, which ends the task's wait, and RemoveDot
 * clears it for the next dot. Finish stops everything before it reports.
 */
#include "game/scenarios/minigames/tap_dots.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/rect_transform.h"
#include "game/core/signals.h"
#include "game/scenarios/shooting/aiming.h"

namespace hg {
namespace {

constexpr float kGapSeconds = 0.2f;
// A tap still counts for this long after the ring has gone.
constexpr float kGraceSeconds = 0.1f;

}  // namespace

void MinigameDot::Describe(Type<MinigameDot>& type) {
  type.Field("ringImage", &MinigameDot::_ringImage).Field("originalRingScale", &MinigameDot::_originalRingScale);
  type.Field("fivePointScale", &MinigameDot::_5pointScale).Field("tenPointScale", &MinigameDot::_10pointScale);
  type.Field("scaleDuration", &MinigameDot::_scaleDuration);
}
HG_REGISTER(MinigameDot, Component)

void MinigameDot::StartBlending() {
  _elapsed = 0;
  // Puts the ring at full size at once, since a dot from the pool may still have the scale of its
  // last use.
  Advance(0);
}

void MinigameDot::Advance(float seconds) {
  _elapsed += seconds;
  _ringImage->SetLocalScale(Vec3(RingScale(), RingScale(), 1));
}

ColorBlendState MinigameDot::GetColorBlendState() const {
  // The smaller limit is tested first. With a ring of 1 that shrinks in one second and limits of
  // 0.6 and 0.3, a tap at 0.5 seconds is InOrange and one at 0.8 is InBlack.
  if (RingScale() <= _10pointScale) {
    return ColorBlendState::InBlack;
  }
  return RingScale() <= _5pointScale ? ColorBlendState::InOrange : ColorBlendState::Empty;
}

void TapXAmountMinigame::Describe(Type<TapXAmountMinigame>& type) {
  using Self = TapXAmountMinigame;
  type.Field("dotCount", &Self::_dotCount).Field("dotPrefab", &Self::_dotPrefab).Field("dotParent", &Self::_dotParent);
  type.Field("text", &Self::_text).Field("textYOffset", &Self::_textYOffset).Field("prompt", &Self::_prompt);
  type.Field("upperHeightThreshold", &Self::_upperHeightThreshold);
  type.Field("lowerHeightThreshold", &Self::_lowerHeightThreshold);
  type.Field("rightWidthThreshold", &Self::_rightWidthThreshold)
      .Field("leftWidthThreshold", &Self::_leftWidthThreshold);
  type.Field("midZoneWidth", &Self::_midZoneWidth).Field("continueOnShrink", &Self::_continueOnShrink);
  type.Method("MinigameSuccess", &Self::MinigameSuccess).Method("MinigameFail", &Self::MinigameFail);
}
HG_REGISTER(TapXAmountMinigame, ScenarioMinigameBase)

void TapXAmountMinigame::Activate() {
  // Clears away a run that is still going, so that two tasks never share the current dot. Unlike
  // Finish, this reports nothing.
  Deactivate();
  _isActive = true;
  _prompt->SetActive(true);
  _spawnLeftNext = Rng().Value() < 0.5f;
  _sequence = RunDots();
}

void TapXAmountMinigame::Deactivate() {
  _isActive = false;
  _prompt->SetActive(false);
  _sequence.Stop();
  RemoveDot();
}

void TapXAmountMinigame::OnUpdate() {
  // Between dots there is nothing to hit, so taps in the gaps have no effect.
  if (!IsRunning() || !_currentDot) {
    return;
  }
  _currentDot->Advance(Time::Delta());
  const Vec2 pointer = Use<InputDevices>().Pointer().position;
  // A gamepad has no pointer, so its button hits whichever dot is up.
  if (WasTapped() && !_isDotClicked && (IsAimingWithGamepad() || RectOf(*_currentDot).ContainsScreenPoint(pointer))) {
    // Keeps a second tap from scoring the same dot again.
    _isDotClicked = true;
    OnDotClick.Raise(pointer);
    ScoreTap();
  }
}

Task<> TapXAmountMinigame::RunDots() {
  co_await WaitRunning(kGapSeconds);
  for (int index = 0; index < _dotCount; ++index) {
    ShowNextDot();
    co_await WaitRunning(_currentDot->ScaleDuration() + kGraceSeconds);
    // Independent of the tap: a dot that is hit in the grace time has also shrunk, and raises both
    // events.
    if (_currentDot->DidDotShrank()) {
      OnDotShrank.Raise();
    }
    if (!_isDotClicked && !_continueOnShrink) {
      OnMinigameFail();
      co_return;
    }
    // Also clears the tap flag; otherwise the following wait would end at once.
    RemoveDot();
    co_await WaitRunning(kGapSeconds);
  }
  OnMinigameSuccess();
}

Task<> TapXAmountMinigame::WaitRunning(float seconds) {
  return WaitUntil([this, seconds]() mutable {
    // The lambda counts down its own copy of the seconds, and a paused frame takes nothing off.
    seconds -= IsRunning() ? Time::Delta() : 0;
    return seconds <= 0 || _isDotClicked;
  });
}

void TapXAmountMinigame::ShowNextDot() {
  const Vec2 position = NextDotPosition();
  _currentDot = ObjectPool::Spawn(_dotPrefab, &_dotParent->Owner());
  _currentDot->StartBlending();
  RectOf(*_currentDot).SetAnchoredPosition(position);
  _text->Owner().SetActive(true);
  _text->SetAnchoredPosition(position + Vec2(0, _textYOffset));
}

void TapXAmountMinigame::RemoveDot() {
  _isDotClicked = false;
  _text->Owner().SetActive(false);
  // The member is emptied before the dot goes back, so OnUpdate cannot drive a pooled dot. With no
  // dot up nothing is returned, which makes repeated calls harmless.
  if (const Handle<MinigameDot> dot = std::exchange(_currentDot, nullptr)) {
    ObjectPool::Return(&dot->Owner());
  }
}

// From the middle of the dots' parent.
Vec2 TapXAmountMinigame::NextDotPosition() {
  const Vec2 half = _dotParent->Size() / 2.0f;
  // Takes the side for this dot and flips it for the next.
  const bool left = std::exchange(_spawnLeftNext, !_spawnLeftNext);
  const float outer = half.x - (left ? _leftWidthThreshold : _rightWidthThreshold);
  // With a parent 1000 wide and the default margins, x lies between 75 and 300 from the middle. If
  // the parent is so narrow that the outer edge falls inside the middle strip, the minimum keeps
  // the range from turning round, and the dot sits on that edge.
  const float x = Rng().Range(std::min(outer, _midZoneWidth / 2), outer);
  return {left ? -x : x, Rng().Range(_lowerHeightThreshold - half.y, half.y - _upperHeightThreshold)};
}

void TapXAmountMinigame::ScoreTap() const {
  const ColorBlendState state = _currentDot->GetColorBlendState();
  const bool scores = state != ColorBlendState::Empty;
  const float points = state == ColorBlendState::InBlack ? 10 : 5;
  // A tap that comes too early sends 0 points, yet the dot still counts as tapped and the run goes
  // on.
  Signals().Raise(TrainingScoreGainedSignal{scores ? points : 0});
  PlayTapSound(scores);
}

void TapXAmountMinigame::Finish(bool success) {
  Deactivate();
  Report(success);
}

}  // namespace hg
