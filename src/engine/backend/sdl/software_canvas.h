// An off-screen picture drawn with our own rasteriser (PixelDevice), as the window draws without
// a GPU: no window, no display, no GPU. It makes screenshots of headless runs and lets tests and
// benchmarks look at rendered pixels. SDL's software renderer can draw it instead, to compare.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class DrawList;
class SdlText;
class World;
struct View;

class SoftwareCanvas {
 public:
  enum class Drawer { kOwn, kSdlSoftware };
  // A `width` x `height` picture; text uses `fontPath`, or the CJK font fontconfig finds.
  SoftwareCanvas(int width, int height,
                 const std::optional<std::filesystem::path>& fontPath = std::nullopt,
                 Drawer drawer = Drawer::kOwn);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // False when SDL could not make the picture (the reason is logged).
  bool ok() const;
  int width() const { return width_; }
  int height() const { return height_; }

  // Builds the world's frame as it stands (through its main camera, at this canvas's size)
  // and draws it.
  bool Render(World& world);
  // Draws a list through a view.
  bool Draw(const DrawList& list, const View& view);
  // RGBA, rows from the top.
  std::vector<std::uint8_t> Pixels() const;
  SdlText* text();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_, height_;
};

}  // namespace engine
