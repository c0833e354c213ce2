/*
 * Derives its random values from Next, which advances one shared 256-bit state. A seed therefore
 * repeats its results only while the calls keep their order and number.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <bit>

#include "engine/base/context.h"

namespace hg {

Random::Random() : Random(App().Options().seed) {}

// xoshiro256**, with its state spread from the seed by SplitMix64.
Random::Random(std::uint64_t seed) {
  for (std::uint64_t& word : _state) {
    // The seed itself moves on each round, so the four words differ and cannot all be zero, a
    // state that Next could never leave.
    word = seed += 0x9E3779B97F4A7C15;
    word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
    word = (word ^ word >> 27) * 0x94D049BB133111EB;
    word ^= word >> 31;
  }
}

std::uint64_t Random::Next() {
  const std::uint64_t result = std::rotl(_state[1] * 5, 7) * 9;
  const std::uint64_t shifted = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= shifted;
  _state[3] = std::rotl(_state[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) {
    return min;
  }
  // Widened first, since the span from INT_MIN to INT_MAX overflows an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
  constexpr float kLargest = (1 << 24) - 1;
  const float value = min + (max - min) * (static_cast<float>(Next() >> 40) / kLargest);
  // Rounding can carry the sum a hair past the top.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

double Random::NextDouble() {
  return static_cast<double>(Next() >> 11) * 0x1p-53;
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
  // gives radius 0.5, which encloses a quarter of the disc.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) {
      return point;
    }
  }
}

Random& Rng() {
  return Use<Random>();
}

}  // namespace hg
