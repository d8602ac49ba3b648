/*
 * Checks the achievement descriptions loaded from the game's data and the rules that fill gaps in
 * them. A description is one string per language whose lines have fixed places, so most tests
 * split it with Lines and look at the count or at one line. The fixture sets the data root before
 * a test asks for the list and captures the log, where the first test expects nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/text_file.h"
#include "economy/achievement_desc.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace {

// Splits at each newline and keeps empty lines, so a closing newline adds one more: "One\nTwo\n"
// gives three lines, and an empty text gives one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

class AchievementDescTest : public ::testing::Test {
 protected:
  AchievementDescTest() { engine::SetDataRoot(MF_SOURCE_DATA_DIR); }
  engine::LogCapture log;
};

// Five lines are a title, the goal, two more lines and the empty one after the last newline. The
// title must not be empty in any language.
TEST_F(AchievementDescTest, EveryTextOfEveryRowHasFiveLines) {
  const auto& list = AchievementDesc::list();
  for (int a = 0; a < kAchievementCount; ++a) {
    for (int l = 0; l < kLanguageCount; ++l) {
      EXPECT_EQ(Lines(list[a].description[l]).size(), 5u)
          << EnumName(static_cast<ACHIEVEMENT>(a)) << " " << EnumName(static_cast<LANGUAGE>(l));
      EXPECT_FALSE(Lines(list[a].description[l])[0].empty());
    }
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(AchievementDescTest, TheFighterRowInAllTenLanguages) {
  const AchievementDesc& row = AchievementDesc::list()[static_cast<int>(ACHIEVEMENT::TOMATO)];
  EXPECT_EQ(row.iconIndex, 27);
  const std::array<std::string, kLanguageCount> expected{
      "Fighter\nSave private Tomato\n\nYou saved private Tomato\n",
      "Kämpfer\nRette den Gefreiten Tomate\n\nDu hast den Gefreiten Tomate gerettet\n",
      "Combattant\nSauver le soldat Tomate\n\nVous avez sauvé le soldat Tomate\n",
      "Luchador\nSalva al soldado Tomate\n\nHas salvado al soldado Tomate\n",
      "Combattente\nSalva il soldato Pomodoro\n\nHai salvato il soldato Pomodoro\n",
      "Боец\nОсвободить рядового Помидора\n\nВы освободили рядового Помидора\n",
      "戰士\n營救番茄二等兵\n\n你營救了番茄二等兵。\n",
      "전투원\n토마토 일병 구하기\n\n토마토 일병을 구했습니다.\n",
      "戦闘機\nトマト兵士を救う。\n\nトマト兵士を救いました。\n",
      "战士\n营救番茄二等兵\n\n你营救了番茄二等兵。\n"};
  EXPECT_EQ(row.description, expected);
  EXPECT_EQ(Lines(row.In(LANGUAGE::CHINESE_2))[2], "");
}

// The space before "shots" and the one after "with" belong to the texts, so loading must not trim
// lines.
TEST_F(AchievementDescTest, ShownTextsKeepTheirLayoutAndSpaces) {
  const auto& list = AchievementDesc::list();
  const auto& peas = list[static_cast<int>(ACHIEVEMENT::PEAS_AMMO)].In(LANGUAGE::ENGLISH);
  EXPECT_EQ(Lines(peas)[2], " shots");
  EXPECT_EQ(Lines(peas)[3], "You hit the targets for 7 times with ");
  EXPECT_EQ(list[static_cast<int>(ACHIEVEMENT::KING)].In(LANGUAGE::CHINESE_2),
            "最后的战役\n杀死国王。\n\n你杀死了国王。\n");
  EXPECT_EQ(list[static_cast<int>(ACHIEVEMENT::WICK)].iconIndex, 0);
  EXPECT_EQ(list[static_cast<int>(ACHIEVEMENT::EARTHQUAKE)].iconIndex, 32);
}

// With nine texts the shown Chinese repeats the one Chinese text given. With six, the languages
// left out fall back to English. ALL is no single language and gives an empty string.
TEST_F(AchievementDescTest, ShorterFormsFillTheMissingLanguages) {
  const AchievementDesc nine(1, "en", "de", "fr", "es", "it", "ru", "zh", "ko", "ja");
  EXPECT_EQ(nine.In(LANGUAGE::CHINESE_2), "zh");
  const AchievementDesc six(2, "en", "de", "fr", "es", "it", "ru");
  EXPECT_EQ(six.In(LANGUAGE::KOREAN), "en");
  EXPECT_EQ(six.In(LANGUAGE::CHINESE_2), "en");
  EXPECT_EQ(six.In(LANGUAGE::ALL), "");
}

TEST_F(AchievementDescTest, ABrokenFileIsReportedAndEveryRowStillHasFiveLines) {
  std::vector<std::string> errors;
  std::string text = TextFileHeader() + "\nTOMATO";
  for (int l = 0; l < kLanguageCount; ++l) text += "\tOne\\nTwo";
  const TextFile file = TextFile::Parse(text + "\n", "achievements.tsv", errors);
  const auto rows = AchievementDesc::FromFile(file, errors);
  EXPECT_EQ(Lines(rows[0].description[0]), (std::vector<std::string>{"One", "Two", "", "", ""}));
  EXPECT_EQ(Lines(rows[5].description[9]).size(), 5u);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(
      std::find(errors.begin(), errors.end(),
                "achievements.tsv:2: achievement TOMATO, column ENGLISH: 2 lines instead of 5"),
      errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "achievements.tsv:0: no texts for achievement PUMPKIN"),
            errors.end());
}

}  // namespace
