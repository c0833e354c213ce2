/*
 * Runs a single timed tap and the closing ring that goes with it. The mini-game starts the ring
 * and keeps its own clock, and judges the tap by that clock, not by the ring's size. A pause stops
 * both, which keeps them in step.
 */
#include "game/scenarios/minigames/tap_on_time.h"

#include "engine/animation/animation_player.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace hg {
namespace {

constexpr float kOpenRing = 150;
constexpr float kClosedRing = 50;
constexpr float kNarrowestZone = 55;
constexpr float kWidestZone = 100;
constexpr float kTapTolerance = 0.2f;

}  // namespace

void TapTimingIndicator::Describe(Type<TapTimingIndicator>& type) {
  using Self = TapTimingIndicator;
  type.Field("circleImage", &Self::_circleImage).Field("deadzoneCircleImage", &Self::_deadzoneCircleImage);
  type.Field("clickzoneCircleImage", &Self::_clickzoneCircleImage).Field("successEffect", &Self::_successEffect);
}
HG_REGISTER(TapTimingIndicator, Component)

void TapTimingIndicator::Activate(float tolerance, float ratio) {
  ShowCircles(true);
  // A ratio of 0.5 gives a zone 77.5 wide.
  RectOf(*_clickzoneCircleImage).SetSize(Vec2(Lerp(kNarrowestZone, kWidestZone, ratio)));
  _circleImage->GetRect().SetSize(Vec2(kOpenRing));
  _s.Kill();
  // With a tolerance of 0.2, the ring fades in while it closes over 1.2 seconds, passes a width of
  // 100 at 0.6, then fades out for half a second and hides itself.
  _s = Sequence(this)
           .Append(TweenFade(Handle<Graphic>(_circleImage), 1, 0.2f))
           .Join(TweenSizeDelta(&_circleImage->GetRect(), Vec2(kClosedRing), tolerance + 1).SetEase(Ease::Linear))
           .Append(TweenFade(Handle<Graphic>(_circleImage), 0, 0.5f))
           .OnComplete([this] { DeActivate(); });
}

void TapTimingIndicator::DeActivate() {
  _s.Kill();
  if (_isSuccessful && _successEffect) {
    _successEffect->Replay();
  }
  // Held in _s, so an Activate that comes before it fires cancels the hiding.
  _s = DelayedCall(this, 0, [this] { ShowCircles(false); });
}

void TapTimingIndicator::ShowCircles(bool shown) const {
  _deadzoneCircleImage->SetActive(shown);
  _clickzoneCircleImage->SetActive(shown);
  _circleImage->Owner().SetActive(shown);
}

void TapOnTimeMinigame::Describe(Type<TapOnTimeMinigame>& type) {
  type.Field("indicator", &TapOnTimeMinigame::_indicator).Field("prompt", &TapOnTimeMinigame::_prompt);
  type.Field("perfectTapTime", &TapOnTimeMinigame::_perfectTapTime);
}
HG_REGISTER(TapOnTimeMinigame, ScenarioMinigameBase)

void TapOnTimeMinigame::Activate() {
  _isActive = true;
  _prompt->SetActive(true);
  _indicator->Activate(kTapTolerance, 1);
}

void TapOnTimeMinigame::Deactivate() {
  _isActive = false;
  _prompt->SetActive(false);
  _indicator->DeActivate();
}

void TapOnTimeMinigame::OnUpdate() {
  if (!IsRunning()) {
    return;
  }
  _timer += Time::Delta();
  if (WasTapped()) {
    // With the default of 1, a tap from half a second on succeeds, with no upper limit here.
    const bool success = _timer >= _perfectTapTime / 2;
    PlayTapSound(success);
    // Has to come before Deactivate, which leads to the indicator's DeActivate, where this result
    // decides whether the effect plays.
    _indicator->RegisterSuccess(success);
    Deactivate();
    Report(success);
  }
}

}  // namespace hg
