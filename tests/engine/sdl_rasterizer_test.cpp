// The draw list on the software renderer: tint, texture offset and scale (and their repeat),
// alpha cut-off, vertex colours, lines, screen-space items and boxed text.
#include <gtest/gtest.h>

#include "engine/backend/sdl/sdl_rasterizer.h"
#include "engine/backend/sdl/sdl_text.h"
#include "engine/backend/sdl/software_canvas.h"
#include "engine/backend/sdl/texture_store.h"
#include "engine/render/draw_list.h"

using namespace engine;

namespace {

// 160 x 90 pixels showing 6.4 x 3.6 units: 25 pixels a unit, origin at the centre.
constexpr int kW = 160, kH = 90;

View BlackView() {
  View view;
  view.orthographicSize = 1.8f;
  view.background = Color::black();
  return view;
}

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(const std::vector<std::uint8_t>& px, int x, int y) {
  const std::uint8_t* p = &px[static_cast<size_t>((y * kW + x) * 4)];
  return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A 16 x 8 picture: the left half red, the right half blue, with `alpha`.
void RegisterHalves(const std::string& name, std::uint8_t alpha = 255) {
  std::vector<std::uint8_t> rgba(16 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      std::uint8_t* p = &rgba[static_cast<size_t>((y * 16 + x) * 4)];
      p[0] = x < 8 ? 255 : 0;
      p[2] = x < 8 ? 0 : 255;
      p[3] = alpha;
    }
  ASSERT_TRUE(TextureStore::shared().Register(name, 16, 8, rgba));
}

// A sprite 4 units wide, 2 high, centred at the origin: pixels x 30..130, y 20..70.
DrawItem Sprite(const std::string& texture) {
  DrawItem item;
  item.kind = DrawItem::Kind::Sprite;
  item.spriteRect = {-2, -1, 4, 2};
  item.material.texture = texture;
  return item;
}

std::vector<std::uint8_t> Render(const DrawItem& item) {
  SoftwareCanvas canvas(kW, kH);
  EXPECT_TRUE(canvas.ok());
  DrawList list;
  list.Add(item);
  canvas.Draw(list, BlackView());
  return canvas.Pixels();
}

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

}  // namespace

TEST(SdlRasterizer, TextureOffsetAndScalePickThePartOfThePicture) {
  RegisterHalves("halves");
  struct Case {
    Vec2 offset, scale;
    Rgb left, right;  // colours at x 45 and x 115
  };
  const Case cases[] = {
      {{0, 0}, {1, 1}, kRed, kBlue},
      {{0.5f, 0}, {0.5f, 1}, kBlue, kBlue},
      {{0, 0}, {0.5f, 1}, kRed, kRed},
      {{0.5f, 0}, {1, 1}, kBlue, kRed},  // repeats: the right half shows the left again
      {{0, 0}, {-1, 1}, kBlue, kRed},    // mirrored (a sprite's flipX)
      {{3, 0}, {1, 1}, kRed, kBlue},     // whole repeats change nothing
  };
  for (const Case& c : cases) {
    DrawItem item = Sprite("halves");
    item.material.textureOffset = c.offset;
    item.material.textureScale = c.scale;
    const auto px = Render(item);
    EXPECT_TRUE(Near(PixelAt(px, 45, 45), c.left)) << c.offset.x << " " << c.scale.x;
    EXPECT_TRUE(Near(PixelAt(px, 115, 45), c.right)) << c.offset.x << " " << c.scale.x;
    EXPECT_TRUE(Near(PixelAt(px, 10, 45), kBlack));
  }
}

TEST(SdlRasterizer, TintMultipliesAndUnknownTexturesDrawInTheirColour) {
  RegisterHalves("halves");
  DrawItem item = Sprite("halves");
  item.material.color = {0.5f, 1, 1, 1};
  auto px = Render(item);
  EXPECT_TRUE(Near(PixelAt(px, 45, 45), {128, 0, 0}));
  item = Sprite("no_such_picture");
  item.material.color = {0, 1, 0, 1};
  px = Render(item);
  EXPECT_TRUE(Near(PixelAt(px, 45, 45), {0, 255, 0}));
  EXPECT_TRUE(Near(PixelAt(px, 115, 45), {0, 255, 0}));
}

TEST(SdlRasterizer, CutoffHidesFaintPixels) {
  RegisterHalves("faint", 100);
  DrawItem item = Sprite("faint");
  auto px = Render(item);
  EXPECT_TRUE(Near(PixelAt(px, 45, 45), {100, 0, 0}, 4));
  item.material.cutoff = 0.5f;
  px = Render(item);
  EXPECT_TRUE(Near(PixelAt(px, 45, 45), kBlack));
  item.material.cutoff = 0.3f;
  px = Render(item);
  EXPECT_TRUE(Near(PixelAt(px, 45, 45), kRed));
}

TEST(SdlRasterizer, MeshesUseVertexColoursAndTheirTransform) {
  DrawItem item;
  item.kind = DrawItem::Kind::Mesh;
  auto mesh = std::make_shared<Mesh>();
  mesh->AddQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0}, {1, 1}, {0, 1, 0, 1});
  item.mesh = mesh;
  item.transform = Affine::TRS({-2, -1, 0}, {0, 0, 0}, {2, 2, 1});  // covers -2..0, -1..1
  const auto px = Render(item);
  EXPECT_TRUE(Near(PixelAt(px, 40, 45), {0, 255, 0}));
  EXPECT_TRUE(Near(PixelAt(px, 90, 45), kBlack));
}

// What lies beside the screen draws nothing and does not ask for its picture (so a picture made
// on first use waits until its item comes into view).
TEST(SdlRasterizer, ItemsBesideTheScreenDoNotAskForTheirPictures) {
  std::vector<std::string> asked;
  TextureStore::shared().SetMissHandler(
      [&](std::string_view name) { asked.push_back(std::string(name)); });
  DrawItem sprite = Sprite("beside");
  sprite.transform = Affine::TRS({5.5f, 0, 0}, {0, 0, 0}, {1, 1, 1});  // x 3.5..7.5: beyond 3.2
  DrawItem mesh;
  mesh.kind = DrawItem::Kind::Mesh;
  auto quad = std::make_shared<Mesh>();
  quad->AddQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
  mesh.mesh = quad;
  mesh.material.texture = "beside";
  mesh.transform = Affine::TRS({-1, 1.9f, 0}, {0, 0, 0}, {1, 1, 1});  // above the top, 1.8
  EXPECT_TRUE(Near(PixelAt(Render(sprite), 150, 45), kBlack));
  EXPECT_TRUE(Near(PixelAt(Render(mesh), 80, 2), kBlack));
  EXPECT_TRUE(asked.empty());
  sprite.transform = Affine::TRS({4.5f, 0, 0}, {0, 0, 0}, {1, 1, 1});  // x 2.5..6.5: in view
  Render(sprite);
  EXPECT_EQ(asked, std::vector<std::string>{"beside"});
  TextureStore::shared().SetMissHandler({});
}

TEST(SdlRasterizer, LinesAndScreenSpaceItems) {
  DrawItem line;
  line.kind = DrawItem::Kind::Line;
  line.from = {-3, 0.4f};
  line.to = {3, 0.4f};  // pixel row 35
  line.color = {1, 1, 0, 1};
  auto px = Render(line);
  EXPECT_TRUE(Near(PixelAt(px, 80, 35), {255, 255, 0}, 40));
  EXPECT_TRUE(Near(PixelAt(px, 80, 45), kBlack));

  DrawItem ui = Sprite("");
  ui.screenSpace = true;
  ui.spriteRect = {0, 0, 20, 10};  // the lower-left corner of the screen, in pixels
  ui.material.color = {1, 1, 1, 1};
  px = Render(ui);
  EXPECT_TRUE(Near(PixelAt(px, 5, kH - 3), {255, 255, 255}));
  EXPECT_TRUE(Near(PixelAt(px, 5, kH - 15), kBlack));
  EXPECT_TRUE(Near(PixelAt(px, 25, kH - 3), kBlack));
}

TEST(SdlRasterizer, BoxedTextWrapsInsideItsBox) {
  SoftwareCanvas canvas(kW, kH);
  ASSERT_TRUE(canvas.ok());
  if (!canvas.text()->available()) GTEST_SKIP() << "no CJK font";
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.screenSpace = true;
  item.text = "战斗即将开始战斗即将开始";
  item.textSize = 12;
  item.spriteRect = {10, 10, 60, 70};  // pixels 10..70 across, 10..80 up
  item.material.floats["alignY"] = 1;
  DrawList list;
  list.Add(item);
  canvas.Draw(list, BlackView());
  const auto px = canvas.Pixels();
  int inside = 0, outside = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool lit = !Near(PixelAt(px, x, y), kBlack, 8);
      const bool inBox = x >= 9 && x <= 71 && y >= kH - 81 && y <= kH - 9;
      (inBox ? inside : outside) += lit ? 1 : 0;
    }
  EXPECT_GT(inside, 150);
  EXPECT_EQ(outside, 0);
  // Aligned to the top of the box: the box's lowest rows stay empty.
  int low = 0;
  for (int y = kH - 30; y < kH - 9; ++y)
    for (int x = 10; x < 70; ++x) low += Near(PixelAt(px, x, y), kBlack, 8) ? 0 : 1;
  EXPECT_EQ(low, 0);
}
