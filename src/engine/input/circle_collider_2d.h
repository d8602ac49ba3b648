// A circle of `radius` local units around the collider's offset; the larger of the object's x
// and y scales scales the radius.
#pragma once

#include "engine/input/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  bool OverlapPoint(Vec2 world) const override;
};

}  // namespace engine
