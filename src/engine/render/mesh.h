#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/mesh_shape.h"

namespace hg {

struct MeshVertex {
  void SetColor(Color value);

  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  std::array<std::uint8_t, 4> color{255, 255, 255, 255};
  std::uint8_t glow = 0;
  std::uint8_t tinted = 255;
  // 0 is the renderer itself and n is MeshGeometry::bones[n - 1].
  std::uint8_t bone = 0;
  std::uint8_t blendBone = 0;
  std::uint8_t blend = 0;
};

// Triangles ready to be drawn, clockwise seen from outside.
struct MeshGeometry {
  static constexpr int kMaxBones = 32;

  // Neighbouring triangles that are culled together.
  struct Run {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds;
  };
  // The triangles of one material; none means the renderer's.
  struct Part {
    std::shared_ptr<Material> material;
    std::vector<Run> runs;
  };

  // For geometry that is made anew every frame: Clear, AddQuad..., Finish.
  void Clear();
  void AddQuad(const std::array<MeshVertex, 4>& corners);
  void Finish();

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Part> parts;
  std::vector<std::string> bones;
  Bounds bounds;
  int revision = 0;
};

using BlendShapeWeights = std::map<std::string, float, std::less<>>;

// A model composed from simple shapes (docs/engine/meshes.md).
class Mesh final : public Asset {
 public:
  static void Describe(Type<Mesh>& type);

  Mesh() = default;
  explicit Mesh(std::vector<MeshShape> shapes) : _shapes(std::move(shapes)) {}
  // One white shape of size 1.
  static std::shared_ptr<Mesh> Primitive(ShapeKind shape);

  const std::vector<MeshShape>& Shapes() const { return _shapes; }
  bool HasBlendShape(const std::string& name) const;
  // Every blend shape that a shape names, each once, shape by shape and in the order of the shapes.
  std::vector<std::string> BlendShapeNames() const;

  // Built at first use.
  const std::shared_ptr<const MeshGeometry>& Geometry() const;
  // A geometry of its own, with weights from 0 to 100.
  std::shared_ptr<const MeshGeometry> Build(const BlendShapeWeights& weights) const;

 private:
  std::vector<MeshShape> _shapes;
  mutable std::shared_ptr<const MeshGeometry> _geometry;
};

}  // namespace hg
