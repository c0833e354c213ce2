#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"

namespace hg {

class Sprite;
class Texture;

enum class ImageFit : uint8_t { Contain, Cover, Stretch };
enum class FillMethod : uint8_t { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

// A rounded box, or a picture once it has been given one. A picture whose sprite is null draws nothing.
class Image : public Graphic, public ILayoutContent {
 public:
  static void Describe(Type<Image>& type);
  Image();

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Shows a whole texture, such as one that a camera draws into.
  void SetTexture(std::shared_ptr<Texture> texture);
  void SetNativeSize();

  Color GetColor() const override;
  void SetColor(Color color) override;
  // Takes a box style of the theme, dropping any colour set before.
  void SetStyle(std::string style);
  float Radius() const { return Style().radius.value_or(0); }
  void SetBorder(float width, Color color);

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  void SetFillMethod(FillMethod method);

  void SetGreyscale(bool greyscale);
  // The pointer passes through pixels that are more transparent than this.
  void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }
  float AlphaHitThreshold() const { return _alphaHitThreshold; }

  void Paint(Painter& painter, const Rect& area) override;
  bool Covers(const Rect& area, Vec2 local) const override;
  float PreferredWidth() override { return NativeSize().x; }
  float PreferredHeight(float width) override;

 private:
  bool IsPicture() const { return _isPicture || _sprite; }
  BoxStyle Style() const;
  Vec2 NativeSize() const;
  Rect Filled(const Rect& area) const;
  Rect Fitted(const Rect& area, Vec2 native) const;
  void PaintPicture(Painter& painter, const Rect& area, const BoxStyle& style) const;

  std::string _styleName;
  BoxStyle _style;
  std::shared_ptr<Sprite> _sprite;
  bool _isPicture = false;
  ImageFit _fit = ImageFit::Contain;
  FillMethod _fillMethod = FillMethod::None;
  float _fillAmount = 1;
  float _fillStart = 90;  // Degrees from the x axis at which a radial fill begins.
  float _ring = 0;        // Above zero the box is hollow, with a rim this wide.
  bool _greyscale = false;
  bool _blursBackdrop = false;
  float _alphaHitThreshold = 0;
};

// Draws a box with its shadow and border.
void PaintBox(Painter& painter, const Rect& area, const BoxStyle& style);

}  // namespace hg
