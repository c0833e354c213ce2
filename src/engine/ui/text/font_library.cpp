/*
 * Turns UTF-32 text into glyph ids with HarfBuzz and glyph ids into bitmaps with FreeType. Shape
 * cuts the text into letter runs and emoji runs and has the typeface of each append its glyphs,
 * measured in ems; Rasterize later takes one of those ids with a pixel size. Typefaces are opened
 * on first use through Open and stay in the shared state until the library is destroyed. Bitmaps
 * are filled bottom row first, and a corner is measured from the pen with y pointing up.
 */
#include "engine/ui/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"

namespace hg {
namespace {

// Indexed by the value of FontFace, so the order here must match the enum, and a new face needs an
// entry at the same place in both.
constexpr std::array kFontFiles{
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Black.otf",
    "/usr/share/fonts/opentype/inter/Inter-Italic.otf",
    "/usr/share/fonts/opentype/inter/Inter-BoldItalic.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};
constexpr std::string_view kIconPrefix = "icon:";
constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
// Below this the emoji font is not asked about a character on its own, so a plain digit stays a
// letter.
constexpr char32_t kFirstSymbol = 0x2000;
constexpr char32_t kFirstPictograph = 0x1F000;
constexpr float kSubpixels = 64;  // FreeType measures in 26.6 fixed point.

struct GlyphBitmap {
  Bitmap pixels;
  Vec2 corner{0};
};

// FreeType gives the top row first and `top` as the height of that row above the baseline, hence
// the flipped row and the subtraction: a glyph with top 12 and 15 rows gets a corner 3 pixels
// below the baseline.
GlyphBitmap FromCoverage(const FT_BitmapGlyphRec& source) {
  const int width = static_cast<int>(source.bitmap.width);
  const int height = static_cast<int>(source.bitmap.rows);
  GlyphBitmap glyph{Bitmap(width, height, {1, 1, 1, 0}), Vec2(source.left, source.top - height)};
  for (int y = 0; y < height; ++y) {
    uint8_t* row = glyph.pixels.Row(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      row[4 * x + 3] = source.bitmap.buffer[y * source.bitmap.pitch + x];
    }
  }
  return glyph;
}

// Averages the premultiplied BGRA pixels under the box from `from` to `to`.
Vec4 AverageOver(const FT_Bitmap& source, Vec2 from, Vec2 to) {
  Vec4 sum{0};
  for (int y = static_cast<int>(from.y); static_cast<float>(y) < to.y && y < static_cast<int>(source.rows); ++y) {
    for (int x = static_cast<int>(from.x); static_cast<float>(x) < to.x && x < static_cast<int>(source.width); ++x) {
      // A pixel counts by the share of it inside the box: from 1.5 to 4, pixel 1 weighs 0.5 and
      // pixels 2 and 3 weigh 1 each.
      const Vec2 overlap = glm::min(to, Vec2(x + 1, y + 1)) - glm::max(from, Vec2(x, y));
      const uint8_t* pixel = source.buffer + y * source.pitch + 4 * x;
      sum += Vec4(pixel[2], pixel[1], pixel[0], pixel[3]) * (overlap.x * overlap.y);
    }
  }
  // Divides by the whole box, even where it hangs over the edge of the source, so the part outside
  // counts as transparent.
  return sum / ((to.x - from.x) * (to.y - from.y));
}

// Colour emoji come in one size only.
GlyphBitmap FromColorStrike(const FT_GlyphSlotRec& slot, float scale) {
  const auto scaled = [scale](auto value) { return static_cast<int>(std::lround(static_cast<float>(value) * scale)); };
  // At least one pixel each way, since the step below divides by these.
  const int width = std::max(1, scaled(slot.bitmap.width));
  const int height = std::max(1, scaled(slot.bitmap.rows));
  GlyphBitmap glyph{Bitmap(width, height), Vec2(scaled(slot.bitmap_left), scaled(slot.bitmap_top) - height)};
  const Vec2 step = Vec2(slot.bitmap.width, slot.bitmap.rows) / Vec2(width, height);
  // When the strike is enlarged a step is shorter than a source pixel; a box of one full pixel
  // then blends neighbours instead of repeating them.
  const Vec2 reach = glm::max(step, Vec2(1));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 from = Vec2(x, y) * step;
      if (const Vec4 sum = AverageOver(slot.bitmap, from, from + reach); sum.a > 0) {
        // Dividing by alpha undoes the premultiplication: red 64 at alpha 128 becomes red 0.5 at
        // alpha 0.5. Boxes without alpha are skipped, as they would divide by zero.
        glyph.pixels.SetPixel(x, height - 1 - y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 255});
      }
    }
  }
  return glyph;
}

}  // namespace

// Relies on the order of HarfBuzz's enum, where the letter categories and then the marks stand in
// one unbroken range, with digits after it.
bool IsLetter(char32_t character) {
  const hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
  return category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
         category <= HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
}

class FontLibrary::Typeface {
 public:
  // The shaper and the rasterizer read the file through one mapping, so that its pages are in memory once.
  Typeface(FT_Library library, FontFace face) : _library(library), _kind(face) {
    const char* file = kFontFiles[static_cast<size_t>(face)];
    // An unreadable file yields an empty blob, so the HarfBuzz objects below can be made all the
    // same and only a null `_face` tells of the failure.
    _file = hb_blob_create_from_file(file);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(_file, &size);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), static_cast<FT_Long>(size), 0, &_face) !=
        0) {
      LogWarning("The font {} is missing or damaged; text set in it is not drawn.", file);
      _face = nullptr;
    }
    hb_face_t* tables = hb_face_create(_file, 0);
    // The font's scale is left at its default of one unit per font unit, so dividing positions by
    // this gives ems.
    _unitsPerEm = static_cast<float>(hb_face_get_upem(tables));
    _shaper = hb_font_create(tables);
    // The font holds its own reference to the tables.
    hb_face_destroy(tables);
  }
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  // The face goes before the blob, because FreeType reads from the blob's memory without copying
  // it.
  ~Typeface() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
    hb_blob_destroy(_file);
  }

  bool Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper, character, &glyph) != 0;
  }

  // Appends to `glyphs`. HarfBuzz gets the whole text with the range to shape, so it sees the
  // neighbouring characters and its clusters count from the start of the text: a run beginning at
  // 3 reports 3 for its first character.
  void Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    // Set before the guess below, which then fills in only the script and the language.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
      // After shaping, `codepoint` holds the glyph's index in the font, no longer a character.
      glyphs.push_back({{_kind, infos[i].codepoint},
                        infos[i].cluster,
                        static_cast<float>(places[i].x_advance) / _unitsPerEm,
                        Vec2(places[i].x_offset, places[i].y_offset) / _unitsPerEm});
    }
    hb_buffer_destroy(buffer);
  }

  GlyphBitmap Rasterize(uint32_t index, const GlyphRaster& raster) {
    if (_face == nullptr) {
      return {};
    }
    return FT_HAS_FIXED_SIZES(_face) ? RasterizeStrike(index, raster.em) : RasterizeOutline(index, raster);
  }

 private:
  GlyphBitmap RasterizeStrike(uint32_t index, float pixelSize) {
    if (FT_Select_Size(_face, 0) != 0 || FT_Load_Glyph(_face, index, FT_LOAD_COLOR) != 0 ||
        _face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
      return {};
    }
    // A strike with 100 pixels to the em, wanted at 25, is scaled by 0.25. Outline and shift do
    // not apply to strikes.
    return FromColorStrike(*_face->glyph, pixelSize / static_cast<float>(_face->size->metrics.y_ppem));
  }

  GlyphBitmap RasterizeOutline(uint32_t index, const GlyphRaster& raster) {
    const FT_Int32 hinting = _kind == FontFace::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so an em of 16 is passed as 1024. Embedded bitmaps
    // are refused because the stroker needs an outline.
    if (FT_Set_Char_Size(_face, 0, std::lround(raster.em * kSubpixels), 72, 72) != 0 ||
        FT_Load_Glyph(_face, index, hinting | FT_LOAD_NO_BITMAP) != 0 || FT_Get_Glyph(_face->glyph, &glyph) != 0) {
      return {};
    }
    if (FT_Stroker stroker = nullptr; raster.outline > 0 && FT_Stroker_New(_library, &stroker) == 0) {
      FT_Stroker_Set(stroker, std::lround(raster.outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // Replaces the glyph by its outer border, which is filled as a whole when rendered. Without
      // a stroker the glyph is drawn at its plain weight.
      FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
      FT_Stroker_Done(stroker);
    }
    GlyphBitmap bitmap;
    FT_Vector pen{std::lround(raster.shift * kSubpixels), 0};
    // Success frees the outline and puts the bitmap glyph in its place; failure leaves the
    // outline. Either way `glyph` is what has to be released below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &pen, true) == 0) {
      bitmap = FromCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
  }

  FT_Library _library;
  FontFace _kind;
  // Read by the face for as long as it stands.
  hb_blob_t* _file = nullptr;
  FT_Face _face = nullptr;
  hb_font_t* _shaper = nullptr;
  float _unitsPerEm = 1;
};

struct FontLibrary::State {
  FT_Library library = nullptr;
  std::array<std::unique_ptr<Typeface>, kFontFiles.size()> typefaces;
};

FontLibrary::FontLibrary() : _state(std::make_unique<State>()) {
  FT_Init_FreeType(&_state->library);
}

FontLibrary::~FontLibrary() {
  // Typefaces must close first: FT_Done_FreeType destroys any face still open, and their
  // destructors would then release it again.
  _state->typefaces = {};
  FT_Done_FreeType(_state->library);
}

// A typeface whose file failed to load fills its slot too, so the warning is not repeated.
// References stay valid while other faces are opened.
FontLibrary::Typeface& FontLibrary::Open(FontFace face) {
  auto& typeface = _state->typefaces[static_cast<size_t>(face)];
  if (!typeface) {
    typeface = std::make_unique<Typeface>(_state->library, face);
  }
  return *typeface;
}

std::vector<ShapedGlyph> FontLibrary::Shape(std::u32string_view text, FontFace face) {
  Typeface& letters = Open(face);
  // Selector, joiner and keycap count as emoji so that a sequence stays in one run and can form
  // one glyph: a digit, the selector and the keycap are all shaped together. Other symbols go to
  // the emoji font only if the text face lacks them and the emoji font has them.
  const auto isEmoji = [&](size_t i) {
    const char32_t character = text[i];
    if (character >= kFirstPictograph || character == kEmojiSelector || character == kJoiner || character == kKeycap) {
      return true;
    }
    if (i + 1 < text.size() && text[i + 1] == kEmojiSelector) {
      return true;
    }
    return character >= kFirstSymbol && !letters.Has(character) && Open(FontFace::Emoji).Has(character);
  };

  std::vector<ShapedGlyph> glyphs;
  for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
    const bool emoji = isEmoji(begin);
    // The first test repeats the one for `begin`, so each run takes at least one character and the
    // loop ends.
    while (end < text.size() && isEmoji(end) == emoji) {
      ++end;
    }
    (emoji ? Open(FontFace::Emoji) : letters).Shape(text, begin, end, glyphs);
  }
  return glyphs;
}

bool FontLibrary::IsSymbolName(std::string_view name) {
  return name.starts_with(kIconPrefix) || name.starts_with(kEmojiPrefix);
}

std::optional<ShapedGlyph> FontLibrary::FindSymbol(std::string_view name) {
  if (!IsSymbolName(name)) {
    return std::nullopt;
  }
  // The icon font spells each icon as a ligature of its name, just as a flag is a ligature of two letters.
  const bool icon = name.starts_with(kIconPrefix);
  const std::u32string text = DecodeUtf8(name.substr(icon ? kIconPrefix.size() : kEmojiPrefix.size()));
  std::vector<ShapedGlyph> glyphs;
  Open(icon ? FontFace::Icons : FontFace::Emoji).Shape(text, 0, text.size(), glyphs);
  // A name the font has no ligature for comes out as several glyphs, or as glyph 0, which stands
  // for a missing character.
  if (glyphs.size() != 1 || glyphs.front().id.index == 0) {
    return std::nullopt;
  }
  return glyphs.front();
}

Bitmap FontLibrary::Rasterize(GlyphId glyph, const GlyphRaster& raster, Vec2& corner) {
  GlyphBitmap drawn = Open(glyph.face).Rasterize(glyph.index, raster);
  corner = drawn.corner;
  // A member is not moved out by a plain return, so without the move the pixels would be copied.
  return std::move(drawn.pixels);
}

}  // namespace hg
