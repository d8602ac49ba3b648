// The lob through the aim point and its guide.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/const.h"
#include "forces/aim_preview.h"
#include "forces/lob_shot.h"

namespace {

constexpr float g = CONST::GRAVITY.y;

float Degrees(const engine::Vec3& v) {
  return std::atan2(v.y, v.x) * engine::mathf::kRad2Deg;
}

// The height of the path at x = d.x.
float HeightAt(engine::Vec2 d, const engine::Vec3& v) {
  const float t = d.x / v.x;
  return (v.y + 0.5f * g * t) * t;
}

}  // namespace

TEST(LobShot, AnAimPointFourUnitsAheadAtTheMouthsHeightIsReachedByAThirtyDegreeLob) {
  const auto v = lob_shot::GetVelocity({4, 0}, g);
  ASSERT_TRUE(v);
  EXPECT_NEAR(5.8291f, v->x, 1e-3f);  // sqrt(4 x 9.81 x 0.8660254)
  EXPECT_NEAR(3.3655f, v->y, 1e-3f);  // sqrt(9.81 x 0.28867513) x 2
  EXPECT_FLOAT_EQ(0, v->z);
  EXPECT_NEAR(30, Degrees(*v), 1e-3f);
  EXPECT_NEAR(0, HeightAt({4, 0}, *v), 1e-4f);
}

TEST(LobShot, AHigherAimStartsSteeperALowerOneFlatterAndBothPassThroughIt) {
  struct Row {
    engine::Vec2 d;
    bool steeper;
  };
  for (const Row& row : {Row{{4, 1}, true}, Row{{4, -1}, false}, Row{{2, 3}, true}}) {
    const auto v = lob_shot::GetVelocity(row.d, g);
    ASSERT_TRUE(v);
    EXPECT_EQ(row.steeper, Degrees(*v) > 30) << row.d.x << " " << row.d.y;
    EXPECT_NEAR(row.d.y, HeightAt(row.d, *v), 1e-3f) << row.d.x << " " << row.d.y;
  }
}

TEST(LobShot, AnAimPointNotRightOfTheMouthIsRefused) {
  for (engine::Vec2 d : {engine::Vec2(0, 0), engine::Vec2(0, 2), engine::Vec2(-1, 0),
                         engine::Vec2(std::nanf(""), 0)})
    EXPECT_FALSE(lob_shot::GetVelocity(d, g)) << d.x << " " << d.y;
}

TEST(LobShot, TheGuideEndsAtItsBoundsAndNeverRunsOn) {
  const engine::Vec3 from{-5, 0, 0};
  const auto v = lob_shot::GetVelocity({4, 0}, g);
  const auto dots = lob_shot::Dots(from, *v, g, 5, -3);
  ASSERT_FALSE(dots.empty());
  EXPECT_EQ(from.xy(), dots.front());
  for (const auto& p : dots) EXPECT_TRUE(p.x <= 5 && p.y >= -3);
  // About 0.45 units of path between two dots.
  EXPECT_NEAR(0.45f, (dots[1] - dots[0]).magnitude(), 0.02f);
  // No right-heading velocity: none; a lob that never comes down on either bound: bounded.
  EXPECT_TRUE(lob_shot::Dots(from, {0, 5, 0}, g, 5, -3).empty());
  EXPECT_LE(lob_shot::Dots(from, {1e-4f, 0, 0}, -1e-6f, 1e9f, -1e9f).size(),
            static_cast<size_t>(aim_preview::kMaxDots));
}
