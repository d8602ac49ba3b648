/*
 * Computes each curve directly from t with no stored state, so calls need no order and the same t
 * gives the same result. Apart from Sine and Bounce, the InOut forms double t into u and split at
 * u = 1: the first half is an In curve at half height, the second its Out counterpart, and the two
 * meet at 0.5. The In and InOut Bounce curves are derived from EaseOutBounce. The table at the end
 * makes the curves selectable by index.
 */
#include "screens/easing.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
// The Back overshoot, and its InOut form (x 1.525).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949095f;

float Pow2(float x) {
  return std::exp2(x);
}

}  // namespace

float Easing::Linear(float t) {
  return t;
}
float Easing::EaseInQuad(float t) {
  return t * t;
}
float Easing::EaseOutQuad(float t) {
  return -t * (t - 2);
}
float Easing::EaseInOutQuad(float t) {
  const float u = 2 * t;
  if (u < 1) return u * u / 2;
  const float v = u - 1;
  // Here v counts from the middle, not back from the end as in the higher powers: t = 0.75 gives v
  // = 0.5 and a progress of 0.875.
  return -(v * (v - 2) - 1) / 2;
}
float Easing::EaseInCubic(float t) {
  return t * t * t;
}
float Easing::EaseOutCubic(float t) {
  const float v = t - 1;
  return v * v * v + 1;
}
float Easing::EaseInOutCubic(float t) {
  const float u = 2 * t;
  if (u < 1) return u * u * u / 2;
  const float v = u - 2;
  return (v * v * v + 2) / 2;
}
float Easing::EaseInQuart(float t) {
  return t * t * t * t;
}
float Easing::EaseOutQuart(float t) {
  const float v = t - 1;
  return -(v * v * v * v - 1);
}
float Easing::EaseInOutQuart(float t) {
  const float u = 2 * t;
  if (u < 1) return u * u * u * u / 2;
  const float v = u - 2;
  return -(v * v * v * v - 2) / 2;
}
float Easing::EaseInQuint(float t) {
  return t * t * t * t * t;
}
float Easing::EaseOutQuint(float t) {
  const float v = t - 1;
  return v * v * v * v * v + 1;
}
float Easing::EaseInOutQuint(float t) {
  const float u = 2 * t;
  if (u < 1) return u * u * u * u * u / 2;
  const float v = u - 2;
  return (v * v * v * v * v + 2) / 2;
}
float Easing::EaseInSine(float t) {
  return 1 - std::cos(t * kHalfPi);
}
float Easing::EaseOutSine(float t) {
  return std::sin(t * kHalfPi);
}
float Easing::EaseInOutSine(float t) {
  return -(std::cos(kPi * t) - 1) / 2;
}
float Easing::EaseInExpo(float t) {
  // The power alone would give 2^-10, about 0.001, at t = 0; the test makes the start exactly 0.
  // EaseOutExpo needs the same at t = 1.
  return t == 0 ? 0 : Pow2(10 * (t - 1));
}
float Easing::EaseOutExpo(float t) {
  return t == 1 ? 1 : 1 - Pow2(-10 * t);
}
float Easing::EaseInOutExpo(float t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  const float u = 2 * t;
  if (u < 1) return Pow2(10 * (u - 1)) / 2;
  return (2 - Pow2(-10 * (u - 1))) / 2;
}
float Easing::EaseInCirc(float t) {
  return -(std::sqrt(1 - t * t) - 1);
}
float Easing::EaseOutCirc(float t) {
  const float v = t - 1;
  return std::sqrt(1 - v * v);
}
float Easing::EaseInOutCirc(float t) {
  const float u = 2 * t;
  if (u < 1) return -(std::sqrt(1 - u * u) - 1) / 2;
  const float v = u - 2;
  return (std::sqrt(1 - v * v) + 1) / 2;
}
float Easing::EaseInElastic(float t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  const float v = t - 1;
  // A sine of period 0.3 under a growing envelope. The quarter-turn shift puts the sine at -1 when
  // v = 0, so the negated product arrives at 1.
  return -Pow2(10 * v) * std::sin((v / 0.3f - 0.25f) * kTwoPi);
}
float Easing::EaseOutElastic(float t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  return Pow2(-10 * t) * std::sin((t / 0.3f - 0.25f) * kTwoPi) + 1;
}
float Easing::EaseInOutElastic(float t) {
  if (t == 0) return 0;
  const float u = 2 * t;
  if (u == 2) return 1;
  const float v = u - 1;
  const float wave = std::sin((v / 0.45f - 0.25f) * kTwoPi);
  if (u < 1) return -Pow2(10 * v) * wave / 2;
  return Pow2(-10 * v) * wave / 2 + 1;
}
float Easing::EaseInBack(float t) {
  // Below t = 0.63 or so the bracket is negative: progress dips to about -0.1 near t = 0.42 before
  // it rises, so callers get values outside 0..1.
  return t * t * ((kBack + 1) * t - kBack);
}
float Easing::EaseOutBack(float t) {
  const float v = t - 1;
  return v * v * ((kBack + 1) * v + kBack) + 1;
}
float Easing::EaseInOutBack(float t) {
  const float u = 2 * t;
  if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
  const float v = u - 2;
  return (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
}
float Easing::EaseInBounce(float t) {
  return 1 - EaseOutBounce(1 - t);
}
float Easing::EaseOutBounce(float t) {
  // k is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. Each later arc also touches 1
  // at its ends: at t = 2 / 2.75, v is 0.5 / 2.75 and 0.25 + 0.75 = 1. The tests rely on their
  // ascending order.
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    const float v = t - 1.5f / 2.75f;
    return k * v * v + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    const float v = t - 2.25f / 2.75f;
    return k * v * v + 0.9375f;
  }
  const float v = t - 2.625f / 2.75f;
  return k * v * v + 0.984375f;
}
float Easing::EaseInOutBounce(float t) {
  if (t < 0.5f) return EaseInBounce(2 * t) / 2;
  return EaseOutBounce(2 * t - 1) / 2 + 0.5f;
}

// A curve's index is 1 + 3 * family + form, with In 0, Out 1 and InOut 2: EaseOutElastic, family
// 7, is at 23. Too few entries would compile and leave null pointers at the end.
const std::array<Easing::Function, 31> Easing::Functions = {
    Linear,           EaseInQuad,  EaseOutQuad,  EaseInOutQuad,  EaseInCubic,   EaseOutCubic,
    EaseInOutCubic,   EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint,   EaseOutQuint,
    EaseInOutQuint,   EaseInSine,  EaseOutSine,  EaseInOutSine,  EaseInExpo,    EaseOutExpo,
    EaseInOutExpo,    EaseInCirc,  EaseOutCirc,  EaseInOutCirc,  EaseInElastic, EaseOutElastic,
    EaseInOutElastic, EaseInBack,  EaseOutBack,  EaseInOutBack,  EaseInBounce,  EaseOutBounce,
    EaseInOutBounce};
