/*
 * Checks the briefing table that is looked up by level id: which cell an id selects, what speaker,
 * listeners, desk object and caption it holds, and what ids without a lecture give back. The
 * fixture tests call UseGameData() first, then read through AllBriefing::Get or walk
 * AllBriefing::list() directly. The captions are tied to the desk object, so one mapping is
 * checked alone and then against the lectures in the table. The last two tests use no fixture,
 * since they look at texture names, enum aliases and a Lecture built in place.
 */
#include "content/all_briefing.h"

#include <gtest/gtest.h>

#include <set>

#include "text_test_data.h"

namespace {

class BriefingTest : public ::testing::Test {
 protected:
  void SetUp() override { UseGameData(); }
  static const Lecture& FirstLecture(int levelId) {
    // The returned reference points into the shared table, because Get hands out the cell itself
    // and not a copy. at(0) throws for a briefing without lectures, so a wrong id fails the test
    // instead of reading past the end.
    return AllBriefing::Get(levelId).lectures.at(0);
  }
};

TEST_F(BriefingTest, LevelIdsPickTheirCell) {
  const struct {
    int levelId;
    int environmentID;
    LECTURER lecturer;
    LISTENER_1 listener_1;
    LISTENER_2 listener_2;
    DESK_OBJECT deskObject;
    const char* caption;
  } cases[] = {
      {0, 0, LECTURER::SUNLOWER, LISTENER_1::NO, LISTENER_2::NO, DESK_OBJECT::BONUS_SEEDS_HEALTH,
       "防守"},
      {7, 0, LECTURER::CARROT, LISTENER_1::NO, LISTENER_2::TOMATO, DESK_OBJECT::MECHANICS_AIRSTRIKE,
       "空中威胁"},
      {59, 1, LECTURER::CARROT, LISTENER_1::CORN, LISTENER_2::CUCUMBER, DESK_OBJECT::BOSS_DRAKULA,
       "德古拉"},
      {74, 2, LECTURER::PEPPER, LISTENER_1::CORN, LISTENER_2::PEPPER, DESK_OBJECT::BOSS_DYSON,
       "戴森"},
      {71, 2, LECTURER::FROG, LISTENER_1::CORN, LISTENER_2::TOMATO,
       DESK_OBJECT::MECHANICS_KID_HUNGRY, "饥饿的儿童"},
      {89, 2, LECTURER::PEPPER, LISTENER_1::CORN, LISTENER_2::PEPPER, DESK_OBJECT::BOSS_ZOMBOPOLEON,
       "僵尸首领"},
      {90, 2, LECTURER::PEAS, LISTENER_1::CORN, LISTENER_2::PEPPER, DESK_OBJECT::BOSS_KING, ""},
  };
  for (const auto& c : cases) {
    const Briefing& b = AllBriefing::Get(c.levelId);
    // Comparing addresses proves that Get returns the table's own cell. Level 74 must be row 74 /
    // 30 = 2, column 74 % 30 = 14, and level 90 is the first cell of row 3. The environment is
    // stored separately from the row: level 90 expects environmentID 2.
    EXPECT_EQ(&b, &AllBriefing::list()[c.levelId / 30][c.levelId % 30]);
    EXPECT_EQ(b.environmentID, c.environmentID) << c.levelId;
    EXPECT_EQ(b.lecturer, c.lecturer) << c.levelId;
    EXPECT_EQ(b.listener_1, c.listener_1) << c.levelId;
    EXPECT_EQ(b.listener_2, c.listener_2) << c.levelId;
    // ASSERT leaves the test here, because lectures[0] below needs at least one element.
    ASSERT_EQ(b.lectures.size(), 1u) << c.levelId;
    EXPECT_EQ(b.lectures[0].deskObject, c.deskObject) << c.levelId;
    EXPECT_EQ(b.lectures[0].caption(), c.caption) << c.levelId;
  }
  // Level 90 has a lecture with nothing to read: a lone line break as text and an empty caption in
  // all languages. The line break keeps it within the paragraph rules that the text test applies
  // to the whole table.
  for (const std::string& text : FirstLecture(90)._text.values) EXPECT_EQ(text, "\n");
  for (const std::string& text : FirstLecture(90)._caption.values) EXPECT_EQ(text, "");
}

TEST_F(BriefingTest, LevelsBeyondTheMapHaveNoLecture) {
  // These ids fall in row 3, columns 1 to 29, so they are valid cells that hold a default
  // briefing.
  for (int id = 91; id < 120; ++id) {
    const Briefing& b = AllBriefing::Get(id);
    EXPECT_TRUE(b.lectures.empty());
    EXPECT_EQ(b.environmentID, 0);
    EXPECT_EQ(b.lecturer, LECTURER::NO);
  }
  // Division truncates toward zero, so -31 gives row -1 and column -1, while 120 gives row 4,
  // column 0. Both lie outside the table and must still yield an empty briefing.
  EXPECT_TRUE(AllBriefing::Get(-31).lectures.empty());
  EXPECT_TRUE(AllBriefing::Get(120).lectures.empty());
  EXPECT_EQ(AllBriefing::currentBriefing, 1);
}

TEST_F(BriefingTest, CaptionsFollowTheDeskObject) {
  const struct {
    DESK_OBJECT deskObject;
    const char* english;
    const char* shown;
  } cases[] = {
      {DESK_OBJECT::BONUS_SEEDS_HEALTH, "Defense", "防守"},
      {DESK_OBJECT::MECHANICS_RELEASE_TOMATOS, "Rescuing", "营救"},
      {DESK_OBJECT::MECHANICS_RELEASE_FROG, "Rescuing", "营救"},
      {DESK_OBJECT::MECHANICS_BODYGUARD, "Bodyguard", "保护"},
      {DESK_OBJECT::MECHANICS_AIRSTRIKE, "Air \nThreat", "空中威胁"},
      {DESK_OBJECT::ENEMY_KAMIKAZE, "Sabotage", "破坏"},
      {DESK_OBJECT::MECHANICS_SUPERWEAPON, "Super weapon", "超级武器"},
      {DESK_OBJECT::MECHANICS_FOG, "Haze", "薄雾"},
      {DESK_OBJECT::MECHANICS_KID_HUNGRY, "Kid \nHungry", "饥饿的儿童"},
      {DESK_OBJECT::BOSS_CAPTAIN, "Captain", "上尉"},
      {DESK_OBJECT::BOSS_DRAKULA, "Dracula", "德古拉"},
      {DESK_OBJECT::BOSS_ZOMBOPOLEON, "Zombopoleon", "僵尸首领"},
      {DESK_OBJECT::BOSS_DYSON, "Dyson", "戴森"},
      {DESK_OBJECT::BOSS_KING, "", ""},
  };
  for (const auto& c : cases) {
    const LocalizedText caption = AllBriefing::CaptionFor(c.deskObject);
    EXPECT_EQ(caption.values[0], c.english);
    // Slot 9 is the CHINESE_2 column, the one shown to the player. A line break in the English
    // caption need not appear there, as "Air \nThreat" shows.
    EXPECT_EQ(caption.values[9], c.shown);
  }
  // Every briefing on the same desk object carries that same caption in every language.
  for (const auto& location : AllBriefing::list())
    for (const Briefing& b : location)
      for (const Lecture& l : b.lectures)
        EXPECT_EQ(l._caption.values, AllBriefing::CaptionFor(l.deskObject).values);
}

TEST_F(BriefingTest, TextsAreShortParagraphsThatDifferBetweenBriefings) {
  // The sets drop duplicates, so their sizes count distinct texts while filled counts lectures.
  std::set<std::string> english, shown;
  int filled = 0;
  for (const auto& location : AllBriefing::list())
    for (const Briefing& b : location)
      for (const Lecture& l : b.lectures) {
        ++filled;
        english.insert(l._text.values[0]);
        shown.insert(l.text());
        for (const std::string& text : l._text.values) {
          // Must come before front(), which is undefined on an empty string.
          ASSERT_FALSE(text.empty());
          EXPECT_EQ(text.front(), '\n');
          const auto lines = std::count(text.begin(), text.end(), '\n');
          EXPECT_GE(lines, 1);
          EXPECT_LE(lines, 5);
        }
      }
  // 91 lectures match ids 0 to 90 with one each. They share 53 distinct texts, so adding, merging
  // or rewording a briefing may change these numbers.
  EXPECT_EQ(filled, 91);
  EXPECT_EQ(english.size(), 53u);
  EXPECT_EQ(shown.size(), 53u);
  EXPECT_NE(FirstLecture(0).text(), FirstLecture(2).text());
}

TEST(Briefing, TextureNamesAreTheLowerCaseFirstNames) {
  EXPECT_EQ(Briefing::TEXTURE_NAMES[8], "bonus_seeds_health");
  EXPECT_EQ(Briefing::TEXTURE_NAMES[20], "enemy_shuffler");
  EXPECT_EQ(Briefing::TEXTURE_NAMES[37], "mechanics_release_tomatos");
  EXPECT_EQ(Briefing::TEXTURE_NAMES[48], "boss_drakula");
  for (int i = 0; i < kDeskObjectCount; ++i) {
    std::string name(EnumName(static_cast<DESK_OBJECT>(i)));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The array is indexed by the enum's numeric value, so reordering DESK_OBJECT without
    // reordering the names breaks the match.
    EXPECT_EQ(Briefing::TEXTURE_NAMES[i], name);
  }
  EXPECT_EQ(DESK_OBJECT::CAGE_TOMATO, DESK_OBJECT::MECHANICS_RELEASE_TOMATOS);
  // DRACULA is a second name for the same value, and EnumName answers with BOSS_DRAKULA. The
  // texture name follows that spelling, not the alias.
  EXPECT_EQ(EnumName(DESK_OBJECT::DRACULA), "BOSS_DRAKULA");
}

// One plain string has to serve all languages, so caption() gives the same answer whichever
// language is chosen. FROG is an alias of MECHANICS_FOG.
TEST(Lecture, TheStringConstructorFillsEverySlot) {
  const Lecture lecture(DESK_OBJECT::FROG, "caption", "text");
  EXPECT_EQ(lecture.deskObject, DESK_OBJECT::MECHANICS_FOG);
  EXPECT_EQ(lecture.caption(), "caption");
  EXPECT_EQ(lecture._text.values[3], "text");
  EXPECT_EQ(Lecture().deskObject, DESK_OBJECT::NO);
}

}  // namespace
