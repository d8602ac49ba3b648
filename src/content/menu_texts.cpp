/*
 * Serves the menu words by turning a MENU_TEXT value into a row name and loading that row's text.
 * The enum value indexes both the name list and the loaded table, so the three must stay in step.
 * The table is built at the first Get and kept for the rest of the process.
 */
#include "content/menu_texts.h"

#include <array>

#include "content/localization_kelto.h"
#include "content/text_file.h"

namespace {

// ALL must stay last in the enum, since its value is the number of texts.
constexpr int kCount = static_cast<int>(MENU_TEXT::ALL);

// The names stand in enum order: YES is 1, so kNames[1] must be "YES". Too many names fail to
// compile, but a missing one leaves an empty name at the end, and names in the wrong order fetch
// the wrong rows.
constexpr std::array<std::string_view, kCount> kNames = {"OK",
                                                         "YES",
                                                         "NO",
                                                         "COMING_CAPTION",
                                                         "COMING_TEXT",
                                                         "PROMO_TITLE",
                                                         "PROMO_MESSAGE",
                                                         "PROMO_HINT",
                                                         "PROMO_TYPE_HINT",
                                                         "PROMO_EMPTY",
                                                         "PROMO_UNKNOWN",
                                                         "LIVES_FULL",
                                                         "UNLOCK_FOR_COINS",
                                                         "COINS_MISSING",
                                                         "NEXT_LIFE",
                                                         "SERVICE_UNAVAILABLE",
                                                         "SHOP_TAB_FIGHTERS",
                                                         "SHOP_TAB_POWERUPS",
                                                         "SHOP_SALES",
                                                         "SHOP_COIN_PACKS",
                                                         "SHOP_MEDAL_PACKS",
                                                         "SHOP_FREE_COINS",
                                                         "SHOP_SOLD_OUT",
                                                         "SHOP_COINS_LEFT",
                                                         "DEAL_ENDS_IN",
                                                         "DEAL_GONE",
                                                         "ACHIEV_DONE",
                                                         "ACHIEV_CLOSE"};

// The static is initialised by the lambda once, so a failed load is not tried again, and the
// references Get returns stay valid until the program ends.
const std::array<LocalizedText, kCount>& Table() {
  static const std::array<LocalizedText, kCount> table = [] {
    const TextFile file = TextFile::LoadFromDataRoot(MenuTexts::kFileName);
    std::array<LocalizedText, kCount> texts;
    for (int i = 0; i < kCount; ++i) texts[i] = file.Get(kNames[i]);
    return texts;
  }();
  return table;
}

}  // namespace

const std::string& MenuTexts::Get(MENU_TEXT id) {
  static const std::string kNone;
  const int i = static_cast<int>(id);
  // ALL equals kCount, so it gets the empty string like other values out of range.
  if (i < 0 || i >= kCount) return kNone;
  return Table()[i].In(Localization_Kelto::language());
}

std::string_view MenuTexts::Name(MENU_TEXT id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < kCount ? kNames[i] : std::string_view();
}

std::vector<std::string> MenuTexts::FileIds() {
  return {kNames.begin(), kNames.end()};
}
