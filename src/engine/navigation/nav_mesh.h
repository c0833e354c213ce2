#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace hg {

template <class T>
class Type;

// The walker a mesh is built for. Lengths are in metres.
struct NavMeshAgent {
  static void Describe(Type<NavMeshAgent>& type);

  float radius = 0.3f;
  float height = 1.7f;
  float stepHeight = 0.3f;
  float slopeDegrees = 45.0f;
  float cellSize = 0.1f;
};

// The walkable surface of some geometry, and the ways across it.
class NavMesh {
 public:
  // `triangles` holds three corners each, wound so that cross(b - a, c - a) points out of the solid.
  // Null when nothing is walkable.
  static std::unique_ptr<NavMesh> Build(std::span<const glm::vec3> triangles, const NavMeshAgent& agent);

  // The nearest walkable point no farther than `maxDistance`.
  std::optional<glm::vec3> SamplePosition(glm::vec3 position, float maxDistance) const;

  // Refills `corners` from start to end; false, with `corners` untouched, when there is no way.
  bool CalculatePath(glm::vec3 start, glm::vec3 end, std::vector<glm::vec3>& corners) const;

 private:
  NavMesh();

  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};

}  // namespace hg
