// A broken level met at run time: the battle does not start, the log names the file, line and
// field, and the save (coins, lives, progress, every file of the save folder) is as it was.
// Before, an empty or binary file played as an instant win worth coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "../engine/scratch_folder.h"
#include "app/headless_battle.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"

namespace {

std::map<std::string, std::string> FilesOf(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
  return files;
}

std::string Lines(const std::string& body, int copies) {
  std::string text;
  for (int i = 0; i < copies; ++i) text += body;
  return text;
}

class RefusedLevel : public testing::Test {
 protected:
  // A copy of the game's data with the test's levels beside the shipped ones (level files are
  // read from inside the data folder only).
  void SetUp() override {
    std::filesystem::copy(MF_SOURCE_DATA_DIR, root.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root / "levels/test");
    engine::SetDataRoot(root.path());
  }
  void TearDown() override { engine::SetDataRoot(MF_SOURCE_DATA_DIR); }

  // Writes a level under the data folder and answers its path there.
  std::string Level(const std::string& name, const std::string& text) {
    const std::string relative = "levels/test/" + name + ".txt";
    WriteBytes(root / relative, text);
    return relative;
  }

  int Run(const std::filesystem::path& file) {
    HeadlessBattleOptions options;
    options.levelId = 0;
    options.seed = 1;
    options.bot = true;
    options.dataDir = host.dataFolder();
    options.levelFile = file;
    std::ostringstream out;
    return RunHeadlessBattle(options, out);
  }

  ScratchFolder root;
  engine::TestHost host;
};

TEST_F(RefusedLevel, IsNotPlayedAndLeavesTheSaveAsItWas) {
  const std::string good = "SHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nINFANTRY 1\n";
  struct Case {
    const char* name;
    std::string text;
    const char* logged;  // the fault as the log names it, after the file
  };
  const Case cases[] = {
      {"empty", "", ":1: SHELF_POSITIONS: the level has no shelf"},
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\0\0\xff\xfe\x01",
                   11),
       ":1: SHELF_POSITIONS: the level has no shelf"},
      {"no_enemies", "SHELF_POSITIONS\n4 4 6\n", ":1: ENEMY_APPEARANCE: the level has nothing"},
      {"wide_shelf", "SHELF_POSITIONS\n4 4 100000000\nENEMY_APPEARANCE\nINFANTRY 1\n",
       ":2: SHELF_POSITIONS field 3 (width): 100000000 is outside"},
      {"many_shelves",
       "SHELF_POSITIONS\n" + Lines("4 4 6\n", 1000) + "ENEMY_APPEARANCE\nINFANTRY 1\n",
       ":34: SHELF_POSITIONS: more than 32 shelves"},
      {"endless_delay", good + "INFANTRY Infinity\n",
       ":5: ENEMY_APPEARANCE field 2 (deltaTime): Infinity is outside"},
      {"fast_walker", good + "INFANTRY 1 0 False 1e10\n",
       ":5: ENEMY_APPEARANCE field 5 (speedScale): 1E+10 is outside"},
  };
  // A first refused run opens the save folder; every later one must leave it as it is.
  ASSERT_EQ(1, Run(Level("warm", "")));
  Upgrade::AddCoins(250);
  engine::Prefs().Save();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = Level(c.name, c.text);
    const auto filesBefore = FilesOf(host.dataFolder());
    const int coins = Upgrade::GetCoins(), lives = Upgrade::GetLifes();
    engine::LogCapture log;
    EXPECT_EQ(1, Run(file));
    EXPECT_TRUE(log.Contains(file + c.logged)) << testing::PrintToString(log.lines());
    EXPECT_EQ(coins, Upgrade::GetCoins());
    EXPECT_EQ(lives, Upgrade::GetLifes());
    EXPECT_FALSE(Kelto_Progress::WasPlayed(0, 0));
    EXPECT_EQ(filesBefore, FilesOf(host.dataFolder()));
  }
}

}  // namespace
