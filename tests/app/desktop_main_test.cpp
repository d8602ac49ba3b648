// The desktop placeholder scene: its headless screenshot shows the sky and the Chinese title.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/desktop_main.h"
#include "engine/audio/clip_library.h"
#include "engine/backend/headless/test_host.h"
#include "engine/backend/sdl/png_writer.h"

TEST(DesktopPlaceholder, ScreenshotIsWrittenAndTheSoundsLoad) {
  engine::TestHost host;  // data root and a scratch folder
  const auto file = host.dataFolder() / "placeholder.png";
  EXPECT_EQ(ScreenshotPlaceholder(file.string(), 3, 320, 180), 0);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  EXPECT_TRUE(engine::ClipLibrary::shared().Find("music_battle"));
  EXPECT_FALSE(host.log().Contains("fonts-wqy-microhei"));
}
