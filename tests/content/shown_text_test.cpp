// The shown column (simplified Chinese) of the achievements: simplified characters only, no
// English words, and the right words (喂给, not 为给, for feeding the toad).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/language.h"
#include "content/text_file.h"
#include "engine/render/font_locator.h"

namespace {

// Traditional forms that have a different simplified form, as they turned up in these texts.
constexpr const char32_t kTraditional[] = U"後戰殺國給餵為們這說時會來對過還個麼殭屍獵";

TEST(ShownText, AchievementsAreInSimplifiedChineseWithoutEnglishWords) {
  std::vector<std::string> errors;
  const TextFile file = TextFile::Read(
      std::filesystem::path(MF_SOURCE_DATA_DIR) / "texts" / "achievements.tsv", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_FALSE(file.rows().empty());
  for (const TextRow& row : file.rows()) {
    const std::string& shown = row.text.values[static_cast<int>(LANGUAGE::CHINESE_2)];
    SCOPED_TRACE("achievements.tsv:" + std::to_string(row.line) + " " + row.id + ": " + shown);
    EXPECT_EQ(shown.find("为给"), std::string::npos);
    for (char32_t c : engine::DecodeUtf8(shown)) {
      EXPECT_FALSE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << "a Latin letter";
      EXPECT_EQ(std::u32string_view(kTraditional).find(c), std::u32string_view::npos)
          << "a traditional character U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

}  // namespace
