#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/codec.h"

namespace hg {

// A value over time that passes smoothly through its keys and stays level outside them.
// In content: [[0, 0], [0.3, 1], [1, 0]]. A key may go on to give its slopes: [time, value, in, out].
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    // The slopes into and out of the key. Without them the curve picks ones that do not overshoot.
    std::optional<Vec2> slopes = std::nullopt;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
  static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  bool IsEmpty() const { return _keys.empty(); }
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  Vec2 SlopesAt(std::size_t index) const;

  std::vector<Key> _keys;
};
HG_DECLARE_CODEC(Curve);

// Colours blended in straight lines between keys. In content: [[0, "#102040"], [0.5, accent], [1, "#102040"]].
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  explicit Gradient(std::vector<Key> keys);

  // White for a gradient without keys.
  Color Evaluate(float time) const;
  bool IsEmpty() const { return _keys.empty(); }
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  std::vector<Key> _keys;
};
HG_DECLARE_CODEC(Gradient);

}  // namespace hg
