#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace hg {

// A smooth path through points given in its object's space.
class SplineContainer final : public Component {
 public:
  static void Describe(Type<SplineContainer>& type);

  // The world position at a share, 0..1, of the way along the path.
  Vec3 EvaluatePosition(float amount) const;

  std::vector<Vec3> knots;
  bool closed = false;

 private:
  Vec3 Knot(int index) const;
};

enum class SplineLoopMode { Once, Loop, PingPong };
HG_ENUM(SplineLoopMode, Once, Loop, PingPong)

// Carries its object along a spline.
class SplineAnimate final : public Component {
 public:
  static void Describe(Type<SplineAnimate>& type);

  void Play() { _playing = true; }
  void Pause() { _playing = false; }
  void Restart(bool play);
  bool IsPlaying() const { return _playing; }

  Handle<SplineContainer> container;
  float duration = 1;
  SplineLoopMode loopMode = SplineLoopMode::Once;

 private:
  void OnUpdate() override;

  bool _playing = false;
  float _elapsed = 0;
};

}  // namespace hg
