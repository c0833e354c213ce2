/*
 * Draws a themed box or a sprite into a rectangle, and tells how large the sprite would like to be
 * and whether a point hits it. Paint first settles what is cut away, then resolves the style and
 * hands over to PaintPicture, to a hollow ring or to PaintBox. Fitted places a plain sprite for
 * painting and for the hit test in Covers alike. The style is put together anew from the image's
 * own values and the named theme box whenever it is needed, so no resolved copy can go stale.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/ui/painter.h"
#include "engine/ui/text/symbol_sprites.h"

namespace hg {

HG_ENUM(ImageFit, Contain, Cover, Stretch)
HG_ENUM(FillMethod, None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise)

namespace {

Rect Centred(Vec2 centre, Vec2 size) {
  return Rect::At(centre - size / 2.0f, size);
}

// The part of `uv` that lies under `part`, when all of it lies under `whole`.
Rect UvUnder(const Rect& part, const Rect& whole, const Rect& uv) {
  // With `whole` from 0 to 200, `part` from 50 to 150 and `uv` from 0 to 1, the result runs from
  // 0.25 to 0.75. `whole` must not be empty, since its size divides.
  const Vec2 scale = uv.Size() / whole.Size();
  return Rect::At(uv.Min() + (part.Min() - whole.Min()) * scale, part.Size() * scale);
}

void PaintNineSlice(Painter& painter, const Sprite& sprite, const Rect& area, Color color) {
  const Vec2 low(sprite.border.x, sprite.border.y);
  const Vec2 high(sprite.border.z, sprite.border.w);
  // Borders too wide for the area shrink to share it: 20 and 20 in a width of 30 squeeze by 0.75
  // to 15 each, leaving no middle. The uvs are not squeezed, so corners are scaled down rather
  // than cropped. The inner max avoids dividing by zero on an axis without borders.
  const Vec2 squeeze = glm::min(area.Size() / glm::max(low + high, 1.0f), 1.0f);
  const Vec2 uvPerPixel = sprite.uv.Size() / sprite.Size();
  const Rect& uv = sprite.uv;
  const std::array points{area.Min(), area.Min() + low * squeeze, area.Max() - high * squeeze, area.Max()};
  const std::array uvs{uv.Min(), uv.Min() + low * uvPerPixel, uv.Max() - high * uvPerPixel, uv.Max()};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const auto cell = [x, y](const std::array<Vec2, 4>& lines) {
        return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
      };
      painter.Picture(sprite.texture, cell(points), cell(uvs), color);
    }
  }
}

}  // namespace

void PaintBox(Painter& painter, const Rect& area, const BoxStyle& style) {
  const Color color = style.color.value_or(Color::Clear());
  const float radius = style.radius.value_or(0);
  if (const float spread = style.shadow.value_or(0); spread > 0) {
    // Drawn before the box so that it lies behind, a quarter of the spread lower. Its alpha is
    // multiplied by the box's, so it fades along with it.
    const Color shadow = Theme::Current().shadowColor;
    painter.Box(Rect::At(area.Min() - Vec2(0, spread / 4), area.Size()),
                {.color = shadow.WithAlpha(shadow.a * color.a), .radius = radius, .softness = spread});
  }
  painter.Box(area, {.color = color, .bottomColor = style.bottomColor, .radius = radius});
  if (const float border = style.border.value_or(0); border > 0) {
    painter.Box(area, {.color = style.borderColor.value_or(Color::White()), .radius = radius, .stroke = border});
  }
}

void Image::Describe(Type<Image>& type) {
  type.Field("sprite", &Image::_sprite).Shorthand().Field("style", &Image::_styleName);
  DescribeMember(type, "color", &Image::_style, &BoxStyle::color);
  DescribeMember(type, "bottomColor", &Image::_style, &BoxStyle::bottomColor);
  DescribeMember(type, "radius", &Image::_style, &BoxStyle::radius);
  DescribeMember(type, "border", &Image::_style, &BoxStyle::border);
  DescribeMember(type, "borderColor", &Image::_style, &BoxStyle::borderColor);
  DescribeMember(type, "shadow", &Image::_style, &BoxStyle::shadow);
  type.Field("picture", &Image::_isPicture).Field("fit", &Image::_fit).Field("ring", &Image::_ring);
  type.Field("fill", &Image::_fillMethod).Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
  type.Field("fillStart", &Image::_fillStart).Field("greyscale", &Image::_greyscale);
  type.Field("blur", &Image::_blursBackdrop).Field("alphaHitThreshold", &Image::_alphaHitThreshold);
  type.Method("SetSprite", &Image::SetSprite).Method("SetStyle", &Image::SetStyle);
  type.Method("SetFillAmount", &Image::SetFillAmount);
  type.AfterRead([](Image& image) { image.Style(); });
}
HG_REGISTER(Image, Graphic)

Image::Image() {
  // A plain Graphic lets the pointer through; an image stops it unless told otherwise.
  SetCatchesPointer(true);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Setting null on an image that is still a box passes this test, and turns the box into an empty
  // picture.
  if (sprite != _sprite || !_isPicture) {
    _sprite = std::move(sprite);
    _isPicture = true;
    MarkLayoutDirty();
  }
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  // Wraps the texture in a new sprite at each call, so setting the same texture again still marks
  // the layout dirty.
  SetSprite(texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr);
}

void Image::SetNativeSize() {
  if (_sprite) {
    GetRect().SetSize(NativeSize());
  }
}

BoxStyle Image::Style() const {
  return _styleName.empty() ? _style : _style.Over(Theme::Current().FindBox(_styleName));
}

Color Image::GetColor() const {
  return Style().color.value_or(Color::White());
}

void Image::SetColor(Color color) {
  const BoxStyle before = Style();
  // A colour equal to the one in force is not stored, so an image that takes it from the theme
  // goes on doing so.
  if (before.color == color) {
    return;
  }
  // A fade keeps the gradient; a new colour replaces it.
  const bool onlyFades = before.bottomColor && before.color && before.color->WithAlpha(color.a) == color;
  // Going from opaque red over opaque blue to red at alpha 0.5 leaves blue at 0.5 below; going to
  // green drops the image's own bottom colour.
  _style.bottomColor = onlyFades ? std::optional(before.bottomColor->WithAlpha(color.a)) : std::nullopt;
  _style.color = color;
  MarkPaintDirty();
}

void Image::SetStyle(std::string style) {
  _styleName = std::move(style);
  // Only the colours give way to the new style. A radius, border or shadow set on the image itself
  // stays.
  _style.color.reset();
  _style.bottomColor.reset();
  MarkPaintDirty();
}

void Image::SetBorder(float width, Color color) {
  _style.border = width;
  _style.borderColor = color;
  MarkPaintDirty();
}

void Image::SetFillAmount(float amount) {
  if (Clamp01(amount) != _fillAmount) {
    _fillAmount = Clamp01(amount);
    MarkPaintDirty();
  }
}

void Image::SetFillMethod(FillMethod method) {
  _fillMethod = method;
  MarkPaintDirty();
}

void Image::SetGreyscale(bool greyscale) {
  _greyscale = greyscale;
  MarkPaintDirty();
}

Vec2 Image::NativeSize() const {
  if (!_sprite) {
    return Vec2(0);
  }
  // A symbol counts as a square of fixed size, whatever its sprite measures.
  return FontLibrary::IsSymbolName(_sprite->AssetPath()) ? Vec2(kSymbolSpriteSize) : _sprite->Size();
}

float Image::PreferredHeight(float width) {
  const Vec2 native = NativeSize();
  // Shrinks in proportion but never enlarges: a 200 by 100 sprite wants a height of 50 at width
  // 100, and still 100 at width 400.
  return native.x > 0 ? native.y * std::min(1.0f, width / native.x) : 0;
}

Rect Image::Filled(const Rect& area) const {
  // At 0.25, RightToLeft on an area from x 10 to 110 gives x 85 and width 25. Radial methods get
  // the whole area back, as Paint cuts a sector for them.
  const Vec2 part = area.Size() * _fillAmount;
  switch (_fillMethod) {
    case FillMethod::LeftToRight:
      return {area.x, area.y, part.x, area.height};
    case FillMethod::RightToLeft:
      return {area.Max().x - part.x, area.y, part.x, area.height};
    case FillMethod::BottomToTop:
      return {area.x, area.y, area.width, part.y};
    case FillMethod::TopToBottom:
      return {area.x, area.Max().y - part.y, area.width, part.y};
    default:
      return area;
  }
}

Rect Image::Fitted(const Rect& area, Vec2 native) const {
  if (_fit == ImageFit::Stretch || native.x <= 0 || native.y <= 0) {
    return area;
  }
  // A 200 by 100 sprite in a 100 by 100 area has scales 0.5 and 1: Contain takes 0.5 and gives 100
  // by 50, Cover takes 1 and overhangs by 50 on both sides.
  const Vec2 scales = area.Size() / native;
  const float scale = _fit == ImageFit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
  return Centred(area.Center(), native * scale);
}

void Image::Paint(Painter& painter, const Rect& area) {
  const bool isPartial = _fillMethod != FillMethod::None && _fillAmount < 1;
  if (area.width <= 0 || area.height <= 0 || (isPartial && _fillAmount <= 0)) {
    return;
  }
  if (_blursBackdrop) {
    painter.BlurBackdrop();
  }
  // Relies on the two radial methods coming last in FillMethod. A clockwise quarter sweeps -90
  // degrees. A partly filled picture is cut, so that it is not squashed; a box is drawn smaller
  // instead, which keeps its corners round.
  if (isPartial && _fillMethod >= FillMethod::Clockwise) {
    painter.CutToSector(area.Center(), _fillStart, _fillAmount * (_fillMethod == FillMethod::Clockwise ? -360 : 360));
  } else if (isPartial && IsPicture()) {
    painter.CutToRect(Filled(area));
  }

  BoxStyle style = Style();
  style.color = style.color.value_or(Color::White());
  if (IsPicture()) {
    PaintPicture(painter, area, style);
  } else if (_ring > 0) {
    painter.Box(area, {*style.color, style.bottomColor, style.radius.value_or(0), _ring});
  } else {
    // The border fades with the box, unless the box is meant to be see-through.
    const Color designed = Theme::Current().FindBox(_styleName).color.value_or(Color::Clear());
    // With a theme alpha of 0.8, a box at 0.4 halves its border's alpha. A border colour set on
    // the image itself is left as it is.
    if (style.borderColor && designed.a > 0 && !_style.borderColor) {
      style.borderColor->a *= std::min(1.0f, style.color->a / designed.a);
    }
    PaintBox(painter, Filled(area), style);
  }
}

void Image::PaintPicture(Painter& painter, const Rect& area, const BoxStyle& style) const {
  if (!_sprite) {
    return;
  }
  painter.SetGreyscale(_greyscale);
  if (const std::optional<ShapedGlyph> symbol = SymbolOf(*_sprite)) {
    // A symbol goes into the largest centred square, so neither the fit nor the radius affects it.
    const float side = std::min(area.width, area.height);
    const SymbolPlacement placement = PlaceSymbol(*symbol, Centred(area.Center(), Vec2(side)));
    painter.Glyph(symbol->id, placement.pen, placement.em, *style.color);
    return;
  }
  // A sprite with borders always fills the area: its middle stretches and the fit is ignored.
  if (_sprite->border != Vec4(0)) {
    PaintNineSlice(painter, *_sprite, area, *style.color);
    return;
  }
  const Rect whole = Fitted(area, _sprite->Size());
  // Cover draws just the area and narrows the uv to match: 200 wide over an area of 100 shows uv
  // 0.25 to 0.75.
  const Rect shown = _fit == ImageFit::Cover ? area : whole;
  painter.Picture(_sprite->texture, shown, UvUnder(shown, whole, _sprite->uv), *style.color, style.radius.value_or(0));
}

bool Image::Covers(const Rect& area, Vec2 local) const {
  if (_alphaHitThreshold <= 0 || !_sprite || !_sprite->texture || _sprite->texture->IsRenderTarget()) {
    return true;
  }
  const Rect whole = Fitted(area, _sprite->Size());
  // A rectangle of no size carries a single point through the same mapping that painting uses.
  const Vec2 uv = UvUnder(Rect::At(local, Vec2(0)), whole, _sprite->uv).Min();
  // The bounds are tested first, so the empty margins that Contain leaves are no hit and are never
  // sampled. The alpha is the texture's own, without the image's colour.
  return whole.Contains(local) && _sprite->texture->Pixels().Sample(uv).a >= _alphaHitThreshold;
}

}  // namespace hg
