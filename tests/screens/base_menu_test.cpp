// The menu framework's one-time screen measurement and the grid metrics it writes.
#include "screens/base_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/const.h"
#include "engine/render/screen.h"

namespace {

struct GridCase {
  int width, height;
  float pixelSize;
  float cellWidth, cellHeight;
  float cellRadius;
  float characterSizeMultiplier;
  float maxAngle;
};

class BaseMenuGrid : public testing::TestWithParam<GridCase> {};

}  // namespace

TEST_P(BaseMenuGrid, MeasuresTheScreenOnce) {
  const GridCase& c = GetParam();
  engine::Screen::SetSize(c.width, c.height);
  BaseMenu::_inited = false;  // as in a new process
  BaseMenu::Init();
  EXPECT_NEAR(c.pixelSize, BaseMenu::pixelSize, 1e-7f);
  EXPECT_NEAR(c.cellWidth, CONST::CELL_SIZE.x, 1e-5f);
  EXPECT_NEAR(c.cellHeight, CONST::CELL_SIZE.y, 1e-5f);
  EXPECT_NEAR(c.cellRadius, CONST::CELL_RADIUS, 1e-5f);
  EXPECT_NEAR(c.characterSizeMultiplier, CONST::CHARACTER_SIZE_MULTIPLIER, 1e-5f);
  EXPECT_NEAR(c.maxAngle, CONST::MAX_ANGLE, 1e-3f);
  EXPECT_GE(BaseMenu::_dimentions.x, BaseMenu::_dimentions.y);

  // A later change of the screen does not change the metrics.
  engine::Screen::SetSize(800, 600);
  BaseMenu::Init();
  EXPECT_NEAR(c.pixelSize, BaseMenu::pixelSize, 1e-7f);
  EXPECT_NEAR(c.cellWidth, CONST::CELL_SIZE.x, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BaseMenuGrid,
    testing::Values(
        // Wide: 12 x 8 cells of 160 x 135 pixels.
        GridCase{1920, 1080, 0.0059259f, 0.948148f, 0.8f, 0.874074f, 1.092593f, 78.196f},
        // Narrow: 12.8 x 9.6 cells of 80 x 80 pixels (floor(1024 / 12.8), floor(768 / 9.6)).
        GridCase{1024, 768, 0.0083333f, 0.666667f, 0.666667f, 0.666667f, 0.833333f, 80},
        // A portrait screen is measured as if landscape.
        GridCase{768, 1024, 0.0083333f, 0.666667f, 0.666667f, 0.666667f, 0.833333f, 80},
        // Exactly 1.35 takes the narrow rule: 105 x 104 pixels, not 112 x 125.
        GridCase{1350, 1000, 0.0064f, 0.672f, 0.6656f, 0.6688f, 0.836f, 79.906f}),
    [](const testing::TestParamInfo<GridCase>& info) {
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });
