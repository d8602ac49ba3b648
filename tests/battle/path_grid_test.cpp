// Grid conversions and trajectories of the battlefield.
#include <gtest/gtest.h>

#include <memory>

#include "battle/const.h"
#include "battle/node.h"
#include "battle/path_class.h"

using engine::Vec3;

namespace {

// Absolute tolerance, wide enough for float rounding on the values compared here, which reach
// about 10.
constexpr float kEps = 1e-5f;

void ExpectNear(Vec3 expected, Vec3 actual) {
  EXPECT_NEAR(expected.x, actual.x, kEps);
  EXPECT_NEAR(expected.y, actual.y, kEps);
  EXPECT_NEAR(expected.z, actual.z, kEps);
}

// A 1920 x 1080 screen's cells.
class PathGrid : public testing::Test {
 protected:
  // CELL_SIZE is static and one test below overwrites it, so it is set again before each test to
  // keep results independent of test order.
  void SetUp() override { CONST::CELL_SIZE = {0.948148f, 0.8f}; }
  float cw() const { return CONST::CELL_SIZE.x; }
  float ch() const { return CONST::CELL_SIZE.y; }
};

}  // namespace

// A column's centre is (x - 5.5) * cw and a row's is (3.5 - y) * ch, so rows count downwards while
// world y grows upwards. Columns -1 and 12 lie just outside the field and are not clamped.
TEST_F(PathGrid, FieldIsCentredOnTheOrigin) {
  struct Case {
    const char* what;
    float actual, expected;
  } cases[] = {
      {"centre column", PathClass::XToCellCenterX(5.5f), 0},
      {"centre row", PathClass::YToCellCenterY(3.5f), 0},
      {"left edge", PathClass::XToCellLeftX(0), -6 * cw()},
      {"right edge", PathClass::XToCellRightX(11), 6 * cw()},
      {"top edge", PathClass::YToCellTopY(0), 4 * ch()},
      {"bottom edge", PathClass::YToCellBottomY(7), -4 * ch()},
      {"floor of row 3", PathClass::YToCellBottomY(3), 0},
      {"entry column", PathClass::XToCellCenterX(12), 6.5f * cw()},
      {"edge shelf column", PathClass::XToCellCenterX(-1), -6.5f * cw()},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.expected, c.actual, kEps) << c.what;
}

TEST_F(PathGrid, ConversionsInvertEachOther) {
  for (float v : {-1.0f, 0.0f, 2.25f, 5.5f, 7.0f, 9.0f, 12.0f}) {
    EXPECT_NEAR(v, PathClass::CellCenterXToX(PathClass::XToCellCenterX(v)), kEps);
    EXPECT_NEAR(v, PathClass::CellCenterYToY(PathClass::YToCellCenterY(v)), kEps);
    // Half a row further down is the floor: for v = 2.25 both sides give y = (3.5 - 2.75) * 0.8 =
    // 0.6.
    ExpectNear(PathClass::XYToCellCenter(v, v + 0.5f), PathClass::XYToCellBottom(v, v));
  }
}

TEST_F(PathGrid, NodesStandOnTheFloorOfTheirCell) {
  // A null shelf will do, since the expected points depend on x and y alone: 4 - 5.5 = -1.5
  // columns, 3.5 - 3 = 0.5 rows.
  const Node node(4, 3, nullptr);
  ExpectNear({-1.5f * cw(), 0.5f * ch(), 0}, PathClass::NodeToCellCenter(node));
  ExpectNear({-1.5f * cw(), 0, 0}, PathClass::NodeToCellBottom(node));
}

TEST_F(PathGrid, FollowsTheCellSizeWheneverItChanges) {
  // Taken at the old size, about -5.215, to show that no conversion keeps a cached cell size.
  const float before = PathClass::XToCellCenterX(0);
  CONST::CELL_SIZE = {1, 2};
  EXPECT_NEAR(-5.5f, PathClass::XToCellCenterX(0), kEps);
  EXPECT_NEAR(7, PathClass::YToCellCenterY(0), kEps);
  EXPECT_NE(before, PathClass::XToCellCenterX(0));
}

// Positions come from the start and the total time, not from steps: start + velocity * t, with
// 4.905 * t * t taken off y for the parabola. At t = 2 that is 2 + 8 - 19.62.
TEST(PathTrajectory, LineAndParabolaAreClosedForms) {
  const Vec3 start(1, 2, -7);
  struct Case {
    Vec3 velocity;
    float time;
    Vec3 line, parabola;
  } cases[] = {
      {{3, 4, 0}, 0, start, start},
      {{0, 0, 0}, 1, start, {1, 2 - 4.905f, -7}},
      {{3, 4, 0}, 2, {7, 10, -7}, {7, 10 - 19.62f, -7}},
      {{-2, 0, 1}, 0.5f, {0, 2, -6.5f}, {0, 2 - 1.22625f, -6.5f}},
  };
  for (const auto& c : cases) {
    ExpectNear(c.line, PathClass::CalculatePositionLine(start, c.velocity, c.time));
    ExpectNear(c.parabola, PathClass::CalculatePositionParabola(start, c.velocity, c.time));
  }
}
