// Tuning for a player seen from behind, who can jump. Nothing reads it: the first-person player's parts carry their
// own values.

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_state.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/layers.h"

namespace hg {
namespace {

// Splits the tuning into groups, each a nested struct that lists its own fields, while the outer
// Describe names just the groups. The initialisers are what a newly constructed object holds.
struct PlayerSettings final : Asset {
  struct MovementSettings {
    static void Describe(Type<MovementSettings>& type) {
      // Key and member pointer are independent: renaming the member leaves the key alone, but
      // changing the string changes the name the field is known by.
      type.Field("moveSpeed", &MovementSettings::MoveSpeed).Field("sprintSpeed", &MovementSettings::SprintSpeed);
      type.Field("rotationSmoothTime", &MovementSettings::RotationSmoothTime);
      type.Field("speedChangeRate", &MovementSettings::SpeedChangeRate);
      type.Field("rotateChangeRate", &MovementSettings::RotateChangeRate);
    }

    float MoveSpeed = 2;
    // PlayerMovementSystem has the same 2 and 5.335 written out for itself, so a change here does
    // not alter how he walks.
    float SprintSpeed = 5.335f;
    float RotationSmoothTime = 10;
    float SpeedChangeRate = 10;
    float RotateChangeRate = 3;
  };

  struct AudioSettings {
    static void Describe(Type<AudioSettings>& type) {
      type.Field("landingAudioClip", &AudioSettings::LandingAudioClip);
      type.Field("footstepAudioClips", &AudioSettings::FootstepAudioClips);
      type.Field("footstepAudioVolume", &AudioSettings::FootstepAudioVolume);
    }

    std::shared_ptr<AudioClip> LandingAudioClip;
    // Empty at first, as the landing clip is null at first, so code that picks a footstep has to
    // allow for a list of none.
    std::vector<std::shared_ptr<AudioClip>> FootstepAudioClips;
    float FootstepAudioVolume = 0.5f;
  };

  struct PhysicsSettings {
    static void Describe(Type<PhysicsSettings>& type) {
      type.Field("jumpHeight", &PhysicsSettings::JumpHeight).Field("gravity", &PhysicsSettings::Gravity);
      type.Field("jumpTimeout", &PhysicsSettings::JumpTimeout).Field("fallTimeout", &PhysicsSettings::FallTimeout);
      type.Field("groundedOffset", &PhysicsSettings::GroundedOffset);
      type.Field("groundedRadius", &PhysicsSettings::GroundedRadius);
      type.Field("groundLayers", &PhysicsSettings::GroundLayers);
    }

    float JumpHeight = 1.2f;
    // Negative is down. By the usual formula, a jump that rises 1.2 against 15 has to start at
    // sqrt(2 * 15 * 1.2) = 6 units a second.
    float Gravity = -15;
    float JumpTimeout = 0.5f;
    float FallTimeout = 0.15f;
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.28f;
    LayerMask GroundLayers;
  };

  struct CameraSettings {
    static void Describe(Type<CameraSettings>& type) {
      type.Field("topClamp", &CameraSettings::TopClamp).Field("bottomClamp", &CameraSettings::BottomClamp);
    }

    float TopClamp = 70;
    float BottomClamp = -30;
  };

  static void Describe(Type<PlayerSettings>& type) {
    type.Field("movement", &PlayerSettings::movement).Field("audio", &PlayerSettings::audio);
    type.Field("physics", &PlayerSettings::physics).Field("camera", &PlayerSettings::camera);
    type.Field("clipTransition", &PlayerSettings::clipTransition);
  }

  MovementSettings movement;
  AudioSettings audio;
  PhysicsSettings physics;
  CameraSettings camera;
  ClipTransition clipTransition;
};
// The struct is in an unnamed namespace, so other source files cannot name it; this registration
// is what makes it known to the engine.
HG_REGISTER(PlayerSettings, Asset)

}  // namespace
}  // namespace hg
