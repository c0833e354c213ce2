/*
 * Simulates particles and turns them into one mesh of quads. The late update moves and ages the
 * living ones, then emits new ones by rate and burst, and raises Stopped once emission is over and
 * none is left. Positions and velocities are kept in world space, so an object that moves on
 * leaves its particles behind. _emitting tells that new ones are due, while _playing holds until
 * the last has gone.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace hg {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using Self = ParticleSystem;
  type.Field("playOnEnable", &Self::playOnEnable).Field("loop", &Self::loop).Field("duration", &Self::duration);
  type.Field("rate", &Self::rate).Field("burst", &Self::burst).Field("area", &Self::area).Field("path", &Self::path);
  type.Field("spread", &Self::spread).Field("lifetime", &Self::lifetime).Field("speed", &Self::speed);
  type.Field("size", &Self::size).Field("endScale", &Self::endScale).Field("stretch", &Self::stretch);
  type.Field("spin", &Self::spin).Field("gravity", &Self::gravity).Field("drag", &Self::drag);
  type.Field("colors", &Self::colors).Field("sprite", &Self::sprite);
  type.Method("Play", &Self::Play).Method("Stop", &Self::Stop).Method("Clear", &Self::Clear);
}
HG_REGISTER(ParticleSystem, Renderer)

// The burst waits for the late update, so that whoever plays a pooled effect can still move it into place.
void ParticleSystem::Play() {
  // Playing again while still emitting changes nothing; after Stop it starts a new round with its
  // burst.
  if (!_emitting) {
    _elapsed = 0;
    _burstDue = true;
  }
  _playing = true;
  _emitting = true;
}

void ParticleSystem::Emit(int count) {
  _playing = true;
  for (int i = 0; i < count; ++i) {
    // An even choice of height, rather than of angle, spreads the directions evenly over the
    // sphere's cap. A spread of 90 gives heights from 0 to 1, half the sphere.
    const float height = _random.Range(std::cos(spread * kDegToRad), 1.0f);
    const Vec2 sideways = Normalized(_random.InsideUnitCircle()) * std::sqrt(1 - height * height);
    Particle& particle = _particles.emplace_back();
    particle.position = Owner().TransformPoint(BirthPlace());
    particle.velocity = Owner().TransformDirection({sideways.x, height, sideways.y}) * _random.Range(speed.x, speed.y);
    particle.color = colors.empty() ? Color::White() : colors[_random.Range(0, static_cast<int>(colors.size()))];
    particle.size = _random.Range(size.x, size.y);
    particle.spin = _random.Range(-spin, spin);
    particle.lifetime = _random.Range(lifetime.x, lifetime.y);
  }
}

Vec3 ParticleSystem::BirthPlace() {
  const Vec3 inBox = area * (Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f);
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    length += glm::distance(path[i - 1], path[i]);
  }
  // Measured along the whole line, so that longer legs get more births: with legs of 3 and 1, 3.5
  // lands 0.5 into the second. Fewer than two points leave just the box.
  float along = _random.Value() * length;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float leg = glm::distance(path[i - 1], path[i]);
    if (along <= leg) {
      return MoveTowards(path[i - 1], path[i], along) + inBox;
    }
    along -= leg;
  }
  return inBox;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) {
    Play();
  }
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Clear();
  _playing = false;
  _emitting = false;
}

void ParticleSystem::OnLateUpdate() {
  if (!_playing) {
    return;
  }
  // Moving comes first, so that particles born in this update are still at their birth place when
  // drawn.
  Move(Time::Delta());
  if (_emitting) {
    // The fraction is carried over: a rate of 10 at 0.016 seconds adds 0.16 an update, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
    _due += rate * Time::Delta();
    const int count = FloorToInt(_due);
    _due -= float(count);
    Emit(count + (std::exchange(_burstDue, false) ? burst : 0));
    _elapsed += Time::Delta();
    if (_elapsed >= duration) {
      _elapsed = 0;
      _emitting = loop;
      _burstDue = loop;
    }
  } else if (_particles.empty()) {
    // Cleared before the event, so that a listener's call to Play is not undone.
    _playing = false;
    Stopped.Raise();
  }
}

void ParticleSystem::Move(float seconds) {
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    // Dividing slows without reversing, however long the step: a drag of 4 over 0.5 seconds leaves
    // a third of the velocity.
    particle.velocity /= 1 + drag * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Drawing ParticleSystem::Draw(const View& view) {
  constexpr float kFadingShare = 0.4f;
  if (!_quads) {
    _quads = std::make_shared<MeshGeometry>();
  }
  _quads->Clear();
  for (const Particle& particle : _particles) {
    const float spent = InverseLerp(0, particle.lifetime, particle.age);
    const float extent = particle.size * Lerp(1.0f, endScale, spent);
    const Quat facing = view.rotation * AngleAxis(particle.spin * particle.age, kForward);
    Vec3 right = facing * kRight * extent;
    Vec3 up = facing * kUp * extent;
    if (stretch > 0) {
      // The quad lies along its flight and its spin no longer shows: at speed 5, a stretch of 0.1
      // draws it 0.5 long.
      up = particle.velocity * stretch;
      right = Normalized(glm::cross(up, view.DirectionTo(particle.position))) * extent;
    }
    const auto corner = [&](Vec2 uv) {
      MeshVertex vertex{particle.position + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), kUp, uv};
      // The colour keeps its full alpha for the first 0.6 of the life, and has half of it at 0.8.
      vertex.SetColor(particle.color.WithAlpha(particle.color.a * Clamp01((1 - spent) / kFadingShare)));
      return vertex;
    };
    _quads->AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  }
  _quads->Finish();
  return {_quads, Mat4(1), {}, sprite ? sprite->texture : nullptr};
}

}  // namespace hg
