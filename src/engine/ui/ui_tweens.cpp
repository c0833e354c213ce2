/*
 * Builds tweens by pairing a component's getter with its setter. Plain properties go through
 * TweenProperty, while values that depend on the layout go through two local helpers, which take a
 * bare pointer and check it for null themselves.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace hg {
namespace {

// Like TweenProperty, for getters that bring the layout up to date and so are not const.
template <class Target, class Value>
Tween TweenLaidOut(Target* target, Value (Target::*get)(), void (Target::*set)(Value), Value to, float seconds) {
  // The lambdas below call through the bare pointer, so null has to be turned away before they are
  // made.
  if (!target) {
    return {};
  }
  return TweenValue(target, [=] { return (target->*get)(); }, [=](Value value) { (target->*set)(value); }, to, seconds);
}

Tween TweenAnchorAxis(RectTransform* rect, int axis, float to, float seconds) {
  if (!rect) {
    return {};
  }
  // Reads the position anew at each step and replaces one axis, so an X and a Y tween can run on
  // the same rect without undoing each other. A stored position would put the other axis back to
  // where it was at the start.
  const auto set = [=](float value) {
    Vec2 position = rect->AnchoredPosition();
    position[axis] = value;
    rect->SetAnchoredPosition(position);
  };
  return TweenValue(rect, [=] { return rect->AnchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween TweenFade(Handle<CanvasGroup> group, float alpha, float seconds) {
  return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween TweenFade(Handle<Graphic> graphic, float alpha, float seconds) {
  return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween TweenColor(Handle<Graphic> graphic, Color color, float seconds) {
  return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween TweenFillAmount(Handle<Image> image, float amount, float seconds) {
  return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

// The handle is unwrapped here because the template can deduce its target type only from a
// pointer. TweenAnchorAxis is no template, so there the handle converts by itself.
Tween TweenAnchorPos(Handle<RectTransform> rect, Vec2 position, float seconds) {
  return TweenLaidOut(rect.Get(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                      seconds);
}

Tween TweenAnchorPosX(Handle<RectTransform> rect, float x, float seconds) {
  return TweenAnchorAxis(rect, 0, x, seconds);
}

Tween TweenAnchorPosY(Handle<RectTransform> rect, float y, float seconds) {
  return TweenAnchorAxis(rect, 1, y, seconds);
}

Tween TweenSizeDelta(Handle<RectTransform> rect, Vec2 sizeDelta, float seconds) {
  return TweenLaidOut(rect.Get(), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Tween TweenSliderValue(Handle<Slider> slider, float value, float seconds) {
  return TweenProperty(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween TweenNormalizedPosition(Handle<ScrollView> view, float position, float seconds) {
  return TweenLaidOut(view.Get(), &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, position,
                      seconds);
}

}  // namespace hg
