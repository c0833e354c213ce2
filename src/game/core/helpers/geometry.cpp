/*
 * Answers questions of rays, planes, quadratic Bezier curves and polygons with free functions that
 * keep no state. Rays meet planes through the signed distance to the plane. The polygon test
 * flattens the corners into the polygon's own plane and counts edge crossings there, while the
 * closest-point search stays in 3D and goes edge by edge.
 */
#include "game/core/helpers/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"

namespace hg {

float Plane::DistanceAlong(const Ray& ray) const {
  const float slope = glm::dot(normal, ray.direction);
  return std::abs(slope) < 8.0f * std::numeric_limits<float>::denorm_min() ? 0 : -SignedDistance(ray.origin) / slope;
}

}  // namespace hg

namespace hg::MathUtilities {
namespace {

// The zero vector marks an axis that runs along the normal and so has no direction in the plane;
// IsInsidePolygon tests for it.
Vec3 AxisOnPlane(Vec3 axis, Vec3 unitNormal) {
  return Normalized(ProjectOnPlane(axis, unitNormal));
}

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

Vec3 GetIntersectionWithPlane(const Ray& ray, const Plane& plane) {
  const float t = plane.DistanceAlong(ray);
  // A distance of 0 covers both a parallel ray and one that starts on the plane, so both give the
  // zero vector.
  return t > 0.0f ? ray.origin + ray.direction * t : Vec3(0.0f);
}

Vec3 EvaluatePositionOnBezier(Vec3 startPos, Vec3 handlePos, Vec3 endPos, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return glm::mix(glm::mix(startPos, handlePos, t), glm::mix(handlePos, endPos, t), t);
}

Vec3 EvaluateTangentOnBezier(Vec3 startPos, Vec3 handlePos, Vec3 endPos, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The two inner points of the curve's construction lie along its tangent, and normalising drops
  // the length of their difference.
  return Normalized(glm::mix(handlePos, endPos, t) - glm::mix(startPos, handlePos, t));
}

// Halves the range of t, keeping the half in which z passes `planeZ`. `tolerance` bounds both the
// height error and the width of that range: at 0.01 the search ends after at most 7 halvings,
// since 1/128 is below it. With z running evenly from 0 to 2 and a plane at 0.5, t goes 0.5, then
// 0.25, and returns there.
Vec3 FindBezierIntersectionWithPlane(Vec3 startPos, Vec3 handlePos, Vec3 endPos, float planeZ, float tolerance) {
  // A float interval cannot be halved more often, so a tolerance of zero ends too.
  constexpr int kMostHalvings = 64;
  Vec3 best(0.0f);
  float bestDistance = std::numeric_limits<float>::max();
  float low = 0.0f;
  float high = 1.0f;
  for (int step = 0; step < kMostHalvings && high - low > tolerance; ++step) {
    const float mid = (low + high) / 2.0f;
    const Vec3 point = EvaluatePositionOnBezier(startPos, handlePos, endPos, mid);
    const float distance = std::abs(point.z - planeZ);
    if (distance < tolerance) {
      return point;
    }
    if (distance < bestDistance) {
      best = point;
      bestDistance = distance;
    }
    (point.z > planeZ ? high : low) = mid;
  }
  // Reached when the range became too narrow first; it is the zero vector if `tolerance` was 1 or
  // more, as no step ran.
  return best;
}

bool IsInsidePolygon(std::span<const Vec3> corners, int maxCount, Vec3 point) {
  if (corners.size() < 3 || std::ssize(corners) < maxCount) {
    Fail("A polygon needs three corners, and no fewer than it is said to have.");
  }
  const Vec3 origin = corners[0];
  const Vec3 normal = Normalized(glm::cross(corners[1] - origin, corners[2] - origin));
  Vec3 localX = AxisOnPlane(kRight, normal);
  // A polygon that faces along kRight leaves that axis no direction in its plane, so kUp takes
  // over.
  if (localX == Vec3(0.0f)) {
    localX = AxisOnPlane(kUp, normal);
  }
  const Vec3 localY = Normalized(glm::cross(normal, localX));
  const auto flatten = [&](Vec3 position) { return To2DPlane(position, origin, localX, localY); };

  const Vec2 flatPoint = flatten(point);
  bool inside = false;
  for (int i = 0; i < maxCount; ++i) {
    // Each crossing flips the answer. In a square from (0, 0) to (2, 2), the ray from (1, 1)
    // crosses one edge and is inside; from (-1, 1) it crosses two and is outside.
    if (DoesRayIntersectEdge(flatPoint, {1.0f, 0.0f}, flatten(corners[i]), flatten(corners[(i + 1) % maxCount]))) {
      inside = !inside;
    }
  }
  return inside;
}

Vec2 To2DPlane(Vec3 point, Vec3 origin, Vec3 localX, Vec3 localY) {
  return {glm::dot(point - origin, localX), glm::dot(point - origin, localY)};
}

bool DoesRayIntersectEdge(Vec2 point, Vec2 dir, Vec2 start, Vec2 end) {
  const Vec2 toStart = start - point;
  const Vec2 toEnd = end - point;
  const float startSide = Cross(toStart, dir);
  const float endSide = Cross(toEnd, dir);
  const bool straddles = (startSide < 0.0f && endSide > 0.0f) || (startSide > 0.0f && endSide < 0.0f);
  // The ends lying on opposite sides of the ray's line keeps the divisor from being 0, so that
  // test must come first. The quotient is the distance in units of `dir`: from (1, 1) towards (1,
  // 0), the edge (2, 0) to (2, 2) gives 2 / 2 = 1.
  return straddles && Cross(toStart, toEnd) / Cross(dir, toEnd - toStart) >= 0.0f;
}

Vec3 ClosestPointOnEdge(Vec3 start, Vec3 end, Vec3 point) {
  const Vec3 edge = end - start;
  const float lengthSquared = glm::dot(edge, edge);
  // Without this an edge of no length would divide 0 by 0. A polygon of one corner gets here too,
  // as its corner is joined to itself.
  if (lengthSquared == 0.0f) {
    return start;
  }
  return start + edge * std::clamp(glm::dot(edge, point - start) / lengthSquared, 0.0f, 1.0f);
}

Vec3 ClosestPointOnPolygon(std::span<const Vec3> corners, Vec3 point) {
  if (corners.empty()) {
    Fail("A polygon needs at least one corner.");
  }
  Vec3 closest = corners[0];
  float closestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 candidate = ClosestPointOnEdge(corners[i], corners[(i + 1) % corners.size()], point);
    const float distance = glm::distance(candidate, point);
    if (distance < closestDistance) {
      closest = candidate;
      closestDistance = distance;
    }
  }
  return closest;
}

CapsulePoints GetCapsulePoints(Vec3 center, float height) {
  const Vec3 half(0.0f, height / 2.0f, 0.0f);
  return {center + half, center - half};
}

}  // namespace hg::MathUtilities
