// Reads PNG files into RGBA pixels through libpng: for the tests that look at screenshots and
// for any tool that needs a picture back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PngPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
  const std::uint8_t* at(int x, int y) const {
    return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4;
  }
};

class PngReader {
 public:
  // The picture in any PNG colour type, as 8-bit RGBA; none with `error` saying why.
  static std::optional<PngPicture> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
