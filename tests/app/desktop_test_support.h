// What the desktop tests share: the game's data with the bot's level as the first level, a
// battle started as the window starts it (art rasterised, background scene, shell), and the
// boxes of drawn things in screenshot pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../engine/png_reader.h"
#include "app/desktop_battle.h"
#include "engine/backend/headless/test_host.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/backend/sdl/texture_store.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"
#include "engine/storage/paths.h"

namespace desktop_test {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

// The game's data folder with the bot's level (ten infantry on two shelves; sunflower, peas
// and cucumber) as level 0 of the first location, under `folder`.
inline std::filesystem::path MakeDataRoot(const std::filesystem::path& folder,
                                          const std::string& level = "forces_bot_infantry.txt") {
  namespace fs = std::filesystem;
  const fs::path root = folder / "data";
  fs::create_directories(root / "levels" / "location1");
  for (const auto& entry : fs::directory_iterator(MF_SOURCE_DATA_DIR))
    if (entry.path().filename() != "levels")
      fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  if (!level.empty())
    fs::copy_file(fs::path(MF_TEST_DATA_DIR) / "levels" / level,
                  root / "levels" / "location1" / "level_00.txt");
  return root;
}

// A pixel rectangle of a screenshot (rows from the top), half-open.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
  bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The world rectangle a renderable covers, from the items it draws.
inline engine::Rect WorldBox(engine::Renderable& renderable) {
  engine::DrawList list;
  renderable.Draw(list);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  auto add = [&](engine::Vec3 p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  };
  for (const engine::DrawItem& item : list.items()) {
    if (item.kind == engine::DrawItem::Kind::Sprite) {
      const engine::Rect& r = item.spriteRect;
      for (engine::Vec2 c : {engine::Vec2{r.xMin(), r.yMin()}, engine::Vec2{r.xMax(), r.yMin()},
                             engine::Vec2{r.xMax(), r.yMax()}, engine::Vec2{r.xMin(), r.yMax()}})
        add(item.transform.Apply({c.x, c.y, 0}));
    } else if (item.kind == engine::DrawItem::Kind::Mesh && item.mesh) {
      for (const engine::Vec3& v : item.mesh->vertices) add(item.transform.Apply(v));
    }
  }
  if (x1 < x0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// A world rectangle in screenshot pixels, clipped to the picture.
inline PixelBox ToPixels(const engine::Rect& world) {
  const engine::Vec2 a = engine::Input::WorldToScreen({world.xMin(), world.yMin(), 0});
  const engine::Vec2 b = engine::Input::WorldToScreen({world.xMax(), world.yMax(), 0});
  PixelBox box;
  box.x0 = std::clamp(static_cast<int>(std::floor(std::min(a.x, b.x))), 0, kWidth);
  box.x1 = std::clamp(static_cast<int>(std::ceil(std::max(a.x, b.x))), 0, kWidth);
  box.y0 = std::clamp(kHeight - static_cast<int>(std::ceil(std::max(a.y, b.y))), 0, kHeight);
  box.y1 = std::clamp(kHeight - static_cast<int>(std::floor(std::min(a.y, b.y))), 0, kHeight);
  return box;
}

// The colours of a registered picture's opaque pixels, in steps of 16 per channel.
using Palette = std::set<std::tuple<int, int, int>>;
inline Palette PaletteOf(const std::string& texture) {
  Palette palette;
  const engine::TextureImage* image = engine::TextureStore::shared().Find(texture);
  if (!image) return palette;
  for (size_t i = 0; i + 3 < image->rgba.size(); i += 4)
    if (image->rgba[i + 3] > 220)
      palette.insert({image->rgba[i] / 16, image->rgba[i + 1] / 16, image->rgba[i + 2] / 16});
  return palette;
}
// Whether a pixel's colour is one of the palette's (or next to one).
inline bool InPalette(const Palette& palette, const std::uint8_t* p) {
  const int r = p[0] / 16, g = p[1] / 16, b = p[2] / 16;
  for (int dr = -1; dr <= 1; ++dr)
    for (int dg = -1; dg <= 1; ++dg)
      for (int db = -1; db <= 1; ++db)
        if (palette.count({r + dr, g + dg, b + db})) return true;
  return false;
}

inline bool Differs(const std::uint8_t* a, const std::uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24;
}

// Renders the world as a 1280x720 screenshot and reads the PNG back.
inline png_reader::Picture Shoot(engine::World& world, const std::filesystem::path& file) {
  EXPECT_TRUE(engine::RenderScreenshot(world, file, kWidth, kHeight));
  return png_reader::Read(file.string());
}

}  // namespace desktop_test
