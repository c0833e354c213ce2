/*
 * Declares the tweens that bring a property of a UI component to a given value over a number of
 * seconds.
 */
#pragma once

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace hg {

// Handles to these classes are only named here, so forward declarations are enough; the source
// file includes what it needs to reach the getters and setters.
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Slider;

// Each tween ends with its target. A null target gives a tween that is already over.
Tween TweenFade(Handle<CanvasGroup> group, float alpha, float seconds);
Tween TweenFade(Handle<Graphic> graphic, float alpha, float seconds);
Tween TweenColor(Handle<Graphic> graphic, Color color, float seconds);
Tween TweenFillAmount(Handle<Image> image, float amount, float seconds);
Tween TweenAnchorPos(Handle<RectTransform> rect, Vec2 position, float seconds);
// Moves x alone and leaves y to whatever else sets it, as the next one does the other way round.
Tween TweenAnchorPosX(Handle<RectTransform> rect, float x, float seconds);
Tween TweenAnchorPosY(Handle<RectTransform> rect, float y, float seconds);
Tween TweenSizeDelta(Handle<RectTransform> rect, Vec2 sizeDelta, float seconds);
Tween TweenSliderValue(Handle<Slider> slider, float value, float seconds);
Tween TweenNormalizedPosition(Handle<ScrollView> view, float position, float seconds);

}  // namespace hg
