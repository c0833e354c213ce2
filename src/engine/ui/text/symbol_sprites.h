#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/ui/text/font_library.h"

// Sprites that come from the fonts: "icon:home", "emoji:⚽" and, for a crest or a sign, "text:FC".
namespace hg {

class Sprite;

inline constexpr int kSymbolSpriteSize = 128;

// The glyph that an icon or emoji sprite shows, so that a screen can draw it at its exact size.
std::optional<ShapedGlyph> SymbolOf(const Sprite& sprite);

struct SymbolPlacement {
  Vec2 pen;
  float em;
};

// How to draw the glyph so that it fills a square.
SymbolPlacement PlaceSymbol(const ShapedGlyph& symbol, const Rect& square);

}  // namespace hg
