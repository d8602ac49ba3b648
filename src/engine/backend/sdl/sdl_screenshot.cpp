/*
 * Draws a world once on a software canvas and writes its pixels as a PNG; the first step that
 * fails logs a line starting with the path and ends the call with false.
 */
#include "engine/backend/sdl/sdl_screenshot.h"

#include <string>

#include "engine/backend/sdl/png_writer.h"
#include "engine/backend/sdl/software_canvas.h"
#include "engine/core/log.h"

namespace engine {

bool RenderScreenshot(World& world, const std::filesystem::path& path, int width, int height) {
  // Checked first, so no canvas is made with a zero or negative side.
  if (width <= 0 || height <= 0) {
    LogError(path.string() + ": a screenshot needs a size, not " + std::to_string(width) + "x" +
             std::to_string(height));
    return false;
  }
  SoftwareCanvas canvas(width, height);
  if (!canvas.Render(world)) {
    LogError(path.string() + ": the screenshot could not be drawn");
    return false;
  }
  const std::vector<std::uint8_t> pixels = canvas.Pixels();
  std::string error;
  if (!PngWriter::Write(path, width, height, pixels.data(), error)) {
    LogError(path.string() + ": " + error);
    return false;
  }
  return true;
}

}  // namespace engine
