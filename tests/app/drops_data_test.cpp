// The data check accepts level files that use every field of the drops' record: the chances of
// the bomb and the eight bonus kinds, the interval, the coin caps and a bonus-only budget.
#include <gtest/gtest.h>

#include <sstream>

#include "../engine/scratch_folder.h"
#include "app/data_tools.h"
#include "data_root.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(MF_TEST_DATA_DIR) / "levels";

TEST(DropsDataCheck, LevelsWithEveryDropFieldAreClean) {
  for (const char* level : {"drops_coins.txt", "drops_bonus_only.txt"}) {
    SCOPED_TRACE(level);
    ScratchFolder root;
    const std::string text = ReadBytes(kLevels / level);
    WriteDataRoot(root.path(), text);
    std::ostringstream out, err;
    EXPECT_EQ(0, CheckDataCommand(root.path(), out, err));
    EXPECT_EQ("", err.str());
  }
}

}  // namespace
