/*
 * Looks up the comics' words by enum value. The first valid request loads the whole file into a
 * static table; later ones only index it and choose the current language's string. A value outside
 * the table, ALL included, gets an empty string without touching the file.
 */
#include "content/comic_texts.h"

#include <array>

#include "content/localization_kelto.h"
#include "content/localized_text.h"
#include "content/text_file.h"

namespace {

constexpr int kCount = static_cast<int>(COMIC_TEXT::ALL);

// Position is the link to COMIC_TEXT: SKIP is 7, so "SKIP" must stay the eighth name.
constexpr std::array<std::string_view, kCount> kNames = {"INTRO_1", "INTRO_2", "INTRO_3", "INTRO_4",
                                                         "FINAL_1", "FINAL_2", "FINAL_3", "SKIP",
                                                         "LOADING", "CREDITS", "OFFLINE"};

const std::array<LocalizedText, kCount>& Table() {
  static const std::array<LocalizedText, kCount> table = [] {
    const TextFile file = TextFile::LoadFromDataRoot(ComicTexts::kFileName);
    std::array<LocalizedText, kCount> texts;
    for (int i = 0; i < kCount; ++i) texts[i] = file.Get(kNames[i]);
    return texts;
  }();
  return table;
}

}  // namespace

const std::string& ComicTexts::Get(COMIC_TEXT id) {
  static const std::string kNone;
  const int i = static_cast<int>(id);
  if (i < 0 || i >= kCount) return kNone;
  return Table()[i].In(Localization_Kelto::language());
}

std::vector<std::string> ComicTexts::FileIds() {
  return {kNames.begin(), kNames.end()};
}
