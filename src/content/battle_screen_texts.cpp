/*
 * Answers a battle screen text by enum value in the current language. The value indexes a table
 * that is filled once from the text file, and the language is picked at each call, so a change of
 * language needs no reload.
 */
#include "content/battle_screen_texts.h"

#include <array>

#include "content/localization_kelto.h"
#include "content/text_file.h"

namespace {

constexpr int kCount = static_cast<int>(BATTLE_TEXT::ALL);

// Must keep the order of BATTLE_TEXT, since the value is the index: CONTINUE_PRICE is 9 and finds
// the tenth name.
constexpr std::array<std::string_view, kCount> kNames = {
    "RESUME",       "RESTART",          "TO_MAP", "NEXT",           "SHOP",    "FREE_COINS",
    "SOUND",        "NEW_BEST",         "COINS",  "CONTINUE_PRICE", "GIVE_UP", "LIVES",
    "LEVEL_BROKEN", "LEVEL_BROKEN_HINT"};

const std::array<LocalizedText, kCount>& Table() {
  static const std::array<LocalizedText, kCount> table = [] {
    const TextFile file = TextFile::LoadFromDataRoot(BattleScreenTexts::kFileName);
    std::array<LocalizedText, kCount> texts;
    for (int i = 0; i < kCount; ++i) texts[i] = file.Get(kNames[i]);
    return texts;
  }();
  return table;
}

}  // namespace

const std::string& BattleScreenTexts::Get(BATTLE_TEXT id) {
  static const std::string kNone;
  const int i = static_cast<int>(id);
  if (i < 0 || i >= kCount) return kNone;
  return Table()[i].In(Localization_Kelto::language());
}

std::vector<std::string> BattleScreenTexts::FileIds() {
  return {kNames.begin(), kNames.end()};
}
