// The ten languages every text of the game is written in. The value of a language is the
// index of its string in every text (`LocalizedText::values`).
#pragma once

#include <optional>
#include <string_view>

enum class LANGUAGE : int {
  UNKNOWN = -1,
  ENGLISH = 0,
  GERMAN = 1,
  FRENCH = 2,
  SPANISH = 3,
  ITALIAN = 4,
  RUSSIAN = 5,
  CHINESE = 6,  // traditional characters
  KOREAN = 7,
  JAPANESE = 8,
  CHINESE_2 = 9,  // simplified characters: the language this edition shows
  ALL = 10,
};

inline constexpr int kLanguageCount = 10;

// The text form of a value; empty for a value without a name.
constexpr std::string_view EnumName(LANGUAGE value) {
  switch (value) {
    case LANGUAGE::UNKNOWN:
      return "UNKNOWN";
    case LANGUAGE::ENGLISH:
      return "ENGLISH";
    case LANGUAGE::GERMAN:
      return "GERMAN";
    case LANGUAGE::FRENCH:
      return "FRENCH";
    case LANGUAGE::SPANISH:
      return "SPANISH";
    case LANGUAGE::ITALIAN:
      return "ITALIAN";
    case LANGUAGE::RUSSIAN:
      return "RUSSIAN";
    case LANGUAGE::CHINESE:
      return "CHINESE";
    case LANGUAGE::KOREAN:
      return "KOREAN";
    case LANGUAGE::JAPANESE:
      return "JAPANESE";
    case LANGUAGE::CHINESE_2:
      return "CHINESE_2";
    case LANGUAGE::ALL:
      return "ALL";
  }
  return {};
}

// The language of a name (as EnumName writes it); none for any other text.
constexpr std::optional<LANGUAGE> ParseLanguage(std::string_view name) {
  for (int i = -1; i <= kLanguageCount; ++i)
    if (EnumName(static_cast<LANGUAGE>(i)) == name) return static_cast<LANGUAGE>(i);
  return std::nullopt;
}
