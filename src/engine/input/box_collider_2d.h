// A rectangle of `size` local units centred on the collider's offset.
#pragma once

#include "engine/input/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

  bool OverlapPoint(Vec2 world) const override;
};

}  // namespace engine
