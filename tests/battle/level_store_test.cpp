/*
 * Checks how a location and level number lead to a level file and what reading that file answers.
 * The first test looks at path names alone, the second reads through them from a small test tree.
 * A read gives either a level or a DataError, whether the file is missing, malformed or not in the
 * list at all.
 */
#include "battle/all_levels.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace {

TEST(LevelStoreTest, FileList) {
  AllLevels levels;
  EXPECT_EQ(levels.introLevel, "levels/intro.txt");
  ASSERT_NE(levels.Item(3), nullptr);
  EXPECT_EQ(levels.Item(3)->size(), 30u);
  EXPECT_EQ(levels.Item(0)->at(0), "levels/location1/level_00.txt");
  EXPECT_EQ(levels.Item(3)->at(29), "levels/location4/level_29.txt");
  EXPECT_EQ(levels.Item(4), nullptr);
  EXPECT_EQ(levels.Item(-1), nullptr);
  // Four locations of 30 levels and the intro.
  EXPECT_EQ(AllLevels::StandardPaths().size(), 121u);

  // Level ids turn into (id / 30, id % 30) truncating towards zero: the intro's -31 is (-1, -1).
  EXPECT_EQ(levels.LevelPath(-31 / 30, -31 % 30), "levels/intro.txt");
  // Locations count from 0 in code but from 1 in the folder names.
  EXPECT_EQ(levels.LevelPath(1, 5), "levels/location2/level_05.txt");
  EXPECT_EQ(levels.LevelPath(0, 30), std::nullopt);
  EXPECT_EQ(levels.LevelPath(4, 0), std::nullopt);
}

TEST(LevelStoreTest, ReadsLevelsAndReportsMissingAndBrokenFiles) {
  // The level paths are relative to the data root, so it has to be set before the first read.
  engine::SetDataRoot(std::string(MF_TEST_DATA_DIR) + "/levels/store");
  AllLevels levels;

  auto intro = levels.ReadLevel(-1, -1);
  ASSERT_TRUE(std::holds_alternative<GameLevel>(intro));
  EXPECT_EQ(std::get<GameLevel>(intro).bossType, BOSS_TYPE::KING);

  auto first = levels.ReadLevel(0, 0);
  ASSERT_TRUE(std::holds_alternative<GameLevel>(first));
  EXPECT_EQ(std::get<GameLevel>(first).fog, 2);

  engine::LogCapture log;
  auto missing = levels.ReadLevel(0, 1);
  ASSERT_TRUE(std::holds_alternative<DataError>(missing));
  EXPECT_EQ(std::get<DataError>(missing).ToString(),
            "levels/location1/level_01.txt: the level file is missing or cannot be read");

  auto broken = levels.ReadLevel(0, 2);
  ASSERT_TRUE(std::holds_alternative<DataError>(broken));
  EXPECT_EQ(std::get<DataError>(broken).ToString(),
            "levels/location1/level_02.txt:4: ENEMY_APPEARANCE field 2 (deltaTime): 'x' is not "
            "a real number");

  // There is no path for this pair, so the fault names the numbers asked for.
  auto none = levels.ReadLevel(5, 0);
  ASSERT_TRUE(std::holds_alternative<DataError>(none));
  EXPECT_EQ(std::get<DataError>(none).message, "no level 0 in location 5");
}

}  // namespace
