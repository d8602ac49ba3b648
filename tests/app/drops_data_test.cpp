// The data check accepts level files that use every field of the drops' record: the chances of
// the bomb and the eight bonus kinds, the interval, the coin caps and a bonus-only budget.
#include <gtest/gtest.h>

#include <sstream>

#include "../engine/scratch_folder.h"
#include "app/data_tools.h"
#include "battle/all_levels.h"
#include "battle/star_price_table.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(MF_TEST_DATA_DIR) / "levels";

TEST(DropsDataCheck, LevelsWithEveryDropFieldAreClean) {
  for (const char* level : {"drops_coins.txt", "drops_bonus_only.txt"}) {
    SCOPED_TRACE(level);
    ScratchFolder root;
    const std::string text = ReadBytes(kLevels / level);
    for (const std::string& relative : AllLevels::StandardPaths()) {
      std::filesystem::create_directories((root.path() / relative).parent_path());
      WriteBytes(root.path() / relative, text);
    }
    std::filesystem::create_directories(root.path() / "settings");
    WriteBytes(root.path() / "settings/stars.txt", StarPriceTable::BuiltInText());
    WriteBytes(root.path() / "settings/store.json",
               ReadBytes(std::filesystem::path(MF_SOURCE_DATA_DIR) / "settings/store.json"));
    for (const char* folder : {"texts", "art", "figures", "sounds"})
      std::filesystem::copy(std::filesystem::path(MF_SOURCE_DATA_DIR) / folder,
                            root.path() / folder, std::filesystem::copy_options::recursive);
    std::ostringstream out, err;
    EXPECT_EQ(0, CheckDataCommand(root.path(), out, err));
    EXPECT_EQ("", err.str());
  }
}

}  // namespace
