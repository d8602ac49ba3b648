/*
 * Tests the point in the collider's local space, so rotation and scale need no separate handling;
 * edges count as inside.
 */
#include "engine/input/box_collider_2d.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Vec3 scale = transform().lossyScale();
  // A zero scale flattens the box and cannot be inverted.
  if (scale.x == 0 || scale.y == 0) return false;
  const Vec3 at = transform().position();
  const Vec3 local = transform().InverseTransformPoint({world, at.z});
  return std::fabs(local.x - offset.x) <= size.x * 0.5f &&
         std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

}  // namespace engine
