/*
 * Registers the "icon:", "emoji:" and "text:" schemes at start-up and makes their sprites out of
 * font glyphs. A symbol is looked up when its sprite is made, but painting waits in a callback
 * handed to the texture. SymbolOf and PlaceSymbol give other code the same glyph and placement, so
 * that it can draw the symbol itself.
 */
#include "engine/ui/text/symbol_sprites.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"

namespace hg {
namespace {

constexpr float kEmojiWidth = 1.25f;   // In ems.
constexpr float kEmojiCentre = 0.34f;  // Above the baseline, in ems.
// Height of the baseline above the picture's bottom edge, in ems.
constexpr float kLetteringBaseline = 0.14f;
constexpr std::string_view kLetteringPrefix = "text:";

// Names that were not found are kept too, so that each name is shaped only once.
struct KnownSymbols {
  std::map<std::string, std::optional<ShapedGlyph>, std::less<>> glyphs;
};

std::optional<ShapedGlyph> FindSymbol(std::string_view name) {
  auto& known = Use<KnownSymbols>().glyphs;
  auto found = known.find(name);
  if (found == known.end()) {
    found = known.emplace(name, Use<FontLibrary>().FindSymbol(name)).first;
  }
  return found->second;
}

void Stamp(Bitmap& picture, GlyphId glyph, Vec2 pen, float em) {
  Vec2 corner(0);
  const Bitmap pixels = Use<FontLibrary>().Rasterize(glyph, {.em = em}, corner);
  if (!pixels.IsEmpty()) {
    // Rounded to whole pixels and drawn at its own size, so the glyph is not resampled.
    picture.Draw(pixels, Rect::At(glm::round(pen + corner), Vec2(pixels.Width(), pixels.Height())));
  }
}

// A glyph is stamped the same every time: once the graphics device has the picture, its pixels go.
std::shared_ptr<Asset> LazySprite(std::function<Bitmap()> paint) {
  auto texture = std::make_shared<Texture>(std::move(paint));
  texture->repaintable = true;
  return std::make_shared<Sprite>(std::move(texture));
}

std::shared_ptr<Asset> MakeSymbol(const std::string& name) {
  const std::optional<ShapedGlyph> symbol = FindSymbol(name);
  if (!symbol) {
    return nullptr;
  }
  // The symbol is captured by value, since painting may happen, and happen again, long after this
  // function has returned.
  return LazySprite([symbol = *symbol] {
    Bitmap picture(kSymbolSpriteSize, kSymbolSpriteSize, Color::White().WithAlpha(0));
    const SymbolPlacement placement = PlaceSymbol(symbol, Rect::At(Vec2(0), Vec2(kSymbolSpriteSize)));
    Stamp(picture, symbol.id, placement.pen, placement.em);
    return picture;
  });
}

std::shared_ptr<Asset> MakeLettering(std::string_view text) {
  return LazySprite([letters = DecodeUtf8(text)] {
    constexpr float kEm = kSymbolSpriteSize;
    const std::vector<ShapedGlyph> glyphs = Use<FontLibrary>().Shape(letters, FontFace::Black);
    float width = 0;
    for (const ShapedGlyph& glyph : glyphs) {
      width += glyph.advance * kEm;
    }
    // Text without glyphs still gets a picture one pixel wide.
    Bitmap picture(std::max(1, CeilToInt(width)), kSymbolSpriteSize, Color::White().WithAlpha(0));
    Vec2 pen(0, kLetteringBaseline * kEm);
    for (const ShapedGlyph& glyph : glyphs) {
      // The offset moves this glyph only; the pen goes on by the advance alone.
      Stamp(picture, glyph.id, pen + glyph.offset * kEm, kEm);
      pen.x += glyph.advance * kEm;
    }
    return picture;
  });
}

// The prefix is put back because FindSymbol tells icons from emoji by it.
HG_AT_STARTUP(Assets::AddScheme("icon:", [](std::string_view name) { return MakeSymbol("icon:" + std::string(name)); }))
HG_AT_STARTUP(Assets::AddScheme("emoji:",
                                [](std::string_view name) { return MakeSymbol("emoji:" + std::string(name)); }))
HG_AT_STARTUP(Assets::AddScheme(std::string(kLetteringPrefix), MakeLettering))

}  // namespace

std::optional<ShapedGlyph> SymbolOf(const Sprite& sprite) {
  return FontLibrary::IsSymbolName(sprite.AssetPath()) ? FindSymbol(sprite.AssetPath()) : std::nullopt;
}

SymbolPlacement PlaceSymbol(const ShapedGlyph& symbol, const Rect& square) {
  if (symbol.id.face == FontFace::Icons) {
    return {square.Min(), square.width};
  }
  // An emoji is wider than its em, so the em shrinks until the glyph fits: a square of 128 gives
  // an em of 102.4, and the pen sits 64 - 34.8 = 29.2 above the bottom to centre it.
  const float em = square.width / kEmojiWidth;
  return {Vec2(square.x, square.Center().y - kEmojiCentre * em), em};
}

}  // namespace hg
