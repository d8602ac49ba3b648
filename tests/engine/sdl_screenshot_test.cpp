// Headless screenshots: a world with a coloured quad and a Chinese line, drawn with the software
// renderer into a PNG that is read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/headless/test_host.h"
#include "engine/backend/sdl/sdl_rasterizer.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/backend/sdl/sdl_text.h"
#include "engine/backend/sdl/software_canvas.h"
#include "engine/backend/sdl/ttf_functions.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_locator.h"
#include "engine/render/renderable.h"
#include "png_reader.h"

using namespace engine;

namespace {

// The full-width colon and exclamation mark make the font checks cover Chinese punctuation as well
// as characters.
const char* const kLine = "马罗秋：战斗即将开始！";

// Puts one line of text on the screen at the object's position.
class TextLine : public Renderable {
 public:
  std::string text;
  float size = 0.5f;
  Color color = Color::white();
  // Adds one text item per call. It is placed by the object's world matrix, so position and size
  // are in world units, not in pixels.
  void Draw(DrawList& list) override {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.transform = transform().WorldMatrix();
    item.text = text;
    item.textSize = size;
    item.color = color;
    list.Add(std::move(item));
  }
};

void BuildScene(World& world) {
  Object& cam = world.CreateObject("camera");
  cam.AddComponent<Camera>().backgroundColor = {0.1f, 0.2f, 0.5f, 1};
  Object& quad = world.CreateObject("quad");
  auto& mesh = quad.AddComponent<MeshRenderer>();
  mesh.mesh = std::make_shared<Mesh>();
  // 2 x 2 units, left of the centre.
  mesh.mesh->AddQuad({-3, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {-3, 1, 0}, {0, 0}, {1, 1},
                     {0.9f, 0.3f, 0.1f, 1});
  Object& label = world.CreateObject("label");
  label.transform().SetLocalPosition({1.5f, -2, -1});
  auto& text = label.AddComponent<TextLine>();
  text.text = kLine;
}

// Compares red, green and blue within two steps, which absorbs the rounding of float colours to
// bytes. Alpha is not looked at.
bool Near(const std::uint8_t* p, int r, int g, int b) {
  return std::abs(p[0] - r) <= 2 && std::abs(p[1] - g) <= 2 && std::abs(p[2] - b) <= 2;
}

}  // namespace

TEST(SdlScreenshot, QuadAndChineseTextAreInThePng) {
  // SDL's dummy video driver needs no display, so the test can run on a machine without a screen.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  TestHost host;
  BuildScene(host.world());
  host.RunFrames(1);
  // When this variable is set, the picture goes to the path it names, where it can be looked at
  // after the run; otherwise it goes into the host's data folder.
  const char* keep = std::getenv("MARROWFALL_KEEP_SHOT");
  const auto path = keep ? std::filesystem::path(keep) : host.dataFolder() / "shot.png";
  ASSERT_TRUE(RenderScreenshot(host.world(), path, 640, 360));
  ASSERT_TRUE(std::filesystem::exists(path));
  const png_reader::Picture pic = png_reader::Read(path.string());
  ASSERT_EQ(pic.width, 640);
  ASSERT_EQ(pic.height, 360);

  // 360 pixels for 6.4 units: 56.25 pixels a unit; the quad spans x 151..264, y 124..236.
  int inside = 0;
  // The samples start about four pixels inside the quad's edges, so blended edge pixels cannot
  // fail the match. Steps of 3 give 35 rows of 35 samples, 1225 in all.
  for (int y = 128; y < 232; y += 3)
    for (int x = 155; x < 260; x += 3) {
      // The quad's vertex colour as bytes: 0.9 * 255 = 229.5, 0.3 * 255 = 76.5 and 0.1 * 255 =
      // 25.5, rounded up.
      EXPECT_TRUE(Near(pic.at(x, y), 230, 77, 26)) << x << "," << y;
      ++inside;
    }
  EXPECT_GT(inside, 100);
  EXPECT_TRUE(Near(pic.at(140, 180), 26, 51, 128));  // background left of the quad
  EXPECT_TRUE(Near(pic.at(275, 180), 26, 51, 128));  // and right of it

  // The line is centred on (1.5, -2): pixel (404, 292), about 28 pixels high.
  int lit = 0;
  // These columns overlap the quad's right edge, but the rows start at 270, below its bottom at
  // 236, so the pixels counted here come from the text.
  for (int y = 270; y < 315; ++y)
    for (int x = 250; x < 560; ++x)
      if (!Near(pic.at(x, y), 26, 51, 128)) ++lit;
  EXPECT_GT(lit, 500);
  int stray = 0;  // nothing drawn far above the text
  for (int y = 10; y < 100; ++y)
    for (int x = 250; x < 560; ++x)
      if (!Near(pic.at(x, y), 26, 51, 128)) ++stray;
  EXPECT_EQ(stray, 0);
}

TEST(SdlScreenshot, TheFontHasEveryGlyphOfTheLine) {
  SoftwareCanvas canvas(64, 64);
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(canvas.text()->available()) << MissingCjkFontMessage();
  TTF_Font* font = canvas.text()->Font(24);
  ASSERT_NE(font, nullptr);
  std::string error;
  const TtfFunctions* ttf = TtfFunctions::Open(error);
  ASSERT_NE(ttf, nullptr) << error;
  // Decoding first matters: the font is asked for whole code points, and one of these characters
  // takes three bytes in UTF-8.
  for (char32_t c : DecodeUtf8(kLine))
    EXPECT_TRUE(ttf->GlyphIsProvided32(font, static_cast<Uint32>(c))) << static_cast<int>(c);
  // Asks the same question of the font file by its path, so both ways of looking up glyphs must
  // agree.
  EXPECT_TRUE(MissingGlyphs(canvas.text()->fontPath(), kLine).empty());
}

TEST(SdlScreenshot, WithoutAFontTheFrameIsDrawnWithoutTextAndThePackageIsNamed) {
  TestHost host;
  SoftwareCanvas canvas(320, 180, std::filesystem::path("/no/such/font.ttf"));
  ASSERT_TRUE(canvas.ok());
  EXPECT_FALSE(canvas.text()->available());
  EXPECT_TRUE(host.log().Contains("fonts-wqy-microhei"));
  DrawList list;
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.text = kLine;
  item.textSize = 1;
  list.Add(item);
  View view;
  view.background = Color::black();
  // Drawing a list with text in it still succeeds without a font; the text item is passed over.
  ASSERT_TRUE(canvas.Draw(list, view));
  // Opaque black is the bytes 0, 0, 0, 255, so no other value may occur. The blended edge of a
  // glyph would leave values in between.
  for (std::uint8_t v : canvas.Pixels()) ASSERT_TRUE(v == 0 || v == 255);
}

TEST(SdlScreenshot, AnUnwritableFileIsReportedNotThrown) {
  TestHost host;
  BuildScene(host.world());
  // The folder does not exist, so the write must fail. The caller learns of it from the false
  // result and the log line with the path.
  EXPECT_FALSE(RenderScreenshot(host.world(), "/no/such/folder/shot.png", 64, 36));
  EXPECT_TRUE(host.log().Contains("/no/such/folder/shot.png"));
}
