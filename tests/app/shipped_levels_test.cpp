// The game's own levels, each played headless from the first walker to the end under the debug
// build's sanitizers, which end the run on any report: the bot plays it to an end (a win or a
// loss, never a battle that cannot end), and an idle player (who only closes the tutorial hints)
// lets the walkers reach the bags and loses. Where play starts with a hint and nobody closes it,
// the battle waits under the hint. Whether the bot wins every level on most seeds is the level
// test's part (scripts/prove-levels, over the release build, part of `make test`).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_battle.h"
#include "app/upgrade_table.h"
#include "battle/all_levels.h"
#include "engine/backend/headless/test_host.h"
#include "engine/storage/paths.h"

namespace {

// A sample of the campaign, kept short under the sanitizers: the intro, the first levels, a
// level of each boss and cage and the carrot escort. Ids without a level file are left out.
constexpr int kSampleLevels[] = {-31, 0, 1, 2, 3, 5, 9, 17, 29, 39, 59, 64, 69, 74, 89};

// The shipped levels whose play starts with a tutorial hint.
constexpr int kHintLevels[] = {0, 1, 2};

bool Shipped(int id) {
  return std::filesystem::exists(std::filesystem::path(MF_SOURCE_DATA_DIR) /
                                 AllLevels::StandardPathOf(id));
}

UpgradeTable ShippedTable() {
  auto read = UpgradeTable::Read(MF_SOURCE_DATA_DIR);
  if (auto* fault = std::get_if<DataError>(&read)) ADD_FAILURE() << fault->ToString();
  return std::holds_alternative<UpgradeTable>(read) ? std::get<UpgradeTable>(read) : UpgradeTable();
}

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

TEST_P(ShippedLevel, EndsWithTheBotAndIsLostIdle) {
  const int id = GetParam().levelId;
  if (!Shipped(id)) GTEST_SKIP() << "no level file for " << id;
  HeadlessBattleOptions options;
  options.levelId = id;
  options.bot = true;
  options.botFights = GetParam().bot;
  options.seed = static_cast<std::uint32_t>((id + 31) % 5 + 1);
  options.dataDir = host.dataFolder();
  options.upgrades = ShippedTable().For(id);
  std::ostringstream out;
  ASSERT_EQ(0, RunHeadlessBattle(options, out));
  if (GetParam().bot) {
    EXPECT_TRUE(out.str().starts_with("result: win ") || out.str().starts_with("result: lose "))
        << out.str();
  } else {
    EXPECT_TRUE(out.str().starts_with("result: lose ")) << out.str();
  }
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (int id : kSampleLevels) {
    cases.push_back({id, true});
    cases.push_back({id, false});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Campaign, ShippedLevel, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           const int id = info.param.levelId;
                           return (id < 0 ? "Intro" : "Level" + std::to_string(id)) +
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

}  // namespace
