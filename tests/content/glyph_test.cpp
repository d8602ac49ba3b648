// Every text the player can see must be drawable with the game's CJK font.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/language.h"
#include "content/text_file.h"
#include "engine/render/font_locator.h"

namespace {

std::filesystem::path Font() {
  const auto font = engine::FindCjkFont();
  // ADD_FAILURE records the failure without returning, which suits a function that must return a
  // value. The caller then goes on with an empty path.
  if (!font) ADD_FAILURE() << engine::MissingCjkFontMessage();
  return font.value_or("");
}

std::string Hex(char32_t c) {
  char buffer[16];
  // At least four hex digits, so 'a' prints as U+0061. Even eight digits fit in the buffer with
  // the prefix and the terminator.
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

TEST(FontLocator, FindsTheCjkFont) {
  const auto font = engine::FindCjkFont();
  // Stops here when there is no font, since *font below needs a value.
  ASSERT_TRUE(font.has_value()) << engine::MissingCjkFontMessage();
  EXPECT_TRUE(std::filesystem::exists(*font));
  EXPECT_NE(engine::MissingCjkFontMessage().find("fonts-wqy-microhei"), std::string::npos);
}

TEST(FontLocator, MissingGlyphs) {
  const auto font = Font();
  EXPECT_TRUE(engine::MissingGlyphs(font, "种子\n防守！ Mission 12 ЗаполниТекст 미션").empty());
  // A private-use character no font of ours carries, reported once.
  EXPECT_EQ(engine::MissingGlyphs(font, "a\uE000b\uE000"), std::vector<char32_t>{0xE000});
  // With a font that can't be opened each character counts as missing, in text order, but the line
  // break is still left out.
  EXPECT_EQ(engine::MissingGlyphs("/nonexistent.ttf", "ab\n"), (std::vector<char32_t>{'a', 'b'}));
  // The stray byte becomes U+FFFD and decoding resumes at the next character.
  EXPECT_EQ(engine::DecodeUtf8("a\xff种"), (std::vector<char32_t>{'a', 0xFFFD, 0x79CD}));
}

TEST(FontLocator, EveryShownTextHasAllItsGlyphs) {
  const auto font = Font();
  const std::filesystem::path folder = std::filesystem::path(MF_SOURCE_DATA_DIR) / "texts";
  int rows = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".tsv") continue;
    std::vector<std::string> errors;
    const TextFile file = TextFile::Read(entry.path(), errors);
    for (const TextRow& row : file.rows()) {
      ++rows;
      // Glyphs are checked for the CHINESE_2 column alone, the one the player sees.
      const std::string& shown = row.text.values[static_cast<int>(LANGUAGE::CHINESE_2)];
      for (char32_t c : engine::MissingGlyphs(font, shown))
        ADD_FAILURE() << entry.path().filename() << ":" << row.line << " " << row.id << ": "
                      << Hex(c) << " has no glyph";
    }
  }
  // Guards against passing with nothing checked: more than 182 rows must have been read.
  EXPECT_GT(rows, 129 + 53);
}

}  // namespace
