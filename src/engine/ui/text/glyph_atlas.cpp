#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/context.h"

namespace hg {
namespace {

// Most careers get by with a small page, so a large one is made only once that has run full.
constexpr int kSmallPageSize = 1024;
constexpr int kLargePageSize = 2048;
constexpr int kScreenGutter = 1;
constexpr int kWorldGutter = 6;  // Keeps neighbours apart in the smaller mipmaps.

uint64_t KeyOf(GlyphId glyph, const GlyphRaster& raster) {
  const auto steps = [](float pixels, float perPixel) { return static_cast<uint64_t>(std::lround(pixels * perPixel)); };
  return uint64_t{glyph.index} | static_cast<uint64_t>(glyph.face) << 20 | steps(raster.em, 4) << 24 |
         steps(raster.outline, 4) << 40 | steps(raster.shift, 12) << 56;
}

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(GlyphId glyph, const GlyphRaster& raster) {
  const uint64_t key = KeyOf(glyph, raster);
  if (const auto found = _entries.find(key); found != _entries.end()) {
    return found->second;
  }
  Vec2 corner(0);
  const Bitmap pixels = Use<FontLibrary>().Rasterize(glyph, raster, corner);
  const Entry entry = Pack(pixels, corner);
  _entries.emplace(key, entry);
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const Bitmap& pixels, Vec2 corner) {
  if (pixels.IsEmpty()) {
    return {};
  }
  if (!_page) {
    StartPage();
  }
  const int gutter = _filter == FilterMode::Trilinear ? kWorldGutter : kScreenGutter;
  const int width = pixels.Width() + 2 * gutter;
  const int height = pixels.Height() + 2 * gutter;
  if (_shelfX + width > _page->Width()) {
    _shelfX = 0;
    _shelfY += std::exchange(_shelfHeight, 0);
  }
  if (_shelfY + height > _page->Height()) {
    StartPage();
  }

  Bitmap& page = _page->Edit({_shelfY + gutter, _shelfY + gutter + pixels.Height()});
  for (int y = 0; y < pixels.Height(); ++y) {
    std::copy_n(pixels.Row(y), 4 * pixels.Width(), page.Row(_shelfY + gutter + y) + 4 * (_shelfX + gutter));
  }
  // The quad takes in the gutter, so that the edge of a turned or scaled glyph is filtered too.
  const Vec2 size(width, height);
  const Vec2 pageSize(page.Width(), page.Height());
  const Entry entry{Rect::At(corner - Vec2(gutter), size),
                    Rect::At(Vec2(_shelfX, _shelfY) / pageSize, size / pageSize)};
  _shelfX += width;
  _shelfHeight = std::max(_shelfHeight, height);
  return entry;
}

void GlyphAtlas::StartPage() {
  const int size = _page && _filter != FilterMode::Trilinear ? kLargePageSize : kSmallPageSize;
  _page = std::make_shared<Texture>(Bitmap(size, size));
  _page->filterMode = _filter;
  _entries.clear();
  _shelfX = 0;
  _shelfY = 0;
  _shelfHeight = 0;
}

}  // namespace hg
