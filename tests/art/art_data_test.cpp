// The game's own art: figure files, their drawings and clips, and sheets laid out for the
// texture offsets the battle moves.
#include <gtest/gtest.h>

#include <map>

#include "art/art_library.h"
#include "art/figure_art.h"
#include "engine/anim/figure.h"
#include "engine/backend/headless/test_host.h"

namespace {

const std::vector<std::string> kWalkerClips = {
    "land_loop", "land_end", "mov", "jump_start", "jump", "jump_end", "at", "death", "death_loop"};
const std::vector<std::string> kFighterClips = {"idle",    "at_start", "aim_loop",  "at",
                                                "at_loop", "at_end",   "rel_start", "rel_loop",
                                                "rel_end", "victory"};

TEST(ArtDataTest, EveryFigureAndDrawingChecksOut) {
  std::vector<std::string> errors;
  engine::FigureLibrary::CheckAll(MF_SOURCE_DATA_DIR, errors);
  ArtLibrary::CheckAll(MF_SOURCE_DATA_DIR, errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

TEST(ArtDataTest, WalkersAndFightersHaveTheClipsTheirMachinesPlay) {
  engine::TestHost host;
  struct Case {
    std::string figure;
    std::vector<std::string> clips;
    std::vector<std::string> parts;
  };
  std::vector<std::string> heavy = kWalkerClips;
  heavy.push_back("at_loop");
  const std::vector<std::string> fighterParts = {"head", "mouth", "upgrade1", "upgrade2"};
  std::vector<Case> cases = {{"infantry", kWalkerClips, {"parachute"}},
                             {"heavy_infantry", heavy, {"parachute"}}};
  for (const char* f :
       {"sunflower", "peas", "cucumber", "corn", "tomato", "pumpkin", "pepper", "eggplant"})
    cases.push_back({f, kFighterClips, fighterParts});
  for (const Case& c : cases) {
    auto figure = engine::FigureLibrary::Get(c.figure);
    ASSERT_TRUE(figure) << c.figure;
    for (const std::string& clip : c.clips)
      EXPECT_GT(figure->ClipLength(clip), 0) << c.figure << " has no clip " << clip;
    for (const std::string& part : c.parts)
      EXPECT_TRUE(std::any_of(figure->parts.begin(), figure->parts.end(),
                              [&](const auto& p) { return p.id == part; }))
          << c.figure << " has no part " << part;
  }
  // The light walker's throw is its only attack: without a loop clip it hits the bag once.
  EXPECT_EQ(engine::FigureLibrary::Get("infantry")->ClipLength("at_loop"), 0);
  EXPECT_FLOAT_EQ(engine::FigureLibrary::Get("infantry")->ClipLength("jump"), 0.6f);
}

// Rasterised art at a small size, the pixels of each texture by name.
class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> errors;
    ASSERT_TRUE(ArtLibrary::RasteriseAll(
        MF_SOURCE_DATA_DIR, 40, [&](const Picture& p) { pictures_[p.name] = p; }, &errors))
        << (errors.empty() ? "" : errors.front());
  }
  // Alpha at a texture point given in texture units (v up).
  int AlphaAt(const std::string& texture, engine::Vec2 uv) {
    const Picture& p = pictures_.at(texture);
    const int x = std::clamp(static_cast<int>(uv.x * p.width), 0, p.width - 1);
    const int y = std::clamp(static_cast<int>((1 - uv.y) * p.height), 0, p.height - 1);
    return p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3];
  }
  // The share of opaque pixels in a rectangle of texture units.
  float Coverage(const std::string& texture, engine::Rect uv) {
    int opaque = 0, total = 0;
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j, ++total)
        opaque += AlphaAt(texture, {uv.x + uv.width * (i + 0.5f) / 10,
                                    uv.y + uv.height * (j + 0.5f) / 10}) > 128;
    return float(opaque) / total;
  }
  std::map<std::string, Picture> pictures_;
};

TEST_F(SheetTest, LooksLieWhereTheirOffsetsPoint) {
  struct Case {
    std::string figure, part;
    engine::Vec2 offset;
  };
  const Case cases[] = {{"infantry", "body", {0.25f, 0}},
                        {"heavy_infantry", "head", {0.25f, 0}},
                        {"corn", "head", {0.044f, -0.83f}},
                        {"shot_corn", "shot", {0.044f, -0.83f}},
                        {"pumpkin", "body", {0.5f, 0}}};
  for (const Case& c : cases) {
    auto region = ArtLibrary::Region(ArtLibrary::PartRegion(c.figure, c.part));
    ASSERT_TRUE(region) << c.figure;
    engine::Rect moved = region->uv;
    moved.x += c.offset.x;
    moved.y += c.offset.y;
    EXPECT_GE(moved.xMin(), 0) << c.figure;
    EXPECT_LE(moved.xMax(), 1.0001f) << c.figure;
    EXPECT_GE(moved.yMin(), -0.0001f) << c.figure;
    EXPECT_LE(moved.yMax(), 1.0001f) << c.figure;
    EXPECT_GT(Coverage(region->texture, moved), 0.15f) << c.figure << ": the look is drawn there";
  }
}

TEST_F(SheetTest, SheetCellsHoldTheirFrames) {
  // The blast plays from its top-left cell (a bright burst) to its bottom-right (smoke gone).
  EXPECT_GT(AlphaAt("boom", {0.125f, 0.875f}), 200);
  EXPECT_LT(Coverage("boom", {0.75f, 0, 0.25f, 0.25f}), 0.5f);
  // The fire's frame 7 (cell 6) burns fully; frame 0 (the twelfth cell) shows nothing.
  EXPECT_GT(AlphaAt("fire", {0.625f, 0.625f}), 200);
  EXPECT_EQ(Coverage("fire", {0.75f, 0.25f, 0.25f, 0.25f}), 0);
  // The bags: health h at offset ((h - 1) x 0.3125, 0.5), scale (0.3125, 0.5); the lower half
  // is empty.
  for (const char* bag : {"fertilizer", "fertilizer_lower"}) {
    for (int h = 1; h <= 3; ++h)
      EXPECT_GT(Coverage(bag, {(h - 1) * 0.3125f, 0.5f, 0.3125f, 0.5f}), 0.3f) << bag << h;
    EXPECT_EQ(Coverage(bag, {0, 0, 1, 0.5f}), 0) << bag;
  }
  // Shelf tiles: every tile of the atlas has its plank across the walking line.
  const engine::Rect tiles[] = {{0.1f, 0.5f, 0.275f, 0.5f},     {0.375f, 0.5f, 0.3125f, 0.5f},
                                {0.6875f, 0.5f, 0.3125f, 0.5f}, {0, 0, 0.3125f, 0.5f},
                                {0.3125f, 0, 0.3125f, 0.5f},    {0.625f, 0, 0.275f, 0.5f}};
  for (const char* shelf : {"shelf_location1", "shelf_location2", "shelf_location3", "shelf_intro"})
    for (const engine::Rect& t : tiles)
      EXPECT_GT(Coverage(shelf, {t.x, t.y + t.height * 0.5f, t.width, t.height * 0.4f}), 0.9f)
          << shelf << " tile at " << t.x << ", " << t.y;
}

}  // namespace
