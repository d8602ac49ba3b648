/*
 * Checks how a LocalizedText spreads its constructor arguments over ten language slots, how In
 * picks a slot, and that language names survive a round trip through text. Slot order is the
 * argument order, so the constructors and the LANGUAGE values have to agree on it.
 */
#include "content/localized_text.h"

#include <gtest/gtest.h>

namespace {

using Slots = std::array<std::string, kLanguageCount>;

// Missing languages are filled from given ones. Six arguments leave slots 6 to 9 with the English
// text, while nine leave only slot 9, which copies slot 6 ("tw").
TEST(LocalizedText, ConstructorsFillTheTenSlots) {
  const struct {
    LocalizedText text;
    Slots expected;
  } cases[] = {
      {LocalizedText(),
       Slots{"ЗаполниТекст", "ЗаполниТекст", "ЗаполниТекст", "ЗаполниТекст", "ЗаполниТекст",
             "ЗаполниТекст", "ЗаполниТекст", "ЗаполниТекст", "ЗаполниТекст", "ЗаполниТекст"}},
      {LocalizedText("x"), Slots{"x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}},
      {LocalizedText("en", "de", "fr", "es", "it", "ru"),
       Slots{"en", "de", "fr", "es", "it", "ru", "en", "en", "en", "en"}},
      {LocalizedText("en", "de", "fr", "es", "it", "ru", "tw", "ko", "ja"),
       Slots{"en", "de", "fr", "es", "it", "ru", "tw", "ko", "ja", "tw"}},
      {LocalizedText("en", "de", "fr", "es", "it", "ru", "tw", "ko", "ja", "zh"),
       Slots{"en", "de", "fr", "es", "it", "ru", "tw", "ko", "ja", "zh"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text.values, c.expected);
}

TEST(LocalizedText, InAnswersEmptyOutsideTheTenLanguages) {
  const LocalizedText text("en", "de", "fr", "es", "it", "ru", "tw", "ko", "ja", "zh");
  EXPECT_EQ(text.In(LANGUAGE::CHINESE_2), "zh");
  EXPECT_EQ(text.In(LANGUAGE::ENGLISH), "en");
  EXPECT_EQ(text.In(LANGUAGE::UNKNOWN), "");
  EXPECT_EQ(text.In(LANGUAGE::ALL), "");
}

TEST(Language, NamesRoundTrip) {
  // Runs from -1 to kLanguageCount inclusive, so the values just outside the ten slots need names
  // that parse back too.
  for (int i = -1; i <= kLanguageCount; ++i) {
    const auto language = static_cast<LANGUAGE>(i);
    EXPECT_EQ(ParseLanguage(EnumName(language)), language);
  }
  EXPECT_FALSE(ParseLanguage("chinese").has_value());
}

}  // namespace
