/*
 * Checks the game's text table: the language chosen at the first read, the texts returned by id,
 * and the layout that code building messages from these rows depends on. GetValue gives the shown
 * language, while the fixture's Row and Shown reach the table by number, so a test can compare
 * columns or use a computed id. Many expectations pin exact row numbers and exact wording, so
 * moving a row or editing a text has to be matched here.
 */
#include "content/localized_texts.h"

#include <gtest/gtest.h>

#include "content/localization_kelto.h"
#include "content/system_language.h"
#include "engine/core/log.h"
#include "text_test_data.h"

namespace {

class LocalizedTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { UseGameData(); }
  static const LocalizedText& Row(int id) { return LocalizedTexts::values()[id]; }
  // Reads the CHINESE_2 column directly from the row, without going through GetValue or the chosen
  // language.
  static const std::string& Shown(int id) {
    return Row(id).values[static_cast<int>(LANGUAGE::CHINESE_2)];
  }
};

// The system reports English, yet CHINESE_2 is chosen, and the log line shows both. The line is
// written at the first read only, so code that reads the language earlier in the same process
// would leave this capture empty.
TEST(LocalizationKelto, TheFirstReadChoosesSimplifiedChineseAndLogsOnce) {
  SetSystemLanguageQuery([] { return std::string("English"); });
  engine::LogCapture log;
  EXPECT_EQ(Localization_Kelto::language(), LANGUAGE::CHINESE_2);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"English > CHINESE_2"});
  EXPECT_EQ(Localization_Kelto::language(), LANGUAGE::CHINESE_2);
  EXPECT_EQ(log.lines().size(), 1u);
}

// The encoding suffix doesn't matter, but for Chinese the region does: zh_CN and zh_TW give
// different names. "C" and an empty locale both count as Unknown.
TEST(SystemLanguage, LocaleNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "English"},
      {"de_DE", "German"},
      {"ru_RU.UTF-8", "Russian"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_TW", "ChineseTraditional"},
      {"ja_JP", "Japanese"},
      {"C", "Unknown"},
      {"", "Unknown"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(SystemLanguageNameOfLocale(locale), name);
}

// Rows nobody has filled answer with the placeholder text, as BANNER_1 does, while the ids NO and
// ALL answer with an empty string.
TEST_F(LocalizedTextsTest, GetValueAnswersTheShownColumn) {
  const std::pair<TEXT_ID, const char*> cases[] = {
      {TEXT_ID::BUY_BUTTON, "购买"},
      {TEXT_ID::HARD_POPUP_HEADER, "游戏难吗？"},
      {TEXT_ID::WIN_LOSE_HEADER, "任务"},
      {TEXT_ID::HARD_POPUP_TEXT, "#\n会帮助你,\n你想买吗？"},
      {TEXT_ID::PROC_REQUEST, "正在处理你的请求…"},
      {TEXT_ID::PROC_WAIT, "请等待..."},
      {TEXT_ID::SHOP_TIME_HEADER, "购物时间到了！"},
      {TEXT_ID::FB_NO_INTERNET_MASSAGE, "没有网络连接"},
      {TEXT_ID::DISCOUNT_GROUP, "买一送一！"},
      {TEXT_ID::HOT_DEALS_UPGRADE_2, "升级级别 2"},
      {TEXT_ID::AVAILABLE_FROM, "任务 # 起可用"},
      {TEXT_ID::TEST_1, "chinese2"},
      {TEXT_ID::BANNER_1, "ЗаполниТекст"},
      {TEXT_ID::SECRET_WIN, "ЗаполниТекст"},
      {TEXT_ID::LOCATION_EAST, "南"},
      {TEXT_ID::LOCATION_SOUTH, "东"},
  };
  for (const auto& [id, text] : cases)
    EXPECT_EQ(LocalizedTexts::GetValue(id), text) << EnumName(id);
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::NO), "");
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::ALL), "");
}

// Some ids are a base plus or minus an index, so those rows must stay adjacent and in order. The
// locations run upward from 93 to 96, but the item packs run downward: 123 - 2 is row 121, the
// First-Aid pack. Inserting a row inside such a run would shift the texts.
TEST_F(LocalizedTextsTest, RowsPickedByComputedIds) {
  const struct {
    int id;
    const char* english;
    // nullptr means that the shown text isn't compared for this row.
    const char* shown;
  } cases[] = {
      {39 + 1, "Senior Private Tomato is losing strength, he needs your help!", nullptr},
      {98 + 0, "Lives restored! Come back!", nullptr},
      {93 + 0, "Zombie Valley", "僵尸峡谷"},
      {93 + 1, "City el Zombio", "僵尸之城"},
      {93 + 2, "Zombieville", "僵尸小镇"},
      {93 + 3, "El Zombielerra", "僵尸勒拉城"},
      {124 + 0, "10 500 coins", "10 500 金币"},
      {124 + 1, "28 000 coins", "28 000 金币"},
      {124 + 2, "62 500 coins", "62 500 金币"},
      {123 - 0, "Airstrike \n9 items", "空袭 \n9 个道具"},
      {123 - 1, "Untouchable \n15 items", "不可触及 \n15 个道具"},
      {123 - 2, "First-Aid \n11 items", "急救 \n11 个道具"},
      {26, "Are you sure you want to restart the level?", nullptr},
      {79, "If you restart the level,\nyou'll lose a life!", nullptr},
      {28, "Do you want to exit into the main menu?\nCurrent mission progress will be lost",
       nullptr},
      {80, "Are you sure you want to leave\nthe level? You'll lose a life!", nullptr},
      {44, "It's shopping time!", "购物时间到了！"},
      {45, "#\nwill help you to win a victory in the\nnext battle! Do you want to buy it?",
       nullptr},
      {8, "Is it hard?", "游戏难吗？"},
      {18, "#\nwill help you\nDo you want to buy it?", "#\n会帮助你,\n你想买吗？"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Row(c.id).values[0], c.english) << c.id;
    if (c.shown) {
      EXPECT_EQ(Shown(c.id), c.shown) << c.id;
    }
  }
  // rfind with position 0 can match only at the start, so this is a "starts with" test: the '#'
  // must stand alone on the first line.
  EXPECT_EQ(Shown(45).rfind("#\n", 0), 0u);
}

// Whole sentences are compared because the amount sits in a different place in each language:
// Korean and Japanese begin with it, the others have it inside.
TEST_F(LocalizedTextsTest, GotCoinsIsComposedWithTheVideoReward) {
  const std::pair<LANGUAGE, const char*> cases[] = {
      {LANGUAGE::ENGLISH, "You got 100 coins!"},
      {LANGUAGE::GERMAN, "Du hast 100 Münzen erhalten!"},
      {LANGUAGE::FRENCH, "Vous avez 100 pièces !"},
      {LANGUAGE::SPANISH, "¡Obtuviste 100 monedas!"},
      {LANGUAGE::ITALIAN, "Hai vinto 100 monete!"},
      {LANGUAGE::RUSSIAN, "Вы получили 100 монет!"},
      {LANGUAGE::KOREAN, "100개의 코인을 받으셨습니다!"},
      {LANGUAGE::JAPANESE, "100コインをゲット!"},
      {LANGUAGE::CHINESE_2, "你获得了100钱币!"},
  };
  for (const auto& [language, text] : cases)
    EXPECT_EQ(Row(128).In(language), text) << EnumName(language);
}

TEST_F(LocalizedTextsTest, CallerConventionsHoldInEveryLanguage) {
  // Counts the pieces that splitting at line breaks would give, so three breaks make four pieces.
  auto parts = [](const std::string& text) {
    return std::count(text.begin(), text.end(), '\n') + 1;
  };
  for (int language = 0; language < kLanguageCount; ++language) {
    // Four pieces around the missing coins and the pack's coins.
    EXPECT_EQ(parts(Row(16).values[language]), 4) << language;
    // A title and a message.
    EXPECT_EQ(parts(Row(29).values[language]), 2) << language;
    // The '#' marks a place to fill in, and a translation that drops it would leave nowhere to put
    // the value.
    EXPECT_NE(Row(18).values[language].find('#'), std::string::npos) << language;
    EXPECT_NE(Row(127).values[language].find('#'), std::string::npos) << language;
  }
  // The caption of mission 12, built as the callers build it.
  auto caption = [](const std::string& header) {
    // Keeps what stands before the first line break and appends the number. The English header
    // needs its trailing space to give "Mission 12", while the Chinese one has none and gives
    // "任务12".
    return header.substr(0, header.find('\n')) + "12";
  };
  EXPECT_EQ(caption(Row(11).values[0]), "Mission 12");
  EXPECT_EQ(caption(Shown(11)), "任务12");
  // The shortfall message, built as the callers build it (150 missing, a pack of 500).
  std::vector<std::string> p;
  // A copy, because the loop below eats the string from the front.
  std::string english = Row(16).values[0];
  for (size_t at; (at = english.find('\n')) != std::string::npos; english.erase(0, at + 1))
    p.push_back(english.substr(0, at));
  // The text after the last break never meets the loop's condition, so it is added here as the
  // fourth piece.
  p.push_back(english);
  // The pieces are "You need ", " more Coins to complete your purchase", "Buy " and " coins?".
  // Their edge spaces are part of the text: trimming them would glue the numbers to the words.
  EXPECT_EQ(p[0] + "150" + p[1] + "\n" + p[2] + "500" + p[3],
            "You need 150 more Coins to complete your purchase\nBuy 500 coins?");
}

TEST_F(LocalizedTextsTest, ThePlayerNeverSeesEnglishOrALanguageName) {
  // These rows used to show English or the word "chinese" to the Chinese player.
  const std::pair<TEXT_ID, const char*> cases[] = {
      {TEXT_ID::MOVIE4_1, "完"},
      {TEXT_ID::MOVIE4_2, "未完待续……"},
      {TEXT_ID::TEMP_CAPTION, "实验室"},
      {TEXT_ID::CANCEL, "取消"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(LocalizedTexts::GetValue(id), text);
  for (TEXT_ID id : {TEXT_ID::TEMP_DESCRIPTION_SHOW, TEXT_ID::TEMP_DESCRIPTION_BUY}) {
    // Only a difference from the English column is required, so the wording of these descriptions
    // can change freely.
    EXPECT_NE(LocalizedTexts::GetValue(id), Row(static_cast<int>(id)).values[0]);
  }
  for (TEXT_ID id : {TEXT_ID::MOVIE4_1, TEXT_ID::MOVIE4_2})
    for (const std::string& text : Row(static_cast<int>(id)).values) {
      EXPECT_FALSE(text.empty());
      // Compares the whole string, so a sentence that merely contains one of these words still
      // passes.
      for (const char* name :
           {"german", "french", "spanish", "italian", "chinese", "korean", "japanese"})
        EXPECT_NE(text, name);
    }
}

TEST_F(LocalizedTextsTest, RowsFilledAsTheTableSays) {
  int placeholders = 0;
  for (int id = 0; id < kTextIdCount; ++id) {
    EXPECT_FALSE(Shown(id).empty()) << EnumName(static_cast<TEXT_ID>(id));
    bool all = true;
    // A row counts as a placeholder only if all ten columns hold it, so one translated column
    // takes it out of the count. Filling one of the ten such rows means lowering the number below.
    for (const std::string& text : Row(id).values) all = all && text == LocalizedText::kPlaceholder;
    placeholders += all;
  }
  EXPECT_EQ(placeholders, 10);
  // The last four columns repeat the English text, the same fill that the six-argument
  // LocalizedText constructor gives.
  EXPECT_EQ(Row(1).values, (std::array<std::string, kLanguageCount>{
                               "english", "german", "french", "spanish", "italian", "russian",
                               "english", "english", "english", "english"}));
  // The credits are one text shared by all languages, so an edit must reach each column, and the
  // closing line break has to stay.
  const std::string& credits = Row(68).values[0];
  for (const std::string& text : Row(68).values) EXPECT_EQ(text, credits);
  EXPECT_EQ(credits.back(), '\n');
}

}  // namespace
