// Reading and drawing SVG drawings, and the atlas layout of looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "art/art_library.h"
#include "art/atlas_packer.h"
#include "art/svg_rasteriser.h"

namespace {

// The viewBox is 20 by 10 units, split at x = 10 into a red square and a blue one. The group ids
// matter as much as the colours: tests ask for the groups by id, and the figure test below gives
// its part the id "left" to match.
const char* kTwoHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
  <g id="left"><rect x="0" y="0" width="10" height="10" fill="#ff0000"/></g>
  <g id="right"><rect x="10" y="0" width="10" height="10" fill="#0000ff"/></g></svg>)";

// Points at the four bytes R, G, B, A of one pixel, with rows stored from the top. At width 40,
// pixel (5, 10) starts at byte (10 * 40 + 5) * 4 = 1620. The pointer goes into the vector, so the
// vector must outlive it, and x and y are not checked.
const uint8_t* Pixel(const std::vector<uint8_t>& rgba, int width, int x, int y) {
  return &rgba[(static_cast<size_t>(y) * width + x) * 4];
}

TEST(SvgRasteriserTest, DrawsFillsWhereTheyStand) {
  SvgRasteriser svg;
  std::string error;
  ASSERT_TRUE(svg.Load(kTwoHalves, "halves.svg", error)) << error;
  // Twice the size of the viewBox, so the halves meet at pixel x = 20. The probes at x = 5 and x =
  // 35 lie well inside their squares, away from blended edges.
  ArtCanvas canvas(40, 20);
  ASSERT_TRUE(svg.RenderDocument(canvas, error)) << error;
  const auto rgba = canvas.TakeRgba();
  const uint8_t* l = Pixel(rgba, 40, 5, 10);
  const uint8_t* r = Pixel(rgba, 40, 35, 10);
  EXPECT_EQ((std::vector<int>{l[0], l[1], l[2], l[3]}), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ((std::vector<int>{r[0], r[1], r[2], r[3]}), (std::vector<int>{0, 0, 255, 255}));
}

TEST(SvgRasteriserTest, DrawsOneGroupOverAChosenRectangle) {
  SvgRasteriser svg;
  std::string error;
  ASSERT_TRUE(svg.Load(kTwoHalves, "halves.svg", error));
  ArtCanvas canvas(30, 10);
  // The right half of the document into the pixels 20..30; only the group asked for draws.
  ASSERT_TRUE(svg.RenderInto(canvas, "right", {10, 0, 10, 10}, 20, 0, 10, 10, error)) << error;
  // The source rectangle covers only the left half, where the group has no shape. The call still
  // succeeds and simply leaves its pixels transparent.
  ASSERT_TRUE(svg.RenderInto(canvas, "right", {0, 0, 10, 10}, 0, 0, 10, 10, error));
  const auto rgba = canvas.TakeRgba();
  EXPECT_EQ(Pixel(rgba, 30, 25, 5)[2], 255);
  EXPECT_EQ(Pixel(rgba, 30, 5, 5)[3], 0) << "the left half holds no part of 'right'";
  EXPECT_EQ(Pixel(rgba, 30, 15, 5)[3], 0) << "nothing outside the target rectangle";
  // Ink bounds are in document units: the blue square starts at 10 there, though it was drawn at
  // pixel 20.
  auto ink = svg.InkBounds("right");
  ASSERT_TRUE(ink);
  EXPECT_NEAR(ink->x, 10, 0.01);
  EXPECT_FALSE(svg.InkBounds("missing"));
  EXPECT_FALSE(svg.RenderInto(canvas, "missing", {0, 0, 1, 1}, 0, 0, 1, 1, error));
  EXPECT_NE(error.find("halves.svg: no element with id 'missing'"), std::string::npos) << error;
}

TEST(SvgRasteriserTest, BrokenDrawingsAreNamed) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      // XML faults lead with their line and column.
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"><rect",
       "bad.svg:1:64: not a readable SVG drawing: Premature end of data"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\">\n<g id=\"a\">\n</g\n</svg>",
       "bad.svg:4:1: not a readable SVG drawing: expected '>'"},
      {"not a drawing", "bad.svg:1:1: not a readable SVG drawing"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>",
       "bad.svg: the drawing has no viewBox"},
  };
  for (const Case& c : cases) {
    SvgRasteriser svg;
    std::string error;
    EXPECT_FALSE(svg.Load(c.text, "bad.svg", error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  SvgRasteriser svg;
  std::string error;
  EXPECT_FALSE(svg.LoadFile("/nonexistent/gone.svg", error));
  EXPECT_NE(error.find("/nonexistent/gone.svg: cannot be read"), std::string::npos) << error;
}

TEST(SvgRasteriserTest, ABrokenFigureDrawingIsReportedAndTheRestIsMade) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const auto root =
      std::filesystem::temp_directory_path() / ("art_broken_" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "figures");
  std::filesystem::create_directories(root / "art");
  // The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
  // before RasteriseAll reads it.
  std::ofstream(root / "figures" / "broken.json")
      << R"({"name": "broken", "art": "broken.svg", "parts": [{"id": "body", "box": [0, 0, 1, 1]}]})";
  std::ofstream(root / "art" / "broken.svg") << "<svg viewBox=\"0 0 1 1\"><g id=";
  std::ofstream(root / "figures" / "fine.json")
      << R"({"name": "fine", "art": "fine.svg", "size": [1, 1],
            "parts": [{"id": "left", "box": [0, -0.1, 0.1, 0.1]}]})";
  std::ofstream(root / "art" / "fine.svg") << kTwoHalves;
  std::vector<std::string> errors;
  std::vector<std::string> made;
  // One bad drawing makes the whole result false, yet the callback still receives the pictures
  // that worked.
  EXPECT_FALSE(ArtLibrary::RasteriseAll(
      root, 100, [&](const Picture& p) { made.push_back(p.name); }, &errors));
  const std::string brokenFile = (root / "art" / "broken.svg").string();
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
    return e.find(brokenFile + ":1:") == 0 && e.find("not a readable SVG") != std::string::npos;
  })) << "the broken drawing is named";
  EXPECT_NE(std::find(made.begin(), made.end(), "figure/fine"), made.end());
  auto region = ArtLibrary::Region("fine/left");
  ASSERT_TRUE(region);
  EXPECT_EQ(region->texture, "figure/fine");
  EXPECT_FALSE(ArtLibrary::Region("broken/body"));
  std::filesystem::remove_all(root);
}

TEST(AtlasPackerTest, LooksAtOffsetsShareOneTexture) {
  struct Case {
    std::vector<engine::Vec2> offsets;
    engine::Vec2 share, origin;
  };
  // The third block must still fit after its shift: 1 - 0.044 = 0.956 wide and 1 - 0.83 = 0.17
  // high, starting at 0.83 because the look lies below. In the fourth, the step of 0.3125 between
  // looks is tighter than the 1 - 0.625 = 0.375 left at the end.
  const Case cases[] = {
      {{}, {1, 1}, {0, 0}},
      {{{0.25f, 0}}, {0.25f, 1}, {0, 0}},                   // a damaged look a quarter to the right
      {{{0.044f, -0.83f}}, {0.956f, 0.17f}, {0, 0.83f}},    // a look below and a little right
      {{{0.3125f, 0}, {0.625f, 0}}, {0.3125f, 1}, {0, 0}},  // three looks side by side
  };
  for (const Case& c : cases) {
    const engine::Vec2 share = AtlasPacker::BlockShare(c.offsets);
    const engine::Vec2 origin = AtlasPacker::BlockOrigin(c.offsets);
    EXPECT_NEAR(share.x, c.share.x, 1e-4);
    EXPECT_NEAR(share.y, c.share.y, 1e-4);
    EXPECT_NEAR(origin.x, c.origin.x, 1e-4);
    EXPECT_NEAR(origin.y, c.origin.y, 1e-4);
  }
  int w = 0, h = 0;
  const auto places =
      AtlasPacker::Pack({{0, 0, 30, 10}, {0, 0, 20, 40}, {0, 0, 25, 25}}, 2, 60, w, h);
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = i + 1; j < places.size(); ++j) {
      const auto& a = places[i];
      const auto& b = places[j];
      // Being apart along one axis is enough. A box at x = 0 with width 30 needs its neighbour at
      // x = 32 or beyond, unless they are clear of each other vertically.
      EXPECT_TRUE(a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x ||
                  a.y + a.height + 2 <= b.y || b.y + b.height + 2 <= a.y)
          << "places " << i << " and " << j << " keep their gap";
      EXPECT_LE(std::max(a.x + a.width, b.x + b.width), w);
    }
}

}  // namespace
