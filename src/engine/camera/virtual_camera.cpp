/*
 * Works out, once a frame, where a virtual camera stands and looks, and keeps the list from which
 * the best one is picked. Evaluate starts from the object's own position and rotation, then runs
 * body, aim, noise and clearance in that order on one shared state. Behaviours on the same object
 * take a stage over; Follow and Aim stand in for the first two when none does. Enabling, disabling
 * and changing priority reorder the shared list, whose order settles ties.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"

namespace hg {
namespace {

// The share of a gap that is closed in `seconds`, when nearly all of it takes `damping`.
float Closing(float damping, float seconds) {
  // With damping 2, one step of 2 seconds closes 0.99 of the gap. Two steps of 1 second close 0.9
  // each and leave 0.1 * 0.1 = 0.01, the same, so damping does not depend on the frame rate. A
  // damping of 0 or negative seconds closes the whole gap at once.
  return damping <= 0 || seconds < 0 ? 1 : 1 - std::pow(0.01f, seconds / damping);
}

}  // namespace

void Lens::Describe(Type<Lens>& type) {
  type.Field("fieldOfView", &Lens::fieldOfView).Shorthand();
  type.Field("orthographicSize", &Lens::orthographicSize).Field("dutch", &Lens::dutch);
  type.Field("nearClip", &Lens::nearClip).Field("farClip", &Lens::farClip);
}

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float t) {
  const auto mix = [&](float Lens::* value) { return Lerp(from.lens.*value, to.lens.*value, t); };
  // The inner braces fill Lens by position, so they must follow the order in which its fields are
  // declared.
  return {Lerp(from.position, to.position, t),
          Slerp(from.rotation, to.rotation, t),
          {mix(&Lens::fieldOfView), mix(&Lens::orthographicSize), mix(&Lens::nearClip), mix(&Lens::farClip),
           mix(&Lens::dutch)}};
}

HG_REGISTER(CameraBehaviour, Component)

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  using Self = VirtualCamera;
  type.Field("priority", &Self::_priority).Field("lens", &Self::lens);
  type.Property(
      "fieldOfView", [](const Self& camera) { return camera.lens.fieldOfView; },
      [](Self& camera, float degrees) { camera.lens.fieldOfView = degrees; });
  type.Field("follow", &Self::follow).Field("followOffset", &Self::followOffset);
  type.Field("followRotation", &Self::followRotation).Field("followDamping", &Self::followDamping);
  type.Field("lookAt", &Self::lookAt).Field("lookAtOffset", &Self::lookAtOffset);
  type.Field("lookAtDamping", &Self::lookAtDamping);
  type.Method("SetPriority", &Self::SetPriority);
}
HG_REGISTER(VirtualCamera, Component)

void VirtualCamera::SetPriority(int priority) {
  // The new value is stored even while the camera is disabled. Only a real change on an enabled
  // camera moves it to the back of the list, where it wins against equals.
  if (priority != std::exchange(_priority, priority) && IsActiveAndEnabled()) {
    std::vector<VirtualCamera*>& enabled = Use<VirtualCameras>().enabled;
    std::erase(enabled, this);
    enabled.push_back(this);
  }
}

const CameraState& VirtualCamera::Evaluate() {
  const std::int64_t frame = Time::FrameCount();
  // The brain can ask the same camera twice in a frame, by priority and as an override. Without
  // this return the damping would advance twice.
  if (_evaluatedFrame == frame) {
    return _state;
  }
  // Damping needs a state from the frame just before. Last evaluated in frame 41 and now in 42, it
  // gets the frame's delta; after a gap, or the first time, it gets -1 and snaps.
  const float seconds = std::exchange(_evaluatedFrame, frame) == frame - 1 ? Time::Delta() : -1;
  _state = {Owner().Position(), Owner().Rotation(), lens};
  // A body behaviour that ran short-circuits Follow. The position goes back to the object, where
  // the next frame's damping picks it up.
  if (RunStage(CameraStage::Body, seconds) || Follow(seconds)) {
    Owner().SetPosition(_state.position);
  }
  // Aiming comes after the move because Aim looks from the new _state.position.
  if (RunStage(CameraStage::Aim, seconds) || Aim(seconds)) {
    Owner().SetRotation(_state.rotation);
  }
  // These two stages change only _state. The next frame starts from the object again, so their
  // shifts do not add up.
  RunStage(CameraStage::Noise, seconds);
  RunStage(CameraStage::Clearance, seconds);
  return _state;
}

void VirtualCamera::OnEnable() {
  // Makes the first evaluation after enabling snap, even if an override had this camera evaluated
  // in the previous frame.
  _evaluatedFrame.reset();
  Use<VirtualCameras>().enabled.push_back(this);
}

void VirtualCamera::OnDisable() {
  // The list holds plain pointers, so a camera has to leave it before it is destroyed.
  std::erase(Use<VirtualCameras>().enabled, this);
}

bool VirtualCamera::RunStage(CameraStage stage, float seconds) {
  bool moved = false;
  // Several enabled behaviours of one stage all run, each on the state the previous one left.
  for (const Handle<CameraBehaviour>& behaviour : Owner().GetComponents<CameraBehaviour>()) {
    if (behaviour->IsEnabled() && behaviour->Stage() == stage) {
      behaviour->Apply(*this, _state, seconds);
      moved = true;
    }
  }
  return moved;
}

bool VirtualCamera::Follow(float seconds) {
  if (!follow) {
    return false;
  }
  // Only the turn about the up axis counts, so a target that pitches or rolls does not swing the
  // camera around.
  const Quat heading = AngleAxis(followRotation ? follow->EulerAngles().y : 0, kUp);
  _state.position = Lerp(_state.position, follow->Position() + heading * followOffset, Closing(followDamping, seconds));
  return true;
}

bool VirtualCamera::Aim(float seconds) {
  if (!lookAt) {
    return false;
  }
  const Quat wanted = LookRotation(lookAt->Position() + lookAtOffset - _state.position);
  _state.rotation = Slerp(_state.rotation, wanted, Closing(lookAtDamping, seconds));
  return true;
}

VirtualCamera* VirtualCameras::Best() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : enabled) {
    // `>=` lets the later of equals win: of priorities 10, 20, 20 the third is picked. An empty
    // list gives null.
    if (!best || camera->Priority() >= best->Priority()) {
      best = camera;
    }
  }
  return best;
}

}  // namespace hg
