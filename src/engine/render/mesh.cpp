/*
 * Flattens a tree of shapes into one vertex list and one index list that is split by material and
 * then into runs. Mesh::Build hands the tree to a MeshBuilder, which walks it from the outside in,
 * passes down transform, color, material and bone, and tessellates each leaf. Geometry keeps the
 * result without blend weights, while Build makes a new one on each call. MeshGeometry can also be
 * filled by hand with quads, and then Finish has to come last, as it makes the bounds and the
 * single part.
 */
#include "engine/render/mesh.h"

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/tessellation.h"

namespace hg {
namespace {

// A run is closed once it holds this many indices, which is 300 triangles.
constexpr std::uint32_t kIndicesPerRun = 900;
constexpr Color kShadowColor{0.06f, 0.06f, 0.12f, 0.45f};

// Swaps the first side named in a bone: "LeftArm" becomes "RightArm", and a name with neither word
// comes back unchanged. It returns after one swap, or the second pair would turn the name back.
std::string OtherSide(std::string bone) {
  for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"Right", "Left"}}) {
    if (const std::size_t found = bone.find(from); found != std::string::npos) {
      return bone.replace(found, from.size(), to);
    }
  }
  return bone;
}

// Searches nested groups and referenced meshes too; HasBlendShape leads back here. The recursion
// ends only at shapes without children, so meshes must not refer to each other in a circle.
bool AnyHasBlendShape(const std::vector<MeshShape>& shapes, const std::string& name) {
  return std::ranges::any_of(shapes, [&name](const MeshShape& shape) {
    return shape.blendShapes.contains(name) || AnyHasBlendShape(shape.shapes, name) ||
           (shape.mesh && shape.mesh->HasBlendShape(name));
  });
}

void AddBlendShapeNames(const std::vector<MeshShape>& shapes, std::vector<std::string>& names) {
  for (const MeshShape& shape : shapes) {
    for (const auto& [name, blendShape] : shape.blendShapes) {
      // A list with a linear search, and not a set, keeps the names in the order they are first
      // met.
      if (std::ranges::find(names, name) == names.end()) {
        names.push_back(name);
      }
    }
    AddBlendShapeNames(shape.shapes, names);
    if (shape.mesh) {
      AddBlendShapeNames(shape.mesh->Shapes(), names);
    }
  }
}

// Good for one Build, which moves the geometry out. It holds the weights by reference, so they
// must outlive it.
class MeshBuilder {
 public:
  explicit MeshBuilder(const BlendShapeWeights& weights) : _weights(weights) {}

  MeshGeometry Build(const std::vector<MeshShape>& shapes) {
    AddAll(shapes, {});
    for (Batch& batch : _batches) {
      for (MeshGeometry::Run& run : batch.part.runs) {
        // Until now a run counted from the start of its own batch. If earlier batches put 900
        // indices into the geometry, a run at 0 moves to 900; this must happen before the batch's
        // own indices are appended.
        run.firstIndex += static_cast<std::uint32_t>(_geometry.indices.size());
      }
      _geometry.indices.insert(_geometry.indices.end(), batch.indices.begin(), batch.indices.end());
      _geometry.parts.push_back(std::move(batch.part));
    }
    return std::move(_geometry);
  }

 private:
  // What a shape takes from the groups round it.
  struct Setting {
    Mat4 toMesh{1};
    Color color = Color::White();
    float glow = 0;
    bool tinted = true;
    // True when toMesh turns the shape inside out; triangle winding and bone sides are then
    // swapped.
    bool mirrored = false;
    std::shared_ptr<Material> material;
    std::string bone;
  };

  struct Batch {
    MeshGeometry::Part part;
    std::vector<std::uint32_t> indices;
  };

  void AddAll(const std::vector<MeshShape>& shapes, const Setting& outer) {
    for (const MeshShape& shape : shapes) {
      Add(shape, outer);
    }
  }

  void Add(const MeshShape& shape, const Setting& outer) {
    const BlendShape change = ChangeOf(shape);
    const Surface* surface = nullptr;
    if (!shape.IsGroup()) {
      // A shape is tessellated once, however many copies its groups make of it. Its address is
      // enough as a key because the weights stay the same during a build, and map entries keep
      // their place when others are added, so the pointer stays valid.
      const auto [entry, isNew] = _surfaces.try_emplace(&shape);
      if (isNew) {
        entry->second = Tessellate(shape, shape.size + change.size);
      }
      surface = &entry->second;
    }
    Setting setting = Inherit(shape, outer);
    for (const Mat4& copy : Copies(shape, shape.at + change.at)) {
      // A shape with a chance of 1 draws no number here. All draws come from one sequence, so one
      // draw more or less changes the shakes and colors of everything after it.
      if (shape.chance < 1 && _random.Value() > shape.chance) {
        continue;
      }
      const Vec3 shake{_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)};
      setting.toMesh = outer.toMesh * copy;
      // The shake is added to the translation column along the axes of the outer group. The 0 in w
      // keeps the outer translation from being added a second time.
      setting.toMesh[3] += outer.toMesh * Vec4(shape.jitter * shake, 0);
      // A negative determinant means an odd number of reflections, whether from mirror or from a
      // negative scale; two of them cancel out.
      setting.mirrored = glm::determinant(glm::mat3(setting.toMesh)) < 0;
      const Color own = PickColor(shape);
      if (surface) {
        // Without a bottomColor both ends get the same color, so there is no gradient.
        Emit(shape, *surface, setting, outer.color * own, outer.color * shape.bottomColor.value_or(own));
        continue;
      }
      setting.color = outer.color * own;
      AddAll(shape.shapes, setting);
      if (shape.mesh) {
        AddAll(shape.mesh->Shapes(), setting);
      }
    }
  }

  // Sums the changes of all blend shapes that have a weight. A size change of 0.2 at weight 50
  // adds 0.1; names without a weight add nothing.
  BlendShape ChangeOf(const MeshShape& shape) const {
    BlendShape change;
    for (const auto& [name, full] : shape.blendShapes) {
      if (const auto weight = _weights.find(name); weight != _weights.end()) {
        change.at += full.at * weight->second / 100.0f;
        change.size += full.size * weight->second / 100.0f;
      }
    }
    return change;
  }

  // Takes the outer setting by value and changes the copy, so siblings don't affect each other.
  // Glow can only rise on the way in, tinting once turned off stays off, and the innermost
  // material and bone win.
  Setting Inherit(const MeshShape& shape, Setting setting) const {
    setting.glow = std::max(setting.glow, shape.glow);
    setting.tinted = setting.tinted && shape.tinted;
    if (shape.material) {
      setting.material = shape.material;
    } else if (shape.shape == ShapeKind::Shadow) {
      // All shadows of a build share this one material, and BatchOf compares pointers, so they end
      // up in one batch.
      setting.material = _shadowMaterial;
      setting.tinted = false;
    }
    if (!shape.bone.empty()) {
      setting.bone = shape.bone;
    }
    return setting;
  }

  // Each repeat multiplies what the ones before it made, and mirror doubles the total: counts of 3
  // and 2 with mirror give 12 copies. A count of 0 leaves none.
  static std::vector<Mat4> Copies(const MeshShape& shape, Vec3 at) {
    std::vector<Mat4> copies{ComposeMatrix(at, Euler(shape.rotate), shape.scale)};
    for (const ShapeRepeat& repeat : shape.repeat) {
      const std::vector<Mat4> originals = std::exchange(copies, {});
      for (int i = 0; i < repeat.count; ++i) {
        // The move applies on top of the shape's own placement, so it turns about the group's
        // origin: a shape set off from it, with a turn and no step, goes round in a ring. Copy 0
        // stays where it was.
        const Mat4 move = ComposeMatrix(repeat.step * float(i), Euler(repeat.turn * float(i)), Vec3(1));
        for (const Mat4& original : originals) {
          copies.push_back(move * original);
        }
      }
    }
    Mat4 mirror(1);
    mirror[0][0] = -1;
    // The count is taken before the loop because each pass makes the vector longer.
    for (std::size_t i = 0, count = copies.size(); shape.mirror && i < count; ++i) {
      copies.push_back(mirror * copies[i]);
    }
    return copies;
  }

  // Called once per copy, so with a list of colors every copy picks its own. The list goes before
  // the single color.
  Color PickColor(const MeshShape& shape) {
    if (!shape.colors.empty()) {
      return shape.colors[_random.Range(0, static_cast<int>(shape.colors.size()))];
    }
    return shape.color.value_or(shape.shape == ShapeKind::Shadow ? kShadowColor : Color::White());
  }

  void Emit(const MeshShape& shape, const Surface& surface, const Setting& setting, Color top, Color bottom) {
    // The code below reads a lowest and a highest point and, in AddTriangles, the first vertex, so
    // there must be some.
    if (surface.triangles.empty()) {
      return;
    }
    const auto [lowest, highest] = std::ranges::minmax(surface.points, {}, [](const auto& p) { return p.position.y; });
    // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(setting.toMesh)));
    const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
    for (const Surface::Point& point : surface.points) {
      MeshVertex vertex;
      vertex.position = setting.toMesh * Vec4(point.position, 1);
      vertex.normal = glm::normalize(turnNormal * point.normal);
      vertex.uv = {Lerp(shape.uv.x, shape.uv.z, point.uv.x), Lerp(shape.uv.y, shape.uv.w, point.uv.y)};
      // Height is measured on the surface before toMesh is applied, so the gradient turns along
      // with the shape.
      const Color color = Lerp(top, bottom, InverseLerp(highest.position.y, lowest.position.y, point.position.y));
      vertex.SetColor(color.WithAlpha(color.a * point.alpha) * (point.ring ? point.ring->color : Color::White()));
      vertex.glow = ToByte(setting.glow);
      vertex.tinted = setting.tinted ? 255 : 0;
      // A ring's own bone goes before the one inherited from the groups.
      const bool ringHasBone = point.ring && !point.ring->bone.empty();
      vertex.bone = BoneIndex(ringHasBone ? point.ring->bone : setting.bone, setting.mirrored);
      if (point.ring) {
        vertex.blendBone = BoneIndex(point.ring->blendBone, setting.mirrored);
        vertex.blend = ToByte(point.ring->blend);
      }
      _geometry.vertices.push_back(vertex);
    }
    AddTriangles(surface, setting, first);
  }

  void AddTriangles(const Surface& surface, const Setting& setting, std::uint32_t firstVertex) {
    Batch& batch = BatchOf(setting.material);
    std::vector<MeshGeometry::Run>& runs = batch.part.runs;
    const Vec3 start = _geometry.vertices[firstVertex].position;
    // Looked at only before a shape is added, so no shape is split between runs: a run with 870
    // indices still takes a shape of 360 and ends at 1230.
    if (runs.empty() || runs.back().indexCount >= kIndicesPerRun) {
      runs.push_back({static_cast<std::uint32_t>(batch.indices.size()), 0, {start, start}});
    }
    for (const auto& [a, b, c] : surface.triangles) {
      // Mirroring reverses the winding; swapping two corners turns it back.
      for (const int corner : {a, setting.mirrored ? c : b, setting.mirrored ? b : c}) {
        batch.indices.push_back(firstVertex + static_cast<std::uint32_t>(corner));
      }
    }
    MeshGeometry::Run& run = runs.back();
    run.indexCount = static_cast<std::uint32_t>(batch.indices.size()) - run.firstIndex;
    // Emit has just appended this shape's vertices, so they reach from firstVertex to the end.
    for (std::size_t i = firstVertex; i < _geometry.vertices.size(); ++i) {
      run.bounds.Encapsulate(_geometry.vertices[i].position);
    }
    // The first shape replaces the default bounds, which would otherwise be counted as part of the
    // mesh.
    if (firstVertex == 0) {
      _geometry.bounds = run.bounds;
    }
    _geometry.bounds.Encapsulate(run.bounds.min);
    _geometry.bounds.Encapsulate(run.bounds.max);
  }

  Batch& BatchOf(const std::shared_ptr<Material>& material) {
    for (Batch& batch : _batches) {
      if (batch.part.material == material) {
        return batch;
      }
    }
    // Adding a batch can move the others, so a returned reference holds only until the next new
    // material.
    return _batches.emplace_back(Batch{{material, {}}, {}});
  }

  // Gives 0 for no bone, otherwise the place in the list plus 1: the first bone named gets 1. With
  // 32 bones listed, a known name still works and a new one fails.
  std::uint8_t BoneIndex(const std::string& written, bool mirrored) {
    if (written.empty()) {
      return 0;
    }
    const std::string name = mirrored ? OtherSide(written) : written;
    std::vector<std::string>& bones = _geometry.bones;
    const auto index = std::ranges::find(bones, name) - bones.begin();
    if (index == MeshGeometry::kMaxBones) {
      Fail("A mesh has at most {} bones; \"{}\" is one too many.", MeshGeometry::kMaxBones, name);
    }
    if (index == std::ssize(bones)) {
      bones.push_back(name);
    }
    return static_cast<std::uint8_t>(index + 1);
  }

  static std::shared_ptr<Material> ShadowMaterial() {
    auto material = std::make_shared<Material>(Shader::Unlit, BlendMode::Transparent);
    material->sortingOrder = -100;
    return material;
  }

  const BlendShapeWeights& _weights;
  const std::shared_ptr<Material> _shadowMaterial = ShadowMaterial();
  // The fixed seed makes every build of a mesh pick the same copies, shakes and colors, also with
  // other blend weights.
  Random _random{7};
  std::map<const MeshShape*, Surface> _surfaces;
  std::vector<Batch> _batches;
  MeshGeometry _geometry;
};

}  // namespace

void MeshVertex::SetColor(Color value) {
  color = {ToByte(value.r), ToByte(value.g), ToByte(value.b), ToByte(value.a)};
}

void MeshGeometry::Clear() {
  vertices.clear();
  indices.clear();
}

void MeshGeometry::AddQuad(const std::array<MeshVertex, 4>& corners) {
  // Must run before the vertices are added, as their count is the base: with 4 present, the quad
  // gets 4, 5, 6 and 4, 6, 7.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
    indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
  }
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void MeshGeometry::Finish() {
  // Counts up for an empty geometry too, since becoming empty is also a change.
  ++revision;
  parts.clear();
  if (vertices.empty()) {
    return;
  }
  bounds = {vertices.front().position, vertices.front().position};
  for (const MeshVertex& vertex : vertices) {
    bounds.Encapsulate(vertex.position);
  }
  parts.push_back({nullptr, {{0, static_cast<std::uint32_t>(indices.size()), bounds}}});
}

void Mesh::Describe(Type<Mesh>& type) {
  type.Field("shapes", &Mesh::_shapes);
}
HG_REGISTER(Mesh, Asset)

std::shared_ptr<Mesh> Mesh::Primitive(ShapeKind shape) {
  std::vector<MeshShape> shapes(1);
  shapes.front().shape = shape;
  return std::make_shared<Mesh>(std::move(shapes));
}

bool Mesh::HasBlendShape(const std::string& name) const {
  return AnyHasBlendShape(_shapes, name);
}

std::vector<std::string> Mesh::BlendShapeNames() const {
  std::vector<std::string> names;
  AddBlendShapeNames(_shapes, names);
  return names;
}

const std::shared_ptr<const MeshGeometry>& Mesh::Geometry() const {
  if (!_geometry) {
    _geometry = Build({});
  }
  return _geometry;
}

std::shared_ptr<const MeshGeometry> Mesh::Build(const BlendShapeWeights& weights) const {
  try {
    return std::make_shared<MeshGeometry>(MeshBuilder(weights).Build(_shapes));
  } catch (const Error& error) {
    // The caller gets an empty geometry and not null. Geometry keeps that one, so it doesn't try
    // again.
    LogError("{}: {}", AssetPath(), error.what());
    return std::make_shared<MeshGeometry>();
  }
}

}  // namespace hg
