// The battlefield's hit tests in 2D world units: segments (a shot's path in one frame, a
// shelf's surface), circles (blasts, splashes, round shots) and boxes (enemy hit areas).
// Every test answers an `IntersectResult`; none allocates.
//
// Two conventions for a point on a segment: `Segment::GetDistanceK` and `GetPoint` count k
// from start (0) to end (1); `GetK` and the contact points of the segment tests count k from
// end (0) to start (1), the point being k * start + (1 - k) * end.
#pragma once

#include "battle/orvex_box.h"
#include "battle/orvex_circle.h"
#include "battle/orvex_intersect_result.h"
#include "battle/orvex_segment.h"

namespace Orvex {

class CollisionClass {
 public:
  // Where the line of segment1 meets segment2, as k on segment1 (end 0, start 1; not limited
  // to 0..1); -1 when the lines are parallel or the crossing lies outside segment2.
  static float GetK(const Segment& segment1, const Segment& segment2);

  // Segments that cross; parallel segments never touch, even when they overlap.
  static IntersectResult GetIntersect(const Segment& segment1, const Segment& segment2);
  // Where the segment, travelled from start to end, enters the circle; a segment that starts
  // inside the circle has no contact.
  static IntersectResult GetIntersect(const Segment& segment, const Circle& circle);
  // The point of the segment nearest to the centre, when it lies within the radius.
  static IntersectResult GetIntersect(const Circle& circle, const Segment& segment);
  // Overlap (touching is no contact), at the second circle's rim towards the first.
  static IntersectResult GetIntersect(const Circle& circle1, const Circle& circle2);
  // Where the segment enters the box; its start when it starts inside.
  static IntersectResult GetIntersect(const Segment& segment, const Box& box);
  // Overlap, touching included; the position stays (0, 0).
  static IntersectResult GetIntersect(const Box& box1, const Box& box2);
  // A corner or the nearest point of an edge, as the centre's place around the box gives.
  static IntersectResult GetIntersect(const Circle& circle, const Box& box);
};

}  // namespace Orvex
