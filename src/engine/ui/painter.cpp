/*
 * Turns boxes, pictures, lines and glyphs into vertices for a draw list. Begin takes in the
 * placement that later calls read and drops the old cuts, so a cut has to be set after it and
 * before the shapes it applies to. Shapes are built in the element's own units; Emit sends a quad
 * on directly or through EmitCut once for each convex piece of the cut. Positions become canvas
 * positions last, because cuts and pixel margins are in local units.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/context.h"
#include "engine/ui/text/glyph_atlas.h"

namespace hg {
namespace {

constexpr float kLargestGlyph = 320;  // Pixels to the em; larger glyphs are stretched.
constexpr float kWorldGlyph = 96;
constexpr float kPenStops = 3;  // Places within a pixel at which a small letter can stand.
constexpr float kSmallGlyph = 40;
constexpr float kTolerance = 1e-3f;

Vec2 Direction(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

// A quarter turn anticlockwise with y up: (1, 0) becomes (0, 1).
Vec2 LeftOf(Vec2 direction) {
  return {-direction.y, direction.x};
}

FlatVertex Between(const FlatVertex& from, const FlatVertex& to, float t) {
  FlatVertex vertex = from;
  vertex.position = glm::mix(from.position, to.position, t);
  vertex.uv = glm::mix(from.uv, to.uv, t);
  vertex.color = Lerp(from.color, to.color, t);
  // The other box values are equal at all corners of a quad, so the copy from the first vertex
  // holds. Mixing the offset keeps rounded corners in place when a shape is cut.
  vertex.box.offset = glm::mix(from.box.offset, to.box.offset, t);
  return vertex;
}

// Clips a convex polygon to the side where dot(normal, position) >= offset. The result stays
// convex and may be empty.
std::vector<FlatVertex> KeepSide(const std::vector<FlatVertex>& polygon, Vec2 normal, float offset) {
  std::vector<FlatVertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const FlatVertex& from = polygon[i];
    const FlatVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = glm::dot(normal, from.position) - offset;
    const float toDepth = glm::dot(normal, to.position) - offset;
    if (fromDepth >= 0) {
      kept.push_back(from);
    }
    if ((fromDepth >= 0) != (toDepth >= 0)) {
      // Depths 3 and -1 cross at t = 3 / 4. The signs differ here, so the divisor is never zero.
      kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
  }
  return kept;
}

}  // namespace

Painter::Painter(DrawList& list, float pixelsPerUnit, bool isInWorld)
    : _list(&list),
      _atlas(isInWorld ? Use<GlyphAtlases>().world : Use<GlyphAtlases>().screen),
      _pixelsPerUnit(pixelsPerUnit),
      _isInWorld(isInWorld) {}

void Painter::Begin(const Placement& placement) {
  _origin = Vec2(placement.toCanvas[3]);
  _right = Vec2(placement.toCanvas[0]);
  _up = Vec2(placement.toCanvas[1]);
  _opacity = placement.opacity;
  _wash = placement.wash;
  _greyscale = false;
  _cuts.clear();

  // The lower bound keeps an element scaled to nothing from causing a division by zero below.
  const float scale = std::max({glm::length(_right), glm::length(_up), kTolerance});
  // The length of one screen pixel in local units: scale 2 at 1.5 pixels per unit gives 1/3.
  _pixel = 1 / (scale * _pixelsPerUnit);
  // Holds without rotation or scaling; only then can Glyph line its texels up with the screen's
  // pixels.
  _isPixelExact = !_isInWorld && glm::distance(_right, Vec2(1, 0)) + glm::distance(_up, Vec2(0, 1)) < kTolerance;
  // A few fixed steps serve every scale, or a growing panel would fill the atlas.
  const float step = std::clamp(std::round(2 * std::log2(scale)), -2.0f, 3.0f);
  // Two steps double the size, from 0.5 to about 2.83 times: a scale of 1.5 gives step 1 and a
  // factor of about 1.41.
  _glyphScale = _pixelsPerUnit * std::exp2(step / 2);
}

void Painter::CutToRect(const Rect& area) {
  // One convex piece with four hard edges. The inside is where the dot product reaches the offset,
  // so the far sides negate both normal and offset.
  _cuts = {{{{1, 0}, area.Min().x, false},
            {{-1, 0}, -area.Max().x, false},
            {{0, 1}, area.Min().y, false},
            {{0, -1}, -area.Max().y, false}}};
}

void Painter::CutToSector(Vec2 centre, float fromDegrees, float sweepDegrees) {
  // A negative sweep is turned round: from 90 by -90 becomes 0 to 90.
  const float start = std::min(fromDegrees, fromDegrees + sweepDegrees);
  const float sweep = std::abs(sweepDegrees);
  const auto edge = [&](float degrees, float side, bool isSmooth) {
    const Vec2 normal = LeftOf(Direction(degrees)) * side;
    return Edge{normal, glm::dot(normal, centre), isSmooth};
  };
  // Two halves, each convex however wide the sector is.
  const float middle = start + sweep / 2;
  // The seam in the middle is hard on both sides, since fading there would show as a line through
  // the sector.
  _cuts = {{edge(start, 1, true), edge(middle, -1, false)}, {edge(middle, 1, false), edge(start + sweep, -1, true)}};
}

void Painter::Box(const Rect& area, const BoxPaint& paint) {
  const Vec2 half = area.Size() / 2.0f;
  if (half.x <= 0 || half.y <= 0) {
    return;
  }
  // A plain rectangle needs no shaping, which keeps full-screen fills cheap.
  const bool isShaped = paint.radius > 0 || paint.stroke > 0 || paint.softness > 0 || !_isPixelExact;
  // Room for the blur outside the edge, plus a pixel for smoothing it on screen.
  const Vec2 margin(isShaped ? paint.softness / 2 + (_isInWorld ? 0 : _pixel) : 0);
  Quad quad = MakeQuad(Rect::At(area.Min() - margin, area.Size() + 2.0f * margin), {}, paint.color, Paint::Solid);
  if (paint.bottomColor) {
    // Corners 0 and 1 are the bottom ones in MakeQuad's order. This color has not been through
    // Shade yet, unlike the one passed to MakeQuad.
    quad[0].color = quad[1].color = Shade(*paint.bottomColor);
  }
  if (isShaped) {
    // A radius of 50 on a box of 100 by 20 becomes 10.
    const float radius = std::min({paint.radius, half.x, half.y});
    for (FlatVertex& vertex : quad) {
      vertex.box = {vertex.position - area.Center(), half, radius, paint.stroke, paint.softness};
    }
  }
  Emit(nullptr, quad);
}

void Painter::Picture(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, Color color,
                      float radius) {
  Quad quad = MakeQuad(area, uv, color, _greyscale ? Paint::GreyPicture : Paint::Picture);
  if (const Vec2 half = area.Size() / 2.0f; radius > 0) {
    for (FlatVertex& vertex : quad) {
      vertex.box = {vertex.position - area.Center(), half, std::min({radius, half.x, half.y}), 0, 0};
    }
  }
  Emit(texture, quad);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  const float length = glm::distance(from, to);
  // Too short to have a direction; dividing by its length would fail for a zero one.
  if (length <= kTolerance) {
    return;
  }
  const Vec2 along = (to - from) / length;
  // The box reaches half a width beyond both ends and is rounded by as much, which makes round
  // caps: length 10 and width 2 give 12 by 2 with radius 1.
  const Vec2 half = Vec2(length + width, width) / 2.0f;
  const Vec2 reach = half + _pixel;
  Quad quad = MakeQuad(Rect::At(-reach, 2.0f * reach), {}, color, Paint::Solid);
  for (FlatVertex& vertex : quad) {
    // Must be taken before the next line turns the vertex, as the box is measured along the line's
    // own axes.
    vertex.box = {vertex.position, half, half.y, 0, 0};
    vertex.position = (from + to) / 2.0f + along * vertex.position.x + LeftOf(along) * vertex.position.y;
  }
  Emit(nullptr, quad);
}

void Painter::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  Polygon corners(3);
  corners[0].position = a;
  corners[1].position = b;
  corners[2].position = c;
  for (FlatVertex& corner : corners) {
    corner.color = Shade(color);
  }
  // Goes past Emit with no edges, so the current cuts do not apply to triangles.
  EmitCut(nullptr, std::move(corners), {});
}

void Painter::Glyph(GlyphId glyph, Vec2 pen, float size, Color color, float outline) {
  const float wanted = size * _glyphScale;
  if (wanted < 1) {
    return;
  }
  // Quarter steps let nearly equal sizes share a raster: 17.1 pixels become 17.
  GlyphRaster raster{.em = _isInWorld ? kWorldGlyph : std::min(std::round(wanted * 4) / 4, kLargestGlyph)};
  // The outline is scaled from local units to the raster and limited to a quarter of the em.
  raster.outline = std::min(outline / size, 0.25f) * raster.em;
  float unitsPerTexel = size / raster.em;
  if (_isPixelExact && wanted <= kLargestGlyph) {
    // Depends on the letter faces coming before Icons in FontFace.
    const bool isSmallLetter = glyph.face < FontFace::Icons && raster.em < kSmallGlyph;
    const float stops = isSmallLetter ? kPenStops : 1;
    const Vec2 pixels = (_origin + pen) * _pixelsPerUnit;
    const float x = std::round(pixels.x * stops) / stops;
    // The fraction is drawn into the raster and the pen moves to the whole pixel: x = 10.4 snaps
    // to 10.333, giving a shift of 0.333 and a pen at 10. Vertically there are whole pixels only.
    raster.shift = x - std::floor(x);
    pen = Vec2(std::floor(x), std::round(pixels.y)) / _pixelsPerUnit - _origin;
    // One texel to one pixel, ignoring the small rounding of the em, so the glyph is not
    // resampled.
    unitsPerTexel = 1 / _pixelsPerUnit;
  }

  const GlyphAtlas::Entry entry = _atlas.Find(glyph, raster);
  if (entry.area.Size().x <= 0) {
    return;
  }
  const Paint colored = _greyscale ? Paint::GreyPicture : Paint::Picture;
  const Rect area = Rect::At(pen + entry.area.Min() * unitsPerTexel, entry.area.Size() * unitsPerTexel);
  Emit(_atlas.PageOf(glyph),
       MakeQuad(area, entry.uv, color, glyph.face == FontFace::Emoji ? colored : Paint::Coverage));
}

Color Painter::Shade(Color color) const {
  // The wash changes the hue by its own alpha but leaves the color's transparency to the opacity.
  return Lerp(color, _wash, _wash.a).WithAlpha(color.a * _opacity);
}

Painter::Quad Painter::MakeQuad(const Rect& area, const Rect& uv, Color color, Paint paint) const {
  // Anticlockwise from the bottom left; Box and Emit pick corners by these indices.
  static constexpr std::array kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  const Color shaded = Shade(color);
  Quad quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i].position = area.Min() + area.Size() * kCorners[i];
    quad[i].uv = uv.Min() + uv.Size() * kCorners[i];
    quad[i].color = shaded;
    quad[i].paint = paint;
  }
  return quad;
}

void Painter::Emit(const std::shared_ptr<Texture>& texture, Quad quad) {
  // Corners 0 and 2 carry the bottom and the top color, so a gradient is dropped only if both ends
  // are invisible.
  if (quad[0].color.a <= 0 && quad[2].color.a <= 0) {
    return;
  }
  for (const std::vector<Edge>& edges : _cuts) {
    EmitCut(texture, Polygon(quad.begin(), quad.end()), edges);
  }
  if (_cuts.empty()) {
    for (FlatVertex& vertex : quad) {
      vertex.position = ToCanvas(vertex.position);
    }
    _list->AddQuad(texture, quad);
  }
}

// Uses up one edge per level of recursion and draws what is left once none remain.
void Painter::EmitCut(const std::shared_ptr<Texture>& texture, Polygon polygon, std::span<const Edge> edges) {
  if (polygon.size() < 3) {
    return;
  }
  if (!edges.empty()) {
    const Edge& edge = edges.front();
    const float fade = edge.isSmooth ? _pixel : 0;
    // Behind a smooth edge the solid part starts one pixel further in, leaving a strip for the
    // fringe.
    EmitCut(texture, KeepSide(polygon, edge.normal, edge.offset + fade), edges.subspan(1));
    if (edge.isSmooth) {
      Polygon fringe = KeepSide(KeepSide(polygon, edge.normal, edge.offset), -edge.normal, -edge.offset - fade);
      for (FlatVertex& vertex : fringe) {
        // Opacity rises from 0 on the edge to its full value a pixel inside. The fade is above
        // zero here because the edge is smooth.
        vertex.color.a *= std::clamp((glm::dot(edge.normal, vertex.position) - edge.offset) / fade, 0.0f, 1.0f);
      }
      EmitCut(texture, std::move(fringe), edges.subspan(1));
    }
    return;
  }
  std::vector<uint32_t> fan;
  for (uint32_t i = 2; i < polygon.size(); ++i) {
    // A fan is enough for a convex polygon: 5 corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    fan.insert(fan.end(), {0, i - 1, i});
  }
  for (FlatVertex& vertex : polygon) {
    vertex.position = ToCanvas(vertex.position);
  }
  _list->AddTriangles(texture, polygon, fan);
}

}  // namespace hg
