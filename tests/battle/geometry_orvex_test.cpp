// Hit tests of the battlefield geometry: boxes, segments, circles and their intersections.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "battle/orvex_collision.h"
#include "battle/orvex_extensions.h"

using engine::Vec2;
using namespace Orvex;

namespace {

constexpr float kEps = 1e-5f;

void ExpectNear(Vec2 expected, Vec2 actual) {
  EXPECT_NEAR(expected.x, actual.x, kEps);
  EXPECT_NEAR(expected.y, actual.y, kEps);
}

void ExpectContact(const IntersectResult& result, bool contact, Vec2 at) {
  ASSERT_EQ(contact, result.isExist) << result.ToString();
  if (contact) ExpectNear(at, result.position());
}

}  // namespace

TEST(GeometryBox, OrdersItsCornersAndEdgesClockwise) {
  const Box box({2, 3}, {0, 1});
  EXPECT_EQ(Vec2(0, 1), box.start());
  EXPECT_EQ(Vec2(2, 3), box.end());
  EXPECT_EQ(Vec2(1, 2), box.center());
  EXPECT_EQ(Vec2(0, 3), box.topLeft());
  EXPECT_EQ(Vec2(2, 3), box.topRight());
  EXPECT_EQ(Vec2(0, 1), box.bottomLeft());
  EXPECT_EQ(Vec2(2, 1), box.bottomRight());
  // Each edge ends where the next begins, round the box clockwise.
  const Vec2 ends[5] = {{0, 3}, {2, 3}, {2, 1}, {0, 1}, {0, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ends[i], box.segments()[i].start()) << "edge " << i;
    EXPECT_EQ(ends[i + 1], box.segments()[i].end()) << "edge " << i;
  }
  EXPECT_TRUE(box.IsIn({0, 1}));
  EXPECT_TRUE(box.IsIn({2, 3}));
  EXPECT_FALSE(box.IsIn({2.001f, 2}));
  EXPECT_EQ(Vec2(0, 0), Box::zero.start());
  EXPECT_EQ(Vec2(0, 0), Box::zero.end());
}

TEST(GeometrySegment, MeasuresDistanceAndParameterFromStart) {
  const Segment segment({0, 0}, {4, 0});
  ExpectNear({2, 0.25f}, segment.GetDistanceK({1, 2}));   // left of the direction: positive
  ExpectNear({-1, 1.5f}, segment.GetDistanceK({6, -1}));  // right: negative; beyond the end
  ExpectNear({3, 0}, segment.GetPoint(0.75f));
  EXPECT_EQ(Vec2(2, 0), segment.center());
  // A point-like segment measures the plain distance to its point.
  ExpectNear({5, 0}, Segment({1, 1}, {1, 1}).GetDistanceK({4, 5}));
}

TEST(GeometryIntersectResult, WritesItselfAsText) {
  EXPECT_EQ("IntersectResult: no exist.", IntersectResult::noExist.ToString());
  IntersectResult result;
  result.SetPosition({0.5f, -2});
  EXPECT_TRUE(result.isExist);
  EXPECT_EQ("IntersectResult: (0.5, -2).", result.ToString());
}

TEST(GeometryCollision, GetKAnswersMinusOneForParallelOrMissedSegments) {
  struct Case {
    Segment a, b;
    float k;
  } cases[] = {
      {{{0, 0}, {4, 0}}, {{1, -1}, {1, 1}}, 0.75f},  // crosses a quarter of the way from start
      {{{0, 0}, {4, 0}}, {{6, -1}, {6, 1}}, -0.5f},  // beyond segment a's end: k not limited
      {{{0, 0}, {4, 0}}, {{1, 1}, {1, 2}}, -1},      // the crossing lies outside segment b
      {{{0, 0}, {4, 0}}, {{1, 0}, {3, 0}}, -1},      // one line: parallel
  };
  for (const auto& c : cases) EXPECT_NEAR(c.k, CollisionClass::GetK(c.a, c.b), kEps);
}

TEST(GeometryCollision, SegmentAgainstSegment) {
  struct Case {
    Segment a, b;
    bool contact;
    Vec2 at;
  } cases[] = {
      {{{0, 0}, {4, 4}}, {{0, 4}, {4, 0}}, true, {2, 2}},
      {{{0, 0}, {4, 0}}, {{0, 1}, {4, 1}}, false, {}},   // parallel lines
      {{{0, 0}, {4, 0}}, {{1, 0}, {3, 0}}, false, {}},   // overlapping on one line
      {{{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, false, {}},  // would meet beyond the end
  };
  for (const auto& c : cases)
    ExpectContact(CollisionClass::GetIntersect(c.a, c.b), c.contact, c.at);
}

TEST(GeometryCollision, SegmentAgainstCircleEntersFromItsStart) {
  const Circle circle({2, 0.5f}, 1);
  const float half = std::sqrt(0.75f);
  struct Case {
    Segment segment;
    bool contact;
    Vec2 at;
  } cases[] = {
      {{{0, 0}, {4, 0}}, true, {2 - half, 0}},  // the entry nearer to the start
      {{{4, 0}, {0, 0}}, true, {2 + half, 0}}, {{{2, 0}, {4, 0}}, false, {}},  // starts inside
      {{{0, 2}, {4, 2}}, false, {}},                                           // passes above
      {{{2, 2}, {2, 2}}, false, {}},                                           // a point
  };
  for (const auto& c : cases)
    ExpectContact(CollisionClass::GetIntersect(c.segment, circle), c.contact, c.at);
}

TEST(GeometryCollision, CircleAgainstSegmentTakesTheNearestPoint) {
  const Segment segment({-1, 1}, {1, 1});
  struct Case {
    Circle circle;
    bool contact;
    Vec2 at;
  } cases[] = {
      {{{0, 2}, 1}, true, {0, 1}},  // tangent counts
      {{{0, 2}, 0.9f}, false, {}},
      {{{-2, 1.5f}, 1.2f}, true, {-1, 1}},  // before the start: the start
      {{{2, 1.5f}, 1.2f}, true, {1, 1}},    // past the end: the end
      {{{2, 1.5f}, 1}, false, {}},
  };
  for (const auto& c : cases)
    ExpectContact(CollisionClass::GetIntersect(c.circle, segment), c.contact, c.at);
  // A zero-length segment (a shelf of width 0) is touched only by a circle over its point.
  const Segment point({1, 1}, {1, 1});
  EXPECT_FALSE(CollisionClass::GetIntersect(Circle({5, 5}, 1), point).isExist);
  ExpectContact(CollisionClass::GetIntersect(Circle({1, 1.5f}, 1), point), true, {1, 1});
}

TEST(GeometryCollision, CircleAgainstCircleExcludesTouching) {
  struct Case {
    Circle a, b;
    bool contact;
    Vec2 at;
  } cases[] = {
      {{{0, 0}, 1}, {{2, 0}, 1}, false, {}},
      {{{0, 0}, 1}, {{2, 0}, 1.01f}, true, {0.99f, 0}},  // the second circle's rim
      {{{3, 3}, 1}, {{3, 3}, 1}, true, {3, 3}},          // same centre: that centre
  };
  for (const auto& c : cases)
    ExpectContact(CollisionClass::GetIntersect(c.a, c.b), c.contact, c.at);
}

TEST(GeometryCollision, SegmentAgainstBoxEntersThroughTheFacingEdges) {
  const Box box({0, 0}, {2, 1});
  struct Case {
    Segment segment;
    bool contact;
    Vec2 at;
  } cases[] = {
      {{{-1, 0.5f}, {3, 0.5f}}, true, {0, 0.5f}},
      {{{3, 0.5f}, {-1, 0.5f}}, true, {2, 0.5f}},
      {{{1, 0.5f}, {5, 5}}, true, {1, 0.5f}},  // starts inside
      {{{1, 3}, {1, -3}}, true, {1, 1}},       // straight down through the top
      {{{1, -3}, {1, 3}}, true, {1, 0}},       // straight up through the bottom
      {{{-1, -1}, {1, 1}}, true, {0, 0}},      // into the corner
      {{{-1, -0.5f}, {1, 1.5f}},
       true,
       {0, 0.5f}},                            // rises through the left edge, misses the bottom
      {{{-1, 2}, {3, 2}}, false, {}},         // passes above
      {{{-3, 0.5f}, {-1, 0.5f}}, false, {}},  // stops short
  };
  for (const auto& c : cases)
    ExpectContact(CollisionClass::GetIntersect(c.segment, box), c.contact, c.at);
}

TEST(GeometryCollision, BoxAgainstBoxCountsTouching) {
  const Box box({0, 0}, {2, 1});
  struct Case {
    Box other;
    bool contact;
  } cases[] = {
      {{{2, 0}, {4, 1}}, true},  // shares only an edge
      {{{1, 0.5f}, {1.5f, 0.7f}}, true},
      {{{2.01f, 0}, {4, 1}}, false},
      {{{0, 1.5f}, {2, 3}}, false},
      {{{1, 1}, {1, 1}}, true},  // a degenerate box on the top edge
  };
  for (const auto& c : cases) {
    const IntersectResult result = CollisionClass::GetIntersect(box, c.other);
    EXPECT_EQ(c.contact, result.isExist);
    EXPECT_EQ(Vec2(0, 0), result.position());
  }
}

TEST(GeometryCollision, CircleAgainstBoxByTheCentresPlace) {
  const Box box({2, 0}, {4, 1});
  struct Case {
    Circle circle;
    bool contact;
    Vec2 at;
  } cases[] = {
      {{{0, 2}, 1}, false, {}},                 // 2 left of the left edge
      {{{2.5f, 1.5f}, 1}, true, {2.5f, 1}},     // over the top edge
      {{{3, 0.5f}, 0.1f}, true, {3, 1}},        // inside; top and bottom equally near: top
      {{{3.8f, 0.4f}, 0.1f}, true, {4, 0.4f}},  // inside, nearest the right edge
      {{{4.5f, 1.5f}, 0.8f}, true, {4, 1}},     // beyond the top-right corner, within reach
      {{{4.5f, 1.5f}, 0.7f}, false, {}},        // the corner is out of reach
      {{{1.5f, -0.5f}, 0.8f}, true, {2, 0}},    // bottom-left corner
      {{{5, 0.5f}, 1}, true, {4, 0.5f}},        // touching the right edge from outside
  };
  for (const auto& c : cases)
    ExpectContact(CollisionClass::GetIntersect(c.circle, box), c.contact, c.at);
}

TEST(GeometryCollision, ADegenerateBoxIsAPoint) {
  const Box point({1, 1}, {1, 1});
  EXPECT_FALSE(CollisionClass::GetIntersect(Circle({3, 3}, 1), point).isExist);
  ExpectContact(CollisionClass::GetIntersect(Circle({1.5f, 1.5f}, 1), point), true, {1, 1});
  EXPECT_FALSE(CollisionClass::GetIntersect(Segment({0, 0}, {3, 0}), point).isExist);
}

TEST(GeometryToStringMy, PadsWithZerosToTheFormatsLength) {
  struct Case {
    int value;
    const char* format;
    const char* text;
  } cases[] = {
      {5, "00", "05"},
      {-5, "00", "-05"},
      {123, "0", "123"},
      {0, "0", "0"},
      {7, "", "7"},
      {42, "xyz", "042"},
      {INT_MIN, "0", "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, OrvexExtensions::ToStringMy(c.value, c.format));
}
