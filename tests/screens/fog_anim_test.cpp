// The battle fog: shown or hidden at the level start, and its slide into place.
#include "screens/fog_anim.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace {

// FogAnim sits on the parent object and moves its child, so the tests read the position from the
// picture's local position and the visibility from the parent's own active flag.
class Fog : public testing::Test {
 protected:
  void SetUp() override {
    engine::Object& o = host.world().CreateObject("Fog");
    picture = &host.world().CreateObject("FogPicture", &o);
    fog = &o.AddComponent<FogAnim>();
    fog->child = picture;
  }
  engine::Vec3 At() const { return picture->transform().localPosition(); }
  void ExpectNear(engine::Vec3 expected) const {
    EXPECT_NEAR(expected.x, At().x, 1e-4f);
    EXPECT_NEAR(expected.y, At().y, 1e-4f);
    EXPECT_NEAR(expected.z, At().z, 1e-4f);
  }

  engine::TestHost host;
  engine::Object* picture = nullptr;
  FogAnim* fog = nullptr;
};

}  // namespace

TEST_F(Fog, SlidesInOverFiveSeconds) {
  fog->Show(2);
  EXPECT_TRUE(fog->object().activeSelf());
  EXPECT_EQ(FogAnim::_position[0], At());
  // The slide is eased: half the time gives a weight of 0.75, as 1 - (1 - 0.5)^2 does, not 0.5.
  host.RunFrames(150);  // 2.5 s: t = 0.5
  ExpectNear(FogAnim::_position[0] * 0.25f + FogAnim::_position[2] * 0.75f);
  // One frame more than the remaining 2.5 s, so that rounding in the summed frame times cannot
  // leave the slide just short of its end.
  host.RunFrames(151);
  ExpectNear(FogAnim::_position[2]);
  EXPECT_FLOAT_EQ(0, fog->_time);
}

TEST_F(Fog, NoFogHidesItAndARestartSlidesAgain) {
  fog->Show(1);
  host.RunFrames(400);
  ExpectNear(FogAnim::_position[1]);
  fog->Show(0);
  EXPECT_FALSE(fog->object().activeSelf());
  // The picture had settled at its target, so this checks that Show puts it back at the start.
  fog->Show(1);
  EXPECT_TRUE(fog->object().activeSelf());
  EXPECT_EQ(FogAnim::_position[0], At());
}

TEST_F(Fog, AFogLevelBeyondTheKnownOnesSettlesAtTheThickest) {
  fog->Show(5);
  host.RunFrames(400);
  ExpectNear(FogAnim::_position[2]);
  EXPECT_EQ(FogAnim::_position[0], FogAnim::Target(-3));
}
