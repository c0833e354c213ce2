#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace hg {

// Lends out copies of any template, for objects whose spawner and returner need not know each other.
// Copies belong to the scene they were made in and go with it. Pool<T> is for one owner and one template.
class ObjectPool {
 public:
  // An active copy in the template's own local pose, under `parent` or at the top of the active scene.
  static Handle<GameObject> Spawn(const GameObject* original, GameObject* parent = nullptr);
  static Handle<GameObject> Spawn(const GameObject* original, Vec3 position, Quat rotation);
  template <class T>
    requires std::is_base_of_v<Component, T>
  static Handle<T> Spawn(const Handle<T>& original, GameObject* parent = nullptr) {
    return Spawn(&original->Owner(), parent)->template GetComponent<T>();
  }

  // Deactivates it and takes it from its parent. Null, or a copy returned before, is harmless; an object that was not
  // spawned here is destroyed.
  static void Return(GameObject* copy);

 private:
  static Handle<GameObject> Take(const GameObject* original, GameObject* parent, Vec3 position, Quat rotation);

  std::unordered_map<const GameObject*, std::vector<Handle<GameObject>>> _idle;
};

}  // namespace hg
