/*
 * Pins down the text format of levels in both directions: what GameLevel::Parse and FromString
 * make of a text, and what ToString writes. Texts that should load go through MustParse, which by
 * default uses the relaxed checks for pieces of a level and turns an error into a test failure.
 * Texts that should fail are parsed directly and compared by the line, field and message of their
 * DataError. RichLevel supplies a filled level for the round trip and for the test that a failed
 * read changes nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "battle/game_level.h"

namespace {

// Binary mode keeps the line ends as they are stored, which matters because the writer's output is
// compared character for character. A file that cannot be opened gives an empty string, not an
// error of its own.
std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(MF_TEST_DATA_DIR) + "/levels/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The checks for a piece of a level: most cases here show one rule on a few lines.
LevelChecks Fragment() {
  LevelChecks checks;
  checks.fragment = true;
  return checks;
}

// ADD_FAILURE does not stop the test, so after an error the caller goes on with a default level
// and its own expectations may fail as well. The message added here names the real cause.
GameLevel MustParse(std::string_view text, const LevelChecks& checks = Fragment()) {
  auto parsed = GameLevel::Parse(text, "test.txt", checks);
  if (auto* error = std::get_if<DataError>(&parsed)) {
    ADD_FAILURE() << error->ToString();
    return {};
  }
  return std::get<GameLevel>(parsed);
}

TEST(LevelFormatTest, WorkedExampleReadsIntoItsFieldsAndWritesItsText) {
  GameLevel level = MustParse(ReadFixture("worked_example.txt"));
  EXPECT_EQ(level.plants, (std::array{PLANT_TYPE::PEAS, PLANT_TYPE::TOMATO, PLANT_TYPE::NONE}));
  EXPECT_EQ(level.bonusChanses, BonusChanses(0, 1, 1, 0, 0, 2, 1, 8, 14, 0, 3, 1, 0, 0));
  EXPECT_EQ(level.shelfPositions, std::vector{ShelfPosition(4, 3, 5)});
  EXPECT_TRUE(level.shelfStuffs.empty());
  // The first entry gives only its delay; the fields left out take their defaults of 0, False and
  // 1. The second spells all of them out.
  EXPECT_EQ(level.enemyAppearances,
            (std::vector{EnemyAppearance(ENEMY_TYPE::INFANTRY, 3),
                         EnemyAppearance(ENEMY_TYPE::HEAVY_INFANTRY, 5, 0, true, 1.2f)}));
  EXPECT_TRUE(level.enemyLoopAppearances.empty());
  EXPECT_EQ(level.kamikazeParameter, KamikazeParameter(0.7f, 5, 20));
  EXPECT_EQ(level.descentParameter, DescentParameter(1, 1, 1, 1));
  EXPECT_EQ(level.goodPilotParameter, GoodPilotParameter());
  EXPECT_EQ(level.frogParameter, FrogParameter());
  EXPECT_EQ(level.carrotKillCount, 0);
  EXPECT_EQ(level.bossType, BOSS_TYPE::NONE);
  EXPECT_EQ(level.fog, 2);
  EXPECT_EQ(level.boxPoints, 0);
  EXPECT_EQ(level.bossHealth, 0);
  EXPECT_EQ(level.bossSpeed, 0);

  // Compared with a second fixture because the writer puts out its own layout, not a copy of the
  // text that was read.
  EXPECT_EQ(level.ToString(), ReadFixture("worked_example.formatted.txt"));
}

// Fills the fields with mostly unlike, non-default values, so that one lost or swapped in writing
// or reading shows up as a difference. It includes fractions, negative positions and a delay that
// needs seven decimals.
GameLevel RichLevel() {
  GameLevel level;
  level.plants = {PLANT_TYPE::SUNFLOWER_AG, PLANT_TYPE::PUMPKIN, PLANT_TYPE::CORN};
  level.bonusChanses = BonusChanses(0.25f, 1, 2, 0.5f, 0, 1.75f, 1, 6.5f, 12, 0, 4, 2, 0.1f, 3);
  level.enemyAppearances = {EnemyAppearance(ENEMY_TYPE::WAVE, 2),
                            EnemyAppearance(ENEMY_TYPE::PILOT, 4.5f, 0.75f, true, 1.1f),
                            EnemyAppearance(ENEMY_TYPE::BOX_CORN, 0.3333333f)};
  level.enemyLoopAppearances = {EnemyAppearance(ENEMY_TYPE::GORILLA, 7),
                                EnemyAppearance(ENEMY_TYPE::CARROT_BOMBER_COIN, 0, 0.5f, false, 1)};
  level.shelfPositions = {ShelfPosition(0, 6, 12), ShelfPosition(-1, 2, 3)};
  level.shelfStuffs = {ShelfStuff(2.5f, 1, "bush_02", 1.25f, true),
                       ShelfStuff(-0.125f, 5, "stone", 1, false)};
  level.kamikazeParameter = KamikazeParameter(0.9f, 4, 12);
  level.goodPilotParameter = GoodPilotParameter(10, 20, 30.5f, 45);
  level.carrotKillCount = 3;
  level.descentParameter = DescentParameter(2, 0.25f, 3, 0.5f);
  // A real boss is needed here: with NONE the writer leaves out the loop list, the health and the
  // speed, and the round trip would not compare equal.
  level.bossType = BOSS_TYPE::ZOMBOPOLEON;
  level.fog = 1;
  level.frogParameter = FrogParameter(5, 9.5f, 2);
  level.boxPoints = 120.5f;
  level.bossHealth = 250;
  level.bossSpeed = 0.15f;
  return level;
}

TEST(LevelFormatTest, WriterOutputReadsBackToTheSameLevel) {
  GameLevel level = RichLevel();
  std::string text = level.ToString();
  EXPECT_EQ(text.back(), '5');  // the box points end the text, without a line end
  GameLevel again = MustParse(text);
  EXPECT_EQ(again, level);
  // Equal text on the second writing shows that nothing drifts, not even the decimals.
  EXPECT_EQ(again.ToString(), text);
  EXPECT_NE(text.find("\nZOMBOPOLEON 250 0.15\n"), std::string::npos);
  // The delay keeps enough digits to read back as the same float, and the defaults are written out
  // although a reader would fill them in.
  EXPECT_NE(text.find("\nBOX_CORN 0.3333333 0 False 1\n"), std::string::npos);
}

TEST(LevelFormatTest, WriterDropsWhatTheFormatCannotCarry) {
  GameLevel level = RichLevel();
  // Each addition breaks one rule: a shelf of width 0, a decoration without a name, an enemy of
  // type UNKNOWN, and a negative fog. The sizes expected below are those of RichLevel itself, so
  // exactly the added entries are gone and the fog reads as 0.
  level.shelfPositions.push_back(ShelfPosition(3, 3, 0));
  level.shelfStuffs.push_back(ShelfStuff(1, 1, "", 1, false));
  level.enemyAppearances.push_back(EnemyAppearance(ENEMY_TYPE::UNKNOWN, 5));
  level.fog = -2;
  GameLevel again = MustParse(level.ToString());
  EXPECT_EQ(again.shelfPositions.size(), 2u);
  EXPECT_EQ(again.shelfStuffs.size(), 2u);
  EXPECT_EQ(again.enemyAppearances.size(), 3u);
  EXPECT_EQ(again.fog, 0);

  GameLevel noBoss = RichLevel();
  noBoss.bossType = BOSS_TYPE::NONE;
  std::string text = noBoss.ToString();
  // The loop list has no meaning without a boss, so its whole section is left out and not written
  // empty.
  EXPECT_EQ(text.find("ENEMY_LOOP_APPEARANCE"), std::string::npos);
  EXPECT_NE(text.find("\nBOSS_TYPE\nNONE\n"), std::string::npos);  // health and speed lost
  GameLevel back = MustParse(text);
  EXPECT_TRUE(back.enemyLoopAppearances.empty());
  EXPECT_EQ(back.bossHealth, 0);
}

// Pairs a text with the check on the level it gives. The text must parse without an error; texts
// that must not are kept in the error tables.
struct EdgeCase {
  const char* name;
  std::string text;
  std::function<void(const GameLevel&)> check;
};

// Shows the forgiving side of the reader: input that is odd or incomplete but still loads, and the
// exact values it leaves behind.
TEST(LevelFormatTest, EdgeCases) {
  const EdgeCase cases[] = {
      {"carriage returns read like line feeds", "PLANTS\r\nPEAS CORN\r\nFOG\r\n2\r\n",
       [](const GameLevel& l) {
         // A carriage return followed by a line feed ends one line, not two, so the data still
         // follows its header directly.
         EXPECT_EQ(l.plants[1], PLANT_TYPE::CORN);
         EXPECT_EQ(l.fog, 2);
       }},
      {"lone carriage returns split lines", "PLANTS\rPEAS\rFOG",
       [](const GameLevel& l) {
         EXPECT_EQ(l.plants[0], PLANT_TYPE::PEAS);
         EXPECT_EQ(l.fog, 1);
       }},
      {"a header with a trailing blank is data", "PLANTS\nPEAS\nPLANTS \n",
       [](const GameLevel& l) {
         // Headers match only as whole lines, so "PLANTS " is a second data line that replaces
         // PEAS. It splits at the blank into two fields, and the third slot, having no field,
         // becomes NONE.
         EXPECT_EQ(static_cast<int>(l.plants[0]), -1);  // "PLANTS" names no fighter
         EXPECT_EQ(static_cast<int>(l.plants[1]), -1);  // the empty field after the blank
         EXPECT_EQ(l.plants[2], PLANT_TYPE::NONE);
       }},
      {"a byte-order mark does not hide the first header", "\xEF\xBB\xBFPLANTS\nCORN",
       [](const GameLevel& l) { EXPECT_EQ(l.plants[0], PLANT_TYPE::CORN); }},
      {"FOG alone gives 1", "FOG", [](const GameLevel& l) { EXPECT_EQ(l.fog, 1); }},
      {"FOG then 0 gives 0", "FOG\n0", [](const GameLevel& l) { EXPECT_EQ(l.fog, 0); }},
      {"the second bonus line wins", "BONUS_CHANCES\n1 2\n3",
       [](const GameLevel& l) {
         EXPECT_EQ(l.bonusChanses.aerobomb, 3);
         // The second line starts from zero: the 2 that the first line gave for reload is not
         // kept.
         EXPECT_EQ(l.bonusChanses.reload, 0);
       }},
      {"the second plants line overwrites all slots", "PLANTS\nPEAS TOMATO CORN\nPUMPKIN",
       [](const GameLevel& l) {
         EXPECT_EQ(l.plants, (std::array{PLANT_TYPE::PUMPKIN, PLANT_TYPE::NONE, PLANT_TYPE::NONE}));
       }},
      {"a lower-case plant reads as -1", "PLANTS\npeas",
       [](const GameLevel& l) {
         // Names are matched with their case. A field that is present but unknown becomes -1,
         // while a slot without a field becomes NONE.
         EXPECT_EQ(static_cast<int>(l.plants[0]), -1);
         EXPECT_EQ(l.plants[1], PLANT_TYPE::NONE);
       }},
      {"a comment-only plants line", "PLANTS\n// none yet",
       [](const GameLevel& l) {
         // Cutting the comment leaves one empty field, which counts as an unknown name. The line
         // is therefore not the same as having no plants.
         EXPECT_EQ(static_cast<int>(l.plants[0]), -1);
         EXPECT_EQ(l.plants[2], PLANT_TYPE::NONE);
       }},
      {"a loop list without a boss is dropped",
       "ENEMY_LOOP_APPEARANCE\nINFANTRY 1\nBOSS_TYPE\nNONE",
       [](const GameLevel& l) { EXPECT_TRUE(l.enemyLoopAppearances.empty()); }},
      {"a loop list without a boss line is dropped", "ENEMY_LOOP_APPEARANCE\nINFANTRY 1",
       [](const GameLevel& l) { EXPECT_TRUE(l.enemyLoopAppearances.empty()); }},
      {"a loop list with a boss is kept", "ENEMY_LOOP_APPEARANCE\nINFANTRY 1\nBOSS_TYPE\nKING",
       [](const GameLevel& l) { EXPECT_EQ(l.enemyLoopAppearances.size(), 1u); }},
      {"a bonus-only level keeps its total and drops its caps",
       "BONUS_CHANCES\n0 1 1 0 0 1 1 5 9 12 3 1",
       [](const GameLevel& l) {
         // The tenth number is the total, 12, and the next two are the silver and gold caps, 3 and
         // 1. Without enemies or a boss the total is kept and both caps are cleared.
         EXPECT_EQ(l.bonusChanses.totalCount, 12);
         EXPECT_EQ(l.bonusChanses.coinSilverCount, 0);
         EXPECT_EQ(l.bonusChanses.coinGoldCount, 0);
       }},
      {"a level with an appearance drops its total",
       "BONUS_CHANCES\n0 1 1 0 0 1 1 5 9 12 3 1\nENEMY_APPEARANCE\nINFANTRY 1",
       [](const GameLevel& l) {
         // The same numbers with one enemy give the reverse: the caps stay and the total is
         // cleared.
         EXPECT_EQ(l.bonusChanses.totalCount, 0);
         EXPECT_EQ(l.bonusChanses.coinSilverCount, 3);
         EXPECT_EQ(l.bonusChanses.coinGoldCount, 1);
       }},
      {"a level with a boss drops its total",
       "BONUS_CHANCES\n0 1 1 0 0 1 1 5 9 12 3 1\nBOSS_TYPE\nDEFAULT",
       [](const GameLevel& l) {
         EXPECT_EQ(l.bonusChanses.totalCount, 0);
         EXPECT_EQ(l.bonusChanses.coinSilverCount, 3);
       }},
      {"an unknown boss name counts as a boss",
       "BONUS_CHANCES\n0 1 1 0 0 1 1 5 9 12 3 1\nBOSS_TYPE\nKONG",
       [](const GameLevel& l) {
         // An unknown name is stored as -1, which differs from NONE, so the rules that ask for a
         // boss see one.
         EXPECT_EQ(static_cast<int>(l.bossType), -1);
         EXPECT_EQ(l.bonusChanses.totalCount, 0);
       }},
      {"a boss line with health only", "BOSS_TYPE\nDEFAULT 190",
       [](const GameLevel& l) {
         EXPECT_EQ(l.bossHealth, 190);
         EXPECT_EQ(l.bossSpeed, 0);
       }},
      {"a comment-only boss line", "BOSS_TYPE\n// later",
       [](const GameLevel& l) { EXPECT_EQ(static_cast<int>(l.bossType), -1); }},
      {"a comment-only decoration line", "SHELF_STUFF\n/ nothing",
       [](const GameLevel& l) {
         // Unlike in the appearance lists, a comment line here is not skipped; it adds an entry
         // with an empty name.
         ASSERT_EQ(l.shelfStuffs.size(), 1u);
         EXPECT_EQ(l.shelfStuffs[0].name, "");
       }},
      {"lines before the first header are ignored", "// a\n1 2 3\nnonsense\nFOG",
       [](const GameLevel& l) { EXPECT_EQ(l.fog, 1); }},
      {"whole-line numbers may have blanks around them", "CARROT_PARAMETER\n 3 \nBOX_POINTS\n 12.5",
       [](const GameLevel& l) {
         EXPECT_EQ(l.carrotKillCount, 3);
         EXPECT_EQ(l.boxPoints, 12.5f);
       }},
      {"an appearance with a blank before its comment",
       "ENEMY_APPEARANCE\nHEAVY_INFANTRY 5 0 True 1.2 // x",
       [](const GameLevel& l) {
         // The blank before the comment does no harm here because all five fields come before it.
         // The first case of the error table shows the same blank after only two fields.
         EXPECT_EQ(l.enemyAppearances.at(0),
                   EnemyAppearance(ENEMY_TYPE::HEAVY_INFANTRY, 5, 0, true, 1.2f));
       }},
      {"comment-only lines in the appearance lists bring nothing",
       "ENEMY_APPEARANCE\nINFANTRY 1\n// the second wave\n  / held\nINFANTRY 2\n"
       "BOSS_TYPE\nKING\nENEMY_LOOP_APPEARANCE\n// round and round\nINFANTRY 3",
       [](const GameLevel& l) {
         // Lines that hold only a comment are skipped in both lists, even when indented or begun
         // with a single slash. The second entry is therefore INFANTRY 2.
         ASSERT_EQ(l.enemyAppearances.size(), 2u);
         EXPECT_EQ(l.enemyAppearances[1].deltaTime, 2);
         ASSERT_EQ(l.enemyLoopAppearances.size(), 1u);
         EXPECT_EQ(l.enemyLoopAppearances[0].deltaTime, 3);
       }},
      {"reals take an exponent", "BOX_POINTS\n1.5e2",
       [](const GameLevel& l) { EXPECT_EQ(l.boxPoints, 150); }},
  };
  for (const EdgeCase& c : cases) {
    // Names the case in each failure message, since all of them share this one loop.
    SCOPED_TRACE(c.name);
    c.check(MustParse(c.text));
  }
}

// The line is counted from 1 within the text, and blank and comment lines count too. The two error
// tables share this type.
struct ErrorCase {
  const char* text;
  int line;
  const char* field;
  const char* message;
};

TEST(LevelFormatTest, FormatErrorsNameTheLineAndField) {
  // In the first case the blank before the comment opens a third field that is then empty, and an
  // empty field is not a number. Sections holding a single number take the whole line, so there
  // even a comment is an error. The last two cases are numbers too large to store: 1e99 for a
  // float and 99999999999 for a 32-bit integer.
  const ErrorCase cases[] = {
      {"ENEMY_APPEARANCE\nINFANTRY 3 // x", 2, "bossHealth",
       "ENEMY_APPEARANCE field 3 (bossHealth): '' is not a real number"},
      {"CARROT_PARAMETER\n3 // carrots", 2, "carrotKillCount",
       "CARROT_PARAMETER (carrotKillCount): '3 // carrots' is not an integer (this line holds "
       "only the number, without a comment)"},
      {"PLANTS\nPEAS\r\n\r\nSHELF_POSITIONS\r\n4 3 x", 5, "width",
       "SHELF_POSITIONS field 3 (width): 'x' is not an integer"},
      {"FROG\nPLANTS ", 2, "frogMinTime",
       "FROG field 1 (frogMinTime): 'PLANTS' is not a real number"},
      {"FOG\n// dense", 2, "fog",
       "FOG (fog): '// dense' is not an integer (this line holds only the number, without a "
       "comment)"},
      {"KAMIKAZE_PARAMETER\n// default", 2, "moveSpeed",
       "KAMIKAZE_PARAMETER field 1 (moveSpeed): '' is not a real number"},
      {"BOSS_TYPE\nKING 1,5", 2, "bossHealth",
       "BOSS_TYPE field 2 (bossHealth): '1,5' is not a real number"},
      {"BOSS_TYPE\nKING 100 fast", 2, "bossSpeed",
       "BOSS_TYPE field 3 (bossSpeed): 'fast' is not a real number"},
      {"DESCENT_PARAMETER\n2 half", 2, "infantryChansePilot",
       "DESCENT_PARAMETER field 2 (infantryChansePilot): 'half' is not a real number"},
      {"SHELF_STUFF\nbush 1 1 1 yes", 2, "flip",
       "SHELF_STUFF field 5 (flip): 'yes' is not True or False"},
      {"BOX_POINTS\n1e99", 2, "boxPoints",
       "BOX_POINTS (boxPoints): '1e99' is not a real number (this line holds only the number, "
       "without a comment)"},
      {"CARROT_PARAMETER\n99999999999", 2, "carrotKillCount",
       "CARROT_PARAMETER (carrotKillCount): '99999999999' is not an integer (this line holds only "
       "the number, without a comment)"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Called without checks, so the default ones apply, unlike in MustParse.
    auto parsed = GameLevel::Parse(c.text, "levels/x.txt");
    // Has to stop the test on failure, because std::get below throws when the result holds a
    // level.
    ASSERT_TRUE(std::holds_alternative<DataError>(parsed));
    const DataError& error = std::get<DataError>(parsed);
    EXPECT_EQ(error.path, "levels/x.txt");
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.message, c.message);
  }
}

TEST(LevelFormatTest, AppearancesThatBringNothingAreLoadErrors) {
  // These lines are well formed but would bring no enemy. In the fourth case the leading blank
  // makes the first field empty, so the name is missing. In the last the delays 0 + 0.5 + 0.25
  // give 0.75, below the required 1, and the error points to the first entry of the list.
  const ErrorCase cases[] = {
      {"ENEMY_APPEARANCE\nINFANTRY 1\nGOBLIN 2", 3, "enemyType",
       "ENEMY_APPEARANCE field 1 (enemyType): enemy type is not a known name (a line of "
       "blanks reads as one)"},
      {"ENEMY_APPEARANCE\nINFANTRY 1\n// the second wave\nGOBLIN 2", 4, "enemyType",
       "ENEMY_APPEARANCE field 1 (enemyType): enemy type is not a known name (a line of "
       "blanks reads as one)"},
      {"ENEMY_APPEARANCE\nUNKNOWN 2", 2, "enemyType",
       "ENEMY_APPEARANCE field 1 (enemyType): enemy type UNKNOWN brings nothing"},
      {"BOSS_TYPE\nKING\nENEMY_LOOP_APPEARANCE\nINFANTRY 2\n 3", 5, "enemyType",
       "ENEMY_LOOP_APPEARANCE field 1 (enemyType): enemy type is not a known name (a line of "
       "blanks reads as one)"},
      {"BOSS_TYPE\nKING\nENEMY_LOOP_APPEARANCE\nINFANTRY 0\nWAVE 0.5\nPILOT 0.25", 4, "deltaTime",
       "ENEMY_LOOP_APPEARANCE field 2 (deltaTime): the delays of the loop list sum to 0.75 "
       "seconds; they must sum to at least 1"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = GameLevel::Parse(c.text, "levels/x.txt");
    ASSERT_TRUE(std::holds_alternative<DataError>(parsed));
    const DataError& error = std::get<DataError>(parsed);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.message, c.message);
  }
  // A comment-only loop line in a level without a boss is dropped with the list.
  MustParse("ENEMY_LOOP_APPEARANCE\n// later");
}

TEST(LevelFormatTest, TheTemplateHookDecidesWhichKindsCanCome) {
  LevelChecks checks = Fragment();
  checks.hasTemplate = [](ENEMY_TYPE type) { return type == ENEMY_TYPE::INFANTRY; };
  // WAVE passes although the hook answers false for it, so that kind is not held to having a
  // template. SHUFFLER, in the next text, is.
  MustParse("ENEMY_APPEARANCE\nINFANTRY 1\nWAVE 2\nINFANTRY 1", checks);
  auto parsed = GameLevel::Parse("ENEMY_APPEARANCE\nINFANTRY 1\nSHUFFLER 2", "a.txt", checks);
  ASSERT_TRUE(std::holds_alternative<DataError>(parsed));
  EXPECT_EQ(std::get<DataError>(parsed).ToString(),
            "a.txt:3: ENEMY_APPEARANCE field 1 (enemyType): enemy type SHUFFLER has no template");
}

TEST(LevelFormatTest, StrictNamesRefuseUnknownFightersAndBosses) {
  LevelChecks strict = Fragment();
  // Turns names that would be stored as -1 into errors that give the line and, for plants, the
  // field. The last call reads the same plants line without this switch and succeeds.
  strict.knownNamesOnly = true;
  auto plants = GameLevel::Parse("PLANTS\nPEAS TOMATOE", "p.txt", strict);
  ASSERT_TRUE(std::holds_alternative<DataError>(plants));
  EXPECT_EQ(std::get<DataError>(plants).ToString(),
            "p.txt:2: PLANTS field 2 (plants): not a known fighter name");
  auto boss = GameLevel::Parse("BOSS_TYPE\nKONG", "b.txt", strict);
  ASSERT_TRUE(std::holds_alternative<DataError>(boss));
  EXPECT_EQ(std::get<DataError>(boss).line, 2);
  MustParse("PLANTS\nPEAS TOMATOE");  // the game itself stores -1
}

TEST(LevelFormatTest, AFaultLeavesTheLevelAsItWas) {
  GameLevel level = RichLevel();
  GameLevel before = level;
  auto fault = level.FromString("PLANTS\nPEAS\nFOG\n2\nSHELF_POSITIONS\n1 2 3\nBOX_POINTS\nmany",
                                "broken.txt");
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->ToString(),
            "broken.txt:8: BOX_POINTS (boxPoints): 'many' is not a real number (this line holds "
            "only the number, without a comment)");
  EXPECT_EQ(level, before);
}

TEST(LevelFormatTest, ReadingOverALevelKeepsWhatTheTextDoesNotMention) {
  GameLevel level;
  level.carrotKillCount = 4;
  level.fog = 2;
  level.shelfPositions = {ShelfPosition(1, 1, 1)};
  // An empty result means success. The path can be left empty because it is used only to name the
  // file in an error.
  ASSERT_FALSE(level.FromString("PLANTS\nCORN", {}, Fragment()).has_value());
  EXPECT_EQ(level.carrotKillCount, 4);
  EXPECT_EQ(level.fog, 0);                    // reset by every read
  EXPECT_TRUE(level.shelfPositions.empty());  // lists are new on every read
  // Clear also resets what a read keeps, such as the carrot count, so it is the way to reuse a
  // level without leftovers.
  level.Clear();
  EXPECT_EQ(level, GameLevel());
}

}  // namespace
