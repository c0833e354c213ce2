#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"

namespace hg {

class Bitmap;

enum class FontFace : uint8_t { Regular, Medium, SemiBold, Bold, Black, Italic, BoldItalic, Icons, Emoji };
HG_ENUM(FontFace, Regular, Medium, SemiBold, Bold, Black, Italic, BoldItalic, Icons, Emoji)

struct GlyphId {
  FontFace face = FontFace::Regular;
  uint32_t index = 0;
};

// Measures are in ems, so one shaping serves every size.
struct ShapedGlyph {
  GlyphId id;
  uint32_t character = 0;  // Index of the first character that the glyph stands for.
  float advance = 0;
  Vec2 offset{0};
};

// Lengths are pixels.
struct GlyphRaster {
  float em = 16;
  float outline = 0;  // Fattens the glyph all round.
  float shift = 0;    // Of the pen to the right of a whole pixel.
};

// In any script; marks such as accents count.
bool IsLetter(char32_t character);

// Shapes and rasterises the game's typefaces. A font file that is missing is logged once and draws nothing.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();

  // Emoji inside the text are taken from the emoji font.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, FontFace face);

  // Whether the name asks for a glyph ("icon:home", "emoji:⚽") rather than a picture file.
  static bool IsSymbolName(std::string_view name);
  std::optional<ShapedGlyph> FindSymbol(std::string_view name);

  // Glyphs without colours of their own are white. `corner` receives the way from the pen to the bottom left corner.
  Bitmap Rasterize(GlyphId glyph, const GlyphRaster& raster, Vec2& corner);

 private:
  class Typeface;
  struct State;

  Typeface& Open(FontFace face);

  std::unique_ptr<State> _state;
};

}  // namespace hg
