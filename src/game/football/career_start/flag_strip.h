#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hg {

class Button;
class Image;
class ScrollView;
class Sprite;

// A flag or a badge in one of the wizard's strips. The chosen one is twice the size.
class FlagGUI final : public Component {
 public:
  static void Describe(Type<FlagGUI>& type);

  void SetSprite(std::shared_ptr<Sprite> sprite);
  void SetSize(float width, float height);
  void SetSelected(bool selected);
  Event<>& Clicked() const;

 private:
  Handle<Image> _image;
  Handle<Button> _button;
  bool _isSelected = false;
  Tween _tween;
};

// Makes a scroll view come to rest on one of a number of evenly spaced items, and tells which is nearest.
class ScrollRectProcessor final : public Object {
 public:
  ScrollRectProcessor(Handle<ScrollView> scrollView, int itemCount);

  int Index() const { return _index; }
  // These glide there; IndexChanged reports the items on the way.
  void SetIndex(int index);
  void Next() { SetIndex(Destination() + 1); }
  void Previous() { SetIndex(Destination() - 1); }

  Event<int> IndexChanged;

 private:
  int Destination() const { return _snapTween.IsActive() ? _snapIndex : _index; }
  int WithinItems(int index) const { return Clamp(index, 0, std::max(_itemCount - 1, 0)); }
  void OnScrolled(float normalizedPosition);
  void Snap() { SetIndex(_index); }
  void StopSnapping();

  Handle<ScrollView> _scrollView;
  int _itemCount;
  float _positionPerItem;
  int _index = 0;
  int _snapIndex = 0;
  Tween _snapTween;
  Tween _settleTimer;
};

// Gives a strip the side margins that put its first and its last item in the middle of the screen.
class HorizontalLayoutGroupFitterByScreenSize final : public Component {
 public:
  static void Describe(Type<HorizontalLayoutGroupFitterByScreenSize>& type);

  int MarginFor(Vec2 screenSize) const;

 private:
  void OnStart() override;

  float _referenceWidth = 1920;
  float _referenceHeight = 1080;
  // From 0, the canvas follows the screen's width, to 1, its height.
  float _match = 0.6f;
};

}  // namespace hg
