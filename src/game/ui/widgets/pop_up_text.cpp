/*
 * Plays short floating texts from an object pool and swaps the sprites of a button picture.
 * SpawnPopUpText takes a copy, the chained setters adjust it, and Play starts a move and two fades
 * together. Subclasses supply only the move; when it completes, ResetSelf restores the label and
 * returns the object to the pool.
 */
#include "game/ui/widgets/pop_up_text.h"

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace hg {
namespace {

// Shares of the whole duration.
constexpr float kFadeIn = 0.25f;
constexpr float kFadeOut = 0.3f;

}  // namespace

void PopUpText::Describe(Type<PopUpText>& type) {
  type.Field("direction", &PopUpText::_direction).Field("duration", &PopUpText::_duration);
  type.Method("Play", &PopUpText::Play);
}
HG_REGISTER(PopUpText, Component)

PopUpText& PopUpText::WithColor(Color color) {
  Label().SetColor(color);
  return *this;
}

PopUpText& PopUpText::WithFontSize(float fontSize) {
  Label().SetFontSize(fontSize);
  return *this;
}

// Direction and duration are read when Play starts its tweens, so they have to be set before it.
PopUpText& PopUpText::WithDirection(Vec3 direction) {
  _direction = direction;
  return *this;
}

PopUpText& PopUpText::WithDuration(float duration) {
  _duration = duration;
  return *this;
}

void PopUpText::Play(std::string text) {
  // A move left over from an earlier Play could otherwise complete during this one and send the
  // object back to the pool too early.
  StopTweens();
  Text& label = Label();
  label.SetText(std::move(text));
  _moveTween = Move(label.Owner()).OnComplete(Bind(this, &PopUpText::ResetSelf));
  _fadeInTween = TweenFade(&label, 1, _duration * kFadeIn);
  // At a duration of one second the text fades in until 0.25, stays, and fades out from 0.7 to 1,
  // when the move ends too.
  _fadeOutTween = TweenFade(&label, 0, _duration * kFadeOut).SetDelay(_duration * (1 - kFadeOut));
}

void PopUpText::ResetSelf() {
  StopTweens();
  // Clears what the tweens changed, so that the next use starts from the middle and fades in from
  // nothing.
  Label().Owner().SetLocalPosition(Vec3(0));
  Label().SetAlpha(0);
  ObjectPool::Return(&Owner());
}

Text& PopUpText::Label() {
  // The result is dereferenced unchecked: a template needs a Text on itself or below, though it
  // may be inactive.
  return *Owner().GetComponentInChildren<Text>(Search::IncludeInactive);
}

void PopUpText::StopTweens() {
  _moveTween.Kill();
  _fadeInTween.Kill();
  _fadeOutTween.Kill();
}

HG_REGISTER(DirectedPopUpText, PopUpText)

Tween DirectedPopUpText::Move(GameObject& text) {
  // The direction is the end point in local space, not a unit vector, so its length matters: {0,
  // 50, 0} ends 50 units up.
  return TweenLocalMove(text, _direction, _duration);
}

void RandomArcPopUpText::Describe(Type<RandomArcPopUpText>& type) {
  type.Field("maxX", &RandomArcPopUpText::_maxX).Field("maxY", &RandomArcPopUpText::_maxY);
  type.Field("minY", &RandomArcPopUpText::_minY);
}
HG_REGISTER(RandomArcPopUpText, PopUpText)

Tween RandomArcPopUpText::Move(GameObject& text) {
  // Rolls anew for each Play, so texts spawned together spread out. By default the landing point
  // lies between -200 and 200 sideways.
  const float x = Rng().Range(-_maxX, _maxX);
  return TweenLocalJump(text, {x, -1, 0}, Rng().Range(_minY, _maxY), 1, _duration);
}

PopUpText& SpawnPopUpText(Handle<PopUpText> original, GameObject* parent) {
  PopUpText& text = *ObjectPool::Spawn(original, parent);
  text.Owner().SetAsLastSibling();
  // A pooled copy may carry the position of its last use.
  RectOf(text).SetAnchoredPosition(Vec2(0));
  return text;
}

void PushableButtonVisual::Describe(Type<PushableButtonVisual>& type) {
  type.Field("buttonImage", &PushableButtonVisual::_buttonImage);
  type.Field("activeSprite", &PushableButtonVisual::_activeSprite);
  type.Field("inactiveSprite", &PushableButtonVisual::_inactiveSprite);
  type.Method("Activate", &PushableButtonVisual::Activate).Method("Deactivate", &PushableButtonVisual::Deactivate);
}
HG_REGISTER(PushableButtonVisual, Component)

void PushableButtonVisual::Activate() {
  _buttonImage->SetSprite(_activeSprite);
}

void PushableButtonVisual::Deactivate() {
  _buttonImage->SetSprite(_inactiveSprite);
}

}  // namespace hg
