// Writes RGBA pictures as PNG files, with its own small deflate coder (LZ77 matches and the
// fixed Huffman codes), so screenshots need no image library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
 public:
  // The PNG bytes of `width` x `height` RGBA pixels, rows from the top.
  static std::vector<std::uint8_t> Encode(int width, int height, const std::uint8_t* rgba);
  // Writes the file; false with `error` saying why when it cannot.
  static bool Write(const std::filesystem::path& path, int width, int height,
                    const std::uint8_t* rgba, std::string& error);

  // The deflate stream (RFC 1951) of some bytes; exposed for tests.
  static std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data);
  static std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0);
};

}  // namespace engine
