// A circle in the battlefield plane: the reach of a blast, a splash or a round projectile.
// Value type; the squared radius is computed once when it is made.
#pragma once

#include "engine/math/vec.h"

namespace Orvex {

class Circle {
 public:
  constexpr Circle() = default;
  constexpr Circle(engine::Vec2 center, float radius)
      : _center(center), _radius(radius), _sqrRadius(radius * radius) {}

  constexpr engine::Vec2 center() const { return _center; }
  constexpr float radius() const { return _radius; }
  constexpr float sqrRadius() const { return _sqrRadius; }

 private:
  engine::Vec2 _center;
  float _radius = 0;
  float _sqrRadius = 0;
};

}  // namespace Orvex
