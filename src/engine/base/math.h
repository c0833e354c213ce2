#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Space is left-handed: x right, y up, z forward, in metres. Angles are in degrees.
namespace hg {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// Unlike std::clamp, a minimum above the maximum is allowed.
template <class T>
T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  if (value < min) {
    return min;
  }
  return value > max ? max : value;
}
inline float Clamp01(float value) {
  return Clamp(value, 0, 1);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
inline float Lerp(float from, float to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

float InverseLerp(float from, float to, float value);
// The share of the way left that a chase covering `perSixtieth` of it every sixtieth of a second covers in `seconds`,
// so that it keeps the same pace however long the frames last.
float ChaseShare(float perSixtieth, float seconds);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
// 1 for zero.
float Sign(float value);
bool Approximately(float a, float b);

// Halves go to the even neighbour. The integer forms saturate, and give 0 for a value that is not a number.
float Round(float value);
double Round(double value, int digits);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ClampMagnitude(Vec3 vector, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Euler angles turn about z, then x, then y, and read back in 0..360.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
  return Euler(Vec3(x, y, z));
}
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

// In content: "#RRGGBB", "#RRGGBBAA", [r, g, b, a], or a name from the palette.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // 3, 4, 6 or 8 hexadecimal digits, with or without "#".
  static std::optional<Color> Parse(std::string_view text);

  // Upper-case digits without "#".
  std::string ToHex(bool withAlpha = false) const;
  // The same digits in `room`, for a caller that writes many.
  std::string_view HexDigits(std::span<char, 8> room, bool withAlpha = false) const;
  // Hue, saturation and value from 0 to 1; the alpha is 1.
  static Color FromHSV(float hue, float saturation, float value);
  // Hue, saturation and value from 0 to 1.
  Vec3 ToHSV() const;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }

  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect At(Vec2 min, Vec2 size) { return {min.x, min.y, size.x, size.y}; }
  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// A box along the axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const;
  void Encapsulate(Vec3 point);
};

}  // namespace hg
