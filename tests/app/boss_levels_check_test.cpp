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
#include "battle/star_price_table.h"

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
  const std::vector<std::string> paths = AllLevels::StandardPaths();
  ASSERT_GE(paths.size(), levels.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    std::filesystem::create_directories((root / paths[i]).parent_path());
    WriteBytes(root / paths[i], levels[i % levels.size()]);
  }
  std::filesystem::create_directories(root / "settings");
  WriteBytes(root / "settings/stars.txt", StarPriceTable::BuiltInText());
  WriteBytes(root / "settings/store.json",
             ReadBytes(std::filesystem::path(MF_SOURCE_DATA_DIR) / "settings/store.json"));
  for (const char* folder : {"texts", "art", "figures", "sounds"})
    std::filesystem::copy(std::filesystem::path(MF_SOURCE_DATA_DIR) / folder, root / folder,
                          std::filesystem::copy_options::recursive);
  std::ostringstream out, err;
  EXPECT_EQ(0, CheckDataCommand(root.path(), out, err)) << err.str();
  EXPECT_EQ("", err.str());
}

}  // namespace
