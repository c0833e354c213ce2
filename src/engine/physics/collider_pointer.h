#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace hg {

// Serves every IColliderPointerListener. It casts no ray while none of their colliders is enabled.
class ColliderPointer final : public Object {
 public:
  ColliderPointer();
  void Watch(Collider& collider);

 private:
  void Update();
  Handle<GameObject> ObjectUnder(Vec2 screenPoint) const;

  std::vector<Handle<Collider>> _watched;
  Handle<GameObject> _hovered;
  Handle<GameObject> _pressed;
};

}  // namespace hg
