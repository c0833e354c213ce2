#pragma once

#include <span>

#include "engine/base/math.h"

namespace hg {

// The points p for which dot(normal, p) + distance is 0.
struct Plane {
  static Plane Through(Vec3 point, Vec3 normal) { return {Normalized(normal), -glm::dot(Normalized(normal), point)}; }
  static Plane Through(Vec3 a, Vec3 b, Vec3 c) { return Through(a, glm::cross(b - a, c - a)); }

  // Positive on the side that the normal points to.
  float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + distance; }
  // How far along the ray it lies: negative behind the ray's origin, and 0 for a ray that runs parallel to it.
  float DistanceAlong(const Ray& ray) const;

  Vec3 normal = kUp;
  float distance = 0;
};

}  // namespace hg

// Geometry for aiming, ball flight and the goalkeeper's reach.
namespace hg::MathUtilities {

// Where the ray meets the plane ahead of its origin; the zero vector when it does not.
Vec3 GetIntersectionWithPlane(const Ray& ray, const Plane& plane);

// A quadratic Bezier curve at `t`, which is clamped to 0..1.
Vec3 EvaluatePositionOnBezier(Vec3 startPos, Vec3 handlePos, Vec3 endPos, float t);
Vec3 EvaluateTangentOnBezier(Vec3 startPos, Vec3 handlePos, Vec3 endPos, float t);
// The point of a curve whose z rises from start to end that lies nearest to the plane z = `planeZ`.
Vec3 FindBezierIntersectionWithPlane(Vec3 startPos, Vec3 handlePos, Vec3 endPos, float planeZ, float tolerance);

// Whether `point`, projected onto the plane of the first `maxCount` corners, lies within them.
bool IsInsidePolygon(std::span<const Vec3> corners, int maxCount, Vec3 point);
Vec2 To2DPlane(Vec3 point, Vec3 origin, Vec3 localX, Vec3 localY);
bool DoesRayIntersectEdge(Vec2 point, Vec2 dir, Vec2 start, Vec2 end);

Vec3 ClosestPointOnEdge(Vec3 start, Vec3 end, Vec3 point);
// The nearest point of the outline, also for a point inside it.
Vec3 ClosestPointOnPolygon(std::span<const Vec3> corners, Vec3 point);

inline float InverseLerpUnclamped(float a, float b, float value) {
  return (value - a) / (b - a);
}
inline float Map(float value, float fromA, float fromB, float toA, float toB) {
  return InverseLerpUnclamped(fromA, fromB, value) * (toB - toA) + toA;
}
inline bool IsInRange(float value, float min, float max) {
  return min <= value && value <= max;
}
inline Vec3 VectorMa(Vec3 start, float scale, Vec3 direction) {
  return start + direction * scale;
}

struct CapsulePoints {
  Vec3 point1;
  Vec3 point2;
};
CapsulePoints GetCapsulePoints(Vec3 center, float height);

}  // namespace hg::MathUtilities
