// The headless battle run: a level whose walkers reach the bags, with nobody playing, ends in
// a loss with its result line, and the save folder keeps the wallet, the lives and the
// progress for the next run.
#include "app/headless_battle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/storage/paths.h"

namespace {

class HeadlessBattle : public testing::Test {
 protected:
  // The game's data with the test levels in place of its own.
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path root = host.dataFolder() / "data";
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(MF_SOURCE_DATA_DIR))
      if (entry.path().filename() != "levels")
        fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::create_directory_symlink(fs::path(MF_TEST_DATA_DIR) / "levels", root / "levels");
    engine::SetDataRoot(root);
  }
  HeadlessBattleOptions Options() {
    HeadlessBattleOptions o;
    o.levelId = 12;
    o.seed = 7;
    o.dataDir = host.dataFolder();
    o.levelFile = "levels/enemies_walkers.txt";
    return o;
  }
  // The run's result line, or empty.
  std::string Run(const HeadlessBattleOptions& options, int* code = nullptr) {
    std::ostringstream out;
    const int rc = RunHeadlessBattle(options, out);
    if (code) *code = rc;
    return out.str();
  }

  engine::TestHost host;  // a fake clock and a temporary save folder
};

}  // namespace

TEST_F(HeadlessBattle, WalkersThatReachTheBagsEndTheBattleInALossWhenNobodyPlays) {
  int code = -1;
  const std::string line = Run(Options(), &code);
  EXPECT_EQ(0, code);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(
      line, m,
      std::regex(R"(result: lose points=(\d+) coins=(\d+) kills=(\d+) seconds=(\d+\.\d\d)\n)")))
      << line;
  // Six bag points lost, nothing shot, nothing earned.
  EXPECT_EQ("12000", m[1].str());
  EXPECT_EQ("0", m[2].str());
  EXPECT_EQ("0", m[3].str());
  EXPECT_GT(std::stof(m[4].str()), 10);
  // The battle lasted more than 10 s of play: the life it took is gone, and saved.
  EXPECT_EQ(4, Upgrade::GetLifes());
  EXPECT_TRUE(Kelto_Progress::WasPlayed(0, 12));
  EXPECT_EQ(0, Kelto_Progress::GetLevelPoints(12));
  EXPECT_TRUE(std::filesystem::exists(host.dataFolder() / "prefs.dat"));

  // The next run starts from the saved folder.
  Run(Options());
  EXPECT_EQ(3, Upgrade::GetLifes());
}

TEST_F(HeadlessBattle, TheFrameLimitStopsAnUnfinishedBattle) {
  HeadlessBattleOptions options = Options();
  options.frames = 120;
  int code = -1;
  const std::string line = Run(options, &code);
  EXPECT_EQ(0, code);
  EXPECT_EQ(0u, line.find("result: unfinished points=18000 coins=0 kills=0 seconds=")) << line;
}

TEST_F(HeadlessBattle, ALevelThatCannotBeReadPrintsNoResult) {
  HeadlessBattleOptions options = Options();
  options.levelFile = "levels/no_such_level.txt";
  int code = -1;
  EXPECT_EQ("", Run(options, &code));
  EXPECT_EQ(1, code);
  EXPECT_TRUE(host.log().Contains("no_such_level.txt"));
  options.levelFile.clear();
  options.levelId = 400;
  EXPECT_EQ("", Run(options, &code));
  EXPECT_EQ(1, code);
}
