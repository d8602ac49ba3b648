// One text of the game in the ten languages: `values[i]` is the text in the language whose
// LANGUAGE value is i. Every interface text, briefing, shop description and offer name is one.
// The shorter constructors fill the languages they are not given the way the old tables did:
// the Asian slots repeat a text, and a text made from nothing holds a placeholder everywhere
// so that a row nobody wrote is plain to see on screen.
#pragma once

#include <array>
#include <string>

#include "content/language.h"

class LocalizedText {
 public:
  // The placeholder of a text that was never written.
  static constexpr const char* kPlaceholder = "ЗаполниТекст";

  // All ten slots hold the placeholder.
  LocalizedText();
  // All ten slots hold `value`.
  explicit LocalizedText(std::string value);
  // The six in order; CHINESE, KOREAN, JAPANESE and CHINESE_2 repeat the English text.
  LocalizedText(std::string english, std::string german, std::string french, std::string spanish,
                std::string italian, std::string russian);
  // The nine in order; CHINESE_2 repeats the CHINESE text.
  LocalizedText(std::string english, std::string german, std::string french, std::string spanish,
                std::string italian, std::string russian, std::string chinese, std::string korean,
                std::string japanese);
  LocalizedText(std::string english, std::string german, std::string french, std::string spanish,
                std::string italian, std::string russian, std::string chinese, std::string korean,
                std::string japanese, std::string chinese_2);
  explicit LocalizedText(std::array<std::string, kLanguageCount> values)
      : values(std::move(values)) {}

  // The text in `language`; empty for UNKNOWN, ALL or any value outside the ten.
  const std::string& In(LANGUAGE language) const;

  std::array<std::string, kLanguageCount> values;
};
