/*
 * Does the engine's arithmetic on numbers, angles, vectors, rotations, colours and boxes. The
 * functions keep no state; a spring's velocity lives with the caller and must be passed back at
 * each step. Degenerate input mostly gets a defined answer at the bottom layer: Normalized gives
 * zero for a vector without direction, AngleAxis turns a zero axis into no rotation, and the
 * rotation builders above rely on both.
 */
#include "engine/base/math.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hg {
namespace {

// Lengths up to this count as no direction, which also decides when two unit vectors are parallel
// enough for their cross product to be ignored.
constexpr float kTinyLength = 1e-5f;

// Each byte's value as a hexadecimal digit, or -1. Saves hold a colour for every footballer and club, so a load reads
// many thousands of them.
constexpr std::array<std::int8_t, 256> kHexDigits = [] {
  std::array<std::int8_t, 256> digits{};
  digits.fill(-1);
  for (int i = 0; i < 10; ++i) {
    digits['0' + i] = static_cast<std::int8_t>(i);
  }
  for (int i = 0; i < 6; ++i) {
    digits['a' + i] = digits['A' + i] = static_cast<std::int8_t>(10 + i);
  }
  return digits;
}();

int HexDigit(char c) {
  return kHexDigits[static_cast<unsigned char>(c)];
}

// The fraction that each level of a channel of two digits stands for. A channel of one digit d is the level 17 d,
// which is d / 15 exactly.
constexpr std::array<float, 256> kChannelLevels = [] {
  std::array<float, 256> levels{};
  for (int i = 0; i < 256; ++i) {
    levels[i] = static_cast<float>(i) / 255.0f;
  }
  return levels;
}();

// Converting an out-of-range double to int is undefined, so it is clamped first. NaN would pass
// through both of Clamp's comparisons, hence the separate test.
int Saturate(double whole) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(whole) ? 0 : static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

// A critically damped spring that never overshoots.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
  // The floor keeps a smoothTime of zero from dividing by zero.
  const float omega = 2 / std::max(smoothTime, 0.0001f);
  const float decay = std::exp(-omega * deltaTime);
  const T offset = current - target;
  // Exact solution for the step rather than an approximation, so long frames stay stable. With
  // offset 1, velocity 0, smoothTime 1 and deltaTime 0.5, omega is 2, impulse 1, and the next
  // offset 2 / e, about 0.74.
  const T impulse = (velocity + offset * omega) * deltaTime;
  const T nextOffset = (offset + impulse) * decay;
  velocity = (velocity - impulse * omega) * decay;
  // An offset that now points the other way has passed the target, so stop there.
  if (glm::dot(offset, nextOffset) < 0) {
    velocity = T(0);
    return target;
  }
  return target + nextOffset;
}

// Crosses with an axis that cannot be nearly parallel: x unless the direction leans mostly along
// it. Expects a unit vector, or zero, which gives zero.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kForward));
}

}  // namespace

// Also works for a falling range: from 10 to 0, the value 4 gives 0.6.
float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// What is left shrinks by a constant factor each sixtieth: a share of 0.1 over two sixtieths
// covers 1 - 0.9 * 0.9 = 0.19.
float ChaseShare(float perSixtieth, float seconds) {
  constexpr float kSixtiethsPerSecond = 60;
  return 1 - std::pow(1 - Clamp01(perSixtieth), std::max(seconds, 0.0f) * kSixtiethsPerSecond);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, deltaTime);
}

// Floor makes negative values wrap upwards: -30 in 360 gives 330. The clamp catches rounding that
// would land just outside the range.
float Repeat(float value, float length) {
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// Folds a period of twice the length: for length 3, the value 4 is 1 past the peak and gives 2.
float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

// From 10 to 350 the wrapped turn is 340, so the answer is -20. A half turn comes out as 180, not
// -180.
float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) {
  return from + DeltaAngle(from, to) * Clamp01(t);
}
float Sign(float value) {
  return value < 0 ? -1.0f : 1.0f;
}

// The tolerance grows with the larger value. The smallest normal float keeps it above zero, as two
// zeros would otherwise fail the strict comparison.
bool Approximately(float a, float b) {
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Round(float value) {
  return std::nearbyint(value);
}

double Round(double value, int digits) {
  const double scale = std::pow(10.0, digits);
  return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) {
  return Saturate(std::nearbyint(value));
}
int FloorToInt(double value) {
  return Saturate(std::floor(value));
}
int CeilToInt(double value) {
  return Saturate(std::ceil(value));
}

Vec2 Normalized(Vec2 vector) {
  return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTinyLength ? vector / length : Vec3(0);
}

// The second test avoids dividing by zero when maxLength is negative.
Vec3 ClampMagnitude(Vec3 vector, float maxLength) {
  const float length = glm::length(vector);
  return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  return glm::distance(current, target) <= maxStep ? target : current + ClampMagnitude(target - current, maxStep);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, deltaTime);
}

// A normal without direction leaves the vector unchanged.
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
  normal = Normalized(normal);
  return vector - normal * glm::dot(vector, normal);
}

// Both arguments scale with the two lengths, so the inputs need not be unit vectors. It stays
// accurate near 0 and 180, and a zero vector gives 0.
float Angle(Vec3 from, Vec3 to) {
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

// The rightmost factor of a quaternion product acts first.
Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Rounding may push the sine just past 1, where asin gives NaN.
  const double sinPitch = Clamp(-m[2][1], -1, 1);
  glm::dvec3 angles(std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
  // Looking straight up or down, yaw and roll turn about one axis; give it all to the yaw.
  if (std::abs(sinPitch) > 0.9999999) {
    angles.y = std::atan2(-m[0][2], m[0][0]);
    angles.z = 0;
  }
  Vec3 degrees(glm::degrees(angles));
  for (int axis = 0; axis < 3; ++axis) {
    // Negative angles move up a turn, -30 to 330, but a tiny negative one becomes 0 rather than
    // almost 360.
    degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
  }
  return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  const Vec3 right = Normalized(glm::cross(up, forward));
  // Up is parallel to forward, or one of them is zero, so there is no sideways axis to build from.
  if (right == Vec3(0)) {
    return FromToRotation(kForward, forward);
  }
  // Up is rebuilt from the other two, since quat_cast needs perpendicular unit axes and the given
  // up may lean.
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const Vec3 axis = Normalized(glm::cross(from, to));
  // Parallel directions have no cross product. For opposite ones, a half turn about any
  // perpendicular will do; for equal ones the angle is 0.
  return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(from) : axis);
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // For rotations 90 degrees apart and a limit of 30, t is a third. Slerp clamps t, so a large
  // limit stops at the target.
  return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

// A quaternion and its negative are the same rotation; the absolute w makes them agree and keeps
// the result in 0..180. Expects unit quaternions.
float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

// Scales along the object's own axes, then rotates, then moves. The rotation should be of unit
// length.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) {
    text.remove_prefix(1);
  }
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) {
    return std::nullopt;
  }
  const bool oneDigit = text.size() <= 4;
  const std::size_t width = oneDigit ? 1 : 2;
  // A channel's level, or -1 for a digit that is not one. The channels stay apart rather than in an array, which would
  // be written one by one and read back as one.
  const auto level = [&](std::size_t channel) {
    const int high = HexDigit(text[channel * width]);
    const int low = oneDigit ? high : HexDigit(text[channel * width + 1]);
    // -1 has its sign bit set, so the combined value is negative if either digit is bad. A single
    // digit is doubled: 8 gives 8 * 16 + 8 = 136.
    return (high | low) < 0 ? -1 : high * 16 + low;
  };
  const int red = level(0);
  const int green = level(1);
  const int blue = level(2);
  const bool hasAlpha = text.size() == 4 || text.size() == 8;
  const int alpha = hasAlpha ? level(3) : 255;
  // Must come before the lookups, which a -1 would index out of bounds.
  if ((red | green | blue | alpha) < 0) {
    return std::nullopt;
  }
  return Color{kChannelLevels[red], kChannelLevels[green], kChannelLevels[blue], kChannelLevels[alpha]};
}

Color Color::FromHSV(float hue, float saturation, float value) {
  const float h = (hue - std::floor(hue)) * 6;
  // Hue wraps, and a tiny negative one can round up to a full 6; the remainder brings that back to
  // sector 0.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = value * (1 - saturation);
  const float q = value * (1 - saturation * f);
  const float t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p, 1};
    case 1:
      return {q, value, p, 1};
    case 2:
      return {p, value, t, 1};
    case 3:
      return {p, q, value, 1};
    case 4:
      return {t, p, value, 1};
    default:
      return {value, p, q, 1};
  }
}

Vec3 Color::ToHSV() const {
  const float high = std::max({r, g, b});
  const float low = std::min({r, g, b});
  const float range = high - low;
  float hue = 0;
  if (range > 0) {
    if (high == r) {
      // Negative when blue exceeds green; a turn is added below. Grey skips this and keeps hue 0.
      hue = (g - b) / range;
    } else if (high == g) {
      hue = 2 + (b - r) / range;
    } else {
      hue = 4 + (r - g) / range;
    }
    hue /= 6;
    if (hue < 0) {
      hue += 1;
    }
  }
  return {hue, high > 0 ? range / high : 0, high};
}

std::string Color::ToHex(bool withAlpha) const {
  char room[8];
  return std::string(HexDigits(room, withAlpha));
}

// The view points into the caller's room and lasts only as long as it. A channel of 0.5 scales to
// 127.5, rounds to the even 128 and is written as "80".
std::string_view Color::HexDigits(std::span<char, 8> room, bool withAlpha) const {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  const float levels[] = {r, g, b, a};
  const std::size_t channels = withAlpha ? 4 : 3;
  for (std::size_t i = 0; i < channels; ++i) {
    // Half to even, as RoundToInt rounds, without its call for each of many colours.
    const float scaled = Clamp01(levels[i]) * 255;
    int level = static_cast<int>(scaled);
    const float fraction = scaled - static_cast<float>(level);
    level += fraction > 0.5f || (fraction == 0.5f && level % 2 == 1) ? 1 : 0;
    room[2 * i] = kDigits[level / 16];
    room[2 * i + 1] = kDigits[level % 16];
  }
  return {room.data(), 2 * channels};
}

// The far edges are outside, so a point on the border of two adjoining rectangles belongs to just
// one.
bool Rect::Contains(Vec2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

// Rectangles that merely touch do not overlap.
bool Rect::Overlaps(const Rect& other) const {
  return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

// Clamping leaves a point unchanged only if it is inside; points on the faces count.
bool Bounds::Contains(Vec3 point) const {
  return glm::clamp(point, min, max) == point;
}

// Only ever grows the box. A default one is the origin alone, so the origin stays inside it.
void Bounds::Encapsulate(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

}  // namespace hg
