/*
 * Finds whether two shapes meet and where, answering a contact or `noExist`. The order of
 * arguments matters: with the segment first, the contact is where the motion from start to end
 * enters the shape; with a circle before a segment, it is the segment's point nearest to the
 * centre. The parameters of `GetK` count from the segment's end, 1 at the start and 0 at the end,
 * while those of `GetDistanceK` run the other way.
 */
#include "battle/orvex_collision.h"

#include <algorithm>
#include <cmath>

namespace Orvex {
namespace {

using engine::Vec2;

bool InUnit(float k) {
  return 0 <= k && k <= 1;
}

// k * start + (1 - k) * end.
Vec2 PointFromEnd(const Segment& segment, float k) {
  return segment.start() * k + segment.end() * (1 - k);
}

IntersectResult Contact(Vec2 position) {
  return IntersectResult(true, position);
}

}  // namespace

float CollisionClass::GetK(const Segment& segment1, const Segment& segment2) {
  const Vec2 a = segment1.start() - segment1.end();
  const Vec2 b = segment2.end() - segment2.start();
  const Vec2 c = segment2.end() - segment1.end();
  const float det = a.x * b.y - a.y * b.x;
  if (det == 0) return -1;
  const float k1 = (b.y * c.x - b.x * c.y) / det;
  const float k2 = (a.x * c.y - a.y * c.x) / det;
  return InUnit(k2) ? k1 : -1;
}

IntersectResult CollisionClass::GetIntersect(const Segment& segment1, const Segment& segment2) {
  const float k = GetK(segment1, segment2);
  return InUnit(k) ? Contact(PointFromEnd(segment1, k)) : IntersectResult::noExist;
}

IntersectResult CollisionClass::GetIntersect(const Segment& segment, const Circle& circle) {
  const Vec2 d = segment.start() - segment.end();
  const Vec2 f = segment.end() - circle.center();
  const float a = Vec2::Dot(d, d);
  const float b = 2 * Vec2::Dot(d, f);
  const float c = Vec2::Dot(f, f) - circle.sqrRadius();
  const float discriminant = b * b - 4 * a * c;
  // Turns away a mere touch and also a segment without length, whose a of 0 would otherwise be
  // divided by below.
  if (!(discriminant > 0)) return IntersectResult::noExist;
  // The larger root lies nearer to the start, so it is the entry: (0, 0) to (10, 0) against radius
  // 2 round (5, 0) gives (40 + 100) / 200 = 0.7, the point (3, 0).
  const float t = (std::sqrt(discriminant) - b) / (2 * a);
  return InUnit(t) ? Contact(PointFromEnd(segment, t)) : IntersectResult::noExist;
}

IntersectResult CollisionClass::GetIntersect(const Circle& circle, const Segment& segment) {
  const Vec2 distanceK = segment.GetDistanceK(circle.center());
  const float k = distanceK.y;
  if (k < 0) {
    if ((circle.center() - segment.start()).sqrMagnitude() <= circle.sqrRadius())
      return Contact(segment.start());
  } else if (k <= 1) {
    if (distanceK.x * distanceK.x <= circle.sqrRadius()) return Contact(segment.GetPoint(k));
  } else if (k > 1) {
    if ((circle.center() - segment.end()).sqrMagnitude() <= circle.sqrRadius())
      return Contact(segment.end());
  }
  return IntersectResult::noExist;
}

IntersectResult CollisionClass::GetIntersect(const Circle& circle1, const Circle& circle2) {
  const Vec2 between = circle1.center() - circle2.center();
  const float reach = circle1.radius() + circle2.radius();
  if (!(between.sqrMagnitude() < reach * reach)) return IntersectResult::noExist;
  const float length = between.magnitude();
  // Coinciding centres give no direction, and the line below would divide by zero.
  if (length == 0) return Contact(circle2.center());
  return Contact(circle2.center() + between * (circle2.radius() / length));
}

IntersectResult CollisionClass::GetIntersect(const Segment& segment, const Box& box) {
  if (box.IsIn(segment.start())) return Contact(segment.start());
  const Vec2 d = segment.end() - segment.start();

  // Only the vertical edge that faces the motion can be entered, the left one when moving right;
  // -1 stands for no crossing.
  float kx = -1;
  if (d.x > 0)
    kx = GetK(segment, box.left());
  else if (d.x < 0)
    kx = GetK(segment, box.right());
  if (!InUnit(kx)) kx = -1;

  float ky = -1;
  if (d.y > 0)
    ky = GetK(segment, box.bottom());
  else if (d.y < 0)
    ky = GetK(segment, box.top());

  // The smaller k is the later crossing along the motion: where the segment enters the box.
  float k = kx;
  if (InUnit(ky)) k = InUnit(kx) ? std::min(kx, ky) : ky;
  return InUnit(k) ? Contact(PointFromEnd(segment, k)) : IntersectResult::noExist;
}

IntersectResult CollisionClass::GetIntersect(const Box& box1, const Box& box2) {
  const bool overlapX =
      std::fabs(box2.center().x - box1.center().x) <= (box1.width() + box2.width()) / 2;
  const bool overlapY =
      std::fabs(box2.center().y - box1.center().y) <= (box1.height() + box2.height()) / 2;
  // Touching boxes count as overlapping. The position is a fixed (0, 0), not a place of contact.
  return overlapX && overlapY ? IntersectResult(true, {0, 0}) : IntersectResult::noExist;
}

IntersectResult CollisionClass::GetIntersect(const Circle& circle, const Box& box) {
  const Vec2 c = circle.center();
  const Vec2 top = box.top().GetDistanceK(c);
  const Vec2 right = box.right().GetDistanceK(c);
  const Vec2 bottom = box.bottom().GetDistanceK(c);
  const Vec2 left = box.left().GetDistanceK(c);
  const float r = circle.radius();
  // The box lies wholly on the inner side of each edge's line, so a centre more than r outside one
  // of them is out of reach.
  if (top.x > r || right.x > r || bottom.x > r || left.x > r) return IntersectResult::noExist;

  // Outside two adjacent edges: only the corner between them can be reached.
  const Vec2* corner = nullptr;
  if (top.x >= 0 && right.x >= 0)
    corner = &box.corners()[1];
  else if (right.x >= 0 && bottom.x >= 0)
    corner = &box.corners()[3];
  else if (bottom.x >= 0 && left.x >= 0)
    corner = &box.corners()[2];
  else if (left.x >= 0 && top.x >= 0)
    corner = &box.corners()[0];
  if (corner) {
    return (c - *corner).sqrMagnitude() <= circle.sqrRadius() ? Contact(*corner)
                                                              : IntersectResult::noExist;
  }

  const Vec2 distances[4] = {top, right, bottom, left};
  for (int i = 0; i < 4; ++i)
    if (distances[i].x >= 0) return Contact(box.segments()[i].GetPoint(distances[i].y));

  // Inside: the nearest edge, the earlier one on a tie.
  int nearest = 0;
  // All four distances are negative here, so the largest marks the nearest edge: in a box from (0,
  // 0) to (10, 4), a centre at (3, 3) has -1, -7, -3 and -3, and the contact is (3, 4) on the top
  // edge.
  for (int i = 1; i < 4; ++i)
    if (distances[i].x > distances[nearest].x) nearest = i;
  return Contact(box.segments()[nearest].GetPoint(distances[nearest].y));
}

}  // namespace Orvex
