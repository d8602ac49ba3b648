// The decoration animations: the shared 30-degree clock of Rotate with one and two instances,
// the texture scroll of UV2Offset with its wrap, the slide of PauseSlide, the drift of Sky and
// the sway of Skew, the fixed rotation of AlignRotate, and the random phases of AnimationRandom.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "screens/align_rotate.h"
#include "screens/pause_slide.h"
#include "screens/rotate.h"
#include "screens/skew.h"
#include "screens/sky.h"
#include "screens/uv2_offset.h"

namespace {

class Decorations : public testing::Test {
 protected:
  void SetUp() override {
    Rotate::_time = 0;
    Rotate::phase = 0;
  }
  void TearDown() override { SetUp(); }
  // The turn in 0..360 degrees.
  float Angle(const engine::Object& o) const {
    return std::fmod(o.transform().eulerAngles().z + 720, 360.0f);
  }
  // A fixed frame time of 1/8 s keeps the sums exact.
  engine::TestHost host{engine::TestHostOptions{0.125f, 1, 1280, 720}};
};

}  // namespace

TEST_F(Decorations, OneRotateStepsBackThirtyDegreesEverySecond) {
  engine::Object& o = host.world().CreateObject("Rays");
  o.AddComponent<Rotate>();
  host.RunFrames(8);
  EXPECT_NEAR(330, Angle(o), 1e-3f);
  host.RunFrames(8);
  EXPECT_NEAR(300, Angle(o), 1e-3f);
  host.RunFrames(8 * 10);
  EXPECT_NEAR(0, Angle(o), 1e-3f);
  host.RunFrames(8);
  EXPECT_NEAR(330, Angle(o), 1e-3f);
}

TEST_F(Decorations, TwoRotatesShareOneClockAndOnlyTheOneThatCrossesTurns) {
  engine::Object& a = host.world().CreateObject("A");
  engine::Object& b = host.world().CreateObject("B");
  a.AddComponent<Rotate>();
  b.AddComponent<Rotate>();
  // The clock reaches 1 every half second, each time in B's step (A runs first).
  host.RunFrames(4);
  EXPECT_EQ(11, Rotate::phase);
  EXPECT_NEAR(330, Angle(b), 1e-3f);
  host.RunFrames(4);
  EXPECT_EQ(10, Rotate::phase);
  EXPECT_NEAR(300, Angle(b), 1e-3f);
  EXPECT_NEAR(0, Angle(a), 1e-3f);
}

TEST_F(Decorations, UV2OffsetMovesEveryCountPlusOneStepsAndWrapsBelowZero) {
  engine::Object& o = host.world().CreateObject("Smoke");
  auto& sprite = o.AddComponent<engine::SpriteRenderer>();
  sprite.material.textureOffset = {0, 0.05f};
  auto& scroll = o.AddComponent<UV2Offset>();
  scroll.count = 0;
  scroll.speed = {0, -0.1f};
  scroll.OnFirstFrame();
  scroll.PhysicsTick();
  EXPECT_FLOAT_EQ(0.66666f, sprite.material.textureOffset.y);
  scroll.PhysicsTick();
  EXPECT_NEAR(0.56666f, sprite.material.textureOffset.y, 1e-6f);
  // The default count waits ten steps and moves at the eleventh.
  scroll.count = 10;
  scroll.speed = {0.6f, 0};
  for (int i = 0; i < 10; ++i) scroll.PhysicsTick();
  EXPECT_FLOAT_EQ(0, sprite.material.textureOffset.x);
  scroll.PhysicsTick();
  EXPECT_FLOAT_EQ(0.6f, sprite.material.textureOffset.x);
  for (int i = 0; i < 11; ++i) scroll.PhysicsTick();
  EXPECT_NEAR(0.2f, sprite.material.textureOffset.x, 1e-6f);
}

TEST_F(Decorations, PauseSlideComesInFromTheLeftAtEachActivation) {
  engine::TestHost tenth{engine::TestHostOptions{0.1f, 1, 1280, 720}};
  engine::Object& parent = tenth.world().CreateObject("Panel");
  engine::Object& o = tenth.world().CreateObject("Slide", &parent);
  o.SetActive(false);
  auto& slide = o.AddComponent<PauseSlide>();
  tenth.RunFrames(1);
  // The activation's own step already takes off the frame's share of the 1.38 units.
  o.SetActive(true);
  EXPECT_NEAR(-0.92f, o.transform().localPosition().x, 1e-5f);
  tenth.RunFrames(1);
  EXPECT_NEAR(-0.46f, o.transform().localPosition().x, 1e-5f);
  tenth.RunFrames(1);
  EXPECT_NEAR(0, o.transform().localPosition().x, 1e-5f);
  tenth.RunFrames(1);
  EXPECT_EQ(0.0f, slide._time);
}

TEST_F(Decorations, SkyCirclesAPointAboveItsStartAndSkewLeansTheTopCorners) {
  engine::Object& cloud = host.world().CreateObject("Cloud");
  cloud.transform().SetPosition({2, 1, 0});
  auto& sky = cloud.AddComponent<Sky>();
  sky.amplitude = 0.5f;
  sky.period = 2;
  host.RunFrames(1);
  sky._phase = 0;
  EXPECT_NEAR(2.5f, sky.PositionAt(0).x, 1e-5f);
  EXPECT_NEAR(1.5f, sky.PositionAt(0).y, 1e-5f);
  EXPECT_NEAR(2.0f, sky.PositionAt(1).x, 1e-5f);  // a quarter turn: straight above
  EXPECT_NEAR(2.0f, sky.PositionAt(1).y, 1e-5f);

  engine::Object& grass = host.world().CreateObject("Grass");
  auto& holder = grass.AddComponent<engine::MeshRenderer>();
  auto shared = std::make_shared<engine::Mesh>();
  shared->vertices = {{-0.5f, 0, 0}, {0.5f, 1, 0}, {-0.5f, 1, 0}, {0.5f, 0, 0}};
  holder.mesh = shared;
  auto& skew = grass.AddComponent<Skew>();
  skew.amplitude = 0.2f;
  skew.period = 1;
  host.RunFrames(2);
  EXPECT_NE(shared, holder.mesh);  // its own copy
  EXPECT_EQ(0.5f, shared->vertices[1].x);
  const float s = skew.SwayAt(host.world().time().fixedTime);
  EXPECT_NEAR(0.5f + s, holder.mesh->vertices[1].x, 1e-5f);
  EXPECT_NEAR(-0.5f + s, holder.mesh->vertices[2].x, 1e-5f);
  EXPECT_EQ(0.0f, holder.mesh->vertices[0].y);
  EXPECT_LE(std::fabs(s), 0.2f);
}

TEST_F(Decorations, AlignRotateUndoesTheFramesTurn) {
  engine::Object& o = host.world().CreateObject("Label");
  auto& align = o.AddComponent<AlignRotate>();
  align.target = {0, 0, 15};
  o.AddComponent<Rotate>();
  host.RunFrames(9);
  EXPECT_NEAR(15, Angle(o), 1e-3f);
}
