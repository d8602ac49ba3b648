// The bounds of a level file: every value that the grammar takes but the battle cannot (a shelf
// off the grid, a delay of Infinity, a speed of 1e10, too many lines, an empty file) is a fault
// naming its file, line and field.
#include "battle/level_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "battle/game_level.h"

namespace {

// A small whole level of eight lines; each case adds its lines after it.
constexpr const char* kBase =
    "PLANTS\nPEAS NONE NONE\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nINFANTRY 3\nBOSS_TYPE\n"
    "NONE\n";

struct LimitCase {
  const char* added;  // lines after the base (its line 9 on)
  int line;
  // The bare field name, without the section or the field number; those two stand in the message.
  const char* field;
  // Compared as a whole, so rewording a range in the reader breaks the row. Numbers come back in
  // the reader's own form, not as typed: 1e10 is reported as 1E+10, 1e9 as 1E+09 and 0.000001 as
  // 1E-06.
  const char* message;
};

// The NaN rows matter on their own: a NaN is neither below the minimum nor above the maximum, so a
// check written as two such comparisons would let it through.
TEST(LevelLimitsTest, ValuesOutsideTheirRangeNameTheLineAndField) {
  // The width range depends on the column: a shelf may reach the edge at 13, so column 0 allows 13
  // cells, column 4 allows 9 and column 10 allows 3. Field numbers count from 1 with the leading
  // name included, which makes the boss's health field 2; sections holding a single value report
  // field 0.
  const LimitCase cases[] = {
      {"SHELF_POSITIONS\n13 4 1", 10, "x",
       "SHELF_POSITIONS field 1 (x): 13 is outside -1 to 12 (columns of the grid)"},
      {"SHELF_POSITIONS\n2147483647 4 1", 10, "x",
       "SHELF_POSITIONS field 1 (x): 2147483647 is outside -1 to 12 (columns of the grid)"},
      {"SHELF_POSITIONS\n4 -1 3", 10, "y",
       "SHELF_POSITIONS field 2 (y): -1 is outside 0 to 9 (rows of the grid)"},
      {"SHELF_POSITIONS\n0 4 100000000", 10, "width",
       "SHELF_POSITIONS field 3 (width): 100000000 is outside 0 to 13 (cells from its column to "
       "the grid's edge)"},
      {"SHELF_POSITIONS\n10 4 4", 10, "width",
       "SHELF_POSITIONS field 3 (width): 4 is outside 0 to 3 (cells from its column to the "
       "grid's edge)"},
      {"SHELF_POSITIONS\n4 4 -2147483648", 10, "width",
       "SHELF_POSITIONS field 3 (width): -2147483648 is outside 0 to 9 (cells from its column "
       "to the grid's edge)"},
      {"SHELF_STUFF\nbush Infinity 1 1 False", 10, "x",
       "SHELF_STUFF field 2 (x): Infinity is outside -2 to 13 (columns of the grid)"},
      {"SHELF_STUFF\nbush 1 1 NaN False", 10, "scale",
       "SHELF_STUFF field 4 (scale): NaN is outside 0.01 to 10"},
      {"ENEMY_APPEARANCE\nINFANTRY Infinity", 10, "deltaTime",
       "ENEMY_APPEARANCE field 2 (deltaTime): Infinity is outside 0 to 3600 seconds"},
      {"ENEMY_APPEARANCE\nINFANTRY NaN", 10, "deltaTime",
       "ENEMY_APPEARANCE field 2 (deltaTime): NaN is outside 0 to 3600 seconds"},
      {"ENEMY_APPEARANCE\nINFANTRY -1", 10, "deltaTime",
       "ENEMY_APPEARANCE field 2 (deltaTime): -1 is outside 0 to 3600 seconds"},
      {"ENEMY_APPEARANCE\nINFANTRY 1E+10", 10, "deltaTime",
       "ENEMY_APPEARANCE field 2 (deltaTime): 1E+10 is outside 0 to 3600 seconds"},
      {"ENEMY_APPEARANCE\nINFANTRY 3 0 False Infinity", 10, "speedScale",
       "ENEMY_APPEARANCE field 5 (speedScale): Infinity is outside 0.1 to 10"},
      {"ENEMY_APPEARANCE\nINFANTRY 3 0 False 1e10", 10, "speedScale",
       "ENEMY_APPEARANCE field 5 (speedScale): 1E+10 is outside 0.1 to 10"},
      {"ENEMY_APPEARANCE\nINFANTRY 3 0 False 0", 10, "speedScale",
       "ENEMY_APPEARANCE field 5 (speedScale): 0 is outside 0.1 to 10"},
      {"ENEMY_APPEARANCE\nINFANTRY 3 1.5", 10, "bossHealth",
       "ENEMY_APPEARANCE field 3 (bossHealth): 1.5 is outside 0 to 1 (a share of the boss's "
       "health)"},
      {"BONUS_CHANCES\n0 -1", 10, "reload",
       "BONUS_CHANCES field 2 (reload): -1 is outside 0 to 1000"},
      {"BONUS_CHANCES\n0 1 1 0 0 0 0 NaN 10", 10, "minTime",
       "BONUS_CHANCES field 8 (minTime): NaN is outside 0 to 3600 seconds"},
      {"BONUS_CHANCES\n0 1 1 0 0 0 0 1 10 -5", 10, "totalCount",
       "BONUS_CHANCES field 10 (totalCount): -5 is outside 0 to 1000"},
      {"KAMIKAZE_PARAMETER\nInfinity 5 20", 10, "moveSpeed",
       "KAMIKAZE_PARAMETER field 1 (moveSpeed): Infinity is outside 0 to 10"},
      {"GOOD_PILOT_PARAMETER\n0 1e9", 10, "pilotMaxTime",
       "GOOD_PILOT_PARAMETER field 2 (pilotMaxTime): 1E+09 is outside 0 to 3600 seconds"},
      {"FROG\n1 2 1000", 10, "frogCount", "FROG field 3 (frogCount): 1000 is outside 0 to 20"},
      {"CARROT_PARAMETER\n5000", 10, "carrotKillCount",
       "CARROT_PARAMETER field 0 (carrotKillCount): 5000 is outside 0 to 1000"},
      {"FOG\n99", 10, "fog", "FOG field 0 (fog): 99 is outside 0 to 10"},
      {"BOX_POINTS\nInfinity", 10, "boxPoints",
       "BOX_POINTS field 0 (boxPoints): Infinity is outside 0 to 1E+07"},
      {"BOSS_TYPE\nDEFAULT NaN", 10, "bossHealth",
       "BOSS_TYPE field 2 (bossHealth): NaN is outside 0 to 1000000"},
      {"BOSS_TYPE\nDEFAULT 100 Infinity", 10, "bossSpeed",
       "BOSS_TYPE field 3 (bossSpeed): Infinity is outside 0 to 100"},
      {"BOSS_TYPE\nDEFAULT\nENEMY_LOOP_APPEARANCE\nINFANTRY 0.000001", 12, "deltaTime",
       "ENEMY_LOOP_APPEARANCE field 2 (deltaTime): the delays of the loop list sum to 1E-06 "
       "seconds; they must sum to at least 1"},
  };
  for (const LimitCase& c : cases) {
    // The trace names the row, as the expectations below are shared by all of them.
    SCOPED_TRACE(c.added);
    // The base ends in a line break, so the added text starts a line of its own.
    auto parsed = GameLevel::Parse(std::string(kBase) + c.added, "levels/x.txt");
    // Must stop the test on failure: std::get throws when the variant holds the other type.
    ASSERT_TRUE(std::holds_alternative<DataError>(parsed));
    const DataError& error = std::get<DataError>(parsed);
    EXPECT_EQ(error.path, "levels/x.txt");
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.message, c.message);
  }
}

// `count` copies of a line under a header, after the base.
std::string Repeated(const char* header, const char* line, int count) {
  std::string text = std::string(kBase) + header + "\n";
  for (int i = 0; i < count; ++i) text += std::string(line) + "\n";
  return text;
}

// Each list is overfilled well past its limit, and the fault must point at the first line too
// many, not at the end of the list. The expected lines follow the constants, but the messages
// spell the numbers out, so a changed limit needs both the constant and the text here updated.
TEST(LevelLimitsTest, MoreLinesThanALevelHoldsAndHugeFilesAreRefused) {
  struct SizeCase {
    std::string text;
    int line;
    const char* message;
  };
  // In the last row the base is 87 bytes long, and 87 + 65536 gives the 65623 of the message. The
  // padding is slashes, which a level line takes as a comment, so the size is the sole reason to
  // refuse it.
  const SizeCase cases[] = {
      // The base's own shelf is the first.
      {Repeated("SHELF_POSITIONS", "4 4 6", 1000), 9 + LevelLimits::kMaxShelves,
       "SHELF_POSITIONS: more than 32 shelves (a level holds at most 32)"},
      {Repeated("SHELF_STUFF", "bush 1 1 1 False", 100), 10 + LevelLimits::kMaxDecorations,
       "SHELF_STUFF: more than 64 decorations (a level holds at most 64)"},
      {Repeated("ENEMY_APPEARANCE", "INFANTRY 1", 600), 9 + LevelLimits::kMaxAppearances,
       "ENEMY_APPEARANCE: more than 500 appearances (a level holds at most 500)"},
      {Repeated("FOG", "1", 3000), LevelLimits::kMaxLines + 1,
       "the level file has more than 2000 lines"},
      {std::string(kBase) + std::string(LevelLimits::kMaxFileBytes, '/'), 0,
       "the level file holds 65623 bytes; a level file holds at most 65536"},
  };
  for (const SizeCase& c : cases) {
    // Traces the message because the text itself can run to tens of kilobytes.
    SCOPED_TRACE(c.message);
    auto parsed = GameLevel::Parse(c.text, "big.txt");
    ASSERT_TRUE(std::holds_alternative<DataError>(parsed));
    EXPECT_EQ(std::get<DataError>(parsed).line, c.line);
    EXPECT_EQ(std::get<DataError>(parsed).message, c.message);
  }
}

TEST(LevelLimitsTest, ALevelNeedsAShelfAndSomethingToFight) {
  struct WholeCase {
    // A std::string with an explicit length, because the binary row contains NUL bytes and a plain
    // C string would end at the first of them.
    std::string text;
    int line;
    const char* field;
  };
  const WholeCase cases[] = {
      {"", 1, "shelfPositions"},
      {std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0\xff\xfe binary",
                   20),
       1, "shelfPositions"},
      {"PLANTS\nPEAS\nENEMY_APPEARANCE\nINFANTRY 1", 1, "shelfPositions"},
      {"PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 0\nENEMY_APPEARANCE\nINFANTRY 1", 3, "shelfPositions"},
      {"PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nBOSS_TYPE\nNONE", 1, "enemyAppearances"},
      {"SHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\n", 3, "enemyAppearances"},
      // Drops without weights bring nothing either.
      {"SHELF_POSITIONS\n4 4 6\nBONUS_CHANCES\n0 0 0 0 0 0 0 1 2 5", 1, "enemyAppearances"},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = GameLevel::Parse(c.text, "empty.txt");
    ASSERT_TRUE(std::holds_alternative<DataError>(parsed));
    EXPECT_EQ(std::get<DataError>(parsed).line, c.line);
    EXPECT_EQ(std::get<DataError>(parsed).field, c.field);
  }
  // A boss alone, or drops alone, is something to fight.
  for (const char* text : {"SHELF_POSITIONS\n4 4 6\nBOSS_TYPE\nKING",
                           "SHELF_POSITIONS\n4 4 6\nBONUS_CHANCES\n0 1 0 0 0 0 0 1 2 5"}) {
    // Both texts differ from a refused row above in what they bring: KING in place of NONE, and a
    // reload weight of 1 in place of 0. Neither has an ENEMY_APPEARANCE section.
    EXPECT_TRUE(std::holds_alternative<GameLevel>(GameLevel::Parse(text, "fine.txt"))) << text;
  }
}

}  // namespace
