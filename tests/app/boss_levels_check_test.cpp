// The data check over boss levels: level files that name every boss kind on their boss line
// (with and without their own health), and the boss fixtures of the tests, are all clean.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../engine/scratch_folder.h"
#include "app/data_tools.h"
#include "battle/all_levels.h"
#include "battle/boss_type.h"
#include "data_root.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(MF_TEST_DATA_DIR) / "levels";

std::string BossLevel(const std::string& bossLine) {
  return "PLANTS\nSUNFLOWER_AG CORN NONE\nSHELF_POSITIONS\n4 3 5\nENEMY_APPEARANCE\n"
         "INFANTRY 3\nINFANTRY 4 0.5\nENEMY_LOOP_APPEARANCE\nINFANTRY 6\nBOSS_TYPE\n" +
         bossLine + "\n";
}

TEST(BossLevelsCheck, EveryBossKindAndTheBossFixturesPassTheDataCheck) {
  std::vector<std::string> levels;
  for (int kind = static_cast<int>(BOSS_TYPE::NONE); kind <= static_cast<int>(BOSS_TYPE::SECRET);
       ++kind) {
    const std::string name(EnumName(static_cast<BOSS_TYPE>(kind)));
    ASSERT_FALSE(name.empty()) << kind;
    levels.push_back(BossLevel(name));
    if (kind != static_cast<int>(BOSS_TYPE::NONE)) levels.push_back(BossLevel(name + " 75"));
  }
  for (const char* fixture :
       {"boss_cage.txt", "boss_cage_tomato.txt", "boss_cage_froggy.txt", "boss_cage_eggplant.txt",
        "boss_cage_pumpkin.txt", "boss_cage_cucumber.txt", "boss_default.txt",
        "boss_default_plain.txt"})
    levels.push_back(ReadBytes(kLevels / fixture));

  ScratchFolder root;
  ASSERT_GE(AllLevels::StandardPaths().size(), levels.size());
  WriteDataRoot(root.path(), levels);
  std::ostringstream out, err;
  EXPECT_EQ(0, CheckDataCommand(root.path(), out, err)) << err.str();
  EXPECT_EQ("", err.str());
}

}  // namespace
