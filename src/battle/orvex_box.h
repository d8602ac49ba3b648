// An axis-aligned box: the hit area of an enemy or a fire patch. Its corners and its four
// edges are made once, when the box is made, so the collision tests only read them. The
// edges run clockwise (top, right, bottom, left), so a positive distance from an edge means
// outside the box.
#pragma once

#include <algorithm>
#include <array>

#include "battle/orvex_segment.h"
#include "engine/math/vec.h"

namespace Orvex {

class Box {
 public:
  constexpr Box() : Box({0, 0}, {0, 0}) {}
  // Any two opposite corners, in any order.
  constexpr Box(engine::Vec2 a, engine::Vec2 b)
      : _start(std::min(a.x, b.x), std::min(a.y, b.y)),
        _end(std::max(a.x, b.x), std::max(a.y, b.y)),
        _center((_start + _end) * 0.5f),
        _corners{engine::Vec2(_start.x, _end.y), _end, _start, engine::Vec2(_end.x, _start.y)},
        _segments{Segment(_corners[0], _corners[1]), Segment(_corners[1], _corners[3]),
                  Segment(_corners[3], _corners[2]), Segment(_corners[2], _corners[0])} {}

  // The box of two zero points.
  static const Box zero;

  constexpr engine::Vec2 start() const { return _start; }
  constexpr engine::Vec2 end() const { return _end; }
  constexpr engine::Vec2 center() const { return _center; }
  constexpr float width() const { return _end.x - _start.x; }
  constexpr float height() const { return _end.y - _start.y; }

  // Top-left, top-right, bottom-left, bottom-right.
  constexpr const std::array<engine::Vec2, 4>& corners() const { return _corners; }
  constexpr engine::Vec2 topLeft() const { return _corners[0]; }
  constexpr engine::Vec2 topRight() const { return _corners[1]; }
  constexpr engine::Vec2 bottomLeft() const { return _corners[2]; }
  constexpr engine::Vec2 bottomRight() const { return _corners[3]; }

  // Top, right, bottom, left, each running clockwise round the box.
  constexpr const std::array<Segment, 4>& segments() const { return _segments; }
  constexpr const Segment& top() const { return _segments[0]; }
  constexpr const Segment& right() const { return _segments[1]; }
  constexpr const Segment& bottom() const { return _segments[2]; }
  constexpr const Segment& left() const { return _segments[3]; }

  // Edges included.
  constexpr bool IsIn(engine::Vec2 point) const {
    return _start.x <= point.x && point.x <= _end.x && _start.y <= point.y && point.y <= _end.y;
  }

 private:
  engine::Vec2 _start;
  engine::Vec2 _end;
  engine::Vec2 _center;
  std::array<engine::Vec2, 4> _corners;
  std::array<Segment, 4> _segments;
};

}  // namespace Orvex
