// The tests' way to look at a PNG the game wrote: read through libpng (engine/backend/sdl/
// png_reader.h), failing the test with the reason when the file does not read.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/backend/sdl/png_reader.h"

namespace png_reader {

using Picture = engine::PngPicture;

inline Picture Read(const std::string& path) {
  std::string error;
  std::optional<Picture> picture = engine::PngReader::Read(path, error);
  if (!picture) throw std::runtime_error(error);
  return *picture;
}

}  // namespace png_reader
