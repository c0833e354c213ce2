#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace hg {

// Small pictures that fly off along the object's up axis and fade. Ranges are [least, most].
class ParticleSystem final : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  void Play();
  // Emits no more; the particles in the air live on.
  void Stop() { _emitting = false; }
  void Clear() { _particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  Drawing Draw(const View& view) override;

  bool playOnEnable = true;
  bool loop = false;
  float duration = 1;
  float rate = 0;  // a second
  int burst = 0;   // at the start
  Vec3 area{0};    // particles are born in this box,
  // or anywhere along this line, in the object's space.
  std::vector<Vec3> path;
  float spread = 25;  // degrees from the up axis; 180 is every way
  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.1f};
  float endScale = 1;
  float stretch = 0;  // seconds of its flight by which a particle is drawn longer
  float spin = 0;     // most degrees a second
  float gravity = 0;  // metres a second squared, downwards
  float drag = 0;
  std::vector<Color> colors;
  std::shared_ptr<Sprite> sprite;  // none gives small squares

  // Emission is over and the last particle has gone.
  Event<> Stopped;

 private:
  struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float size = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  Vec3 BirthPlace();
  void Move(float seconds);

  std::vector<Particle> _particles;
  std::shared_ptr<MeshGeometry> _quads;
  // Decoration must not use up the game's own chances.
  Random _random{1};
  float _elapsed = 0;
  float _due = 0;
  bool _playing = false;
  bool _emitting = false;
  bool _burstDue = false;
};

}  // namespace hg
