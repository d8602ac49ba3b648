// The game's own levels, each played headless from the first walker to the end: with the bot
// playing the battle is won, and with an idle player (who only closes the tutorial hints) the
// walkers reach the bags and it is lost. Where play starts with a hint and nobody closes it,
// the battle waits under the hint.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_battle.h"
#include "battle/all_levels.h"
#include "engine/backend/headless/test_host.h"
#include "engine/storage/paths.h"

namespace {

// The level ids whose files are written (location 0, levels 0 to 5).
constexpr int kShippedLevels[] = {0, 1, 2, 3, 4, 5};

// The shipped levels whose play starts with a tutorial hint.
constexpr int kHintLevels[] = {0, 1, 2};

struct Case {
  int levelId;
  bool bot;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "level " << c.levelId << (c.bot ? " with the bot" : " with an idle player");
}

class ShippedLevel : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override { engine::SetDataRoot(MF_SOURCE_DATA_DIR); }

  engine::TestHost host;  // a fake clock and a temporary save folder
};

TEST_P(ShippedLevel, EndsInAWinWithTheBotAndInALossWithoutIt) {
  HeadlessBattleOptions options;
  options.levelId = GetParam().levelId;
  options.bot = true;
  options.botFights = GetParam().bot;
  options.seed = 3;
  options.dataDir = host.dataFolder();
  std::ostringstream out;
  ASSERT_EQ(0, RunHeadlessBattle(options, out));
  const std::string expected = GetParam().bot ? "result: win " : "result: lose ";
  EXPECT_EQ(0u, out.str().find(expected)) << out.str();
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (int id : kShippedLevels) {
    cases.push_back({id, true});
    cases.push_back({id, false});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Location0, ShippedLevel, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return "Level" + std::to_string(info.param.levelId) +
                                  (info.param.bot ? "Bot" : "Idle");
                         });

class ShippedHintLevel : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { engine::SetDataRoot(MF_SOURCE_DATA_DIR); }

  engine::TestHost host;
};

TEST_P(ShippedHintLevel, WithNobodyToCloseTheHintTheBattleWaits) {
  HeadlessBattleOptions options;
  options.levelId = GetParam();
  options.seed = 3;
  options.dataDir = host.dataFolder();
  options.frames = 60 * 60;  // a minute
  std::ostringstream out;
  ASSERT_EQ(0, RunHeadlessBattle(options, out));
  EXPECT_EQ(0u, out.str().find("result: unfinished ")) << out.str();
  EXPECT_NE(std::string::npos, out.str().find(" seconds=0.00")) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Location0, ShippedHintLevel, testing::ValuesIn(kHintLevels),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

// Every level file the game ships (found on disk, so a new level is played too), as level ids.
std::vector<int> ShippedLevelIds() {
  std::vector<int> ids;
  for (int location = 0; location < AllLevels::kLocationCount; ++location)
    for (int level = 0; level < AllLevels::kLevelsPerLocation; ++level)
      if (std::filesystem::exists(std::filesystem::path(MF_SOURCE_DATA_DIR) /
                                  AllLevels::StandardPath(location, level)))
        ids.push_back(location * AllLevels::kLevelsPerLocation + level);
  return ids;
}

struct SeedCase {
  int levelId;
  std::uint32_t seed;
};

class ShippedLevelSeed : public testing::TestWithParam<SeedCase> {
 protected:
  void SetUp() override { engine::SetDataRoot(MF_SOURCE_DATA_DIR); }

  engine::TestHost host;
};

// The whole battle under the debug build's sanitizers, which end the run on any report: the bot
// plays it to an end (a win or a loss, never a battle that cannot end) on other seeds too.
TEST_P(ShippedLevelSeed, TheBotPlaysItToAnEnd) {
  HeadlessBattleOptions options;
  options.levelId = GetParam().levelId;
  options.bot = true;
  options.seed = GetParam().seed;
  options.dataDir = host.dataFolder();
  std::ostringstream out;
  ASSERT_EQ(0, RunHeadlessBattle(options, out));
  EXPECT_TRUE(out.str().starts_with("result: win ") || out.str().starts_with("result: lose "))
      << out.str();
}

std::vector<SeedCase> SeedCases() {
  std::vector<SeedCase> cases;
  for (int id : ShippedLevelIds())
    for (std::uint32_t seed : {1u, 7u, 20261227u}) cases.push_back({id, seed});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ShippedLevelSeed, testing::ValuesIn(SeedCases()),
                         [](const testing::TestParamInfo<SeedCase>& info) {
                           return "Level" + std::to_string(info.param.levelId) + "Seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
