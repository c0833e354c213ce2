/*
 * Switches a character's physics parts between simulation and animation, and can remove them
 * altogether. The three lists are the shared state: content or GetReferences fills them, and the
 * other methods act on whatever they hold, so empty lists make those do nothing.
 */
#include "game/world/utilities/ragdoll_handler.h"

#include "engine/reflect/type.h"

namespace hg {
namespace {

// Disabling takes a part out of the simulation now, ahead of its destruction at the frame's end.
template <class T>
void Remove(std::vector<Handle<T>>& parts) {
  // The list is emptied first, so it keeps no handle to a destroyed part.
  for (const Handle<T>& part : std::exchange(parts, {})) {
    if (part) {
      part->SetEnabled(false);
      Destroy(part.Get());
    }
  }
}

}  // namespace

void RagdollHandler::Describe(Type<RagdollHandler>& type) {
  using Self = RagdollHandler;
  type.Field("rigidbodies", &Self::Rigidbodies)
      .Field("colliders", &Self::Colliders)
      .Field("allJoints", &Self::AllJoints);
  type.Method("SetRagdollActive", &Self::SetRagdollActive).Method("GetReferences", &Self::GetReferences);
  type.Method("ActivateRagdoll", &Self::ActivateRagdoll).Method("DeactivateRagdoll", &Self::DeactivateRagdoll);
  type.Method("ClearReferences", &Self::ClearReferences);
}
HG_REGISTER(RagdollHandler, Component)

void RagdollHandler::SetRagdollActive(bool active) {
  for (const Handle<Rigidbody>& body : Rigidbodies) {
    // A kinematic body ignores forces, so a limp one needs this off and gravity on.
    body->SetKinematic(!active);
    body->SetUseGravity(active);
  }
}

void RagdollHandler::GetReferences() {
  // Each list is replaced, not added to.
  Rigidbodies = Owner().GetComponentsInChildren<Rigidbody>();
  Colliders = Owner().GetComponentsInChildren<Collider>();
  AllJoints = Owner().GetComponentsInChildren<CharacterJoint>();
}

void RagdollHandler::ClearReferences() {
  // Joints connect bodies, so they go before the bodies they hold.
  Remove(AllJoints);
  Remove(Rigidbodies);
  Remove(Colliders);
}

}  // namespace hg
