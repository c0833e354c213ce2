/*
 * Makes a scroll view rest on one of its items, and sizes and centres the items in it.
 * ScrollRectProcessor cuts the normalized position, 0 to 1, into even steps; scrolling updates the
 * nearest index, and the end of a drag or a short pause glides to it. Dragging and gliding both
 * pass through OnScrolled, which alone raises IndexChanged. FlagGUI scales a single item, and the
 * fitter pads the layout.
 */
#include "game/football/career_start/flag_strip.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"

namespace hg {
namespace {

constexpr float kTweenDuration = 0.5f;

}  // namespace

void FlagGUI::Describe(Type<FlagGUI>& type) {
  type.Field("image", &FlagGUI::_image).Field("button", &FlagGUI::_button);
}
HG_REGISTER(FlagGUI, Component)

void FlagGUI::SetSprite(std::shared_ptr<Sprite> sprite) {
  _image->SetSprite(std::move(sprite));
}

void FlagGUI::SetSize(float width, float height) {
  RectOf(*this).SetSize({width, height});
}

void FlagGUI::SetSelected(bool selected) {
  constexpr float kMinScale = 1;
  constexpr float kMaxScale = 2;
  // A call that changes nothing leaves a running tween alone; a real change replaces it, so two
  // tweens never pull at the scale together.
  if (std::exchange(_isSelected, selected) != selected) {
    _tween.Kill();
    _tween = TweenScale(this, selected ? kMaxScale : kMinScale, kTweenDuration);
  }
}

Event<>& FlagGUI::Clicked() const {
  return _button->Clicked;
}

ScrollRectProcessor::ScrollRectProcessor(Handle<ScrollView> scrollView, int itemCount)
    : _scrollView(scrollView),
      _itemCount(itemCount),
      _positionPerItem(itemCount < 2 ? 0 : 1 / static_cast<float>(itemCount - 1)) {
  _scrollView->Scrolled.Subscribe(this, &ScrollRectProcessor::OnScrolled);
  _scrollView->DragStarted.Subscribe(this, &ScrollRectProcessor::StopSnapping);
  _scrollView->DragEnded.Subscribe(this, &ScrollRectProcessor::Snap);
}

void ScrollRectProcessor::SetIndex(int index) {
  // The old glide, the waiting timer and the view's own momentum must end first, or they would
  // pull against the new tween.
  StopSnapping();
  _scrollView->StopMovement();
  _snapIndex = WithinItems(index);
  const float target = _positionPerItem * static_cast<float>(_snapIndex);
  _snapTween = TweenNormalizedPosition(_scrollView, target, kTweenDuration).SetLink(this);
  _snapTween.OnUpdate([this] { OnScrolled(_scrollView->NormalizedPosition()); });
}

void ScrollRectProcessor::OnScrolled(float normalizedPosition) {
  // With five items, 0.6 / 0.25 is 2.4 and gives item 2; an overscroll to 1.2 gives 5, clamped to
  // 4.
  const int nearest = _itemCount < 2 ? 0 : WithinItems(RoundToInt(normalizedPosition / _positionPerItem));
  if (std::exchange(_index, nearest) != nearest) {
    IndexChanged.Raise(nearest);
  }
  // A wheel or a stick has no release to snap on, so it snaps when the strip has been left alone for a moment.
  const bool isOffItem = std::abs(normalizedPosition - _positionPerItem * static_cast<float>(nearest)) > 0.001f;
  if (isOffItem && !_snapTween.IsActive() && !_scrollView->IsDragging()) {
    constexpr float kSettleSeconds = 0.15f;
    // Each further scroll off an item starts the wait again.
    _settleTimer.Kill();
    _settleTimer = DelayedCall(this, kSettleSeconds, [this] { Snap(); });
  }
}

void ScrollRectProcessor::StopSnapping() {
  _snapTween.Kill();
  _settleTimer.Kill();
}

void HorizontalLayoutGroupFitterByScreenSize::Describe(Type<HorizontalLayoutGroupFitterByScreenSize>& type) {
  using Fitter = HorizontalLayoutGroupFitterByScreenSize;
  type.Field("referenceWidth", &Fitter::_referenceWidth).Field("referenceHeight", &Fitter::_referenceHeight);
  type.Field("match", &Fitter::_match);
}
HG_REGISTER(HorizontalLayoutGroupFitterByScreenSize, Component)

int HorizontalLayoutGroupFitterByScreenSize::MarginFor(Vec2 screenSize) const {
  constexpr float kShareOfWidth = 0.4375f;
  const float scale = Lerp(screenSize.x / _referenceWidth, screenSize.y / _referenceHeight, _match);
  // At 1920 by 1080 the scale is 1 and the margin 840. At 2560 by 1080 the scale is about 1.133,
  // the canvas 2259 units wide and the margin 988.
  return RoundToInt(screenSize.x / scale * kShareOfWidth);
}

void HorizontalLayoutGroupFitterByScreenSize::OnStart() {
  const auto margin = static_cast<float>(MarginFor(Use<Screen>().Size()));
  GetComponent<HorizontalLayout>()->SetPadding({.left = margin, .right = margin});
}

}  // namespace hg
