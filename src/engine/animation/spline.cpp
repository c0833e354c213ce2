/*
 * Finds positions on a smooth curve through knots and moves objects along it over time. On each
 * update a playing animation turns its elapsed time into a share of the path, and the container
 * turns that share into a segment and then a world position.
 */
#include "engine/animation/spline.h"

#include "engine/base/time.h"
#include "engine/reflect/type.h"

namespace hg {

void SplineContainer::Describe(Type<SplineContainer>& type) {
  type.Field("knots", &SplineContainer::knots).Field("closed", &SplineContainer::closed);
}
HG_REGISTER(SplineContainer, Component)

Vec3 SplineContainer::EvaluatePosition(float amount) const {
  if (knots.empty()) {
    return Owner().Position();
  }
  const int segments = static_cast<int>(knots.size()) - (closed ? 0 : 1);
  const auto chord = [this](int segment) { return glm::distance(Knot(segment), Knot(segment + 1)); };
  float total = 0;
  for (int i = 0; i < segments; ++i) {
    total += chord(i);
  }
  float distance = Clamp01(amount) * total;
  int segment = 0;
  // Length is measured along straight chords. Open knots at x = 0, 2 and 8 total 8, so a share of
  // 0.5 is a distance of 4: past the first chord, 2 of the next 6 remain, and `t` is 1/3.
  while (segment + 1 < segments && distance > chord(segment)) {
    distance -= chord(segment++);
  }

  const float t = InverseLerp(0, chord(segment), distance);
  const Vec3 from = Knot(segment);
  const Vec3 to = Knot(segment + 1);
  const Vec3 leaving = (to - Knot(segment - 1)) / 2.0f;
  const Vec3 arriving = (Knot(segment + 2) - from) / 2.0f;
  // The second term vanishes at both ends, so the curve meets its knots. Neighbouring segments use
  // the same tangent at their shared knot, which avoids a corner there.
  return Owner().TransformPoint(Lerp(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
}

Vec3 SplineContainer::Knot(int index) const {
  const int count = static_cast<int>(knots.size());
  // With 4 closed knots, -1 wraps to 3 and 5 to 1; an open path repeats its end knots instead.
  return knots[static_cast<std::size_t>(closed ? (index + count) % count : Clamp(index, 0, count - 1))];
}

void SplineAnimate::Describe(Type<SplineAnimate>& type) {
  type.Field("container", &SplineAnimate::container).Field("duration", &SplineAnimate::duration);
  type.Field("loopMode", &SplineAnimate::loopMode).Field("playing", &SplineAnimate::_playing);
}
HG_REGISTER(SplineAnimate, Component)

void SplineAnimate::Restart(bool play) {
  _elapsed = 0;
  _playing = play;
}

void SplineAnimate::OnUpdate() {
  if (!_playing || !container) {
    return;
  }
  _elapsed += Time::Delta();
  float amount = duration > 0 ? _elapsed / duration : 1;
  if (loopMode == SplineLoopMode::Once) {
    // The final position is still set below in the update that stops playing.
    _playing = amount < 1;
  } else {
    // At 2.5 seconds of a 2-second duration the amount is 1.25, which gives 0.25 for `Loop` and
    // 0.75 for `PingPong`.
    amount = loopMode == SplineLoopMode::Loop ? Repeat(amount, 1) : PingPong(amount, 1);
  }
  Owner().SetPosition(container->EvaluatePosition(amount));
}

}  // namespace hg
