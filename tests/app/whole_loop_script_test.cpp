// The whole loop as a new player meets it, driven by `marrowfall --headless --script` over a
// fresh save folder: the main menu, Play, the intro battle lost, its comic skipped, the level
// map (which opens the briefing of level 1 on this first arrival), its battle won by the bot, the
// end screen with its stars and coins, and the map again, where the avatar walks to the next level
// and its briefing opens. The coins on the state line are those the end screen counted; quitting
// and starting the game again keeps them, and the next level stays open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "game_script.h"

namespace fs = std::filesystem;

namespace {

class WholeLoop : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mf-loop-script-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    fs::create_directories(folder / "saves");
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

// The number after `key=` in a state line.
int Field(const std::string& line, const std::string& key) {
  const size_t at = line.find(" " + key + "=");
  return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size() + 2);
}

std::string Journey() {
  std::ostringstream s;
  s << "330 state             # the main menu\n"
       "331 tap PlayButton    # a fresh save: the intro battle\n";
  // The intro's hints are read and closed; the intro is left to be lost.
  for (int f = 400; f <= 4600; f += 60) s << f << " tap HintClose\n";
  s << "4620 tap ComicSkip     # the intro comic\n"
       "4680 tap ComicSkip\n"
       "5000 state            # the map after the intro, with the briefing of level 1\n"
       "5040 state\n"
       "5041 tap BriefingPlay\n"
       "5042 bot on           # the bot plays the battle\n"
       "15500 state           # the end screen, its count-up done\n"
       "15501 bot off\n"
       "15502 tap WinNext\n"
       "15900 state           # the map: the avatar has walked and level 2's briefing opened\n";
  return s.str();
}

}  // namespace

TEST_F(WholeLoop, MainMenuIntroMapBriefingBattleEndScreenAndTheNextLevel) {
  const GameRun run = RunGameScript(folder, Journey());
  ASSERT_EQ(0, run.exitCode) << run.err;
  ASSERT_EQ(5u, run.states.size()) << run.err;
  EXPECT_TRUE(Has(run.states[0], "menu=MainMenu")) << run.states[0];
  EXPECT_TRUE(Has(run.states[1], "scene=interface menu=LevelSelectMenu")) << run.states[1];
  EXPECT_TRUE(Has(run.states[2], "popup=BriefingMenu")) << run.states[2];
  EXPECT_TRUE(Has(run.states[3], "scene=02_back_0+02_game menu=WinLoseMenu")) << run.states[3];
  const int coins = Field(run.states[3], "coins");
  EXPECT_GT(coins, 0) << run.states[3];
  EXPECT_TRUE(Has(run.states[4], "scene=interface menu=LevelSelectMenu popup=BriefingMenu"))
      << run.states[4];
  EXPECT_EQ(coins, Field(run.states[4], "coins"));

  // Quit and start again: the coins are kept and level 2 is open on the map.
  const GameRun again = RunGameScript(folder,
                                      "330 state\n"
                                      "331 tap PlayButton\n"
                                      "370 state\n"
                                      "371 tap Level_1\n"
                                      "410 state\n");
  ASSERT_EQ(0, again.exitCode) << again.err;
  ASSERT_EQ(3u, again.states.size()) << again.err;
  EXPECT_EQ(coins, Field(again.states[0], "coins"));
  EXPECT_TRUE(Has(again.states[1], "menu=LevelSelectMenu")) << again.states[1];
  EXPECT_TRUE(Has(again.states[2], "popup=BriefingMenu")) << again.states[2];
}
