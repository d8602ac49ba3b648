/*
 * Fills the ten language slots from one, six, nine or ten strings, and hands out a slot by
 * language. The lists follow the numeric order of LANGUAGE, because In uses that value as the
 * index.
 */
#include "content/localized_text.h"

#include <utility>

LocalizedText::LocalizedText() {
  values.fill(kPlaceholder);
}

LocalizedText::LocalizedText(std::string value) {
  values.fill(value);
}

// The English text is copied into five slots, so it is not moved: moving it into the first would
// leave the last four without their text.
LocalizedText::LocalizedText(std::string english, std::string german, std::string french,
                             std::string spanish, std::string italian, std::string russian)
    : values{english,
             std::move(german),
             std::move(french),
             std::move(spanish),
             std::move(italian),
             std::move(russian),
             english,
             english,
             english,
             english} {}

// The Chinese text fills slots 6 and 9, so it is copied, while the others are moved.
LocalizedText::LocalizedText(std::string english, std::string german, std::string french,
                             std::string spanish, std::string italian, std::string russian,
                             std::string chinese, std::string korean, std::string japanese)
    : values{std::move(english),
             std::move(german),
             std::move(french),
             std::move(spanish),
             std::move(italian),
             std::move(russian),
             chinese,
             std::move(korean),
             std::move(japanese),
             chinese} {}

LocalizedText::LocalizedText(std::string english, std::string german, std::string french,
                             std::string spanish, std::string italian, std::string russian,
                             std::string chinese, std::string korean, std::string japanese,
                             std::string chinese_2)
    : values{std::move(english),  std::move(german),   std::move(french),  std::move(spanish),
             std::move(italian),  std::move(russian),  std::move(chinese), std::move(korean),
             std::move(japanese), std::move(chinese_2)} {}

const std::string& LocalizedText::In(LANGUAGE language) const {
  // A static empty string gives the returned reference something that outlives the call.
  static const std::string kNone;
  const int i = static_cast<int>(language);
  if (i < 0 || i >= kLanguageCount) return kNone;
  return values[i];
}
