#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font_library.h"

namespace hg {

// Packs glyphs into textures as they are first drawn, so that letters and icons share a draw call. Letters and icons
// are coverage alone, a byte a pixel; emoji have colours of their own and a page of their own.
class GlyphAtlas {
 public:
  struct Entry {
    Rect area;  // In pixels from the pen.
    Rect uv;
  };

  explicit GlyphAtlas(FilterMode filter) : _filter(filter) {}

  // The entry lies on the current PageOf(glyph). When a page is full a fresh one takes its place; draw lists that were
  // made earlier keep the old one alive.
  Entry Find(GlyphId glyph, const GlyphRaster& raster);
  const std::shared_ptr<Texture>& PageOf(GlyphId glyph) const { return SheetOf(glyph).page; }

 private:
  struct Sheet {
    PixelFormat format;
    std::shared_ptr<Texture> page;
    std::unordered_map<uint64_t, Entry> entries;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
  };

  Sheet& SheetOf(GlyphId glyph) { return glyph.face == FontFace::Emoji ? _colors : _coverage; }
  const Sheet& SheetOf(GlyphId glyph) const { return glyph.face == FontFace::Emoji ? _colors : _coverage; }
  Entry Pack(Sheet& sheet, const Bitmap& pixels, Vec2 corner) const;
  void StartPage(Sheet& sheet) const;

  FilterMode _filter;
  Sheet _coverage{PixelFormat::Coverage};
  Sheet _colors{PixelFormat::Rgba};
};

// Text on the screen is drawn pixel for pixel; text in the world is seen from any distance and needs mipmaps.
struct GlyphAtlases {
  GlyphAtlas screen{FilterMode::Bilinear};
  GlyphAtlas world{FilterMode::Trilinear};
};

}  // namespace hg
