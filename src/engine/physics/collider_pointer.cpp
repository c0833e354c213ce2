/*
 * Turns the pointer's state into enter, exit, down and up calls on the listeners of the object
 * under it. On each input phase Update drops dead or disabled colliders, casts one ray from the
 * main camera and compares the object hit with the one remembered from the previous run.
 */
#include "engine/physics/collider_pointer.h"

#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/input/input_devices.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace hg {
namespace {

// After the devices were read.
constexpr float kPriority = -100;

void Notify(const Handle<GameObject>& object, void (IColliderPointerListener::*hook)()) {
  if (!object || !object->IsActiveInHierarchy()) {
    return;
  }
  for (const auto& listener : object->GetComponents<IColliderPointerListener>()) {
    Guarded([&] { ((*listener).*hook)(); });
  }
}

}  // namespace

ColliderPointer::ColliderPointer() {
  App().On(Phase::Input).Subscribe(this, &ColliderPointer::Update, kPriority);
}

void ColliderPointer::Watch(Collider& collider) {
  _watched.emplace_back(&collider);
}

Handle<GameObject> ColliderPointer::ObjectUnder(Vec2 screenPoint) const {
  const Handle<Camera> camera = _watched.empty() ? nullptr : Camera::Main();
  if (!camera) {
    return nullptr;
  }
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), camera->farClip, camera->cullingMask);
  return hit ? &hit->collider->Owner() : nullptr;
}

void ColliderPointer::Update() {
  // Pruned before the ray, since ObjectUnder casts none once the list is empty. A disabled
  // collider stays out until Watch is called for it again.
  std::erase_if(_watched, [](const Handle<Collider>& each) { return !each || !each->IsActiveAndEnabled(); });
  const PointerState pointer = Use<InputDevices>().Pointer();
  const Handle<GameObject> under = ObjectUnder(pointer.position);
  if (under.Get() != _hovered.Get()) {
    Notify(std::exchange(_hovered, under), &IColliderPointerListener::OnMouseExit);
    Notify(under, &IColliderPointerListener::OnMouseEnter);
  }
  if (pointer.wasPressed) {
    _pressed = under;
    Notify(under, &IColliderPointerListener::OnMouseDown);
  }
  if (pointer.wasReleased) {
    // The release goes to the object that was pressed, even if the pointer has left it since.
    Notify(std::exchange(_pressed, nullptr), &IColliderPointerListener::OnMouseUp);
  }
}

}  // namespace hg
