#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace hg {

class VirtualCamera;

struct Lens {
  static void Describe(Type<Lens>& type);

  float fieldOfView = 60;
  float orthographicSize = 5;
  float nearClip = 0.1f;
  float farClip = 600;
  float dutch = 0;  // roll, in degrees
};

// What a virtual camera would have the real one do.
struct CameraState {
  static CameraState Blend(const CameraState& from, const CameraState& to, float t);

  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Lens lens;
};

// Clearance comes last and moves only what the camera shows, not its object.
enum class CameraStage { Body, Aim, Noise, Clearance };

// A component beside a virtual camera that takes over one stage of its work. Body and aim move the camera's object.
class CameraBehaviour : public Component {
 public:
  virtual CameraStage Stage() const = 0;
  // `seconds` is negative when the camera has just become live: snap, don't damp.
  virtual void Apply(const VirtualCamera& camera, CameraState& state, float seconds) = 0;
};

// A place from which the game might be seen. The brain shows the enabled one of highest priority, and of equals the
// one enabled or changed last. It stands where its object does, moves with `follow` and turns to `lookAt`, unless a
// behaviour beside it (camera_behaviours.h) does that instead.
class VirtualCamera final : public Component {
 public:
  static void Describe(Type<VirtualCamera>& type);

  int Priority() const { return _priority; }
  void SetPriority(int priority);

  // Runs the stages, once a frame however often it is asked.
  const CameraState& Evaluate();

  Lens lens;
  Handle<GameObject> follow;
  Vec3 followOffset{0};
  bool followRotation = true;  // the offset turns with the target's heading
  float followDamping = 0;     // seconds
  Handle<GameObject> lookAt;
  Vec3 lookAtOffset{0};
  float lookAtDamping = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool RunStage(CameraStage stage, float seconds);
  bool Follow(float seconds);
  bool Aim(float seconds);

  int _priority = 10;
  CameraState _state;
  std::optional<std::int64_t> _evaluatedFrame;
};

// The virtual cameras that are enabled, the latest last.
struct VirtualCameras {
  VirtualCamera* Best() const;

  std::vector<VirtualCamera*> enabled;
};

}  // namespace hg
