/*
 * Holds what the collider shapes have in common and reduces each to a ColliderGeometry at world
 * scale, from which bounds and closest points are computed without asking which shape it is. A
 * collider joins PhysicsWorld when enabled and leaves it when disabled. In between, setters mark
 * its proxy stale, so a new setter that affects the shape must call MarkChanged too.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/physics/collider_pointer.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"

namespace hg {

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
  type.Field("friction", &PhysicsMaterial::friction)
      .Field("bounciness", &PhysicsMaterial::bounciness)
      .Field("bounceCombine", &PhysicsMaterial::bounceCombine);
}

void Collider::Describe(Type<Collider>& type) {
  type.Property("center", &Collider::Center, &Collider::SetCenter)
      .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
      .Field("material", &Collider::_material)
      .Field("excludeLayers", &Collider::_excludeLayers);
}
HG_REGISTER(Collider, Component)

void Collider::SetTrigger(bool isTrigger) {
  // The exchange stores the new value and returns the old one, so setting the same value again
  // leaves the proxy alone.
  if (std::exchange(_isTrigger, isTrigger) != isTrigger) {
    MarkChanged();
  }
}

void Collider::SetCenter(Vec3 center) {
  _center = center;
  MarkChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
  _material = material;
  MarkChanged();
}

Handle<Rigidbody> Collider::AttachedRigidbody() const {
  for (GameObject* object = &Owner(); object; object = object->Parent()) {
    // A disabled body is passed over, and the search goes on to the parents.
    if (Handle<Rigidbody> body = object->GetComponent<Rigidbody>(); body && body->IsEnabled()) {
      return body;
    }
  }
  return nullptr;
}

Vec3 Collider::WorldCenter() const {
  return Owner().TransformPoint(_center);
}

Bounds Collider::WorldBounds() const {
  const ColliderGeometry geometry = Geometry();
  Vec3 core = geometry.halfExtents;
  core[geometry.axis] += geometry.length / 2;
  const glm::mat3 axes = glm::mat3_cast(Owner().Rotation());
  Vec3 reach(geometry.radius);
  // Each rotated axis adds its absolute share of the core, and the radius counts equally in all
  // directions. A capsule of radius 0.5 and length 1 reaches (0.5, 1, 0.5) upright and (1, 0.5,
  // 0.5) when laid along x.
  for (int i = 0; i < 3; ++i) {
    reach += glm::abs(axes[i]) * core[i];
  }
  return {WorldCenter() - reach, WorldCenter() + reach};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const ColliderGeometry geometry = Geometry();
  // Every shape is a box, perhaps flat or a mere line, grown by a radius.
  Vec3 core = geometry.halfExtents;
  core[geometry.axis] += geometry.length / 2;
  // Only directions are converted, because the geometry already contains the world scale.
  const Vec3 local = Owner().InverseTransformDirection(point - WorldCenter());
  const Vec3 onCore = glm::clamp(local, -core, core);
  // Goes to the nearest point of the core, then at most a radius further. For an upright capsule
  // of radius 0.5 and length 1, the offset (2, 0.2, 0) gives (0.5, 0.2, 0); inside, the remainder
  // is shorter than the radius and the point comes back unchanged.
  return WorldCenter() + Owner().TransformDirection(onCore + ClampMagnitude(local - onCore, geometry.radius));
}

void Collider::OnEnable() {
  Use<PhysicsWorld>().Add(*this);
  // Looked up only on enabling, so a listener added later goes unnoticed until the collider is
  // enabled again.
  if (GetComponent<IColliderPointerListener>()) {
    Use<ColliderPointer>().Watch(*this);
  }
}

void Collider::OnDisable() {
  Use<PhysicsWorld>().Remove(*this);
}

void Collider::MarkChanged() {
  // Without a proxy there is nothing to refresh, so setters also work before the collider is
  // enabled.
  if (_proxy) {
    _proxy->isStale = true;
  }
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}
HG_REGISTER(BoxCollider, Collider)

void BoxCollider::SetSize(Vec3 size) {
  _size = size;
  MarkChanged();
}

ColliderGeometry BoxCollider::Geometry() const {
  // The absolute value keeps a mirrored object's extents positive: size 1 at scale (2, -2, 1)
  // gives (1, 1, 0.5).
  return {.isBox = true, .halfExtents = glm::abs(_size * Owner().WorldScale()) / 2.0f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}
HG_REGISTER(SphereCollider, Collider)

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  MarkChanged();
}

ColliderGeometry SphereCollider::Geometry() const {
  const Vec3 scale = glm::abs(Owner().WorldScale());
  // The largest scale wins, so it stays a sphere: radius 0.5 at scale (1, 3, 2) becomes 1.5.
  return {.radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
      .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
      .Field("direction", &CapsuleCollider::_direction);
}
HG_REGISTER(CapsuleCollider, Collider)

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  MarkChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  _direction = direction;
  MarkChanged();
}

ColliderGeometry CapsuleCollider::Geometry() const {
  const int axis = static_cast<int>(_direction);
  const Vec3 scale = glm::abs(Owner().WorldScale());
  // The remainders pick the two axes across the capsule: for Y, which is 1, they are 2 and 0. This
  // relies on the enum's order X, Y, Z.
  const float radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // The height includes both caps: 2 at radius 0.5 leaves a length of 1. A height below twice the
  // radius gives 0, and so a sphere.
  return {.radius = radius, .length = std::max(0.0f, _height * scale[axis] - 2 * radius), .axis = axis};
}

}  // namespace hg
