#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/start_up_reads.h"
#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace hg {
namespace {

// Most careers get by with a small page, so a larger one is made only once that has run full. The letters of the home
// and its screens fill most of half a square of 1024. Emoji are few, a couple in the flat, and so are the letters in
// the world: signs, shirts and screens.
struct PageSizes {
  Vec2i first;
  int largest;
};
constexpr PageSizes kScreenPages{{1024, 512}, 2048};
constexpr PageSizes kColorPages{{256, 256}, 512};
constexpr PageSizes kWorldPages{{512, 512}, 512};
constexpr int kScreenGutter = 1;
constexpr int kWorldGutter = 6;  // Keeps neighbours apart in the smaller mipmaps.

// The largest letter that a kept note may ask for again, in pixels to the em; a larger one is not one of ours.
constexpr float kLargestNotedEm = 512;
constexpr float kLargestNotedOutline = 32;
// The glyph's index has twenty bits of the key.
constexpr std::int64_t kLargestGlyphIndex = std::int64_t{1} << 20;

uint64_t KeyOf(GlyphId glyph, const GlyphRaster& raster) {
  const auto steps = [](float pixels, float perPixel) { return static_cast<uint64_t>(std::lround(pixels * perPixel)); };
  return uint64_t{glyph.index} | static_cast<uint64_t>(glyph.face) << 20 | steps(raster.em, 4) << 24 |
         steps(raster.outline, 4) << 40 | steps(raster.shift, 12) << 56;
}

// "screen 0 1234 16 0 0.25": the atlas, the face, the glyph and its raster, as a start noted them.
void RasterizeAgain(std::string_view note) {
  const std::vector<std::string> words = SplitWords(note);
  if (words.size() != 6 || (words[0] != "screen" && words[0] != "world")) {
    return;
  }
  const std::optional<std::int64_t> face = ParseInteger(words[1]);
  const std::optional<std::int64_t> index = ParseInteger(words[2]);
  const std::optional<double> em = ParseNumber(words[3]);
  const std::optional<double> outline = ParseNumber(words[4]);
  const std::optional<double> shift = ParseNumber(words[5]);
  const auto within = [](const std::optional<double>& value, double low, double high) {
    return value && *value >= low && *value <= high;
  };
  if (!face || *face < 0 || *face > static_cast<int>(FontFace::Emoji) || !index || *index < 0 ||
      *index >= kLargestGlyphIndex || !within(em, 1, kLargestNotedEm) || !within(outline, 0, kLargestNotedOutline) ||
      !within(shift, 0, 1)) {
    return;
  }
  GlyphAtlases& atlases = Use<GlyphAtlases>();
  GlyphAtlas& atlas = words[0] == "screen" ? atlases.screen : atlases.world;
  atlas.FindAhead(
      {static_cast<FontFace>(*face), static_cast<uint32_t>(*index)},
      {.em = static_cast<float>(*em), .outline = static_cast<float>(*outline), .shift = static_cast<float>(*shift)});
}

}  // namespace

HG_AT_STARTUP(StartUpReads::AddKind("glyph", RasterizeAgain))

GlyphAtlas::Entry GlyphAtlas::Find(GlyphId glyph, const GlyphRaster& raster) {
  Sheet& sheet = SheetOf(glyph);
  const uint64_t key = KeyOf(glyph, raster);
  if (const auto found = sheet.entries.find(key); found != sheet.entries.end()) {
    if (!_unusedAhead.empty() && _unusedAhead.erase(key) > 0) {
      NoteUse(glyph, raster);
    }
    return found->second;
  }
  NoteUse(glyph, raster);
  Vec2 corner(0);
  const Bitmap pixels = Use<FontLibrary>().Rasterize(glyph, raster, corner);
  const Entry entry = Pack(sheet, pixels, corner);
  sheet.entries.emplace(key, entry);
  return entry;
}

void GlyphAtlas::FindAhead(GlyphId glyph, const GlyphRaster& raster) {
  const uint64_t key = KeyOf(glyph, raster);
  if (!SheetOf(glyph).entries.contains(key)) {
    Find(glyph, raster);
    _unusedAhead.insert(key);
  }
}

void GlyphAtlas::NoteUse(GlyphId glyph, const GlyphRaster& raster) const {
  Use<StartUpReads>().Note(
      "glyph", fmt::format("{} {} {} {} {} {}", _filter == FilterMode::Trilinear ? "world" : "screen",
                           static_cast<int>(glyph.face), glyph.index, raster.em, raster.outline, raster.shift));
}

GlyphAtlas::Entry GlyphAtlas::Pack(Sheet& sheet, const Bitmap& pixels, Vec2 corner) const {
  if (pixels.IsEmpty()) {
    return {};
  }
  if (!sheet.page) {
    StartPage(sheet);
  }
  const int gutter = _filter == FilterMode::Trilinear ? kWorldGutter : kScreenGutter;
  const int width = pixels.Width() + 2 * gutter;
  const int height = pixels.Height() + 2 * gutter;
  if (sheet.shelfX + width > sheet.page->Width()) {
    sheet.shelfX = 0;
    sheet.shelfY += std::exchange(sheet.shelfHeight, 0);
  }
  if (sheet.shelfY + height > sheet.page->Height()) {
    StartPage(sheet);
  }

  // The glyph in its gutter, which stays clear.
  Bitmap cell(width, height, sheet.format);
  for (int y = 0; y < pixels.Height(); ++y) {
    const std::uint8_t* from = pixels.Row(y);
    std::uint8_t* to = cell.Row(gutter + y) + cell.BytesPerPixel() * gutter;
    if (sheet.format == PixelFormat::Rgba) {
      std::copy_n(from, 4 * pixels.Width(), to);
    } else {
      // A rasterized letter is white: its alpha is all there is.
      for (int x = 0; x < pixels.Width(); ++x) {
        to[x] = from[4 * x + 3];
      }
    }
  }
  sheet.page->Lay({{sheet.shelfX, sheet.shelfY}, std::move(cell)});
  // The quad takes in the gutter, so that the edge of a turned or scaled glyph is filtered too.
  const Vec2 size(width, height);
  const Vec2 pageSize(sheet.page->Width(), sheet.page->Height());
  const Entry entry{Rect::At(corner - Vec2(gutter), size),
                    Rect::At(Vec2(sheet.shelfX, sheet.shelfY) / pageSize, size / pageSize)};
  sheet.shelfX += width;
  sheet.shelfHeight = std::max(sheet.shelfHeight, height);
  return entry;
}

// A full page of screen text is followed by one twice as large, up to the largest, its shorter side doubled; a page in
// the world by one of the same size. Only the graphics device keeps a page of screen text; a page in the world keeps
// its pixels here too, which its mipmaps are made from.
void GlyphAtlas::StartPage(Sheet& sheet) const {
  const bool isEmojiAlone = sheet.format == PixelFormat::Rgba && _letters != PixelFormat::Rgba;
  const bool isMipmapped = _filter == FilterMode::Trilinear;
  const PageSizes sizes = isEmojiAlone ? kColorPages : (isMipmapped ? kWorldPages : kScreenPages);
  Vec2i size = sizes.first;
  if (sheet.page && !isMipmapped) {
    size = {sheet.page->Width(), sheet.page->Height()};
    if (size.y < size.x) {
      size.y *= 2;
    } else {
      size.x *= 2;
    }
    size = glm::min(size, Vec2i(sizes.largest));
  }
  sheet.page = isMipmapped ? std::make_shared<Texture>(Bitmap(size.x, size.y, sheet.format))
                           : Texture::DeviceKept(size, sheet.format);
  sheet.page->filterMode = _filter;
  sheet.entries.clear();
  sheet.shelfX = 0;
  sheet.shelfY = 0;
  sheet.shelfHeight = 0;
}

}  // namespace hg
