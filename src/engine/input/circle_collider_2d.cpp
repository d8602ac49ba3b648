/*
 * Compares squared distances in world space, avoiding a square root; the rim counts as inside.
 */
#include "engine/input/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  const Vec3 scale = transform().lossyScale();
  // Absolute values keep mirrored objects working: scale (2, -3) turns radius 0.5 into 1.5.
  const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  const Vec2 centre = transform().TransformPoint({offset, 0}).xy();
  return (world - centre).sqrMagnitude() <= r * r;
}

}  // namespace engine
