/*
 * Turns a shape and a size into points with normals and picture coordinates, and triangles that
 * index them. Tessellate picks a builder by the shape's kind: round shapes become a row of hoops
 * that Sweep covers with a skin, the others are put together from quads and polygons. Points need
 * their normals before triangles are added, because AddTriangle takes the winding from them. Flat
 * shading is a last pass over the finished surface.
 */
#include "engine/render/tessellation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hg {
namespace {

constexpr float kTiny = 1e-6f;

// A zero vector has no direction, so kUp stands in and nothing is divided by zero.
Vec3 Direction(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : kUp;
}

int AddPoint(Surface& surface, const Surface::Point& point) {
  surface.points.push_back(point);
  return static_cast<int>(surface.points.size()) - 1;
}

// Left at its raw length, twice the triangle's area, so a collapsed triangle gives zero.
Vec3 AreaNormal(const Surface& surface, const std::array<int, 3>& triangle) {
  const Vec3 first = surface.points[triangle[0]].position;
  return glm::cross(surface.points[triangle[1]].position - first, surface.points[triangle[2]].position - first);
}

// Winds the triangle to agree with its corners' normals, so that callers need not.
void AddTriangle(Surface& surface, int a, int b, int c) {
  const Vec3 face = AreaNormal(surface, {a, b, c});
  // Triangles with two corners on the same pole have no area and are dropped here, so builders can
  // lay full quads everywhere.
  if (face == Vec3{0}) {
    return;
  }
  const Vec3 outward = surface.points[a].normal + surface.points[b].normal + surface.points[c].normal;
  if (glm::dot(face, outward) < 0) {
    std::swap(b, c);
  }
  surface.triangles.push_back({a, b, c});
}

void AddQuad(Surface& surface, int a, int b, int c, int d) {
  AddTriangle(surface, a, b, c);
  AddTriangle(surface, a, c, d);
}

void AddRectangle(Surface& surface, Vec3 corner, Vec3 across, Vec3 up) {
  const Vec3 normal = Direction(glm::cross(up, across));
  const int first = AddPoint(surface, {corner, normal, {0, 0}});
  AddPoint(surface, {corner + across, normal, {1, 0}});
  AddPoint(surface, {corner + across + up, normal, {1, 1}});
  AddPoint(surface, {corner + up, normal, {0, 1}});
  AddQuad(surface, first, first + 1, first + 2, first + 3);
}

Vec2 BoxUv(Vec3 sign, int axis) {
  const Vec2 signs = axis == 0   ? Vec2{sign.z * sign.x, sign.y}
                     : axis == 1 ? Vec2{sign.x, sign.z * sign.y}
                                 : Vec2{-sign.x * sign.z, sign.y};
  return signs * 0.5f + 0.5f;
}

// Each corner has one point per face. A bevel pulls them apart and the gaps are closed with the
// same points, whose normals then round the edge off.
Surface Box(const MeshShape& shape, Vec3 size) {
  const Vec3 half = size * 0.5f;
  // No more than the smallest half side, or faces drawn in from opposite edges would cross.
  const float bevel = std::min({shape.bevel, half.x, half.y, half.z});
  // How far the sides lean in for each unit of height: a half side of 1, taper 0.5 and height 2
  // give 0.25, which tilts the normal (1, 0, 0) to (1, 0.25, 0).
  const Vec2 lean = (1.0f - shape.taper) * Vec2{half.x, half.z} / std::max(size.y, kTiny);
  Surface surface;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal{0};
      normal[axis] = sign[axis];
      // Draws the corner in along its face but not off it: with half sides of 1 and a bevel of
      // 0.1, the x face has a corner at (1, 0.9, 0.9).
      Vec3 position = sign * (half - bevel) + normal * bevel;
      const Vec2 taper = glm::mix(Vec2{1}, shape.taper, position.y / std::max(size.y, kTiny) + 0.5f);
      position *= Vec3{taper.x, 1, taper.y};
      normal.y += lean.x * std::abs(normal.x) + lean.y * std::abs(normal.z);
      // The point's index is corner * 3 + axis, which the loops below rely on.
      AddPoint(surface, {position, Direction(normal), BoxUv(sign, axis)});
    }
  }
  for (int corner = 0; corner < 8; ++corner) {
    for (int axis = 0; axis < 3; ++axis) {
      const int next = (axis + 1) % 3;
      const int stepNext = 1 << next;
      const int stepLast = 1 << ((axis + 2) % 3);
      // Starts each face once, at the corner whose other two bits are clear; the axis's own bit
      // tells the two opposite faces apart.
      if ((corner & (stepNext | stepLast)) == 0) {
        AddQuad(surface, corner * 3 + axis, (corner + stepNext) * 3 + axis, (corner + stepNext + stepLast) * 3 + axis,
                (corner + stepLast) * 3 + axis);
      }
      // The strip along one edge, between this axis's face and the next one's: 3 axes by 4 corners
      // with a clear bit cover the 12 edges.
      if (bevel > 0 && (corner & stepLast) == 0) {
        AddQuad(surface, corner * 3 + axis, corner * 3 + next, (corner + stepLast) * 3 + next,
                (corner + stepLast) * 3 + axis);
      }
    }
    if (bevel > 0) {
      AddTriangle(surface, corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
  }
  return surface;
}

// An ellipse in space. Every round shape is a skin over a row of these.
struct Hoop {
  // The two vectors are half axes, from the centre to the rim; when both are zero the hoop is a
  // pole.
  Vec3 centre{0};
  Vec3 right{0};
  Vec3 forward{0};
  // Borrowed from shape.rings by Loft and handed on to the points; null for other shapes.
  const LoftRing* ring = nullptr;
};

Hoop FlatHoop(float y, Vec2 diameter) {
  return {{0, y, 0}, {diameter.x / 2, 0, 0}, {0, 0, diameter.y / 2}};
}

int Sides(const MeshShape& shape) {
  return std::clamp(shape.segments, 3, 256);
}

bool IsWholeTurn(Vec2 arc) {
  return std::abs(arc.y - arc.x) >= 360;
}

Vec3 PointOnHoop(const Hoop& hoop, Vec2 arc, float u) {
  // Runs from the arc's end back to its start: with an arc of 0 to 360, u = 0.25 is 270 degrees,
  // opposite to right.
  const float angle = glm::radians(glm::mix(arc.y, arc.x, u));
  return hoop.centre + hoop.right * std::sin(angle) + hoop.forward * std::cos(angle);
}

bool IsPoint(const Hoop& hoop) {
  return glm::length(hoop.right) + glm::length(hoop.forward) < 1e-5f;
}

// Gives a grid of points the mean normals of the faces around them, pointing away from the hoops'
// centres, without a crease along the seam.
void SmoothGrid(Surface& surface, const std::vector<Hoop>& hoops, int sides, bool closed) {
  // Expects the grid alone, row by row with sides + 1 points each and normals at zero; caps must
  // come later, as every point's normal is rewritten here.
  std::vector<Surface::Point>& points = surface.points;
  const int columns = sides + 1;
  const int rows = static_cast<int>(hoops.size());
  float outwardness = 0;
  for (int row = 0; row + 1 < rows; ++row) {
    const Vec3 axis = (hoops[row].centre + hoops[row + 1].centre) * 0.5f;
    for (int a = row * columns; a < row * columns + sides; ++a) {
      // The cross product of the diagonals still gives a normal where one edge has shrunk to a
      // pole, and its length lets larger faces weigh more.
      const Vec3 face = glm::cross(points[a + columns + 1].position - points[a].position,
                                   points[a + columns].position - points[a + 1].position);
      outwardness += glm::dot(face, points[a].position + points[a + columns + 1].position - 2.0f * axis);
      for (const int corner : {a, a + 1, a + columns, a + columns + 1}) {
        points[corner].normal += face;
      }
    }
  }
  // The first and last columns lie at the same place, yet each has met only the faces on its own
  // side; both get the sum.
  for (int first = 0; closed && first < rows * columns; first += columns) {
    points[first].normal += points[first + sides].normal;
    points[first + sides].normal = points[first].normal;
  }
  for (Surface::Point& point : points) {
    point.normal = Direction(outwardness < 0 ? -point.normal : point.normal);
  }
}

void AddCap(Surface& surface, const Hoop& hoop, Vec3 away, int firstPoint, int sides) {
  if (IsPoint(hoop)) {
    return;
  }
  Vec3 normal = Direction(glm::cross(hoop.right, hoop.forward));
  if (glm::dot(normal, away) < 0) {
    normal = -normal;
  }
  const Vec2 uv{0.5f, surface.points[firstPoint].uv.y};
  const int centre = AddPoint(surface, {hoop.centre, normal, uv, 1, hoop.ring});
  for (int side = 0; side <= sides; ++side) {
    // Copies the rim instead of sharing it, so the side keeps its smooth normal and the edge stays
    // sharp.
    Surface::Point rim = surface.points[firstPoint + side];
    rim.normal = normal;
    const int added = AddPoint(surface, rim);
    if (side > 0) {
      AddTriangle(surface, centre, added - 1, added);
    }
  }
}

Surface Sweep(const std::vector<Hoop>& hoops, int sides, Vec2 arc, bool capped = true) {
  Surface surface;
  const int rows = static_cast<int>(hoops.size());
  if (rows < 2) {
    return surface;
  }
  // Distance along the centres becomes v: hoops at heights 0, 1 and 3 get 0, 1/3 and 1.
  std::vector<float> along{0};
  for (int row = 1; row < rows; ++row) {
    along.push_back(along.back() + glm::distance(hoops[row].centre, hoops[row - 1].centre));
  }
  for (int row = 0; row < rows; ++row) {
    for (int side = 0; side <= sides; ++side) {
      const Vec2 uv{float(side) / float(sides), along[row] / std::max(along.back(), kTiny)};
      AddPoint(surface, {PointOnHoop(hoops[row], arc, uv.x), Vec3{0}, uv, 1, hoops[row].ring});
    }
  }
  // Comes before the quads, because AddTriangle reads these normals to wind them.
  SmoothGrid(surface, hoops, sides, IsWholeTurn(arc));
  const int columns = sides + 1;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int a = row * columns; a < row * columns + sides; ++a) {
      AddQuad(surface, a, a + 1, a + columns + 1, a + columns);
    }
  }
  if (capped) {
    AddCap(surface, hoops.front(), hoops[0].centre - hoops[1].centre, 0, sides);
    AddCap(surface, hoops.back(), hoops[rows - 1].centre - hoops[rows - 2].centre, (rows - 1) * columns, sides);
  }
  return surface;
}

// A hoop of an ellipsoid, `band` running from its bottom (0) to its top (1).
Hoop Latitude(Vec3 size, float band) {
  // The ends are set to exact zero because the sine of pi in floats is not; the pole then
  // collapses to one point.
  const float width = band <= 0 || band >= 1 ? 0 : std::sin(band * kPi);
  return FlatHoop(-std::cos(band * kPi) * size.y / 2, Vec2{size.x, size.z} * width);
}

Surface Sphere(const MeshShape& shape, Vec3 size) {
  const float share = shape.slice.y - shape.slice.x;
  // Bands follow the share of the sphere that is kept: 16 sides give 8 for a whole one and 4 for
  // half.
  const int bands = std::max(2, static_cast<int>(std::ceil(float(Sides(shape)) * share / 2)));
  std::vector<Hoop> hoops;
  for (int band = 0; band <= bands; ++band) {
    hoops.push_back(Latitude(size, shape.slice.x + share * float(band) / float(bands)));
  }
  return Sweep(hoops, Sides(shape), shape.arc);
}

Surface Capsule(const MeshShape& shape, Vec3 size) {
  const int bands = std::max(2, Sides(shape) / 4);
  std::vector<Hoop> hoops;
  for (const float end : {-1.0f, 1.0f}) {
    const Vec2 width = Vec2{size.x, size.z} * (end > 0 ? shape.taper : Vec2{1});
    // The end's height is limited by size.y, so both halves fit: a width of 1 and a height of 2
    // leave a straight part of 1.
    const Vec3 ball{width.x, std::min({width.x, width.y, size.y}), width.y};
    for (int band = 0; band <= bands; ++band) {
      Hoop hoop = Latitude(ball, (end > 0 ? 0.5f : 0) + 0.5f * float(band) / float(bands));
      hoop.centre.y += end * (size.y - ball.y) / 2;
      hoops.push_back(hoop);
    }
  }
  return Sweep(hoops, Sides(shape), shape.arc);
}

Surface Torus(const MeshShape& shape, Vec3 size) {
  const float radius = shape.thickness / 2;
  // The path runs through the middle of the pipe: width 2 and thickness 0.5 give it a radius of
  // 0.75, and the pipe's own 0.25 brings the edge back to 1.
  const Hoop path = FlatHoop(0, Vec2{size.x, size.z} - shape.thickness);
  std::vector<Hoop> hoops;
  for (int side = 0; side <= Sides(shape); ++side) {
    const Vec3 centre = PointOnHoop(path, shape.arc, float(side) / float(Sides(shape)));
    hoops.push_back({centre, Direction(centre) * radius, kUp * radius});
  }
  // The pipe has six sides whatever shape.segments says, which counts the steps along the path.
  // Only an open arc has ends to cap.
  return Sweep(hoops, 6, {0, 360}, !IsWholeTurn(shape.arc));
}

Surface Tube(const MeshShape& shape) {
  const std::vector<Vec3>& points = shape.points;
  std::vector<Hoop> hoops;
  // The last hoop's axis is carried along, so that the pipe does not twist at its bends.
  Vec3 right{0.8f, 0.01f, 0.6f};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 in = i > 0 ? Direction(points[i] - points[i - 1]) : Vec3{0};
    const Vec3 out = i + 1 < points.size() ? Direction(points[i + 1] - points[i]) : Vec3{0};
    // The mean of both directions sets the hoop halfway into the bend; at either end only one of
    // them counts.
    const Vec3 tangent = Direction(in + out);
    const Vec3 forward = Direction(glm::cross(right, tangent));
    // Takes out of the old vector whatever lies along the tangent and leaves a unit vector, ready
    // for the next point.
    right = glm::cross(tangent, forward);
    hoops.push_back({points[i], right * shape.thickness / 2.0f, forward * shape.thickness / 2.0f});
  }
  return Sweep(hoops, Sides(shape), shape.arc);
}

Surface Loft(const MeshShape& shape) {
  std::vector<Hoop> hoops;
  for (const LoftRing& ring : shape.rings) {
    const Quat turn = Euler(ring.rotate);
    hoops.push_back({ring.at, turn * Vec3{ring.size.x / 2, 0, 0}, turn * Vec3{0, 0, ring.size.y / 2}, &ring});
  }
  return Sweep(hoops, Sides(shape), shape.arc);
}

Surface Disc(const MeshShape& shape, Vec3 size) {
  const Vec2 outer{size.x, size.z};
  const Vec2 inner = shape.thickness > 0 ? glm::max(outer - 2 * shape.thickness, 0.0f) : Vec2{0};
  Surface surface;
  for (int side = 0; side <= Sides(shape); ++side) {
    const float along = float(side) / float(Sides(shape));
    for (const float across : {0.0f, 1.0f}) {
      const Vec3 at = PointOnHoop(FlatHoop(0, Lerp(inner, outer, across)), shape.arc, along);
      AddPoint(surface, {at, kUp, shape.thickness > 0 ? Vec2{along, across} : Vec2{at.x, at.z} / outer + 0.5f});
    }
    if (side > 0) {
      AddQuad(surface, side * 2 - 2, side * 2 - 1, side * 2 + 1, side * 2);
    }
  }
  return surface;
}

// Twice the signed area, positive when the corners go anticlockwise: (0, 0), (1, 0), (0, 1) gives
// 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Ear clipping of an anticlockwise polygon.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // Cuts an ear and starts over at 0; passing every corner without finding one ends the loop, so a
  // self-crossing outline may come back only partly filled.
  for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
    const std::size_t tip = (i + 1) % left.size();
    const std::array<int, 3> ear{left[i], left[tip], left[(i + 2) % left.size()]};
    const Vec2 a = outline[ear[0]];
    const Vec2 b = outline[ear[1]];
    const Vec2 c = outline[ear[2]];
    const bool holdsCorner = std::ranges::any_of(left, [&](int other) {
      const Vec2 p = outline[other];
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
    if (Turn(a, b, c) < 0 || holdsCorner) {
      ++i;
      continue;
    }
    triangles.push_back(ear);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    i = 0;
  }
  return triangles;
}

Surface Prism(std::vector<Vec2> outline, float depth) {
  float area = 0;
  Vec2 low{INFINITY};
  Vec2 high{-INFINITY};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Adds up to twice the signed area, whose sign tells the outline's direction; Triangulate and
    // the side walls below both need it anticlockwise.
    area += Turn(Vec2{0}, outline[i], outline[(i + 1) % outline.size()]);
    low = glm::min(low, outline[i]);
    high = glm::max(high, outline[i]);
  }
  if (area < 0) {
    std::ranges::reverse(outline);
  }
  Surface surface;
  const std::vector<std::array<int, 3>> face = Triangulate(outline);
  for (const float end : {-1.0f, 1.0f}) {
    const int first = static_cast<int>(surface.points.size());
    for (const Vec2& corner : outline) {
      AddPoint(surface, {{corner, end * depth / 2}, {0, 0, end}, (corner - low) / (high - low)});
    }
    for (const auto& [a, b, c] : face) {
      AddTriangle(surface, first + a, first + b, first + c);
    }
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
    // Each wall has its own points, so the edges stay sharp.
    AddRectangle(surface, {outline[i], -depth / 2}, {0, 0, depth}, {edge, 0});
  }
  return surface;
}

Surface Wedge(Vec3 size) {
  const Vec2 half = Vec2{size.z, size.y} * 0.5f;
  Surface surface = Prism({-half, {half.x, -half.y}, half}, size.x);
  for (Surface::Point& point : surface.points) {
    // A quarter turn about y, not a mirroring, so the triangles keep their winding: the outline's
    // x becomes z, and the tall end is at positive z.
    point.position = {-point.position.z, point.position.y, point.position.x};
    point.normal = {-point.normal.z, point.normal.y, point.normal.x};
  }
  return surface;
}

// Rounded outlines that fade outwards, just above the ground.
Surface Shadow(const MeshShape& shape, Vec3 size) {
  constexpr int kCornerPoints = 4;
  constexpr int kOutlinePoints = 4 * kCornerPoints;
  constexpr std::array kAlphas{1.0f, 0.7f, 0.22f, 0.0f};
  constexpr float kLift = 0.004f;
  const float blur = shape.thickness > 0 ? shape.thickness : 0.3f;
  // The fade is centred on the edge of the size: a width of 2 and a blur of 0.3 put the solid core
  // at 0.85 and the last outline at 1.15.
  const Vec2 core = glm::max(Vec2{size.x, size.z} - blur, 0.0f) * 0.5f;
  Surface surface;
  for (int outline = 0; outline < static_cast<int>(kAlphas.size()); ++outline) {
    const float reach = blur * float(outline) / float(kAlphas.size() - 1);
    for (int i = 0; i < kOutlinePoints; ++i) {
      const int corner = i / kCornerPoints;
      const float angle = (float(corner) + float(i % kCornerPoints) / (kCornerPoints - 1)) * kPi / 2;
      const Vec2 sign{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
      const Vec2 at = core * sign + reach * Vec2{std::cos(angle), std::sin(angle)};
      AddPoint(surface, {{at.x, kLift, at.y}, kUp, Vec2{0}, kAlphas[outline]});
    }
    for (int i = 0; outline > 0 && i < kOutlinePoints; ++i) {
      const int here = outline * kOutlinePoints + i;
      const int next = outline * kOutlinePoints + (i + 1) % kOutlinePoints;
      AddQuad(surface, here - kOutlinePoints, next - kOutlinePoints, next, here);
    }
  }
  // On the innermost outline the four points of a corner coincide, so one from each is enough for
  // the middle.
  AddQuad(surface, 0, kCornerPoints, 2 * kCornerPoints, 3 * kCornerPoints);
  return surface;
}

Surface Rectangle(Vec3 across, Vec3 up) {
  Surface surface;
  AddRectangle(surface, -0.5f * (across + up), across, up);
  return surface;
}

Surface Faceted(const Surface& smooth) {
  Surface surface;
  for (const std::array<int, 3>& triangle : smooth.triangles) {
    const Vec3 normal = Direction(AreaNormal(smooth, triangle));
    const int first = static_cast<int>(surface.points.size());
    for (const int corner : triangle) {
      // Points are copied for each triangle, as a shared one could hold only one normal; the
      // corners keep their order and so the winding.
      surface.points.push_back(smooth.points[corner]);
      surface.points.back().normal = normal;
    }
    surface.triangles.push_back({first, first + 1, first + 2});
  }
  return surface;
}

Surface SmoothSurface(const MeshShape& shape, Vec3 size) {
  switch (shape.shape) {
    case ShapeKind::Box:
      return Box(shape, size);
    case ShapeKind::Wedge:
      return Wedge(size);
    case ShapeKind::Sphere:
      return Sphere(shape, size);
    case ShapeKind::Cylinder:
      // A taper of zero makes a cone: its top hoop is a point and gets no cap.
      return Sweep({FlatHoop(-size.y / 2, {size.x, size.z}), FlatHoop(size.y / 2, Vec2{size.x, size.z} * shape.taper)},
                   Sides(shape), shape.arc);
    case ShapeKind::Capsule:
      return Capsule(shape, size);
    case ShapeKind::Torus:
      return Torus(shape, size);
    case ShapeKind::Plane:
      return Rectangle({size.x, 0, 0}, {0, 0, size.z});
    case ShapeKind::Quad:
      return Rectangle({size.x, 0, 0}, {0, size.y, 0});
    case ShapeKind::Disc:
      return Disc(shape, size);
    case ShapeKind::Prism:
      return Prism({shape.points.begin(), shape.points.end()}, size.z);
    case ShapeKind::Tube:
      return Tube(shape);
    case ShapeKind::Loft:
      return Loft(shape);
    case ShapeKind::Shadow:
      return Shadow(shape, size);
  }
  return {};
}

}  // namespace

Surface Tessellate(const MeshShape& shape, Vec3 size) {
  Surface surface = SmoothSurface(shape, size);
  return shape.flat ? Faceted(surface) : surface;
}

}  // namespace hg
