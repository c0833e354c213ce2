/*
 * Each time the Cameras phase runs, works out one camera state and writes it to the owning object
 * and to the Camera beside it. The virtual camera of best priority is evaluated first, mixed with
 * an earlier state while a blend runs; an override is then laid over that result. The priority
 * path runs even under an override, so its blend clock keeps going and a release lands on a
 * current state.
 */
#include "engine/camera/camera_brain.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace hg {
namespace {

// Expects t from 0 to 1. At t = 0.25 EaseIn is already at 0.4375 and EaseOut only at 0.0625: the
// first slows down on arrival, the second starts slowly.
float Weight(BlendStyle style, float t) {
  switch (style) {
    case BlendStyle::EaseInOut:
      return SmoothStep(0, 1, t);
    case BlendStyle::EaseIn:
      return t * (2 - t);
    case BlendStyle::EaseOut:
      return t * t;
    case BlendStyle::Linear:
      return t;
    case BlendStyle::Cut:
      break;
  }
  return 1;
}

}  // namespace

void CameraBlend::Describe(Type<CameraBlend>& type) {
  type.Field("style", &CameraBlend::style).Field("time", &CameraBlend::time);
}

void CameraBrain::Describe(Type<CameraBrain>& type) {
  type.Field("defaultBlend", &CameraBrain::defaultBlend);
}
HG_REGISTER(CameraBrain, Component)

Handle<VirtualCamera> CameraBrain::LiveCamera() const {
  return _overrideTo ? _overrideTo.Get() : Use<VirtualCameras>().Best();
}

void CameraBrain::SetOverride(Handle<VirtualCamera> from, Handle<VirtualCamera> to, float weight) {
  _overrideFrom = from;
  _overrideTo = to;
  _overrideWeight = weight;
}

void CameraBrain::OnEnable() {
  App().On(Phase::Cameras).Subscribe(this, &CameraBrain::Drive);
}

void CameraBrain::OnDisable() {
  App().On(Phase::Cameras).Unsubscribe(this);
}

void CameraBrain::Drive() {
  std::optional<CameraState> state = ByPriority();
  if (_overrideTo) {
    const CameraState to = _overrideTo->Evaluate();
    // With neither a `from` nor a camera by priority, both ends are `to` and the weight has no
    // effect.
    state = CameraState::Blend(_overrideFrom ? _overrideFrom->Evaluate() : state.value_or(to), to, _overrideWeight);
  }
  if (state) {
    Show(*state);
  }
}

std::optional<CameraState> CameraBrain::ByPriority() {
  VirtualCamera* best = Use<VirtualCameras>().Best();
  if (best != _live.Get()) {
    // A camera that is gone went with its scene, and there is nothing to glide from.
    const bool glides = _live && defaultBlend.time > 0 && defaultBlend.style != BlendStyle::Cut;
    // The last state may itself be a mix, so a switch in the middle of a blend starts from what
    // was shown and does not jump.
    _blendFrom = glides ? _lastState : std::nullopt;
    // A copy, so that changing defaultBlend affects the next blend and not the running one.
    _blend = defaultBlend;
    _blendElapsed = 0;
    _live = best;
  }
  _blendElapsed += Time::Delta();
  // Dropping the start here keeps the quotient passed to Weight below 1 and a time of 0 out of the
  // division. With time 0.5 and steps of 0.1, the first frame already mixes at t = 0.2.
  if (!best || _blendElapsed >= _blend.time) {
    _blendFrom.reset();
  }
  if (!best) {
    return std::nullopt;
  }
  _lastState = best->Evaluate();
  if (_blendFrom) {
    _lastState = CameraState::Blend(*_blendFrom, *_lastState, Weight(_blend.style, _blendElapsed / _blend.time));
  }
  return _lastState;
}

void CameraBrain::Show(CameraState state) {
  // The offset is along the camera's own axes. It is added here and not to _lastState, so a shake
  // never becomes the start of a blend.
  Owner().SetPosition(state.position + state.rotation * Use<CameraImpulses>().Offset());
  Owner().SetRotation(state.rotation * AngleAxis(state.lens.dutch, kForward));
  if (const Handle<Camera> camera = GetComponent<Camera>()) {
    camera->fieldOfView = state.lens.fieldOfView;
    camera->orthographicSize = state.lens.orthographicSize;
    camera->nearClip = state.lens.nearClip;
    camera->farClip = state.lens.farClip;
  }
}

}  // namespace hg
