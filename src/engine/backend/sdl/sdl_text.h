// Text for one raster device: the CJK font (found through fontconfig) opened at the pixel sizes
// asked for, lines laid out with our own Chinese line breaking, and a cache of line textures by
// (text, size, colour, outline) so a text that stays on screen is rasterised once.
//
// Without a font the game still runs: text is simply not drawn, and the start-up message
// (logged once) names the package to install.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/raster_device.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct SdlFunctions;
struct TtfFunctions;

class SdlText {
 public:
  // Opens `fontPath`, or the CJK font fontconfig finds when none is given. Lines are uploaded
  // to `device` (none: text is measured and laid out, not drawn).
  explicit SdlText(RasterDevice* device,
                   const std::optional<std::filesystem::path>& fontPath = std::nullopt);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  bool available() const { return !fontPath_.empty(); }
  const std::filesystem::path& fontPath() const { return fontPath_; }

  struct LineTexture {
    RasterTexture texture;
    int width = 0, height = 0;
  };
  // One line of text at `pixelSize`, in `rgb` (0xRRGGBB), with a dark outline `outline`
  // pixels wide. An empty texture for an empty line or without a font.
  LineTexture Line(const std::string& line, int pixelSize, std::uint32_t rgb, int outline);
  // The lines of `text` no wider than `maxWidth` pixels (0: break only at "\n").
  const std::vector<std::string>& Layout(const std::string& text, int pixelSize, int maxWidth);
  float Width(std::string_view line, int pixelSize);
  // Pixels from one line's top to the next.
  int LineSkip(int pixelSize);
  int Height(int pixelSize);
  // The font at a pixel size (nullptr without a font).
  TTF_Font* Font(int pixelSize);

  // Drops line textures that were not drawn for a while (call once a frame).
  void EndFrame();

  // The CJK font of this machine, looked up once per run.
  static std::optional<std::filesystem::path> SystemFont();
  // Forgets the font looked up and the message told, so the next text looks again as a new
  // process would.
  static void ForgetSystemFont();

 private:
  using LineKey = std::tuple<std::string, int, std::uint32_t, int>;
  struct CachedLine {
    LineTexture texture;
    int lastUsed = 0;
  };
  const SdlFunctions& sdl_;
  const TtfFunctions* ttf_ = nullptr;  // opened with the first text
  RasterDevice* device_;
  std::filesystem::path fontPath_;
  std::map<int, TTF_Font*> fonts_;
  std::map<LineKey, CachedLine> lines_;
  std::map<std::tuple<std::string, int, int>, std::vector<std::string>> layouts_;
  int frame_ = 0;
  bool ttfStarted_ = false;
};

}  // namespace engine
