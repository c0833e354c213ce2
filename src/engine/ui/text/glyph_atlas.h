#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font_library.h"

namespace hg {

// Packs glyphs into one texture as they are first drawn, so that letters and icons share a draw call.
class GlyphAtlas {
 public:
  struct Entry {
    Rect area;  // In pixels from the pen.
    Rect uv;
  };

  explicit GlyphAtlas(FilterMode filter) : _filter(filter) {}

  // The entry lies on the current Page(). When a page is full a fresh one takes its place; draw lists that were made
  // earlier keep the old one alive.
  Entry Find(GlyphId glyph, const GlyphRaster& raster);
  const std::shared_ptr<Texture>& Page() const { return _page; }

 private:
  Entry Pack(const Bitmap& pixels, Vec2 corner);
  void StartPage();

  FilterMode _filter;
  std::shared_ptr<Texture> _page;
  std::unordered_map<uint64_t, Entry> _entries;
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
};

// Text on the screen is drawn pixel for pixel; text in the world is seen from any distance and needs mipmaps.
struct GlyphAtlases {
  GlyphAtlas screen{FilterMode::Bilinear};
  GlyphAtlas world{FilterMode::Trilinear};
};

}  // namespace hg
