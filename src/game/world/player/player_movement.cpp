/*
 * Moves the player by joystick or keys and records his direction and speeds in a shared state. The
 * joystick's begin and end signals choose the source; either way Move eases the speed, turns the
 * input into the player's own directions and adds the fall. Disabling and locking are separate,
 * but both bring the speed to zero. Active effects scale the target speed through one modifier,
 * worked out again when they change.
 */
#include "game/world/player/player_movement.h"

#include "engine/base/time.h"
#include "engine/physics/character_controller.h"
#include "engine/reflect/type.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"
#include "game/world/input/touch_controls.h"
#include "game/world/player/player_controller.h"

namespace hg {
namespace {

// Measured on the length of the joystick's direction: 0.05 stands still, 0.5 walks and 0.97 asks
// for the sprint speed.
constexpr float kJoystickDeadZone = 0.1f;
constexpr float kJoystickSprintLength = 0.95f;

}  // namespace

HG_REGISTER(GroundDetector, Component)

void PlayerMovementSystem::Describe(Type<PlayerMovementSystem>& type) {
  type.Field("groundDetector", &PlayerMovementSystem::_groundDetector);
  type.Field("joystick", &PlayerMovementSystem::_joystick).Field("gravity", &PlayerMovementSystem::_gravity);
  type.Field("moveSpeed", &PlayerMovementSystem::MoveSpeed);
  type.Field("sprintSpeed", &PlayerMovementSystem::SprintSpeed);
  type.Field("speedChangeRate", &PlayerMovementSystem::_speedChangeRate);
}
HG_REGISTER(PlayerMovementSystem, Component)

void PlayerMovementSystem::Init(PlayerController& player) {
  _characterController = &player.GetCharacterController();
  PlayerEffectController().OnEffectsUpdated.Subscribe(&_listening, [this] { CheckMovementEffects(); });
  // Effects may already be in force before the first event arrives.
  CheckMovementEffects();
}

void PlayerMovementSystem::ConstructSystem() {
  if (_joystick) {
    _joystick->MoveBegan.Subscribe(&_listening, [this] { EnableJoystick(); });
    _joystick->MoveEnded.Subscribe(&_listening, [this] { DisableJoystick(); });
  }
}

void PlayerMovementSystem::EnableSystem() {
  _characterController->SetEnabled(true);
  _isOn = true;
  MovementEnabled.Raise();
}

void PlayerMovementSystem::DisableSystem() {
  _characterController->SetEnabled(false);
  _isOn = false;
  Halt();
  MovementDisabled.Raise();
}

void PlayerMovementSystem::LockSystem() {
  Halt();
  _isLocked = true;
}

void PlayerMovementSystem::Halt() {
  _speed = 0;
  _state.MovementSpeed = 0;
  _state.RealSpeed = 0;
}

void PlayerMovementSystem::OnUpdate() {
  if (!Enabled()) {
    return;
  }
  if (_joystickEnabled) {
    MoveByJoystick();
  } else {
    MoveByKeys();
  }
  // Worked out after the move, so it acts from the next one on. It is applied along up, so gravity
  // has to be negative to pull him down.
  _verticalVelocity = _groundDetector->grounded ? 0 : _verticalVelocity + _gravity * Time::Delta();
}

void PlayerMovementSystem::MoveByKeys() {
  const Inputs::PlayerActions& actions = GetInputs().Player;
  const Vec2 input = actions.Move.ReadVector();
  const bool sprints = actions.Sprint.IsPressed() && !_isSprintingBlocked;
  float target = (sprints ? SprintSpeed : MoveSpeed) * _outerSpeedModifier;
  // Without input he stops at once instead of easing down. Move still runs, as it also carries the
  // vertical velocity.
  if (input == Vec2{}) {
    _speed = 0;
    target = 0;
  }
  Move(input, target);
  _state.MovementSpeed = _speed;
}

void PlayerMovementSystem::MoveByJoystick() {
  const Vec2 input = _joystick->Direction();
  const float length = glm::length(input);
  if (length < kJoystickDeadZone) {
    Halt();
    return;
  }
  const float target = (length > kJoystickSprintLength ? SprintSpeed : MoveSpeed) * _outerSpeedModifier;
  Move(input, target);
  _state.MovementSpeed = target;
}

void PlayerMovementSystem::Move(Vec2 input, float targetSpeed) {
  // Changes by at most the rate times the frame time: a rate of 10 and a frame of 0.02 seconds
  // allow 0.2.
  _speed = MoveTowards(_speed, targetSpeed, _speedChangeRate * Time::Delta());
  _state.MovementDirection = {input.x, 0, input.y};
  // Normalized, so that a diagonal input of (1, 1), about 1.41 long, is no faster than a straight
  // one; _speed alone sets the pace.
  const Vec3 direction = Normalized(_characterController->Owner().TransformDirection(_state.MovementDirection));
  _characterController->Move((direction * _speed + kUp * _verticalVelocity) * Time::Delta());
  _state.RealSpeed = glm::length(_characterController->Velocity());
}

void PlayerMovementSystem::CheckMovementEffects() {
  // Starts from neutral, so an effect that has ended leaves nothing behind. Multipliers combine as
  // a product: 0.5 and 0.8 give 0.4.
  _outerSpeedModifier = 1;
  _isSprintingBlocked = false;
  for (const auto& effect : PlayerEffectController().Effects()) {
    if (const auto* multiplier = dynamic_cast<const IMovementSpeedMultiplier*>(effect.get())) {
      _outerSpeedModifier *= multiplier->MultiplierAmount();
    }
    _isSprintingBlocked = _isSprintingBlocked || dynamic_cast<const ISprintBlocker*>(effect.get());
  }
}

}  // namespace hg
