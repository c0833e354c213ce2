/*
 * Describes a model as plain data: a tree of shapes with their form, placement, look and bones. It
 * holds no triangles; the mesh builder makes those from it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/type_info.h"

namespace hg {

// Declared and not included, because mesh.h includes this header; the shared pointers below need
// no more than the names.
class Material;
class Mesh;

enum class ShapeKind {
  Box,
  Wedge,
  Sphere,
  Cylinder,
  Capsule,
  Torus,
  Plane,
  Quad,
  Disc,
  Prism,
  Tube,
  Loft,
  Shadow,
};
HG_ENUM(ShapeKind, Box, Wedge, Sphere, Cylinder, Capsule, Torus, Plane, Quad, Disc, Prism, Tube, Loft, Shadow)

struct LoftRing {
  static void Describe(Type<LoftRing>& type);

  Vec3 at{0};
  Vec2 size{1};
  Vec3 rotate{0};
  // Multiplied with the shape's color, so white leaves it as it is.
  Color color{1, 1, 1, 1};
  std::string bone;
  std::string blendBone;
  float blend = 0;
};

struct ShapeRepeat {
  static void Describe(Type<ShapeRepeat>& type);

  int count = 1;
  Vec3 step{0};
  Vec3 turn{0};
};

struct BlendShape {
  static void Describe(Type<BlendShape>& type);

  Vec3 at{0};
  Vec3 size{0};
};

// One entry of a mesh file; docs/engine/meshes.md explains the fields.
struct MeshShape {
  static void Describe(Type<MeshShape>& type);

  // A group may have both, and then both are drawn.
  bool IsGroup() const { return mesh || !shapes.empty(); }

  ShapeKind shape = ShapeKind::Box;
  Vec3 size{1};
  float bevel = 0;
  Vec2 taper{1};
  Vec2 slice{0, 1};
  Vec2 arc{-90, 270};
  float thickness = 0;
  int segments = 12;
  bool flat = false;
  std::vector<Vec3> points;
  std::vector<LoftRing> rings;
  std::vector<MeshShape> shapes;
  std::shared_ptr<Mesh> mesh;

  Vec3 at{0};
  Vec3 rotate{0};
  Vec3 scale{1};
  std::vector<ShapeRepeat> repeat;
  Vec3 jitter{0};
  // Rolled anew for each copy that repeat and mirror make.
  float chance = 1;
  bool mirror = false;

  std::optional<Color> color;
  std::optional<Color> bottomColor;
  std::vector<Color> colors;
  bool tinted = true;
  float glow = 0;
  std::shared_ptr<Material> material;
  // x and y are where the texture starts, z and w where it ends.
  Vec4 uv{0, 0, 1, 1};

  std::string bone;
  std::map<std::string, BlendShape> blendShapes;
};

}  // namespace hg
