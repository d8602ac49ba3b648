// The PNG writer: what it writes reads back exactly, and flat pictures compress well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/backend/sdl/png_reader.h"
#include "engine/backend/sdl/png_writer.h"
#include "png_reader.h"

using engine::PngWriter;

TEST(SdlPng, PicturesReadBackExactly) {
  struct Case {
    int width, height;
    bool noisy;
  };
  const auto folder = std::filesystem::temp_directory_path();
  for (const Case c :
       {Case{1, 1, false}, Case{7, 5, true}, Case{300, 200, false}, Case{97, 61, true}}) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(c.width * c.height * 4));
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 rng(5);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        std::uint8_t* p = &rgba[static_cast<size_t>((y * c.width + x) * 4)];
        p[0] = static_cast<std::uint8_t>(c.noisy ? rng() : x * 255 / c.width);
        // A checkerboard of 20-pixel squares with values 0 and 200: x 20, y 0 gives 1 % 2 * 200 =
        // 200.
        p[1] = static_cast<std::uint8_t>(c.noisy ? rng() : (x / 20 + y / 20) % 2 * 200);
        p[2] = static_cast<std::uint8_t>(c.noisy ? rng() : y);
        p[3] = static_cast<std::uint8_t>(c.noisy ? rng() : 255);
      }
    // Only the width goes into the name, which is enough while no two cases share a width.
    const auto path = folder / ("marrowfall_png_" + std::to_string(c.width) + ".png");
    std::string error;
    ASSERT_TRUE(PngWriter::Write(path, c.width, c.height, rgba.data(), error)) << error;
    const png_reader::Picture pic = png_reader::Read(path.string());
    EXPECT_EQ(pic.width, c.width);
    EXPECT_EQ(pic.height, c.height);
    EXPECT_EQ(pic.rgba, rgba) << c.width << "x" << c.height;
    // Applies to the 300 x 200 case alone: 240000 raw bytes must shrink below 24000. Noise barely
    // compresses, and in a tiny picture the fixed parts of a PNG outweigh the pixels.
    if (!c.noisy && c.width > 100) {
      EXPECT_LT(std::filesystem::file_size(path), rgba.size() / 10);
    }
    std::filesystem::remove(path);
  }
}

TEST(SdlPng, BadSizesAndDamagedFilesAreErrorsNotCrashes) {
  std::string error;
  const std::uint8_t pixel[4] = {1, 2, 3, 4};
  for (const auto& [width, height] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-5, 3}}) {
    EXPECT_TRUE(PngWriter::Encode(width, height, pixel, error).empty()) << width << "x" << height;
    EXPECT_NE(error.find("needs a size"), std::string::npos) << error;
  }
  const auto path = std::filesystem::temp_directory_path() / "marrowfall_png_cut.png";
  std::vector<std::uint8_t> bytes = PngWriter::Encode(1, 1, pixel, error);
  ASSERT_FALSE(bytes.empty()) << error;
  // Half of a valid file keeps a proper beginning, so the reader has to notice the early end and
  // not just a wrong signature.
  bytes.resize(bytes.size() / 2);
  {
    // The enclosing block closes the stream, so the bytes are on disk before the reader opens the
    // file.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  EXPECT_FALSE(engine::PngReader::Read(path, error));
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  std::filesystem::remove(path);
}
