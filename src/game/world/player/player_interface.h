#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace hg {

class CharacterController;
class GameObject;
class IPlayerController;
class PlayerAnimationController;
class PlayerCameraControllerSystem;
class PlayerController;
class PlayerModelController;
class PlayerPoseController;
class PlayerSocketController;
class PoolAnimRunner;

// Something that the player carries from place to place and that lives with the world: the inventory, the effect
// bars, the phone, the work schedule, the character panel.
class IPlayerAttachment {
 public:
  virtual ~IPlayerAttachment() = default;

  virtual void Initialize(IPlayerController& owner) = 0;
  virtual void ConstructSystem() = 0;
  virtual void DeconstructSystem() = 0;
};

class IPlayerPhone : public IPlayerAttachment {
 public:
  // A locked phone cannot be opened.
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
};

// How everything else takes control from the walking player and gives it back.
class IPlayerController {
 public:
  virtual ~IPlayerController() = default;

  // Interactions nest: control goes with the first start and comes back with the last end.
  virtual void StartInteraction() = 0;
  virtual void EndInteraction() = 0;
  virtual void EndInteraction(float delay) = 0;
  // Gives first-person control back whatever is going on, without ending an interaction.
  virtual void StartFpsControl() = 0;

  // Single parts; the end of the outermost interaction switches them all on again.
  virtual void DisableSystems() = 0;
  virtual void EnableSystems() = 0;
  virtual void DisableInteraction() = 0;
  virtual void EnableInteraction() = 0;
  virtual void DisableMovement() = 0;
  virtual void EnableMovement() = 0;
  virtual void DisableCollider() = 0;
  virtual void EnableCollider() = 0;
  virtual void LockPhone() = 0;
  virtual void UnlockPhone() = 0;
  virtual void DisableCamera() = 0;
  virtual void EnableCamera() = 0;

  virtual void EnableSelfieCamera() = 0;
  virtual void DisableSelfieCamera() = 0;
  virtual void SetPlayerCinematicCam() = 0;
  virtual void OpenSceneFpsModel() = 0;
  virtual void OpenSceneFullOnModel() = 0;

  virtual GameObject& GetSceneObject() const = 0;
  virtual PlayerController& GetPlayer() = 0;
  virtual PlayerPoseController& GetPoser() const = 0;
  virtual PoolAnimRunner& GetAnimator() const = 0;
  virtual PlayerAnimationController& GetAnimationController() const = 0;
  virtual PlayerCameraControllerSystem& GetCameraSystem() const = 0;
  virtual PlayerModelController& GetModelController() const = 0;
  virtual CharacterController& GetCharacterController() const = 0;
  virtual PlayerSocketController& GetPlayerSocketController() const = 0;
  // Null for a player without one.
  virtual IPlayerPhone* GetPhone() const = 0;
};

// One of the player's parts. Enabling switches it on; locking suspends it for a pause, on or off.
class IPlayerSystemControl {
 public:
  virtual ~IPlayerSystemControl() = default;

  virtual void Init(PlayerController& /*player*/) {}
  virtual void ConstructSystem() {}
  virtual void DestructSystem() {}
  virtual void EnableSystem() {}
  virtual void DisableSystem() {}
  virtual void LockSystem() {}
  virtual void UnlockSystem() {}
};

// Something that a thrown ball can push.
class IHittable {
 public:
  virtual ~IHittable() = default;

  virtual void Hit(Vec3 force) = 0;
};

}  // namespace hg
