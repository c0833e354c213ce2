/*
 * Moves and turns a virtual camera through behaviours whose Apply changes the CameraState handed
 * to it. A dolly sets the position, the aim sets the rotation, and noise and clearance adjust what
 * the state already holds, so the order in which they are applied matters. Jolts take another way:
 * ImpulseSource adds them to the shared CameraImpulses, whose Offset sums them at the current game
 * time.
 */
#include "engine/camera/camera_behaviours.h"

#include <glm/gtx/spline.hpp>

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"

namespace hg {
namespace {

// Two waves whose lengths never line up, on each axis: a sway in -1..1 that does not seem to repeat.
Vec3 Sway(float phase, float seed) {
  // The seed shifts where each wave starts, so that two sways of the same phase, such as those of
  // position and rotation, do not move together.
  const Vec3 start = Vec3{0.0f, 2.1f, 4.7f} + seed;
  const Vec3 angle = Vec3{1.0f, 0.83f, 0.61f} * (phase * 2 * kPi);
  // The weights add up to 1, which keeps each axis within -1..1.
  return 0.65f * glm::sin(angle + start) + 0.35f * glm::sin(angle * 2.37f + start * 3.0f);
}

void Advance(AimAxis& axis, float seconds) {
  // Negative time counts as none: the angle does not move but is still brought within its limits.
  axis.value += axis.inputValue * axis.maxSpeed * std::max(seconds, 0.0f);
  axis.value = axis.wrap ? axis.minValue + Repeat(axis.value - axis.minValue, axis.maxValue - axis.minValue)
                         : Clamp(axis.value, axis.minValue, axis.maxValue);
}

}  // namespace

void DollyPath::Describe(Type<DollyPath>& type) {
  type.Field("waypoints", &DollyPath::waypoints).Shorthand();
}
HG_REGISTER(DollyPath, Component)

Vec3 DollyPath::PointAt(float position) const {
  // With no waypoints there is no curve to work out, so the path is the object's own position.
  if (waypoints.empty()) {
    return Owner().Position();
  }
  const int last = static_cast<int>(waypoints.size()) - 1;
  position = Clamp(position, 0, float(last));
  const int leg = FloorToInt(position);
  // Neighbours beyond either end repeat the end waypoint, so the first and last legs have the four
  // points the curve needs. With four waypoints, position 1.5 is halfway along leg 1, from
  // waypoint 1 to 2, shaped by 0 and 3.
  const auto point = [&](int offset) { return waypoints[Clamp(leg + offset, 0, last)]; };
  return Owner().TransformPoint(glm::catmullRom(point(-1), point(0), point(1), point(2), position - float(leg)));
}

void TrackedDolly::Describe(Type<TrackedDolly>& type) {
  type.Field("path", &TrackedDolly::path).Field("pathPosition", &TrackedDolly::pathPosition);
}
HG_REGISTER(TrackedDolly, CameraBehaviour)

void TrackedDolly::Apply(const VirtualCamera&, CameraState& state, float) {
  if (path) {
    state.position = path->PointAt(pathPosition);
  }
}

void AimAxis::Describe(Type<AimAxis>& type) {
  type.Field("value", &AimAxis::value).Field("minValue", &AimAxis::minValue).Field("maxValue", &AimAxis::maxValue);
  type.Field("wrap", &AimAxis::wrap).Field("maxSpeed", &AimAxis::maxSpeed);
  type.Field("inputAxisName", &AimAxis::inputAxisName);
}

void PovAim::Describe(Type<PovAim>& type) {
  type.Field("vertical", &PovAim::vertical).Field("horizontal", &PovAim::horizontal);
}
HG_REGISTER(PovAim, CameraBehaviour)

PovAim::PovAim() {
  // Stops short of straight up and straight down, where turning left or right would merely spin
  // the view.
  vertical.minValue = -70;
  vertical.maxValue = 70;
}

void PovAim::Apply(const VirtualCamera&, CameraState& state, float seconds) {
  Advance(vertical, seconds);
  Advance(horizontal, seconds);
  const Quat own = Euler(vertical.value, horizontal.value, 0);
  // Replaces the rotation in the state instead of adding to it; without a parent the two angles
  // count from the world's axes.
  state.rotation = Owner().Parent() ? Owner().Parent()->Rotation() * own : own;
}

void CameraClearance::Describe(Type<CameraClearance>& type) {
  type.Field("target", &CameraClearance::target).Field("pivot", &CameraClearance::pivot);
  type.Field("radius", &CameraClearance::radius).Field("layers", &CameraClearance::layers);
}
HG_REGISTER(CameraClearance, CameraBehaviour)

void CameraClearance::Apply(const VirtualCamera&, CameraState& state, float) {
  const GameObject* followed = target ? target.Get() : Owner().Parent();
  if (!followed) {
    return;
  }
  const Vec3 from = followed->TransformPoint(pivot);
  const Vec3 away = state.position - from;
  const float length = glm::length(away);
  // Within one radius of the pivot there is nothing to sweep, and leaving here also keeps a length
  // of zero out of the division below.
  if (length <= radius) {
    return;
  }
  const Ray back{from, away / length};
  if (const auto hit = Physics::SphereCast(back, radius, length, layers, QueryTriggerInteraction::Ignore)) {
    // The camera moves along the line to the pivot, so its direction from there stays the same.
    // Without a hit it keeps its place.
    state.position = back.PointAt(hit->distance);
  }
}

void NoiseProfile::Describe(Type<NoiseProfile>& type) {
  type.Field("position", &NoiseProfile::position).Field("rotation", &NoiseProfile::rotation);
  type.Field("frequency", &NoiseProfile::frequency);
}
HG_REGISTER(NoiseProfile, Asset)

void CameraNoise::Describe(Type<CameraNoise>& type) {
  type.Field("profile", &CameraNoise::profile);
  type.Field("amplitudeGain", &CameraNoise::amplitudeGain).Field("frequencyGain", &CameraNoise::frequencyGain);
}
HG_REGISTER(CameraNoise, CameraBehaviour)

void CameraNoise::Apply(const VirtualCamera&, CameraState& state, float seconds) {
  if (!profile) {
    return;
  }
  // The phase is added up, not worked out from the time, so a change of frequency alters the speed
  // of the sway without a jump.
  _phase += std::max(seconds, 0.0f) * profile->frequency * frequencyGain;
  // The offset is turned from the camera's space into that of the state, with the rotation as it
  // was before the next line sways it.
  state.position += state.rotation * (Sway(_phase, 0) * profile->position * amplitudeGain);
  state.rotation *= Euler(Sway(_phase, 1.3f) * profile->rotation * amplitudeGain);
}

void ImpulseSource::Describe(Type<ImpulseSource>& type) {
  type.Field("defaultVelocity", &ImpulseSource::defaultVelocity).Field("duration", &ImpulseSource::duration);
  type.Method("GenerateImpulse", &ImpulseSource::GenerateImpulse);
}
HG_REGISTER(ImpulseSource, Component)

void ImpulseSource::GenerateImpulseWithVelocity(Vec3 velocity) {
  Use<CameraImpulses>().Add(velocity, duration);
}

void CameraImpulses::Add(Vec3 velocity, float duration) {
  // Jolts that have ended are dropped when a new one comes, as Offset is const and leaves the list
  // alone.
  std::erase_if(_impulses, [](const Impulse& impulse) { return Time::Now() >= impulse.start + impulse.duration; });
  _impulses.push_back({velocity, Time::Now(), duration});
}

Vec3 CameraImpulses::Offset() const {
  Vec3 offset(0);
  for (const Impulse& impulse : _impulses) {
    const float t = InverseLerp(0, impulse.duration, static_cast<float>(Time::Now() - impulse.start));
    // Three half swings, out, back and out again, that shrink to nothing at t = 1. At t = 1/6 the
    // sine is 1 and the fade 25/36, so the camera is about 0.69 of `velocity` away, which thus
    // acts as a distance.
    offset += impulse.velocity * (std::sin(t * 3 * kPi) * (1 - t) * (1 - t));
  }
  return offset;
}

}  // namespace hg
