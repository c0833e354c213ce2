/*
 * Measures how far apart two colours look by turning each into L*a*b* and taking the straight
 * distance between them.
 */
#include "game/core/helpers/color_difference.h"

namespace hg {
namespace {

// Undoes the sRGB transfer curve, with a straight line for dark channels.
float Linear(float channel) {
  return channel > 0.04045f ? std::pow((channel + 0.055f) / 1.055f, 2.4f) : channel / 12.92f;
}

float Perceived(float t) {
  return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116;
}

// sRGB to L*a*b* under the D65 white.
Vec3 ToLab(Color color) {
  const Vec3 rgb = Vec3(Linear(color.r), Linear(color.g), Linear(color.b)) * 100.0f;
  // Dividing by the white point makes white (1, 1, 1) come out at L 100 with a and b near 0.
  const float x = Perceived(glm::dot(rgb, Vec3(0.4124564f, 0.3575761f, 0.1804375f)) / 95.047f);
  const float y = Perceived(glm::dot(rgb, Vec3(0.2126729f, 0.7151522f, 0.072175f)) / 100.0f);
  const float z = Perceived(glm::dot(rgb, Vec3(0.0193339f, 0.119192f, 0.9503041f)) / 108.883f);
  return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

}  // namespace

float DeltaE(Color color1, Color color2) {
  return glm::distance(ToLab(color1), ToLab(color2));
}

}  // namespace hg
