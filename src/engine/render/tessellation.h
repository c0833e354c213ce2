#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh_shape.h"

namespace hg {

// The triangles of one simple shape around its own origin, clockwise seen from outside.
struct Surface {
  struct Point {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    float alpha = 1;
    const LoftRing* ring = nullptr;
  };

  std::vector<Point> points;
  std::vector<std::array<int, 3>> triangles;
};

// `size` stands in for the shape's own, which a blend shape may have changed.
Surface Tessellate(const MeshShape& shape, Vec3 size);

}  // namespace hg
