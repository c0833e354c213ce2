/*
 * Hands out copies of templates and takes them back, with the idle ones kept in one shared table
 * by template. A PooledCopy component on the copy records its template and whether it is idle, so
 * Return needs nothing but the object. Take reuses the newest idle copy or instantiates one.
 */
#include "engine/scene/object_pool.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"

namespace hg {
namespace {

// Remembers which template its object came from.
class PooledCopy final : public Component {
 public:
  Handle<const GameObject> original;
  bool idle = false;
};
HG_REGISTER(PooledCopy, Component)

const GameObject& Required(const GameObject* original) {
  if (!original) {
    Fail("There is no template to spawn.");
  }
  return *original;
}

}  // namespace

Handle<GameObject> ObjectPool::Spawn(const GameObject* original, GameObject* parent) {
  return Take(original, parent, Required(original).LocalPosition(), Required(original).LocalRotation());
}

Handle<GameObject> ObjectPool::Spawn(const GameObject* original, Vec3 position, Quat rotation) {
  return Take(&Required(original), nullptr, position, rotation);
}

void ObjectPool::Return(GameObject* copy) {
  if (!copy || copy->IsBeingDestroyed()) {
    return;
  }
  const Handle<PooledCopy> mark = copy->GetComponent<PooledCopy>();
  // An object without a mark, or whose template is gone, has no list to go back to.
  if (!mark || !mark->original) {
    Destroy(copy);
  } else if (!std::exchange(mark->idle, true)) {
    // The idle flag is already set here, so a second Return, even from within this deactivation,
    // does nothing.
    copy->SetActive(false);
    copy->SetParent(nullptr, Keep::LocalPose);
    Use<ObjectPool>()._idle[mark->original].emplace_back(copy);
  }
}

Handle<GameObject> ObjectPool::Take(const GameObject* original, GameObject* parent, Vec3 position, Quat rotation) {
  const auto place = [&](GameObject& copy) {
    copy.SetLocalPosition(position);
    copy.SetLocalRotation(rotation);
    copy.SetLocalScale(original->LocalScale());
  };
  std::vector<Handle<GameObject>>& idle = Use<ObjectPool>()._idle[original];
  // Idle copies can die with their scene, so the list may hold empty handles.
  std::erase_if(idle, [](const Handle<GameObject>& copy) { return !copy || copy->IsBeingDestroyed(); });
  Handle<GameObject> copy;
  if (idle.empty()) {
    copy = Instantiate(original, parent, place);
  } else {
    copy = idle.back();
    idle.pop_back();
    copy->SetParent(parent, Keep::LocalPose);
    place(*copy);
  }
  const Handle<PooledCopy> mark = copy->GetOrAddComponent<PooledCopy>();
  mark->original = original;
  // Cleared before SetActive, so that code run by the activation can already return the copy.
  mark->idle = false;
  copy->SetActive(true);
  return copy;
}

}  // namespace hg
