#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hg {

// Makes its scene walkable. The mesh is built, when it is first asked for, from the scene's solid colliders that
// belong to no body.
class NavMeshSurface final : public Component {
 public:
  static void Describe(Type<NavMeshSurface>& type);

  // Null when nothing is walkable.
  const NavMesh* Mesh();
  // After the furniture has moved.
  void Invalidate() { _isBuilt = false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  NavMeshAgent _agent;
  LayerMask _layers = LayerMask::All();
  std::unique_ptr<NavMesh> _mesh;
  bool _isBuilt = false;
};

// The questions of NavMesh, put to every enabled surface until one answers.
class Navigation {
 public:
  static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
  static bool CalculatePath(Vec3 start, Vec3 end, std::vector<Vec3>& corners);
};

}  // namespace hg
