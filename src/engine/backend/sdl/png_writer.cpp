/*
 * Encodes RGBA pixels to PNG bytes in memory, and writes a file only once the whole encoding has
 * succeeded.
 */
#include "engine/backend/sdl/png_writer.h"

#include <png.h>

#include <climits>
#include <string_view>

#include "engine/storage/atomic_file.h"

namespace engine {

std::vector<std::uint8_t> PngWriter::Encode(int width, int height, const std::uint8_t* rgba,
                                            std::string& error) {
  // The width limit keeps the row stride, four bytes a pixel, from overflowing the int
  // multiplication below.
  if (width <= 0 || height <= 0 || rgba == nullptr || width > INT_MAX / 4) {
    error = "a PNG needs a size and pixels, not " + std::to_string(width) + "x" +
            std::to_string(height);
    return {};
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const png_int_32 stride = width * 4;
  png_alloc_size_t size = 0;
  // The first call measures, the second writes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba, stride, nullptr)) {
    error = std::string("the PNG could not be made: ") + image.message;
    png_image_free(&image);
    return {};
  }
  // The measuring call has left the byte count in `size`; the second call takes it as the buffer's
  // capacity and puts back the bytes really written, hence the resize after it.
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba, stride, nullptr)) {
    error = std::string("the PNG could not be made: ") + image.message;
    png_image_free(&image);
    return {};
  }
  bytes.resize(size);
  png_image_free(&image);
  return bytes;
}

bool PngWriter::Write(const std::filesystem::path& path, int width, int height,
                      const std::uint8_t* rgba, std::string& error) {
  const std::vector<std::uint8_t> bytes = Encode(width, height, rgba, error);
  // Empty bytes mean Encode failed and has already filled `error`; the file at `path` is not
  // touched.
  if (bytes.empty()) return false;
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return WriteFileAtomically(path, content, AtomicWriteOptions{}, &error);
}

}  // namespace engine
