// The front door driven as a player would, by `marrowfall --headless --script`: the logos lead
// to the main menu and Play to the intro battle; the back key on a popup closes only the
// popup, with no popup it asks whether to quit, and yes quits; the sound switch set in one run
// is still off in the next.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_script.h"

namespace fs = std::filesystem;

namespace {

class MenuScript : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mf-menu-script-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the game headless from its logos on `script`, over the save folder of this test.
  GameRun Play(const std::string& script) { return RunGameScript(folder, script); }

  fs::path folder;
};

}  // namespace

TEST_F(MenuScript, LogosMainMenuPlayAndTheIntroBattle) {
  const GameRun run = Play(
      "1 state           # the logos\n"
      "330 state         # the main menu\n"
      "331 tap PlayButton\n"
      "480 state         # the intro's battle\n");
  ASSERT_EQ(0, run.exitCode) << run.err;
  ASSERT_EQ(3u, run.states.size());
  EXPECT_TRUE(Has(run.states[0], "scene=logo ")) << run.states[0];
  EXPECT_TRUE(Has(run.states[1], "scene=interface menu=MainMenu popup=-")) << run.states[1];
  EXPECT_TRUE(Has(run.states[2], "scene=02_back_3+02_game")) << run.states[2];
  EXPECT_TRUE(Has(run.states[2], "level=-31")) << run.states[2];
}

TEST_F(MenuScript, TheBackKeyOnAPopupClosesOnlyThePopup) {
  const GameRun run = Play(
      "330 tap ShopButton\n"
      "340 tap ShopTab_1\n"
      "350 tap ShopDoubleBuy  # credited on the press: the success message\n"
      "360 state\n"
      "361 key Back\n"
      "370 state            # only the message closed\n"
      "371 key Back         # the shop closes\n"
      "380 key Back\n"
      "400 state            # the exit question\n"
      "401 tap ExitNo\n"
      "430 state\n"
      "431 tap ExitButton\n"
      "460 tap ExitYes\n"
      "500 state\n");
  ASSERT_EQ(0, run.exitCode) << run.err;
  EXPECT_EQ(run.err.find("script: no control"), std::string::npos) << run.err;
  ASSERT_EQ(4u, run.states.size()) << "yes quits before the last state line";
  EXPECT_TRUE(Has(run.states[0], "menu=ShopMenu popup=SuccessMenu")) << run.states[0];
  EXPECT_TRUE(Has(run.states[1], "menu=ShopMenu popup=-")) << run.states[1];
  EXPECT_TRUE(Has(run.states[2], "menu=MainMenu popup=ExitMenu")) << run.states[2];
  EXPECT_TRUE(Has(run.states[3], "menu=MainMenu popup=-")) << run.states[3];
}

TEST_F(MenuScript, TheSoundToggleStaysOffInTheNextRun) {
  ASSERT_EQ(0, Play("330 tap SoundToggle\n340 quit\n").exitCode);
  // The next run finds it off: a press turns it back on, and that is what is stored.
  std::ifstream first(folder / "saves" / "prefs.dat");
  std::stringstream saved;
  saved << first.rdbuf();
  EXPECT_TRUE(Has(saved.str(), "kelto_sound\t0")) << saved.str();
  ASSERT_EQ(0, Play("330 tap SoundToggle\n340 quit\n").exitCode);
  std::ifstream second(folder / "saves" / "prefs.dat");
  std::stringstream again;
  again << second.rdbuf();
  EXPECT_TRUE(Has(again.str(), "kelto_sound\t1")) << again.str();
}
