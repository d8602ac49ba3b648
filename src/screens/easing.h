// The easing curves of the screens' transitions: each maps a normalised time t to a progress,
// 0 at t = 0 and 1 at t = 1, accelerating (In), decelerating (Out) or both (InOut). They are
// the classic Penner equations for start 0, change 1 and duration 1, in single precision. The
// input is not clamped: outside 0..1 the same formulas apply (the Circ curves give NaN where
// the root's argument turns negative). `Functions` lists all 31 in a fixed order.
#pragma once

#include <array>

class Easing {
 public:
  Easing() = delete;
  using Function = float (*)(float);

  static float Linear(float t);
  static float EaseInQuad(float t);
  static float EaseOutQuad(float t);
  static float EaseInOutQuad(float t);
  static float EaseInCubic(float t);
  static float EaseOutCubic(float t);
  static float EaseInOutCubic(float t);
  static float EaseInQuart(float t);
  static float EaseOutQuart(float t);
  static float EaseInOutQuart(float t);
  static float EaseInQuint(float t);
  static float EaseOutQuint(float t);
  static float EaseInOutQuint(float t);
  static float EaseInSine(float t);
  static float EaseOutSine(float t);
  static float EaseInOutSine(float t);
  static float EaseInExpo(float t);
  static float EaseOutExpo(float t);
  static float EaseInOutExpo(float t);
  static float EaseInCirc(float t);
  static float EaseOutCirc(float t);
  static float EaseInOutCirc(float t);
  static float EaseInElastic(float t);
  static float EaseOutElastic(float t);
  static float EaseInOutElastic(float t);
  static float EaseInBack(float t);
  static float EaseOutBack(float t);
  static float EaseInOutBack(float t);
  static float EaseInBounce(float t);
  static float EaseOutBounce(float t);
  static float EaseInOutBounce(float t);

  // Index 0 Linear, then In, Out and InOut of Quad, Cubic, Quart, Quint, Sine, Expo, Circ,
  // Elastic, Back and Bounce.
  static const std::array<Function, 31> Functions;
};
