// Art made on first use: nothing is drawn until a region or texture is asked for, and what is
// then drawn is what rasterising everything at once makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "art/art_library.h"

namespace {

constexpr float kPixelsPerUnit = 40;

class ArtOnUseTest : public ::testing::Test {
 protected:
  void TearDown() override { ArtLibrary::Clear(); }
};

TEST_F(ArtOnUseTest, MakesWhatIsAskedForAsRasterisingAllMakesIt) {
  std::map<std::string, Picture> all;
  std::vector<std::string> errors;
  ASSERT_TRUE(ArtLibrary::RasteriseAll(
      MF_SOURCE_DATA_DIR, kPixelsPerUnit, [&](const Picture& p) { all[p.name] = p; }, &errors));
  const std::vector<std::string> asked = {"fertilizer", "sunflower/pot"};
  std::map<std::string, ArtRegion> expected;
  for (const std::string& name : asked) {
    ASSERT_TRUE(ArtLibrary::Region(name)) << name;
    expected[name] = *ArtLibrary::Region(name);
  }

  std::map<std::string, Picture> made;
  ArtLibrary::RasteriseOnUse(MF_SOURCE_DATA_DIR, kPixelsPerUnit,
                             [&](const Picture& p) { made[p.name] = p; });
  EXPECT_TRUE(made.empty());
  for (const std::string& name : asked) {
    const auto region = ArtLibrary::Region(name);
    ASSERT_TRUE(region) << name;
    EXPECT_EQ(region->texture, expected[name].texture) << name;
    EXPECT_EQ(region->uv.x, expected[name].uv.x) << name;
    EXPECT_EQ(region->uv.height, expected[name].uv.height) << name;
    ASSERT_EQ(made.count(region->texture), 1u) << name;
    EXPECT_EQ(made[region->texture].rgba, all[region->texture].rgba) << name;
  }
  EXPECT_EQ(made.size(), asked.size());
  // Made once; a texture name reaches its figure too, and unknown names make nothing.
  EXPECT_FALSE(ArtLibrary::MakeOnUse("figure/sunflower"));
  EXPECT_TRUE(ArtLibrary::MakeOnUse("figure/peas"));
  EXPECT_FALSE(ArtLibrary::MakeOnUse("no_such_picture"));
  EXPECT_FALSE(ArtLibrary::Region("no_such_picture"));
  ArtLibrary::Prepare("boom");  // painting as asked for, nothing is made beforehand
  EXPECT_EQ(made.count("boom"), 0u);

  // Starting again (a new window size) hands back the textures made so far, and every other
  // texture the art makes (one registered before is not drawn at its old size).
  std::vector<std::string> forgotten;
  ArtLibrary::RasteriseOnUse(
      MF_SOURCE_DATA_DIR, kPixelsPerUnit * 2, [](const Picture&) {},
      [&](const std::string& texture) { forgotten.push_back(texture); });
  ASSERT_GE(forgotten.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(forgotten.begin(), forgotten.begin() + 3),
            (std::vector<std::string>{"fertilizer", "figure/sunflower", "figure/peas"}));
  EXPECT_NE(std::find(forgotten.begin(), forgotten.end(), "background_1"), forgotten.end());
}

// Painted in the background: a region is known at once, its texture's pixels come when the
// texture is asked for, and they are the ones rasterising everything at once makes.
TEST_F(ArtOnUseTest, PaintedInTheBackgroundTheRegionsComeFirstAndThePixelsOnUse) {
  std::map<std::string, Picture> all;
  std::vector<std::string> errors;
  ASSERT_TRUE(ArtLibrary::RasteriseAll(
      MF_SOURCE_DATA_DIR, kPixelsPerUnit, [&](const Picture& p) { all[p.name] = p; }, &errors));
  const std::vector<std::string> asked = {"sunflower/pot", "peas/pot", "infantry/parachute"};
  std::map<std::string, ArtRegion> expected;
  for (const std::string& name : asked) expected[name] = *ArtLibrary::Region(name);

  std::map<std::string, Picture> made;
  ArtLibrary::RasteriseOnUse(
      MF_SOURCE_DATA_DIR, kPixelsPerUnit, [&](const Picture& p) { made[p.name] = p; }, {}, true);
  auto same = [](const ArtRegion& a, const ArtRegion& b) {
    return a.texture == b.texture && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           a.uv.width == b.uv.width && a.uv.height == b.uv.height;
  };
  for (const std::string& name : asked)
    EXPECT_TRUE(same(ArtLibrary::Region(name).value_or(ArtRegion{}), expected[name])) << name;
  EXPECT_TRUE(made.empty());  // still being painted, or waiting to be taken
  for (const std::string& name : asked) {
    const std::string texture = expected[name].texture;
    EXPECT_TRUE(ArtLibrary::MakeOnUse(texture)) << texture;
    ASSERT_EQ(made.count(texture), 1u) << texture;
    EXPECT_EQ(made[texture].rgba, all[texture].rgba) << texture;
    EXPECT_FALSE(ArtLibrary::MakeOnUse(texture)) << texture;  // taken once
  }
  // A texture asked for before any of its regions is painted at once; one prepared is painted
  // beforehand and taken when asked for.
  EXPECT_TRUE(ArtLibrary::MakeOnUse("fertilizer"));
  EXPECT_EQ(made["fertilizer"].rgba, all["fertilizer"].rgba);
  ArtLibrary::Prepare("boom");
  EXPECT_EQ(made.count("boom"), 0u);
  EXPECT_TRUE(ArtLibrary::MakeOnUse("boom"));
  EXPECT_EQ(made["boom"].rgba, all["boom"].rgba);

  // Starting again while textures are still being painted waits for them and forgets the
  // regions laid out (a texture whose pixels never came is not handed out).
  ASSERT_TRUE(ArtLibrary::Region("tomato/pot"));
  std::vector<std::string> forgotten;
  ArtLibrary::RasteriseOnUse(
      MF_SOURCE_DATA_DIR, kPixelsPerUnit, [](const Picture&) {},
      [&](const std::string& texture) { forgotten.push_back(texture); }, true);
  EXPECT_EQ(std::count(forgotten.begin(), forgotten.end(), "figure/infantry"), 2);
  EXPECT_EQ(std::count(forgotten.begin(), forgotten.end(), "figure/tomato"), 1);
}

}  // namespace
