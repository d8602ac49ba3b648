/*
 * Checks a statistics recorder that accepts its calls but stores no results: it makes an empty
 * file, and its queries answer zero. Only the power-ups used in the current level are remembered,
 * until the next StartLevel. Each test creates its own host first, since the file lives in that
 * host's data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "economy/application_statistics.h"
#include "engine/backend/headless/test_host.h"

namespace {

using Stats = ApplicationStatistics;

TEST(ApplicationStatisticsTest, TheFirstUseMakesAnEmptyFileInTheDataFolder) {
  engine::TestHost host;
  Stats::StartLevel();
  Stats::WinLoseLevel(true, 3, false, 1, 2, 10, 30);
  const auto file = host.dataFolder() / Stats::kFileName;
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  ASSERT_NE(Stats::Instance(), nullptr);
  EXPECT_EQ(Stats::Instance()->pathDB(), file.string());
}

TEST(ApplicationStatisticsTest, AnExistingFileIsLeftAlone) {
  engine::TestHost host;
  const auto file = host.dataFolder() / Stats::kFileName;
  // Four bytes are written, so a size of 4 afterwards shows that the file was neither emptied nor
  // appended to.
  std::ofstream(file) << "kept";
  Stats::RestoreLifes("Coins");
  EXPECT_EQ(std::filesystem::file_size(file), 4u);
}

TEST(ApplicationStatisticsTest, AWonLevelNamesThePowerUpsUsedInIt) {
  engine::TestHost host;
  Stats::StartLevel();
  Stats::UseSpec(0, 12);
  Stats::UseSpec(2, 12);
  Stats::UseSpec(0, 12);
  EXPECT_EQ(Stats::specCount(0), 2);
  // A power-up used twice is named once, and each name is followed by a space, even the last.
  EXPECT_EQ(Stats::UsedSpecNames(), "Airstrike First_Aid ");
  Stats::StartLevel();
  EXPECT_EQ(Stats::UsedSpecNames(), "");
}

TEST(ApplicationStatisticsTest, QueriesAnswerZero) {
  engine::TestHost host;
  Stats::WinLoseLevel(true, 5, false, 0, 3, 3, 3);
  Stats::WinLoseLevel(false, 5, false, 0, 0, 0, 0);
  EXPECT_EQ(Stats::GetMaxLevel(), 0);
  EXPECT_EQ(Stats::GetWinCount(5), 0);
  EXPECT_EQ(Stats::GetLoseCount(5), 0);
  EXPECT_EQ(Stats::ExecuteScalar("SELECT 1"), 0);
}

// A second component does not replace the first. Once the first is destroyed, Instance stays null
// and no new one is made on demand, so callers must allow for null.
TEST(ApplicationStatisticsTest, OnlyOneInstanceAndNoneAfterItWasRemoved) {
  engine::TestHost host;
  Stats* first = Stats::Instance();
  ASSERT_NE(first, nullptr);
  host.world().CreateObject("copy").AddComponent<Stats>();
  EXPECT_EQ(Stats::Instance(), first);
  host.world().DestroyImmediate(first->object());
  EXPECT_EQ(Stats::Instance(), nullptr);
  Stats::RestoreLifes("Video");  // still accepted, and dropped
}

}  // namespace
