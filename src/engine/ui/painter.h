#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text/font_library.h"

namespace hg {

class GlyphAtlas;

struct BoxPaint {
  Color color{1, 1, 1, 1};
  std::optional<Color> bottomColor = {};  // Makes a gradient from `color` at the top.
  float radius = 0;
  float stroke = 0;    // Above zero only a border is drawn.
  float softness = 0;  // Blurs the edge, for shadows.
};

// Draws for one graphic at a time, in that graphic's local units.
class Painter {
 public:
  // How the graphic about to be drawn sits on its canvas.
  struct Placement {
    Mat4 toCanvas{1};
    float opacity = 1;
    Color wash = Color::Clear();  // Mixed into every colour, by as much as its alpha.

    bool operator==(const Placement&) const = default;
  };

  // A world canvas is not drawn pixel for pixel, so its `pixelsPerUnit` only sets how fine its glyphs are.
  Painter(DrawList& list, float pixelsPerUnit, bool isInWorld);

  void Begin(const Placement& placement);
  // Draws into another list from now on.
  void Into(DrawList& list) { _list = &list; }
  void SetGreyscale(bool greyscale) { _greyscale = greyscale; }

  // These keep only a part of what is drawn until the next Begin. Degrees run anticlockwise from the x axis.
  void CutToRect(const Rect& area);
  void CutToSector(Vec2 centre, float fromDegrees, float sweepDegrees);

  void Box(const Rect& area, const BoxPaint& paint);
  void Picture(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, Color color,
               float radius = 0);
  void Line(Vec2 from, Vec2 to, float width, Color color);
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  void Glyph(GlyphId glyph, Vec2 pen, float size, Color color, float outline = 0);
  void BlurBackdrop() { _list->BlurBackdrop(); }

 private:
  using Quad = std::array<FlatVertex, 4>;
  using Polygon = std::vector<FlatVertex>;

  // Keeps the side that `normal` points to.
  struct Edge {
    Vec2 normal;
    float offset;
    bool isSmooth;
  };

  Color Shade(Color color) const;
  Quad MakeQuad(const Rect& area, const Rect& uv, Color color, Paint paint) const;
  void Emit(const std::shared_ptr<Texture>& texture, Quad quad);
  void EmitCut(const std::shared_ptr<Texture>& texture, Polygon polygon, std::span<const Edge> edges);
  Vec2 ToCanvas(Vec2 point) const { return _origin + _right * point.x + _up * point.y; }

  DrawList* _list;
  GlyphAtlas& _atlas;
  float _pixelsPerUnit;
  bool _isInWorld;

  Vec2 _origin{0};
  Vec2 _right{1, 0};
  Vec2 _up{0, 1};
  float _pixel = 1;       // The size of one pixel in local units.
  float _glyphScale = 1;  // Pixels per local unit at which glyphs are rasterised.
  bool _isPixelExact = true;
  float _opacity = 1;
  Color _wash = Color::Clear();
  bool _greyscale = false;
  std::vector<std::vector<Edge>> _cuts;  // Convex regions; none means no cutting.
};

// What a graphic drew last and where, drawn again as it was while neither it nor its place on the canvas changes.
struct PaintedGraphic {
  Painter::Placement placement;
  Rect area;
  int generation = 0;  // The canvas's, which starts a new one when it lays everything out again.
  DrawList list{true};
};

}  // namespace hg
