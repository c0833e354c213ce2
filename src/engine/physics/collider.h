#pragma once

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hg {

class Collider;
class Rigidbody;
struct ColliderProxy;

// The start of a touch between two solid colliders, one of them on a dynamic body.
struct Collision {
  // The other side.
  Handle<Collider> collider;
  Handle<Collider> ownCollider;
  Vec3 point{0};
  // Away from the other collider.
  Vec3 normal{0};
};

// Components implement these three to hear of the colliders on their object. The first two also cover every collider
// attached to a Rigidbody on their object.
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& collision) = 0;
};

// Both sides hear of an overlap, provided that one of them belongs to a Rigidbody or a CharacterController.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

// The nearest collider under the pointer, seen from the main camera. Screens in front of it do not matter.
class IColliderPointerListener {
 public:
  virtual ~IColliderPointerListener() = default;
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  // Goes to whatever was pressed, wherever the pointer is by then.
  virtual void OnMouseUp() {}
};

// How two bouncinesses make one. Of two different rules the later in this list is used.
enum class BounceCombine { Average, Maximum, Minimum };
HG_ENUM(BounceCombine, Average, Maximum, Minimum)

struct PhysicsMaterial {
  static void Describe(Type<PhysicsMaterial>& type);

  float friction = 0.6f;
  float bounciness = 0;
  BounceCombine bounceCombine = BounceCombine::Average;
};

// A collider's form at its world scale: a box, or a capsule along one axis, which is a sphere when it has no length.
struct ColliderGeometry {
  bool isBox = false;
  Vec3 halfExtents{0};
  float radius = 0;
  // Between the centres of the two caps.
  float length = 0;
  int axis = 1;
};

// A shape that follows its object. It belongs to the nearest Rigidbody at or above that object, if there is one.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);
  Vec3 Center() const { return _center; }
  void SetCenter(Vec3 center);
  const PhysicsMaterial& Material() const { return _material; }
  void SetMaterial(const PhysicsMaterial& material);
  // Layers that it neither touches nor reports.
  LayerMask ExcludedLayers() const { return _excludeLayers; }

  Handle<Rigidbody> AttachedRigidbody() const;
  Vec3 WorldCenter() const;
  Bounds WorldBounds() const;
  // A point inside is its own closest point.
  Vec3 ClosestPoint(Vec3 point) const;
  virtual ColliderGeometry Geometry() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { MarkChanged(); }
  void MarkChanged();

 private:
  friend class PhysicsWorld;

  Vec3 _center{0};
  bool _isTrigger = false;
  PhysicsMaterial _material;
  LayerMask _excludeLayers;
  ColliderProxy* _proxy = nullptr;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size);
  ColliderGeometry Geometry() const override;

 private:
  Vec3 _size{1};
};

class SphereCollider final : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  ColliderGeometry Geometry() const override;

 private:
  float _radius = 0.5f;
};

enum class CapsuleDirection { X, Y, Z };
HG_ENUM(CapsuleDirection, X, Y, Z)

class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  // From tip to tip.
  float Height() const { return _height; }
  void SetHeight(float height);
  void SetDirection(CapsuleDirection direction);
  ColliderGeometry Geometry() const override;

 private:
  float _radius = 0.5f;
  float _height = 2;
  CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace hg
