// The menus' own words that the interface table (TEXT_ID) has no row for: the captions of the
// dialog buttons, the message of screens still to come and the gift-code prompt. They live in
// data/texts/menus.tsv and are read once, at the first use; a row the file lacks shows the
// placeholder text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class MENU_TEXT : int {
  OK,
  YES,
  NO,
  COMING_CAPTION,
  COMING_TEXT,
  PROMO_TITLE,
  PROMO_MESSAGE,
  PROMO_HINT,
  PROMO_TYPE_HINT,
  PROMO_EMPTY,
  PROMO_UNKNOWN,
  LIVES_FULL,
  UNLOCK_FOR_COINS,
  COINS_MISSING,
  NEXT_LIFE,
  SERVICE_UNAVAILABLE,
  SHOP_TAB_FIGHTERS,
  SHOP_TAB_POWERUPS,
  SHOP_SALES,
  SHOP_COIN_PACKS,
  SHOP_MEDAL_PACKS,
  SHOP_FREE_COINS,
  SHOP_SOLD_OUT,
  SHOP_COINS_LEFT,
  DEAL_ENDS_IN,
  DEAL_GONE,
  ACHIEV_DONE,
  ACHIEV_CLOSE,
  ALL
};

class MenuTexts {
 public:
  MenuTexts() = delete;
  static constexpr const char* kFileName = "menus.tsv";

  // The text in the current language.
  static const std::string& Get(MENU_TEXT id);
  // The row id of a text ("OK", "PROMO_TITLE", ...).
  static std::string_view Name(MENU_TEXT id);
  // The id of every row of the file, in order.
  static std::vector<std::string> FileIds();
};
