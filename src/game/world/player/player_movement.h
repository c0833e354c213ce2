#pragma once

#include "engine/physics/collider.h"
#include "game/world/player/player_interface.h"

namespace hg {

class IJoystick;

// A small trigger under the player's feet.
class GroundDetector final : public Component, public ITriggerListener {
 public:
  void OnTriggerStay(Collider& /*other*/) override { grounded = true; }
  void OnTriggerExit(Collider& /*other*/) override { grounded = false; }

  bool grounded = false;
};

// What the locomotion animation and the footsteps follow.
struct PlayerMovementState {
  Vec3 MovementDirection{0};  // In the player's own space.
  float MovementSpeed = 0;    // What he is trying to do,
  float RealSpeed = 0;        // and what the walls let him.
};

// Walks the player by keys, stick or the on-screen joystick, and lets him fall. He cannot jump.
class PlayerMovementSystem final : public Component, public IPlayerSystemControl {
 public:
  static void Describe(Type<PlayerMovementSystem>& type);

  void Init(PlayerController& player) override;
  void ConstructSystem() override;
  void DestructSystem() override { _listening.Reset(); }
  void EnableSystem() override;
  void DisableSystem() override;
  void LockSystem() override;
  void UnlockSystem() override { _isLocked = false; }

  bool Enabled() const { return _isOn && !_isLocked; }
  void EnableJoystick() { _joystickEnabled = true; }
  void DisableJoystick() { _joystickEnabled = false; }
  const PlayerMovementState& MovementState() const { return _state; }

  float MoveSpeed = 2;
  float SprintSpeed = 5.335f;
  Event<> MovementEnabled;
  Event<> MovementDisabled;

 private:
  void OnUpdate() override;

  void MoveByKeys();
  void MoveByJoystick();
  void Move(Vec2 input, float targetSpeed);
  void Halt();
  void CheckMovementEffects();

  Handle<GroundDetector> _groundDetector;
  Handle<IJoystick> _joystick;
  float _gravity = -15;
  float _speedChangeRate = 10;

  Handle<CharacterController> _characterController;
  PlayerMovementState _state;
  Scope _listening;
  float _speed = 0;
  float _verticalVelocity = 0;
  float _outerSpeedModifier = 1;
  bool _isSprintingBlocked = false;
  bool _joystickEnabled = false;
  bool _isOn = false;
  bool _isLocked = false;
};

}  // namespace hg
