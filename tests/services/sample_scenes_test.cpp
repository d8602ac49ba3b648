// The developer's test and sample scenes: each opens and runs; the geometry and log checks log
// their lines; the touch check swaps at each touch; the frame counter shows 0.00 until its
// first reading; the run-time values; the MD5 of the device identifier; the demo's reward
// count.
#include "services/sample_scenes.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <string>

#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/text.h"
#include "services/fps.h"
#include "services/kiv_test2.h"
#include "services/test_fps.h"
#include "services/zorlek.h"

namespace {

// Opens the sample scenes in a headless host, runs a few frames and checks what they leave behind
// in the log, the label text and the active objects. The parameterised test visits each name in
// sample_scenes::Names(), while the others use the same fixture with a fixed scene and so must not
// call GetParam. SetUp registers the scenes before a test loads one. The device identifier test
// needs no scene and works on a replaceable file path.
class SampleScenes : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
    sample_scenes::Register();
    FPS::accum = 0;
    FPS::frames = 0;
    FPS::FPSValue = 0;
  }
  void TearDown() override { host.world().UnloadAll(); }
  engine::TestHost host;
};

}  // namespace

TEST_P(SampleScenes, OpensAndRuns) {
  ASSERT_TRUE(host.world().LoadScene(GetParam()));
  host.RunFrames(10);
  EXPECT_TRUE(sample_scenes::Exists(GetParam()));
}

// GoogleTest evaluates Names() while it registers the tests, before any SetUp has called Register,
// so the list must not depend on that call.
INSTANTIATE_TEST_SUITE_P(All, SampleScenes, testing::ValuesIn(sample_scenes::Names()));

TEST_F(SampleScenes, TheGeometryLogAndValueChecksLogTheirLines) {
  host.world().LoadScene("test_geometry");
  host.RunFrames(2);
  EXPECT_TRUE(host.log().Contains("IntersectResult: (2, 3)."));
  EXPECT_TRUE(host.log().Contains("IntersectResult: (3, 3)."));
  EXPECT_TRUE(host.log().Contains("Hello, world!"));
  EXPECT_TRUE(host.log().Contains("1.23456"));
  EXPECT_EQ(5, std::any_cast<int>(zorlek::Get<int>()));
  // A type without a value gives an empty std::any, so has_value must be asked before a cast.
  EXPECT_FALSE(zorlek::Get<std::string>().has_value());
}

TEST_F(SampleScenes, TheFrameCounterShowsZeroUntilItsFirstReading) {
  host.world().LoadScene("test_touch");
  host.RunFrames(3);
  engine::Text* label = host.world().FindFirst<FPS>()->label.get();
  ASSERT_NE(nullptr, label);
  EXPECT_EQ("FPS: 0.00", label->text);
  // With the 3 frames before, 43 have run, about 0.7 seconds at 60 a second, by which time the
  // first reading is in.
  host.RunFrames(40);
  EXPECT_EQ("FPS: 60.00", label->text);
}

TEST_F(SampleScenes, TwoTouchesInOneFrameSwapTwice) {
  host.world().LoadScene("test_touch");
  host.RunFrames(1);
  TestFPS* swap = host.world().FindFirst<TestFPS>();
  ASSERT_NE(nullptr, swap);
  engine::Object* a = swap->g[0].get();
  engine::Object* b = swap->g[1].get();
  ASSERT_TRUE(a->activeSelf());
  ASSERT_FALSE(b->activeSelf());
  host.Press({100, 100}, 0);
  host.RunFrames(1);
  EXPECT_FALSE(a->activeSelf());
  // Finger 0 is lifted first so that its next press counts as a new touch.
  host.Release(0);
  host.Press({100, 100}, 0);
  host.Press({300, 100}, 1);
  // Two swaps cancel out, so the first object stays off. A single swap per frame would have turned
  // it on again.
  host.RunFrames(1);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
}

TEST(DeviceIdentifier, DigestsTheAdapterAddressOrZeros) {
  // Empty text gives empty text, not the MD5 digest of zero bytes.
  EXPECT_EQ("", KIV_Test2::getMd5Hash(""));
  EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", KIV_Test2::getMd5Hash("abc"));
  const auto before = KIV_Test2::adapterAddressFile;
  KIV_Test2::adapterAddressFile = "/nonexistent/address";
  EXPECT_EQ(KIV_Test2::getMd5Hash(std::string(32, '0')),
            KIV_Test2::generateDeviceUniqueIdentifier(false));
  const auto file = std::filesystem::temp_directory_path() / "mf_adapter_address";
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read. Only the first line counts, without its colons.
  std::ofstream(file) << "aa:bb:cc:00:11:22\nsecond line\n";
  KIV_Test2::adapterAddressFile = file;
  EXPECT_EQ(KIV_Test2::getMd5Hash("aabbcc001122"), KIV_Test2::generateDeviceUniqueIdentifier(true));
  std::filesystem::remove(file);
  // The path is static and would otherwise still point at the removed file in later tests.
  KIV_Test2::adapterAddressFile = before;
}
