/*
 * Gathers a scene's unmoving colliders as triangles and answers position and path questions from
 * the mesh built of them. Surfaces sit in a shared list while enabled, and Navigation asks them in
 * the order they were enabled. The first question to reach a surface makes Mesh() build; later
 * ones reuse the result until Invalidate clears the flag.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/base/context.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/scene/scenes.h"

namespace hg {
namespace {

struct EnabledSurfaces {
  std::vector<Handle<NavMeshSurface>> list;
};

// Round colliders count as the box around them.
void AppendTriangles(const Collider& collider, std::vector<Vec3>& triangles) {
  const ColliderGeometry geometry = collider.Geometry();
  // The radius widens every axis, half the length only the collider's own: no extents, radius 0.5
  // and length 2 on axis 1 give half sizes 0.5, 1.5, 0.5.
  Vec3 half = geometry.halfExtents + Vec3(geometry.radius);
  half[geometry.axis] += geometry.length / 2;
  const glm::mat3 axes = glm::mat3_cast(collider.Owner().Rotation());
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 center = collider.WorldCenter() + axes[axis] * half[axis] * side;
      // Flipping u with the side keeps cross(u, v) pointing outwards on both opposite faces, the
      // winding NavMesh::Build asks for.
      const Vec3 u = axes[(axis + 1) % 3] * half[(axis + 1) % 3] * side;
      const Vec3 v = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
      triangles.insert(triangles.end(), {center - u - v, center + u - v, center + u + v, center - u - v, center + u + v,
                                         center - u + v});
    }
  }
}

}  // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
  type.Field("radius", &NavMeshAgent::radius)
      .Field("height", &NavMeshAgent::height)
      .Field("stepHeight", &NavMeshAgent::stepHeight)
      .Field("slopeDegrees", &NavMeshAgent::slopeDegrees)
      .Field("cellSize", &NavMeshAgent::cellSize);
}

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
  type.Field("agent", &NavMeshSurface::_agent).Field("layers", &NavMeshSurface::_layers);
  type.Method("Invalidate", &NavMeshSurface::Invalidate);
}
HG_REGISTER(NavMeshSurface, Component)

const NavMesh* NavMeshSurface::Mesh() {
  // The flag is set before the build, so a null result is remembered too. A rebuild replaces
  // _mesh, and pointers handed out earlier die with the old one.
  if (!std::exchange(_isBuilt, true)) {
    std::vector<Vec3> triangles;
    for (const Handle<Collider>& collider : Use<Scenes>().FindComponents<Collider>()) {
      const GameObject& object = collider->Owner();
      if (collider->IsEnabled() && !collider->IsTrigger() && object.GetScene() == Owner().GetScene() &&
          _layers.Contains(object.Layer()) && !collider->AttachedRigidbody() &&
          !object.GetComponentInParent<CharacterController>()) {
        AppendTriangles(*collider, triangles);
      }
    }
    _mesh = NavMesh::Build(triangles, _agent);
  }
  return _mesh.get();
}

void NavMeshSurface::OnEnable() {
  Use<EnabledSurfaces>().list.emplace_back(this);
}

void NavMeshSurface::OnDisable() {
  std::erase_if(Use<EnabledSurfaces>().list, [this](const auto& surface) { return surface.Get() == this; });
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 position, float maxDistance) {
  for (const Handle<NavMeshSurface>& surface : Use<EnabledSurfaces>().list) {
    const NavMesh* mesh = surface->Mesh();
    // The first surface with a point in range wins, even if a later one has a nearer point.
    if (const auto point = mesh ? mesh->SamplePosition(position, maxDistance) : std::nullopt) {
      return point;
    }
  }
  return std::nullopt;
}

bool Navigation::CalculatePath(Vec3 start, Vec3 end, std::vector<Vec3>& corners) {
  // A route has to lie within one surface's mesh; a surface that finds none leaves corners as they
  // were for the next.
  return std::ranges::any_of(Use<EnabledSurfaces>().list, [&](const Handle<NavMeshSurface>& surface) {
    return surface->Mesh() && surface->Mesh()->CalculatePath(start, end, corners);
  });
}

}  // namespace hg
