#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/base/math.h"

namespace hg {

// A seedable generator that gives the same numbers on every platform.
class Random {
 public:
  // Seeded from the context.
  Random();
  explicit Random(std::uint64_t seed);

  std::uint64_t Next();
  // The top is excluded; an empty range gives `min`.
  int Range(int min, int max);
  // The top is included.
  float Range(float min, float max);
  // 0..1, both included.
  float Value() { return Range(0.0f, 1.0f); }
  // 0..1, the top excluded.
  double NextDouble();
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
      std::swap(list[i], list[Range(0, i + 1)]);
    }
  }

 private:
  std::array<std::uint64_t, 4> _state;
};

// The game's one source of chance.
Random& Rng();

}  // namespace hg
