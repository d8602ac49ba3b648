/*
 * Pins the battle constants, the tables indexed by level, the boss rules and the star thresholds
 * to expected values, so that a slip while editing them shows up here. Most tests walk a table of
 * cases and compare each row with what CONST answers. The star tests take two routes: some read
 * CONST::STAR_PRICE, which depends on the data root, and others hand text straight to
 * StarPriceTable::Parse. The data root is shared by the whole process, so each test that reads
 * STAR_PRICE sets it first.
 */
#include "battle/const.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace {

// Entries far into a table, such as index 20 or 16, also catch an element inserted or dropped
// before them, since that would shift the rest.
TEST(ConstTest, SpotValues) {
  EXPECT_EQ(CONST::GRAVITY.y, -9.81f);
  EXPECT_EQ(CONST::START_VALUE, 18000);
  EXPECT_EQ(CONST::MAX_LIFE_COUNT, 5);
  EXPECT_FLOAT_EQ(CONST::SUNFLOWER_DAMAGE, 0.41f);
  EXPECT_FLOAT_EQ(CONST::BOSS_RETIRE_FACTOR, 0.35f);
  EXPECT_EQ(CONST::TUTORIAL_GOURMET_LEVEL_NUMBER, -4);
  EXPECT_EQ(CONST::PRICE_PLANT[7], 62500);
  EXPECT_EQ(CONST::PRICE_PLANT[15], 75000);
  EXPECT_EQ(CONST::POWERUP_ADD_COUNT[20], 5);
  EXPECT_EQ(CONST::TEMP_UPGRADE_LEVEL[2], 75);
  EXPECT_EQ(CONST::ACHIEVEMENT_ORDER[16], 17);
  EXPECT_EQ(CONST::KILL_POINTS[5], 20);
  EXPECT_TRUE(CONST::INTRO_SKIP_BUTTON);
  EXPECT_FALSE(CONST::ADDITIONAL_LIFE_ALL);
}

// Expected entries of four coin tables at one index. The id runs on across locations, up to 119
// here, while level and levelAnother are coin amounts and not level numbers.
struct LevelTableCase {
  int id;
  int fertilizer, fertilizerAnother, level, levelAnother;
};

TEST(ConstTest, LevelIdTables) {
  // The rows sit at both ends of each band, such as 30 and 59 or 60 and 89, where an off-by-one
  // would show. Ids 0 to 19 get more rows because COINS_LEVEL_ANOTHER varies inside those bands:
  // 12 gives 14, but 13 gives 12 again.
  const LevelTableCase cases[] = {
      {0, 10, 2, 360, 5},   {1, 10, 2, 360, 5},   {2, 10, 2, 360, 6},    {9, 10, 2, 360, 10},
      {10, 15, 3, 330, 12}, {11, 15, 3, 330, 12}, {12, 15, 3, 330, 14},  {13, 15, 3, 330, 12},
      {14, 15, 3, 330, 12}, {15, 15, 3, 330, 14}, {19, 15, 3, 330, 14},  {20, 20, 4, 300, 15},
      {29, 20, 4, 300, 15}, {30, 25, 5, 350, 18}, {59, 25, 5, 350, 18},  {60, 30, 6, 375, 19},
      {89, 30, 6, 375, 19}, {90, 35, 7, 400, 20}, {119, 35, 7, 400, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(CONST::COINS_FERTILIZER[c.id], c.fertilizer);
    EXPECT_EQ(CONST::COINS_FERTILIZER_ANOTHER[c.id], c.fertilizerAnother);
    EXPECT_EQ(CONST::COINS_LEVEL[c.id], c.level);
    EXPECT_EQ(CONST::COINS_LEVEL_ANOTHER[c.id], c.levelAnother);
  }
}

// The sizes are zero until start-up code fills them, so this holds only if nothing earlier in the
// same process has done so. MAX_ANGLE has its value from the beginning.
TEST(ConstTest, GridValuesBeforeStartUp) {
  EXPECT_EQ(CONST::CELL_SIZE, engine::Vec2(0, 0));
  EXPECT_EQ(CONST::CELL_RADIUS, 0);
  EXPECT_EQ(CONST::CHARACTER_SIZE_MULTIPLIER, 0);
  EXPECT_EQ(CONST::MAX_ANGLE, 80);
}

TEST(ConstTest, BossHealth) {
  // NONE, SECRET and the two numbers cast to the enum all get 190, the same health as DEFAULT, so
  // an unlisted value yields a usable number instead of zero.
  const std::pair<BOSS_TYPE, float> cases[] = {
      {BOSS_TYPE::NONE, 190},
      {BOSS_TYPE::DEFAULT, 190},
      {BOSS_TYPE::TOMATO, 18},
      {BOSS_TYPE::CORN, 100},
      {BOSS_TYPE::EGGPLANT, 100},
      {BOSS_TYPE::ZOMBOPOLEON, 220},
      {BOSS_TYPE::DYSON, 145},
      {BOSS_TYPE::KING, 280},
      {BOSS_TYPE::PUMPKIN, 40},
      {BOSS_TYPE::CUCUMBER, 90},
      {BOSS_TYPE::PEPPER, 110},
      {BOSS_TYPE::PEAS, 90},
      {BOSS_TYPE::FROGGY, 110},
      {BOSS_TYPE::DRACULA, 50},
      {BOSS_TYPE::SECRET, 190},
      {static_cast<BOSS_TYPE>(-1), 190},
      {static_cast<BOSS_TYPE>(40), 190},
  };
  for (const auto& [boss, health] : cases) {
    EXPECT_EQ(CONST::BOSS_HEALTH(boss), health) << static_cast<int>(boss);
  }
}

// Here level counts within its location, unlike the running id above. die and retire are the
// answers of two separate functions; both may be false, but no row has both true.
struct BossRuleCase {
  BOSS_TYPE boss;
  int location, level;
  bool die, retire;
};

TEST(ConstTest, BossRulesByLevel) {
  // The answer depends on boss, location and level together: DYSON dies at level 24 of location 3
  // but retires at level 24 of location 2. NONE is judged by place alone, so 0/29 means death as
  // it does for DEFAULT, 2/14 means retiring as it does for DYSON, and 0/14 means neither.
  const BossRuleCase cases[] = {
      {BOSS_TYPE::DEFAULT, 0, 29, true, false},
      {BOSS_TYPE::DEFAULT, 0, 9, false, true},
      {BOSS_TYPE::DEFAULT, 0, 19, false, true},
      {BOSS_TYPE::DEFAULT, 1, 29, false, false},
      {BOSS_TYPE::DRACULA, 1, 29, true, false},
      {BOSS_TYPE::DRACULA, 1, 19, false, true},
      {BOSS_TYPE::ZOMBOPOLEON, 2, 29, true, false},
      {BOSS_TYPE::ZOMBOPOLEON, 2, 9, false, true},
      {BOSS_TYPE::KING, 3, 29, true, false},
      {BOSS_TYPE::KING, 3, 9, false, true},
      {BOSS_TYPE::DYSON, 3, 24, true, false},
      {BOSS_TYPE::DYSON, 3, 29, false, false},
      {BOSS_TYPE::DYSON, 3, 14, false, true},
      {BOSS_TYPE::DYSON, 2, 14, false, true},
      {BOSS_TYPE::DYSON, 2, 24, false, true},
      {BOSS_TYPE::NONE, 2, 14, false, true},
      {BOSS_TYPE::NONE, 0, 14, false, false},
      {BOSS_TYPE::NONE, 3, 24, true, false},
      {BOSS_TYPE::NONE, 0, 29, true, false},
      {BOSS_TYPE::NONE, 1, 9, false, true},
      {BOSS_TYPE::TOMATO, 0, 29, false, false},
      {BOSS_TYPE::FROGGY, 0, 9, false, false},
      {BOSS_TYPE::SECRET, 3, 29, false, false},
      {static_cast<BOSS_TYPE>(-1), 0, 29, false, false},
      {BOSS_TYPE::NONE, -1, -1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.boss) << " at " << c.location << "/" << c.level);
    EXPECT_EQ(CONST::MUST_BOSS_DIE(c.boss, c.location, c.level), c.die);
    EXPECT_EQ(CONST::MUST_BOSS_RETIRE(c.boss, c.location, c.level), c.retire);
  }
}

TEST(StarPriceTest, FixedRowsAndBounds) {
  // Must come before the first read of the table below, which takes its file from this root.
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  const auto& stars = CONST::STAR_PRICE;
  EXPECT_EQ(stars[0][0], (StarPriceTable::Level{18160, 20240, 22240}));
  EXPECT_EQ(stars[0][1], (StarPriceTable::Level{18820, 20900, 22980}));
  EXPECT_EQ(stars[0][9], (StarPriceTable::Level{21256, 25625, 29994}));
  EXPECT_EQ(stars[0][29], (StarPriceTable::Level{24641, 29255, 35868}));
  EXPECT_EQ(stars[1][0], (StarPriceTable::Level{20026, 22640, 28947}));
  EXPECT_EQ(stars[1][29], (StarPriceTable::Level{29101, 34216, 41731}));
  EXPECT_EQ(stars[2][0], (StarPriceTable::Level{17126, 21841, 28199}));
  EXPECT_EQ(stars[2][29], (StarPriceTable::Level{36605, 41419, 48233}));
  // The minimums start above any threshold in the table and the maximums at zero, so the first row
  // counted replaces them all.
  int oneMin = 1 << 30, oneMax = 0, threeMin = 1 << 30, threeMax = 0;
  for (int location = 0; location < 4; ++location) {
    for (int level = 0; level < 30; ++level) {
      const auto& row = stars[location][level];
      EXPECT_LT(row[0], row[1]);
      EXPECT_LT(row[1], row[2]);
      // Location 3 has the same row on every level and is kept out of the bounds; its 100 would
      // pull oneMin far below 15588.
      if (location == 3) {
        EXPECT_EQ(row, (StarPriceTable::Level{100, 200, 300}));
        continue;
      }
      oneMin = std::min(oneMin, row[0]);
      oneMax = std::max(oneMax, row[0]);
      threeMin = std::min(threeMin, row[2]);
      threeMax = std::max(threeMax, row[2]);
    }
  }
  // The level design sets the other rows within these bounds.
  EXPECT_GE(oneMin, 15588);
  EXPECT_LE(oneMax, 37202);
  // The fixed row 0/0 already ends in 22240, so this says that no other counted row asks less for
  // three stars.
  EXPECT_GE(threeMin, 22240);
  EXPECT_LE(threeMax, 50023);
  // Each call goes one past the end in a single index: location, level, then star. INT_MAX is a
  // threshold that no int score can exceed.
  EXPECT_EQ(stars.Threshold(4, 0, 0), INT_MAX);
  EXPECT_EQ(stars.Threshold(0, 30, 0), INT_MAX);
  EXPECT_EQ(stars.Threshold(0, 0, 3), INT_MAX);
}

// Parses the file directly, because STAR_PRICE would answer with the built-in table if the file
// were missing and so hide the loss.
TEST(StarPriceTest, ShippedFileMatchesItsChecks) {
  std::ifstream file(std::string(MF_SOURCE_DATA_DIR) + "/settings/stars.txt");
  std::stringstream text;
  text << file.rdbuf();
  auto parsed = StarPriceTable::Parse(text.str(), "settings/stars.txt");
  // The shipped table is retuned by level design; it must pass the checks of the given rows,
  // and so must the built-in table used when the file is missing.
  ASSERT_TRUE(std::holds_alternative<StarPriceTable::Table>(parsed));
  EXPECT_TRUE(std::holds_alternative<StarPriceTable::Table>(
      StarPriceTable::Parse(StarPriceTable::BuiltInText(), "built-in")));
}

// Parsing goes on after a bad line and returns all its findings together. The three edits give
// four errors, since renaming level 5 to 4 both repeats one level and leaves another out.
TEST(StarPriceTest, BrokenFileIsReportedLineByLine) {
  std::string text = StarPriceTable::BuiltInText();
  // Changes the first match only. The searched text must exist in the built-in table: otherwise
  // find returns npos and replace throws.
  auto replace = [&](const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
  };
  replace("0 0 18160 20240 22240\n", "0 0 18160 20240 22241\n");  // a fixed row changed
  replace("0 2 19125", "0 2 x");                                  // not a number
  replace("1 5 ", "1 4 ");                                        // level 4 twice, 5 missing
  auto parsed = StarPriceTable::Parse(text, "stars.txt");
  ASSERT_TRUE(std::holds_alternative<std::vector<DataError>>(parsed));
  const auto& errors = std::get<std::vector<DataError>>(parsed);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0].ToString(),
            "stars.txt:4: location 0 level 0 is fixed at 18160 20240 22240 (found 18160 20240 "
            "22241)");
  EXPECT_EQ(errors[1].line, 6);
  EXPECT_EQ(errors[1].field, "one-star threshold");
  EXPECT_EQ(errors[2].field, "level");
  EXPECT_NE(errors[2].message.find("already given on line"), std::string::npos);
  EXPECT_EQ(errors[3].ToString(), "stars.txt: location 1 level 5 has no line");
}

TEST(StarPriceTest, MissingFileFallsBackToBuiltInWithALogLine) {
  // The capture has to exist before the table is read, or the fallback's log line would be missed.
  engine::LogCapture log;
  engine::SetDataRoot(std::string(MF_TEST_DATA_DIR) + "/no-such-root");
  EXPECT_EQ(CONST::STAR_PRICE.table(), StarPriceTable::BuiltIn());
  EXPECT_TRUE(log.Contains("built-in star thresholds"));
}

}  // namespace
