// Writes RGBA pictures as PNG files through libpng.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
 public:
  // The PNG bytes of `width` x `height` RGBA pixels, rows from the top; empty with `error`
  // saying why when they cannot be made.
  static std::vector<std::uint8_t> Encode(int width, int height, const std::uint8_t* rgba,
                                          std::string& error);
  // Writes the file (whole or not at all: through a temporary file renamed into place); false
  // with `error` saying why when it cannot.
  static bool Write(const std::filesystem::path& path, int width, int height,
                    const std::uint8_t* rgba, std::string& error);
};

}  // namespace engine
