// The sound child's depth stays in the battle's plane.
#include "screens/zero_zed.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

// Hangs a ZeroZed child under a moving parent and checks that it follows in x and y while its z
// reads 0. The second move, from depth -0.7 to -2.5, shows that the correction is repeated after
// the first frame.
TEST(ZeroZed, KeepsTheWorldDepthAtZero) {
  engine::TestHost host;
  engine::Object& actor = host.world().CreateObject("Walker");
  actor.transform().SetPosition({1.5f, -2, -0.7f});
  engine::Object& sound = host.world().CreateObject("Sound", &actor);
  sound.AddComponent<ZeroZed>();
  host.RunFrames(1);
  EXPECT_EQ(engine::Vec3(1.5f, -2, 0), sound.transform().position());
  actor.transform().SetPosition({3, 1, -2.5f});
  host.RunFrames(1);
  EXPECT_EQ(engine::Vec3(3, 1, 0), sound.transform().position());
}
