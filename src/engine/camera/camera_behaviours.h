#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/layers.h"

namespace hg {

// A smooth path through waypoints in its object's space.
class DollyPath final : public Component {
 public:
  static void Describe(Type<DollyPath>& type);

  // Position n is waypoint n; beyond the ends the path stays there.
  Vec3 PointAt(float position) const;

  std::vector<Vec3> waypoints;
};

// Keeps the camera on a dolly path.
class TrackedDolly final : public CameraBehaviour {
 public:
  static void Describe(Type<TrackedDolly>& type);

  CameraStage Stage() const override { return CameraStage::Body; }
  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;

  Handle<DollyPath> path;
  float pathPosition = 0;
};

// One angle of a point-of-view aim, in degrees.
struct AimAxis {
  static void Describe(Type<AimAxis>& type);

  float value = 0;
  float minValue = -180;
  float maxValue = 180;
  bool wrap = false;
  // Its owner sets `inputValue`; the angle moves by that times `maxSpeed` each second.
  float maxSpeed = 300;
  float inputValue = 0;
  std::string inputAxisName;
};

// Aims by two angles from the rotation of the camera's parent. A positive vertical angle looks down.
class PovAim final : public CameraBehaviour {
 public:
  static void Describe(Type<PovAim>& type);

  PovAim();

  CameraStage Stage() const override { return CameraStage::Aim; }
  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;

  AimAxis vertical;
  AimAxis horizontal;
};

// How far, and how many times a second, a hand-held camera sways along and round each axis.
class NoiseProfile final : public Asset {
 public:
  static void Describe(Type<NoiseProfile>& type);

  Vec3 position{0};
  Vec3 rotation{0};
  float frequency = 1;
};

class CameraNoise final : public CameraBehaviour {
 public:
  static void Describe(Type<CameraNoise>& type);

  CameraStage Stage() const override { return CameraStage::Noise; }
  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;

  std::shared_ptr<NoiseProfile> profile;
  float amplitudeGain = 1;
  float frequencyGain = 1;

 private:
  float _phase = 0;
};

// Keeps a camera that follows from behind out of what stands between it and the one it follows: a sphere of `radius`
// is sent from `pivot`, a point in the space of `target` (by default the camera's parent), towards the camera, and
// where it meets a collider of `layers` the camera stops short, so that it never looks out from inside a net or a
// wall. Triggers are passed through.
class CameraClearance final : public CameraBehaviour {
 public:
  static void Describe(Type<CameraClearance>& type);

  CameraStage Stage() const override { return CameraStage::Clearance; }
  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;

  Handle<GameObject> target;
  Vec3 pivot{0};
  float radius = 0.2f;
  LayerMask layers = LayerMask::All();
};

// Jolts the camera, whichever virtual one is live.
class ImpulseSource final : public Component {
 public:
  static void Describe(Type<ImpulseSource>& type);

  void GenerateImpulse() { GenerateImpulseWithVelocity(defaultVelocity); }
  void GenerateImpulseWithVelocity(Vec3 velocity);

  Vec3 defaultVelocity{0, -0.1f, 0};
  float duration = 0.25f;
};

// The jolts that have not died away yet.
class CameraImpulses {
 public:
  void Add(Vec3 velocity, float duration);
  // In the camera's own space.
  Vec3 Offset() const;

 private:
  struct Impulse {
    Vec3 velocity;
    double start;
    float duration;
  };

  std::vector<Impulse> _impulses;
};

}  // namespace hg
