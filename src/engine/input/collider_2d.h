// The base of the 2D shapes a world-collider raycaster finds under a pointer. A shape lies in
// its object's plane, moved by `offset` in the object's local units, and follows the object's
// position, rotation about z and scale.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vec2 offset;

  // True when the world point (x, y) lies inside the shape.
  virtual bool OverlapPoint(Vec2 world) const = 0;
};

}  // namespace engine
