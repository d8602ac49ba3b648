// The canvas scaler: a screen-space root canvas is made 1280 units high, written only when
// the factor changes; nested and world-space canvases are left alone; switching the scaler
// off gives the canvas factor 1 back.
#include "screens/canvas_scaler_tq.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

using engine::Canvas;

namespace {

class Scaler : public testing::Test {
 protected:
  // The factor outlives scenes: each test starts as a new process does.
  Scaler() { CanvasScalerTQ::scaleFactor = 1; }
  ~Scaler() override { CanvasScalerTQ::scaleFactor = 1; }
  Canvas& MakeCanvas(engine::Object* parent = nullptr) {
    return host.world().CreateObject("canvas", parent).AddComponent<Canvas>();
  }
  CanvasScalerTQ& AddScaler(Canvas& canvas) {
    return canvas.object().AddComponent<CanvasScalerTQ>();
  }
  engine::TestHost host;
};

struct HeightCase {
  int height;
  float factor;
};

class ScalerHeights : public Scaler, public testing::WithParamInterface<HeightCase> {};

}  // namespace

TEST_P(ScalerHeights, TheCanvasIs1280UnitsHigh) {
  engine::Screen::SetSize(GetParam().height * 16 / 9, GetParam().height);
  Canvas& canvas = MakeCanvas();
  AddScaler(canvas);
  EXPECT_FLOAT_EQ(GetParam().factor, CanvasScalerTQ::scaleFactor);
  EXPECT_FLOAT_EQ(GetParam().factor, canvas.scaleFactor);
  EXPECT_FLOAT_EQ(1280, canvas.rect().height);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalerHeights,
                         testing::Values(HeightCase{720, 0.5625f}, HeightCase{1440, 1.125f},
                                         HeightCase{1080, 0.84375f}));

TEST_F(Scaler, StartsAtOneAndFollowsTheWindowEveryFrame) {
  EXPECT_FLOAT_EQ(1, CanvasScalerTQ::scaleFactor);
  engine::Screen::SetSize(1280, 720);
  Canvas& canvas = MakeCanvas();
  AddScaler(canvas);
  host.RunFrames(1);
  engine::Screen::SetSize(2560, 1440);
  host.RunFrames(1);
  EXPECT_FLOAT_EQ(1.125f, canvas.scaleFactor);
  // A minimised window reports no height: the last factor stays.
  engine::Screen::SetSize(0, 0);
  host.RunFrames(1);
  EXPECT_FLOAT_EQ(1.125f, canvas.scaleFactor);
  EXPECT_FLOAT_EQ(1.125f, CanvasScalerTQ::scaleFactor);
}

TEST_F(Scaler, NestedAndWorldCanvasesAreNotScaled) {
  engine::Screen::SetSize(1280, 720);
  Canvas& root = MakeCanvas();
  Canvas& nested = MakeCanvas(&root.object());
  AddScaler(nested);
  Canvas& world = MakeCanvas();
  world.renderMode = Canvas::RenderMode::WorldSpace;
  AddScaler(world);
  host.RunFrames(2);
  EXPECT_FLOAT_EQ(1, nested.scaleFactor);
  EXPECT_FLOAT_EQ(1, world.scaleFactor);
  EXPECT_FLOAT_EQ(1, CanvasScalerTQ::scaleFactor);
}

TEST_F(Scaler, OffGivesFactorOneBackAndOnAppliesTheScreenAgain) {
  engine::Screen::SetSize(1280, 720);
  Canvas& canvas = MakeCanvas();
  canvas.referencePixelsPerUnit = 32;
  CanvasScalerTQ& scaler = AddScaler(canvas);
  scaler.SetEnabled(false);
  EXPECT_FLOAT_EQ(1, canvas.scaleFactor);
  EXPECT_FLOAT_EQ(0.5625f, CanvasScalerTQ::scaleFactor);  // kept
  scaler.SetEnabled(true);
  EXPECT_FLOAT_EQ(0.5625f, canvas.scaleFactor);
  EXPECT_FLOAT_EQ(32, canvas.referencePixelsPerUnit);  // only 100 is ever applied: never written
}

TEST_F(Scaler, AScreen1280HighNeverWritesTheCanvas) {
  engine::Screen::SetSize(2276, 1280);
  Canvas& canvas = MakeCanvas();
  canvas.scaleFactor = 3;  // what the canvas had of its own
  AddScaler(canvas);
  host.RunFrames(1);
  EXPECT_FLOAT_EQ(3, canvas.scaleFactor);
  EXPECT_FLOAT_EQ(1, CanvasScalerTQ::scaleFactor);
}

TEST_F(Scaler, TakesTheMainCameraForACanvasWithoutOne) {
  host.world().CreateObject("camera").AddComponent<engine::Camera>();
  Canvas& canvas = MakeCanvas();
  AddScaler(canvas);
  EXPECT_EQ(engine::Camera::main(), canvas.worldCamera.get());
}
