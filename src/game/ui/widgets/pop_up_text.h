#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hg {

class Image;
class Sprite;
class Text;

// A short text that drifts away, fades, and goes back to its pool. What a setter changed stays with the pooled copy.
//   SpawnPopUpText(_template, &Owner()).WithColor(ThemeColor("gold")).Play("+5");
// The templates "ui/pop_up_text" and "ui/pop_up_text_arc" are ready to use.
class PopUpText : public Component {
 public:
  static void Describe(Type<PopUpText>& type);

  PopUpText& WithColor(Color color);
  PopUpText& WithFontSize(float fontSize);
  PopUpText& WithDirection(Vec3 direction);
  PopUpText& WithDuration(float duration);

  void Play(std::string text);
  void ResetSelf();

 protected:
  virtual Tween Move(GameObject& text) = 0;

  Vec3 _direction{0, 1, 0};
  float _duration = 1;

 private:
  Text& Label();
  void StopTweens();

  Tween _moveTween;
  Tween _fadeInTween;
  Tween _fadeOutTween;
};

// Moves in a straight line to its direction.
class DirectedPopUpText final : public PopUpText {
 protected:
  Tween Move(GameObject& text) override;
};

// Jumps to a random side.
class RandomArcPopUpText final : public PopUpText {
 public:
  static void Describe(Type<RandomArcPopUpText>& type);

 protected:
  Tween Move(GameObject& text) override;

 private:
  float _maxX = 200;
  float _maxY = 250;
  float _minY = 150;
};

// Takes a copy of the template from its pool and puts it on top, in the middle of `parent`.
PopUpText& SpawnPopUpText(Handle<PopUpText> original, GameObject* parent);

// A button's picture with an active and an inactive look.
class PushableButtonVisual final : public Component {
 public:
  static void Describe(Type<PushableButtonVisual>& type);

  void Activate();
  void Deactivate();

 private:
  Handle<Image> _buttonImage;
  std::shared_ptr<Sprite> _activeSprite;
  std::shared_ptr<Sprite> _inactiveSprite;
};

}  // namespace hg
