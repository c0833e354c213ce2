#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace hg {

// Lets a character's bodies go limp, or hands them back to his animation. A townsperson's body makes its own, from
// the parts that its content lists.
class RagdollHandler final : public Component {
 public:
  static void Describe(Type<RagdollHandler>& type);

  void SetRagdollActive(bool active);
  void ActivateRagdoll() { SetRagdollActive(true); }
  void DeactivateRagdoll() { SetRagdollActive(false); }
  void GetReferences();
  // Destroys the parts too.
  void ClearReferences();

  std::vector<Handle<Rigidbody>> Rigidbodies;
  std::vector<Handle<Collider>> Colliders;
  std::vector<Handle<CharacterJoint>> AllJoints;
};

}  // namespace hg
