// The battle camera: its shake and the after-render callbacks.
#include "screens/camera_debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace {

// Runs a shake on a camera object frame by frame and fires the after-render callbacks by hand.
// SetUp puts the engine camera and CameraDebug on one object; the static Shake then reaches that
// component through CameraDebug::_this. The two pointers are borrowed from the host's world, so
// they are valid only while the object lives.
class BattleCamera : public testing::Test {
 protected:
  void SetUp() override {
    engine::Object& o = host.world().CreateObject("Main Camera");
    camera = &o.AddComponent<engine::Camera>();
    debug = &o.AddComponent<CameraDebug>();
  }
  // The camera rests at y = 0, so its height is also the shake's offset.
  float Height() const { return debug->transform().position().y; }

  engine::TestHost host;
  engine::Camera* camera = nullptr;
  CameraDebug* debug = nullptr;
};

}  // namespace

// Uses no fixture, so no component has registered itself and Shake has to return without touching
// one.
TEST(CameraDebugWithoutCamera, ShakeDoesNothing) {
  CameraDebug::Shake(0.5f);
  CameraDebug::Shake();
  EXPECT_FALSE(CameraDebug::_this);
}

TEST_F(BattleCamera, RestsAtItsPlaceAndWobblesWhileShaking) {
  host.RunFrames(1);
  EXPECT_EQ(engine::Vec3(0, 0, -10), debug->transform().position());

  CameraDebug::Shake();
  float highest = 0;
  bool moved = false;
  for (int frame = 0; frame < 29; ++frame) {
    host.RunFrames(1);
    const float t = debug->_shakeTime;
    // The offset is computed from the time left after the frame's step, so the swing shrinks as it
    // runs out: with 0.25 left it is 0.1 * sin(25) * 0.25, about -0.0033.
    EXPECT_NEAR(0.1f * std::sin(100 * t) * t, Height(), 1e-6f);
    highest = std::max(highest, std::fabs(Height()));
    moved = moved || Height() != 0;
  }
  EXPECT_TRUE(moved);
  // A sine stays within 1, so the height is at most a tenth of the time left; 0.05 is the limit
  // for half a second.
  EXPECT_LE(highest, 0.05f);
  host.RunFrames(2);
  EXPECT_EQ(engine::Vec3(0, 0, -10), debug->transform().position());
  EXPECT_LT(debug->_shakeTime, 0);
}

TEST_F(BattleCamera, ANewShakeReplacesTheRunningOne) {
  CameraDebug::Shake(1.5f);
  host.RunFrames(6);
  CameraDebug::Shake(0.5f);
  // The new duration overwrites what was left of the 1.5 seconds instead of being added to it.
  EXPECT_FLOAT_EQ(0.5f, debug->_shakeTime);
  host.RunFrames(31);
  EXPECT_EQ(engine::Vec3(0, 0, -10), debug->transform().position());
}

TEST_F(BattleCamera, AfterRenderCallbacksRunInOrderWhileTheirOwnersLive) {
  std::vector<std::string> calls;
  engine::Object& fighter = host.world().CreateObject("Fighter");
  auto& owner = fighter.AddComponent<engine::Camera>();  // any component serves as an owner
  CameraDebug::onAfterRenderCallback.Add([&] { calls.push_back("first"); });
  CameraDebug::onAfterRenderCallback.Add([&] { calls.push_back("fighter"); }, &owner);
  const auto third = CameraDebug::onAfterRenderCallback.Add([&] { calls.push_back("third"); });

  camera->RunAfterRender();
  EXPECT_EQ((std::vector<std::string>{"first", "fighter", "third"}), calls);

  calls.clear();
  CameraDebug::onAfterRenderCallback.Remove(third);
  // The second callback was tied to a component of this object, so it goes without a Remove call.
  host.world().DestroyImmediate(fighter);
  camera->RunAfterRender();
  EXPECT_EQ((std::vector<std::string>{"first"}), calls);
  EXPECT_EQ(1, CameraDebug::onAfterRenderCallback.size());
  // The list is static and outlives the test, while the remaining callback holds a reference to
  // the local calls vector; left in place, it would dangle.
  CameraDebug::onAfterRenderCallback.Clear();
}

TEST_F(BattleCamera, LeavesTheRegistrationWhenRemoved) {
  EXPECT_EQ(debug, CameraDebug::_this.get());
  // Destroys the camera along with CameraDebug, so neither fixture pointer may be used after this.
  host.world().DestroyImmediate(debug->object());
  EXPECT_FALSE(CameraDebug::_this);
  CameraDebug::Shake(0.5f);  // no camera: nothing
}
