// The upgrade table the level tests play each level at: how it is read, and that the shipped one
// follows the campaign's schedule (a fighter upgraded only after the level that meets it, no top
// level in the first location).
#include "app/upgrade_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

UpgradeTable MustParse(const std::string& text) {
  auto parsed = UpgradeTable::Parse(text, "upgrades.txt");
  if (auto* fault = std::get_if<DataError>(&parsed)) ADD_FAILURE() << fault->ToString();
  return std::get<UpgradeTable>(std::move(parsed));
}

TEST(UpgradeTableTest, ARowHoldsUpToTheNextRow) {
  const UpgradeTable table =
      MustParse("// a comment\n0\n\n5 SUNFLOWER=1 // after the top-up\n10 SUNFLOWER=1 TOMATO=1\n");
  using Levels = UpgradeTable::Levels;
  EXPECT_EQ(table.For(4), Levels{});
  EXPECT_EQ(table.For(5), (Levels{{UPGRADE_ENTITY::SUNFLOWER, 1}}));
  EXPECT_EQ(table.For(9), (Levels{{UPGRADE_ENTITY::SUNFLOWER, 1}}));
  EXPECT_EQ(table.For(89), (Levels{{UPGRADE_ENTITY::SUNFLOWER, 1}, {UPGRADE_ENTITY::TOMATO, 1}}));
  EXPECT_EQ(table.For(-31), Levels{}) << "the intro plays at its own levels";
}

TEST(UpgradeTableTest, FaultsNameTheLine) {
  const struct {
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"0\nfive SUNFLOWER=1", 2, "'five' is not a level id"},
      {"5\n5 TOMATO=1", 2, "the first ids must rise"},
      {"0 TOMATO=4", 1, "'TOMATO=4' needs a level"},
      {"0\n\n3 TOMATOES=1", 3, "'TOMATOES=1' is not KIND=LEVEL"},
  };
  for (const auto& c : cases) {
    auto parsed = UpgradeTable::Parse(c.text, "upgrades.txt");
    ASSERT_TRUE(std::holds_alternative<DataError>(parsed)) << c.text;
    const DataError& fault = std::get<DataError>(parsed);
    EXPECT_EQ(fault.line, c.line) << c.text;
    EXPECT_NE(fault.message.find(c.message), std::string::npos) << fault.message;
  }
}

TEST(UpgradeTableTest, TheShippedTableFollowsTheCampaign) {
  auto read = UpgradeTable::Read(MF_SOURCE_DATA_DIR);
  ASSERT_TRUE(std::holds_alternative<UpgradeTable>(read)) << std::get<DataError>(read).ToString();
  const UpgradeTable& table = std::get<UpgradeTable>(read);
  // The level on which each fighter first fights: it cannot be upgraded before it.
  const struct {
    UPGRADE_ENTITY fighter;
    int met;
  } fighters[] = {{UPGRADE_ENTITY::SUNFLOWER, 0}, {UPGRADE_ENTITY::TOMATO, 2},
                  {UPGRADE_ENTITY::PUMPKIN, 6},   {UPGRADE_ENTITY::PEAS, 31},
                  {UPGRADE_ENTITY::CUCUMBER, 35}, {UPGRADE_ENTITY::CORN, 38},
                  {UPGRADE_ENTITY::PEPPER, 61}};
  for (int id = 0; id < 90; ++id) {
    for (const auto& [fighter, level] : table.For(id)) {
      for (const auto& f : fighters) {
        if (f.fighter == fighter && level > 0) {
          EXPECT_GT(id, f.met) << "level " << id;
        }
      }
      if (id < 30) {
        EXPECT_LE(level, 1) << "no top-level fighter in the first location";
      }
    }
  }
  EXPECT_FALSE(table.For(29).empty());
}

}  // namespace
