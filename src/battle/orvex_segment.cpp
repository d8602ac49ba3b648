#include "battle/orvex_segment.h"

#include <cmath>

namespace Orvex {

engine::Vec2 Segment::GetDistanceK(engine::Vec2 point) const {
  const engine::Vec2 d = _end - _start;
  const engine::Vec2 w = point - _start;
  const float sqrLength = d.x * d.x + d.y * d.y;
  // Without this a point-like segment (a degenerate box's edge) would give 0 / 0 and every
  // test built on it would compare against NaN.
  if (sqrLength == 0) return {w.magnitude(), 0};
  return {(d.x * w.y - w.x * d.y) / std::sqrt(sqrLength), (d.x * w.x + d.y * w.y) / sqrLength};
}

}  // namespace Orvex
