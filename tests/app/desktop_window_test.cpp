// The desktop game's way in: the window (on SDL's dummy video driver) opens on the battle and
// plays it with no sound device, saying why it is silent; the screenshot of a battle is made
// headless, with the bot playing when asked, and without a font it is still made, the message
// naming the package to install.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/desktop_main.h"
#include "desktop_test_support.h"
#include "economy/kelto_progress.h"

using namespace desktop_test;

TEST(DesktopWindow, OpensOnTheBattleAndPlaysItWithoutASoundDevice) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  engine::TestHost host;
  engine::SetDataRoot(MakeDataRoot(host.dataFolder()));
  DesktopRun run;
  run.levelId = 0;
  run.maxFrames = 240;
  EXPECT_EQ(RunDesktopBattle(run), 0);
  EXPECT_TRUE(host.log().Contains("No sound"));
  EXPECT_TRUE(host.log().Contains("screen (1280, 720)"));  // the grid was measured on the window
  EXPECT_TRUE(Kelto_Progress::WasPlayed(0, 0));            // the battle of level 0 started
}

TEST(DesktopScreenshot, TheBotsBattleIsDrawnToAPng) {
  engine::TestHost host;
  engine::SetDataRoot(MakeDataRoot(host.dataFolder()));
  BattleScreenshot shot;
  shot.file = host.dataFolder() / "busy.png";
  shot.levelId = 0;
  shot.frames = 600;
  shot.bot = true;
  ASSERT_EQ(ScreenshotBattle(shot), 0);
  const png_reader::Picture picture = png_reader::Read(shot.file.string());
  EXPECT_EQ(picture.width, kWidth);
  EXPECT_EQ(picture.height, kHeight);
  EXPECT_TRUE(Kelto_Progress::WasPlayed(0, 0));
}

TEST(DesktopScreenshot, WithoutAFontTheBattleIsStillDrawnAndThePackageIsNamed) {
  engine::TestHost host;
  const std::filesystem::path config = host.dataFolder() / "no-fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  engine::SetDataRoot(MakeDataRoot(host.dataFolder()));
  BattleScreenshot shot;
  shot.file = host.dataFolder() / "no-text.png";
  shot.levelId = 0;
  shot.frames = 120;
  const int code = ScreenshotBattle(shot);
  // The tests after this one find the fonts again.
  unsetenv("FONTCONFIG_FILE");
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(host.log().Contains("fonts-wqy-microhei"));
  EXPECT_TRUE(host.log().Contains("runs without text"));
  const png_reader::Picture picture = png_reader::Read(shot.file.string());
  // The field is there: the sky at the top middle is blue.
  const std::uint8_t* sky = picture.at(kWidth / 2, kHeight / 4);
  EXPECT_GT(sky[2], sky[0] + 40);
}
