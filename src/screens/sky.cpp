/*
 * Computes the position from the clock and the stored start, so no error accumulates between
 * ticks.
 */
#include "screens/sky.h"

#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/device/random.h"

void Sky::OnFirstFrame() {
  _startPosition = transform().position();
  _phase = engine::Random::value() * 6.2831855f;
}

engine::Vec3 Sky::PositionAt(float t) const {
  const float theta = t * std::numbers::pi_v<float> / period + _phase;
  // The + 1 lifts the centre by `amplitude`, so the circle's lowest point is the start position
  // itself.
  return _startPosition + engine::Vec3(std::cos(theta), std::sin(theta) + 1, 0) * amplitude;
}

void Sky::Tick() {
  transform().SetPosition(PositionAt(time().fixedTime));
}
