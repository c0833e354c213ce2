#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font_library.h"

namespace hg {

// Packs glyphs into textures as they are first drawn, so that letters and icons share a draw call. Kept as coverage
// alone, a byte a pixel, letters and icons leave emoji, which have colours of their own, a page of their own.
class GlyphAtlas {
 public:
  struct Entry {
    Rect area;  // In pixels from the pen.
    Rect uv;
  };

  GlyphAtlas(FilterMode filter, PixelFormat letters) : _filter(filter), _letters(letters) {}

  // The entry lies on the current PageOf(glyph). When a page is full a fresh one takes its place; draw lists that were
  // made earlier keep the old one alive.
  Entry Find(GlyphId glyph, const GlyphRaster& raster);
  // The same for a start that rasterizes ahead what the last start's first place drew: the glyph's first Find is
  // noted for the next start, as a glyph rasterized then would be.
  void FindAhead(GlyphId glyph, const GlyphRaster& raster);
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

  bool IsInColor(GlyphId glyph) const { return glyph.face == FontFace::Emoji || _letters == PixelFormat::Rgba; }
  Sheet& SheetOf(GlyphId glyph) { return IsInColor(glyph) ? _colors : _coverage; }
  const Sheet& SheetOf(GlyphId glyph) const { return IsInColor(glyph) ? _colors : _coverage; }
  Entry Pack(Sheet& sheet, const Bitmap& pixels, Vec2 corner) const;
  void StartPage(Sheet& sheet) const;
  void NoteUse(GlyphId glyph, const GlyphRaster& raster) const;

  FilterMode _filter;
  PixelFormat _letters;
  Sheet _coverage{PixelFormat::Coverage};
  Sheet _colors{PixelFormat::Rgba};
  // By key, those rasterized ahead that nothing has found since.
  std::unordered_set<uint64_t> _unusedAhead;
};

// Text on the screen is drawn pixel for pixel, its emoji in the same draw call as its letters, which costs a software
// rasterizer the least. Text in the world is seen from any distance and needs mipmaps, which coverage keeps small.
struct GlyphAtlases {
  GlyphAtlas screen{FilterMode::Bilinear, PixelFormat::Rgba};
  GlyphAtlas world{FilterMode::Trilinear, PixelFormat::Coverage};
};

}  // namespace hg
