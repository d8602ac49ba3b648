// Our own rasteriser on its own: what a GPU guarantees and a frame relies on. A seam shared by
// two triangles is drawn once, geometry far off screen is cut, not wrapped, bad vertices draw
// nothing, pictures are filtered and clamped at their edges, and the picture does not depend on
// how many threads drew it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/backend/sdl/pixel_device.h"
#include "engine/backend/sdl/texture_store.h"

using namespace engine;

namespace {

constexpr int kW = 64, kH = 48;

RasterVertex At(float x, float y, RasterColor c = {}, float u = 0, float v = 0) {
  return {x, y, c.r, c.g, c.b, c.a, u, v};
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

Rgb Pixel(const PixelDevice& device, int x, int y) {
  const std::uint8_t* p = device.pixels() + (static_cast<size_t>(y) * kW + x) * 4;
  return {p[0], p[1], p[2]};
}

std::vector<std::uint8_t> Picture(const PixelDevice& device) {
  return {device.pixels(), device.pixels() + static_cast<size_t>(kW) * kH * 4};
}

class PixelDeviceTest : public testing::Test {
 protected:
  void TearDown() override { store.Clear(); }
  TextureStore store;
};

}  // namespace

TEST_F(PixelDeviceTest, AQuadOfTwoTrianglesBlendsItsDiagonalOnce) {
  PixelDevice device(store, 0);
  device.Begin(kW, kH, {0, 0, 0, 255});
  const RasterColor half{255, 255, 255, 128};
  // Corners off the pixel grid, so the diagonal passes through pixel centres' rows unevenly.
  const RasterVertex quad[6] = {At(3.3f, 2.7f, half),   At(51.6f, 2.7f, half),
                                At(51.6f, 40.2f, half), At(3.3f, 2.7f, half),
                                At(51.6f, 40.2f, half), At(3.3f, 40.2f, half)};
  device.Triangles({}, quad, 6, true);
  device.Finish();
  const Rgb inside = Pixel(device, 20, 20);
  EXPECT_NEAR(inside.r, 128, 1);
  for (int y = 3; y < 40; ++y)
    for (int x = 4; x < 51; ++x) ASSERT_EQ(Pixel(device, x, y), inside) << x << "," << y;
  // Pixel centres outside the quad are untouched: 3.5 > 3.3 is inside, 51.5 < 51.6 too.
  EXPECT_EQ(Pixel(device, 2, 20), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(device, 52, 20), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(device, 20, 2), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(device, 20, 40), (Rgb{0, 0, 0}));
}

TEST_F(PixelDeviceTest, FarAndBrokenGeometry) {
  PixelDevice device(store, 0);
  device.Begin(kW, kH, {0, 0, 0, 255});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const RasterVertex triangles[9] = {
      // Huge: covers the whole frame from a million pixels away.
      At(-1e6f, -1e6f, {0, 255, 0, 255}), At(1e6f, -1e6f, {0, 255, 0, 255}),
      At(0, 1e6f, {0, 255, 0, 255}),
      // Not a number, and then none at all: nothing drawn.
      At(nan, 0, {255, 0, 0, 255}), At(10, 10, {255, 0, 0, 255}), At(0, 30, {255, 0, 0, 255}),
      At(5, 5, {255, 0, 0, 255}), At(5, 5, {255, 0, 0, 255}), At(5, 5, {255, 0, 0, 255})};
  device.Triangles({}, triangles, 9, false);
  device.Finish();
  for (int y = 0; y < kH; y += 7)
    for (int x = 0; x < kW; x += 7)
      ASSERT_EQ(Pixel(device, x, y), (Rgb{0, 255, 0})) << x << "," << y;
}

TEST_F(PixelDeviceTest, PicturesAreFilteredAndClampedAtTheirEdges) {
  // 2 x 1 texels: red, blue.
  ASSERT_TRUE(store.Register("pair", 2, 1, {255, 0, 0, 255, 0, 0, 255, 255}));
  PixelDevice device(store, 0);
  const RasterTexture pair = device.Texture("pair", 0);
  ASSERT_TRUE(pair);
  device.Begin(kW, kH, {0, 0, 0, 255});
  // Stretched over 40 pixels: red at the left quarter, blue at the right, a mix between.
  device.Copy(pair, Rect(0, 0, 2, 1), Rect(0, 0, 40, 10), false, false, {});
  // Mirrored, tinted half green.
  device.Copy(pair, Rect(0, 0, 2, 1), Rect(0, 20, 40, 10), true, false, {255, 128, 255, 255});
  device.Finish();
  EXPECT_EQ(Pixel(device, 2, 5), (Rgb{255, 0, 0}));
  EXPECT_EQ(Pixel(device, 37, 5), (Rgb{0, 0, 255}));
  const Rgb middle = Pixel(device, 20, 5);
  EXPECT_NEAR(middle.r, 124, 4);
  EXPECT_NEAR(middle.b, 131, 4);
  EXPECT_EQ(Pixel(device, 2, 25), (Rgb{0, 0, 255}));
  EXPECT_EQ(Pixel(device, 37, 25), (Rgb{255, 0, 0}));
}

TEST_F(PixelDeviceTest, TheSamePictureWhateverTheThreads) {
  std::vector<std::uint8_t> checker(16 * 16 * 4);
  for (int i = 0; i < 16 * 16; ++i) {
    const bool on = ((i % 16) / 4 + (i / 16) / 4) % 2 == 0;
    checker[static_cast<size_t>(i) * 4 + 0] = on ? 250 : 20;
    checker[static_cast<size_t>(i) * 4 + 1] = static_cast<std::uint8_t>(i);
    checker[static_cast<size_t>(i) * 4 + 3] = on ? 255 : 90;
  }
  ASSERT_TRUE(store.Register("checker", 16, 16, checker));
  std::vector<RasterVertex> fan;
  for (int k = 0; k < 24; ++k) {
    const float a0 = static_cast<float>(k) * 0.2618f, a1 = a0 + 0.2618f;
    const RasterColor c{static_cast<std::uint8_t>(k * 10), 200, 255,
                        static_cast<std::uint8_t>(100 + k * 6)};
    fan.push_back(At(32.2f, 24.1f, {255, 255, 255, 255}, 0.5f, 0.5f));
    fan.push_back(At(32 + 40 * std::cos(a0), 24 + 40 * std::sin(a0), c, 0, 1));
    fan.push_back(At(32 + 40 * std::cos(a1), 24 + 40 * std::sin(a1), c, 1, 0));
  }
  std::vector<std::vector<std::uint8_t>> pictures;
  for (int threads : {0, 3, 7}) {
    PixelDevice device(store, threads);
    const RasterTexture checkers = device.Texture("checker", 0);
    const RasterTexture cut = device.Texture("checker", 0.5f);
    device.Begin(kW, kH, {10, 20, 30, 255});
    device.Triangles(checkers, fan.data(), static_cast<int>(fan.size()), true);
    device.Triangles({}, fan.data(), 12, true);
    device.Copy(cut, Rect(0, 0, 16, 16), Rect(5.5f, 7.25f, 21, 13), false, true, {});
    device.Finish();
    pictures.push_back(Picture(device));
  }
  EXPECT_EQ(pictures[0], pictures[1]);
  EXPECT_EQ(pictures[0], pictures[2]);
}
