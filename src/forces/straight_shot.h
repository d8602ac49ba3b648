// Small helpers of the straight shooters: turning a velocity about the depth axis.
#pragma once

#include <cmath>

#include "engine/math/vec.h"

namespace straight_shot {

// `v` turned counter-clockwise by `degrees` about the depth axis (z kept).
inline engine::Vec3 Turn(engine::Vec3 v, float degrees) {
  const float a = degrees * engine::mathf::kDeg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace straight_shot
