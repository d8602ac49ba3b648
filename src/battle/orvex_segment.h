// A straight piece of line between two points, the shape of a shot's path in one frame and of
// a shelf's walking surface. Value type; the centre is computed once when it is made.
#pragma once

#include "engine/math/vec.h"

namespace Orvex {

class Segment {
 public:
  constexpr Segment() = default;
  constexpr Segment(engine::Vec2 start, engine::Vec2 end)
      : _start(start), _end(end), _center((start + end) * 0.5f) {}

  constexpr engine::Vec2 start() const { return _start; }
  constexpr engine::Vec2 end() const { return _end; }
  constexpr engine::Vec2 center() const { return _center; }

  // x: the signed distance of `point` from the segment's line, positive on the left of the
  // direction start -> end (outside, for a box's clockwise edges); y: the parameter of the
  // point's projection, 0 at start and 1 at end. A segment of zero length is a point: the
  // distance to it (never negative) and parameter 0.
  engine::Vec2 GetDistanceK(engine::Vec2 point) const;
  // (1 - k) * start + k * end.
  constexpr engine::Vec2 GetPoint(float k) const { return _start * (1 - k) + _end * k; }

 private:
  engine::Vec2 _start;
  engine::Vec2 _end;
  engine::Vec2 _center;
};

}  // namespace Orvex
