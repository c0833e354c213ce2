#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace hg {

// Serves every IColliderPointerListener. It casts no ray while none of their colliders is enabled.
class ColliderPointer final : public Object {
 public:
  ColliderPointer();
  void Watch(Collider& collider);
  // The object of the nearest watched collider under a point of the screen, seen from the main camera.
  Handle<GameObject> ObjectUnder(Vec2 screenPoint) const;

 private:
  void Update();

  std::vector<Handle<Collider>> _watched;
  Handle<GameObject> _hovered;
  Handle<GameObject> _pressed;
};

}  // namespace hg
