/*
 * Decodes a PNG in two steps: the header gives the size the pixel buffer needs, then the second
 * call fills it.
 */
#include "engine/backend/sdl/png_reader.h"

#include <png.h>

namespace engine {

std::optional<PngPicture> PngReader::Read(const std::filesystem::path& path, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = path.string() + ": not a readable PNG (" + image.message + ")";
    png_image_free(&image);
    return std::nullopt;
  }
  // Set before the buffer is sized: PNG_IMAGE_SIZE counts channels from the format, so a 10x4
  // picture gets 160 bytes.
  image.format = PNG_FORMAT_RGBA;
  PngPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    error = path.string() + ": the PNG's pixels could not be read (" + image.message + ")";
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

}  // namespace engine
