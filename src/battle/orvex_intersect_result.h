// The answer of a collision test: whether the two shapes touch and, for most tests, where.
#pragma once

#include <string>

#include "engine/math/vec.h"

namespace Orvex {

class IntersectResult {
 public:
  constexpr IntersectResult() = default;
  constexpr IntersectResult(bool isExist, engine::Vec2 position)
      : isExist(isExist), _position(position) {}

  // No contact, at (0, 0).
  static const IntersectResult noExist;

  constexpr engine::Vec2 position() const { return _position; }
  // Stores the contact point; a result with a point is a contact.
  constexpr void SetPosition(engine::Vec2 position) {
    _position = position;
    isExist = true;
  }

  // "IntersectResult: no exist." or "IntersectResult: (x, y)."
  std::string ToString() const;

  bool isExist = false;

 private:
  engine::Vec2 _position;
};

}  // namespace Orvex
