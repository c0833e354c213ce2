#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace hg {
namespace {

template <int Exponent>
float Power(float t) {
  return std::pow(t, static_cast<float>(Exponent));
}

float Sine(float t) {
  return 1.0f - std::cos(t * kPi / 2.0f);
}

float Expo(float t) {
  return std::exp2(10.0f * (t - 1.0f));
}

float Circ(float t) {
  return 1.0f - std::sqrt(1.0f - t * t);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1.0f) * 2.0f * kPi / kPeriod);
}

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // Ten per cent of the way.
  return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

// Four parabolic hops, each twice as long and four times as high as the one before.
float Bounce(float t) {
  const float untilEnd = (1.0f - t) * 2.75f;
  float peak = 0.0f;
  float halfWidth = 1.0f;
  while (untilEnd > peak + halfWidth && halfWidth > 0.125f) {
    peak += halfWidth * 1.5f;
    halfWidth /= 2.0f;
  }
  return halfWidth * halfWidth - (untilEnd - peak) * (untilEnd - peak);
}

// The In form of each family, in the order of the enumeration; Out and InOut are its reflections.
constexpr std::array kFamilies = {Sine, Power<2>, Power<3>, Power<4>, Power<5>, Expo, Circ, Elastic, Back, Bounce};

}  // namespace

float EvaluateEase(Ease ease, float progress) {
  if (progress <= 0.0f) {
    return 0.0f;
  }
  if (progress >= 1.0f) {
    return 1.0f;
  }
  if (ease == Ease::Linear) {
    return progress;
  }
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies.at(index / 3);
  switch (index % 3) {
    case 0:
      return in(progress);
    case 1:
      return 1.0f - in(1.0f - progress);
    default:
      return progress < 0.5f ? in(2.0f * progress) / 2.0f : 1.0f - in(2.0f - 2.0f * progress) / 2.0f;
  }
}

}  // namespace hg
