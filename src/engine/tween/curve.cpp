/*
 * Evaluates curves and gradients over sorted keys and converts both to and from content. The
 * constructors sort, and the lookups rely on it, so keys read from content may come in any order.
 * A curve is a cubic between two neighbouring keys, shaped by their slopes, which are either given
 * or worked out from the surrounding keys at each evaluation. A gradient blends its two
 * neighbouring colours linearly.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace hg {
namespace {

// Keys that share a time count as level, which avoids a division by zero.
float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

// The position of the first key that lies after `time`.
template <class Key>
std::size_t KeyAfter(const std::vector<Key>& keys, float time) {
  return static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // A stable sort keeps keys of equal time in their given order, so two of them can form a step
  // from the first value to the second.
  std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
  // Without given slopes, both keys take the slope of the line between them, and the cubic becomes
  // exactly that line.
  return Curve({{fromTime, fromValue}, {toTime, toValue}});
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
  return Curve({{fromTime, fromValue, Vec2(0)}, {toTime, toValue, Vec2(0)}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) {
    return 0;
  }
  const std::size_t next = KeyAfter(_keys, time);
  // Holds the first or last value outside the keys. Below this point both neighbours exist and the
  // span is greater than zero, since the earlier key is at or before the time and the later one
  // after it.
  if (next == 0 || next == _keys.size()) {
    return next == 0 ? _keys.front().value : _keys.back().value;
  }
  const Key& from = _keys[next - 1];
  const Key& to = _keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // Uses the slope out of the earlier key and the slope into the later one. Slopes are per unit of
  // time while t runs from 0 to 1, hence the factor of span below.
  const float bend = (1 - t) * SlopesAt(next - 1).y - t * SlopesAt(next).x;
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

Vec2 Curve::SlopesAt(std::size_t index) const {
  const Key& key = _keys[index];
  if (key.slopes) {
    return *key.slopes;
  }
  // Needs a second key, which Evaluate guarantees by asking for slopes only between two keys.
  if (index == 0) {
    return Vec2(SlopeBetween(key, _keys[1]));
  }
  const float before = SlopeBetween(_keys[index - 1], key);
  if (index + 1 == _keys.size()) {
    return Vec2(before);
  }
  // Level at a peak or a plateau; elsewhere the harmonic mean, which is never steep enough to overshoot.
  const float after = SlopeBetween(key, _keys[index + 1]);
  // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Requiring a positive product also keeps the divisor
  // from being zero.
  return Vec2(before * after > 0 ? 2 * before * after / (before + after) : 0.0f);
}

void Codec<Curve>::Read(Curve& target, ValueRef value, Reader&) {
  std::vector<Curve::Key> keys;
  for (const ValueRef written : detail::ListItems(value)) {
    const ValueRef::ItemRange numbers = detail::ListItems(written);
    if (numbers.size() != 2 && numbers.size() != 4) {
      written.Fail("A curve's key is [time, value] or [time, value, slope in, slope out].");
    }
    keys.push_back({numbers[0].AsFloat(), numbers[1].AsFloat()});
    if (numbers.size() == 4) {
      keys.back().slopes = Vec2(numbers[2].AsFloat(), numbers[3].AsFloat());
    }
  }
  target = Curve(std::move(keys));
}

void Codec<Curve>::Write(const Curve& source, Writer& writer) {
  Value::List keys;
  for (const Curve::Key& key : source.Keys()) {
    // Keys without slopes are written as pairs, so they get worked-out slopes again when read
    // back.
    keys.emplace_back(key.slopes ? Value::List{key.time, key.value, key.slopes->x, key.slopes->y}
                                 : Value::List{key.time, key.value});
  }
  writer.Tree(keys);
}

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {
  std::ranges::stable_sort(_keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
  if (_keys.empty()) {
    return Color::White();
  }
  const std::size_t next = KeyAfter(_keys, time);
  // Clamping both positions makes the two keys the same outside the range: with three keys and a
  // time past the last, both are key 2.
  const Key& from = _keys[next == 0 ? 0 : next - 1];
  const Key& to = _keys[std::min(next, _keys.size() - 1)];
  return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

void Codec<Gradient>::Read(Gradient& target, ValueRef value, Reader& reader) {
  std::vector<Gradient::Key> keys;
  for (const ValueRef written : detail::ListItems(value)) {
    const ValueRef::ItemRange pair = detail::ListItems(written);
    if (pair.size() != 2) {
      written.Fail("A gradient's key is [time, colour].");
    }
    keys.push_back({pair[0].AsFloat(), Color()});
    Codec<Color>::Read(keys.back().color, pair[1], reader);
  }
  target = Gradient(std::move(keys));
}

void Codec<Gradient>::Write(const Gradient& source, Writer& writer) {
  Value::List keys;
  for (const Gradient::Key& key : source.Keys()) {
    keys.emplace_back(Value::List{key.time, "#" + key.color.ToHex(true)});
  }
  writer.Tree(keys);
}

}  // namespace hg
