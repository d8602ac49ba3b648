/*
 * Pins down how single level lines become records and how records are written back as text. A line
 * is first cut into fields counted from 1, names are looked up in enums, and each record's
 * FromLine then yields a value or an error carrying the field's index, name and message. Missing
 * trailing fields take defaults, while a field that is present but malformed is usually an error.
 * The later tests cover the bonus weights, which can also be read by kind and normalised.
 */
#include <gtest/gtest.h>

#include "battle/bonus_chanses.h"
#include "battle/boss_type.h"
#include "battle/descent_parameter.h"
#include "battle/enemy_appearance.h"
#include "battle/enemy_type.h"
#include "battle/file_mode.h"
#include "battle/frog_parameter.h"
#include "battle/good_pilot_parameter.h"
#include "battle/kamikaze_parameter.h"
#include "battle/plant_type.h"
#include "battle/shelf_position.h"
#include "battle/shelf_stuff.h"
#include "battle/string_ext.h"

namespace {

// Blanks are not merged: two in a row enclose an empty field, and a blank at either end adds one.
// A comment starts at the first slash, even a single one, and what stands before it is kept as it
// is, so "a 1.2 // note" leaves "a 1.2 " and with it an empty third field. An empty line still has
// one field.
TEST(LevelLineTest, CommentsAndSingleBlankSplitting) {
  struct Case {
    const char* raw;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"4 3 5", {"4", "3", "5"}},
      {"a  b", {"a", "", "b"}},
      {" a", {"", "a"}},
      {"a ", {"a", ""}},
      {"a 1.2// note", {"a", "1.2"}},
      {"a 1.2 // note", {"a", "1.2", ""}},
      {"/ only a comment", {""}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    LevelLine line(c.raw);
    std::vector<std::string> fields;
    // Field numbers start at 1, so size() itself is a valid index.
    for (int i = 1; i <= line.size(); ++i) fields.emplace_back(line.Field(i));
    EXPECT_EQ(fields, c.fields) << c.raw;
  }
}

// Lookup is by exact name: another case, a number written as digits and the empty string all give
// -1. As -1 also means "not found", an enumerator whose value is -1 cannot be told from an unknown
// name. TOTAL is an ordinary name for plants, where it reads as 10, but is unknown for enemies.
TEST(EnumParseTest, NamesFromZeroToNinetyNine) {
  EXPECT_EQ(StringExt::EnumParse<PLANT_TYPE>("NONE"), 0);
  EXPECT_EQ(StringExt::EnumParse<PLANT_TYPE>("PEAS"), 1);
  EXPECT_EQ(StringExt::EnumParse<PLANT_TYPE>("peas"), -1);
  EXPECT_EQ(StringExt::EnumParse<PLANT_TYPE>(""), -1);
  EXPECT_EQ(StringExt::EnumParse<PLANT_TYPE>("3"), -1);
  EXPECT_EQ(StringExt::EnumParse<PLANT_TYPE>("TOTAL"), 10);
  EXPECT_EQ(StringExt::EnumParse<ENEMY_TYPE>("TOTAL"), -1);
  EXPECT_EQ(StringExt::EnumParse<ENEMY_TYPE>("CARROT_BOMBER_GADGET"), 28);
  EXPECT_EQ(StringExt::EnumParse<BOSS_TYPE>("SECRET"), 14);
  EXPECT_EQ(StringExt::EnumParse<BONUS_TYPE>("AEROBOMB"), -1);  // value -1 can never be read
  EXPECT_EQ(StringExt::EnumParse<BONUS_TYPE>("EARTHQUAKE"), 7);
  // A value without a name is written as its number, so writing does not fail on it.
  EXPECT_EQ(StringExt::EnumText(static_cast<ENEMY_TYPE>(18)), "18");
  EXPECT_EQ(StringExt::EnumText(static_cast<PLANT_TYPE>(-1)), "-1");
  EXPECT_EQ(StringExt::EnumText(FILE_MODE::BOX_POINTS), "BOX_POINTS");
  // Blanks, full stops and question marks separate words, and a run of them counts as one break.
  EXPECT_EQ(StringExt::WordCount(" Hello. World?  yes"), 3);
  EXPECT_EQ(StringExt::WordCount(". ?"), 0);
}

// Reading is lenient here. An unknown name, or a line that is all comment, gives type -1 and no
// error. The flag is set by the exact word True, so "true" and "1" both read as False, unlike the
// flip of a shelf decoration. Left-out fields become delay 0, boss health 0, False and speed 1.
TEST(EnemyAppearanceTest, LinesAndTextForms) {
  struct Case {
    const char* line;
    EnemyAppearance expected;
    // The text form spells out all five fields, defaults included, so it can be longer than the
    // line read.
    const char* text;
  };
  const Case cases[] = {
      {"HEAVY_INFANTRY 5 0 True 1.2",
       {ENEMY_TYPE::HEAVY_INFANTRY, 5, 0, true, 1.2f},
       "HEAVY_INFANTRY 5 0 True 1.2"},
      {"INFANTRY 3", {ENEMY_TYPE::INFANTRY, 3}, "INFANTRY 3 0 False 1"},
      {"KAMIKAZE 2 0 true", {ENEMY_TYPE::KAMIKAZE, 2}, "KAMIKAZE 2 0 False 1"},
      {"KAMIKAZE", {ENEMY_TYPE::KAMIKAZE, 0}, "KAMIKAZE 0 0 False 1"},
      {"WAVE 1.5 0.5 1 0.75",
       {ENEMY_TYPE::WAVE, 1.5f, 0.5f, false, 0.75f},
       "WAVE 1.5 0.5 False 0.75"},
      {"goblin 1", {static_cast<ENEMY_TYPE>(-1), 1}, "-1 1 0 False 1"},
      {"// comment", {static_cast<ENEMY_TYPE>(-1), 0}, "-1 0 0 False 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto read = EnemyAppearance::FromLine(c.line);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(*read, c.expected);
    EXPECT_EQ(read->ToString(), c.text);
  }
}

// Counts are clamped to 1 to 6 and chances to 0 to 1, without an error. Missing baron values are
// copied from the pilot's after clamping: "9 1.5" gives 6 and 1 for both, and "2 0.25 3" gives the
// baron 3 with chance 0.25. A missing pilot chance is 1.
TEST(DescentParameterTest, DefaultsAndClamps) {
  struct Case {
    const char* line;
    int countPilot;
    float chansePilot;
    int countBaron;
    float chanseBaron;
  };
  const Case cases[] = {
      {"9 1.5", 6, 1, 6, 1},
      {"0", 1, 1, 1, 1},
      {"2 0.25 3", 2, 0.25f, 3, 0.25f},
      {"-4 -1 7 2", 1, 0, 6, 1},
      {"3 0.5 2 0.75", 3, 0.5f, 2, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto read = DescentParameter::FromLine(c.line);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->countPilot, c.countPilot);
    EXPECT_EQ(read->infantryChansePilot, c.chansePilot);
    EXPECT_EQ(read->countBaron, c.countBaron);
    EXPECT_EQ(read->infantryChanseBaron, c.chanseBaron);
  }
  EXPECT_EQ(DescentParameter(), DescentParameter(1, 1, 1, 1));
  // The constructor clamps and copies like the reader: 8 becomes 6, -2 becomes 0, and the baron
  // gets the same pair.
  EXPECT_EQ(DescentParameter(8, -2), DescentParameter(6, 0, 6, 0));
  EXPECT_EQ(DescentParameter(2, 0.25f, 3, 0.5f).ToString(), "2 0.25 3 0.5");
}

TEST(ShelfStuffTest, FlipIsTheBooleanWordInAnyCase) {
  auto flipped = ShelfStuff::FromLine("bush 2.5 1 1 TRUE");
  ASSERT_TRUE(flipped.ok());
  // The argument order differs from the line: the line starts with the name, the constructor takes
  // it third, after x and y.
  EXPECT_EQ(*flipped, ShelfStuff(2.5f, 1, "bush", 1, true));
  EXPECT_EQ(flipped->ToString(), "bush 2.5 1 1 True");
  auto plain = ShelfStuff::FromLine("stone_01 0.25 3");
  ASSERT_TRUE(plain.ok());
  EXPECT_EQ(plain->ToString(), "stone_01 0.25 3 1 False");

  // A word other than the two booleans is an error here, not False. The name counts as field 1, so
  // the flip is field 5.
  auto bad = ShelfStuff::FromLine("bush 2.5 1 1 yes");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().index, 5);
  EXPECT_EQ(bad.error().field, "flip");
  EXPECT_EQ(bad.error().message, "'yes' is not True or False");
}

TEST(RecordsTest, SimpleRecordsReadAndWrite) {
  EXPECT_EQ(ShelfPosition::FromLine("4 3 5").value(), ShelfPosition(4, 3, 5));
  EXPECT_EQ(ShelfPosition(4, 3, 5).ToString(), "4 3 5");
  EXPECT_EQ(KamikazeParameter().ToString(), "0.7 5 20");
  // One field given: the other two keep the defaults 5 and 20.
  EXPECT_EQ(KamikazeParameter::FromLine("1.25").value(), KamikazeParameter(1.25f, 5, 20));
  EXPECT_EQ(GoodPilotParameter::FromLine("5 10 20 30").value(), GoodPilotParameter(5, 10, 20, 30));
  EXPECT_EQ(GoodPilotParameter(5, 10, 20, 30).ToString(), "5 10 20 30");
  EXPECT_EQ(FrogParameter::FromLine("12.5 20 3").value(), FrogParameter(12.5f, 20, 3));
  EXPECT_EQ(FrogParameter(12.5f, 20, 3).ToString(), "12.5 20 3");

  auto badInt = FrogParameter::FromLine("1 2 3.5");
  ASSERT_FALSE(badInt.ok());
  EXPECT_EQ(badInt.error().field, "frogCount");
  EXPECT_EQ(badInt.error().message, "'3.5' is not an integer");
  // The double blank makes field 2 empty. It is reported there and not skipped, as skipping would
  // move the 5 into the wrong field.
  auto empty = ShelfPosition::FromLine("4  5");
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().index, 2);
  EXPECT_EQ(empty.error().message, "'' is not an integer");
}

// Nine values fill the first nine fields in order and the last five stay 0; the text form writes
// all fourteen.
TEST(BonusChansesTest, ShortLinesKeepTheirZeros) {
  auto read = BonusChanses::FromLine("0.5 1 2 3 4 5 6 7 8");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(*read, BonusChanses(0.5f, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0));
  EXPECT_EQ(read->ToString(), "0.5 1 2 3 4 5 6 7 8 0 0 0 0 0");
  auto full = BonusChanses::FromLine("1 2 3 4 5 6 7 8 9 10 11 12 13 14");
  ASSERT_TRUE(full.ok());
  EXPECT_EQ(full->totalCount, 10);
  EXPECT_EQ(full->coinGoldCount, 12);
  EXPECT_EQ(full->earthquake, 14);
  // The total adds the drop weights alone, fields 1 to 7 and 13 to 14, which is 28 + 27 = 55. The
  // times and counts in fields 8 to 12 are not weights and stay out.
  EXPECT_EQ(full->total(), 1 + 2 + 3 + 4 + 5 + 6 + 7 + 13 + 14);
}

// Kinds are not field positions. Kind -1 is the first field, 0 to 5 are the second to seventh, and
// 6 and 7 jump over the times and counts to the last two. Kinds outside -1 to 7 read as 0. The
// values 80 and 90 make a read that strays into the times stand out.
TEST(BonusChansesTest, ItemByBonusKind) {
  BonusChanses c(1, 2, 3, 4, 5, 6, 7, 80, 90, 10, 11, 12, 13, 14);
  const std::pair<int, float> reads[] = {{-1, 1}, {0, 2},  {1, 3},  {2, 4}, {3, 5}, {4, 6},
                                         {5, 7},  {6, 13}, {7, 14}, {8, 0}, {-2, 0}};
  for (auto [index, value] : reads) {
    EXPECT_EQ(c.Item(static_cast<BONUS_TYPE>(index)), value) << index;
  }
  BonusChanses before = c;
  // Writing to an unknown kind changes nothing.
  c.SetItem(static_cast<BONUS_TYPE>(8), 99);
  c.SetItem(static_cast<BONUS_TYPE>(-2), 99);
  EXPECT_EQ(c, before);
  c.SetItem(BONUS_TYPE::POISON, 0.5f);
  EXPECT_EQ(c.poision, 0.5f);
}

// Aerobombs are weighed apart from the other eight weights. Their share is taken of the sum of all
// nine, while the eight are divided by their own sum. With all weights at 0 nothing is divided and
// the record stays as it was.
TEST(BonusChansesTest, Normalize) {
  BonusChanses zero;
  zero.Normalize();
  EXPECT_EQ(zero, BonusChanses());

  BonusChanses two;
  two.reload = 2;
  two.health = 2;
  two.Normalize();
  EXPECT_EQ(two.reload, 0.5f);
  EXPECT_EQ(two.health, 0.5f);
  EXPECT_EQ(two.aerobomb, 0);

  BonusChanses bombs;
  bombs.aerobomb = 1;
  bombs.reload = 1;
  bombs.slow = 2;
  // The sum is 1 + 1 + 2 = 4, so bombs get 1 / 4. Reload and slow are divided by 3 and add up to 1
  // without the bombs.
  bombs.Normalize();
  EXPECT_FLOAT_EQ(bombs.aerobomb, 0.25f);
  EXPECT_FLOAT_EQ(bombs.reload + bombs.slow, 1);
  // The result is now 0.25 / (0.25 + 1) = 0.2, so calling this twice on one record changes the
  // odds.
  bombs.Normalize();  // a second call weighs the bombs against the normalised eight
  EXPECT_FLOAT_EQ(bombs.aerobomb, 0.2f);

  BonusChanses onlyBombs;
  onlyBombs.aerobomb = 3;
  // The eight sum to 0 here and must not be divided by it; the bombs become 3 / 3 = 1.
  onlyBombs.Normalize();
  EXPECT_EQ(onlyBombs.aerobomb, 1);
  EXPECT_EQ(onlyBombs.reload, 0);
}

}  // namespace
