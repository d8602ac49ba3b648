// The shop catalogue: one row per SHOP_ITEM with its price label, its description in the ten
// languages (the caption on the first line, the details on the following ones) and the name
// under which the end-of-level screen offers it. The table is built once, at the first use,
// from the tuning tables (prices, pack amounts) and data/texts/shop.tsv; later changes of
// either do not reach it. It holds nothing of the player's: what is owned comes from the wallet.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/language.h"
#include "content/localized_text.h"
#include "economy/shop_item.h"

class ShopDesc {
 public:
  ShopDesc() = default;
  // The ten descriptions in LANGUAGE order.
  ShopDesc(int iconIndex, std::string price, std::array<std::string, kLanguageCount> description,
           LocalizedText offerName);
  // Nine descriptions; the CHINESE text serves CHINESE_2 as well.
  ShopDesc(int iconIndex, std::string price, std::string english, std::string german,
           std::string french, std::string spanish, std::string italian, std::string russian,
           std::string chinese, std::string korean, std::string japanese, LocalizedText offerName);

  // The rows by SHOP_ITEM value.
  static const std::array<ShopDesc, kShopItemCount>& list();
  // Forgets the texts read, so the next use reads the file again as a new process would.
  static void Unload();
  static const ShopDesc& Get(SHOP_ITEM item) { return list()[static_cast<int>(item)]; }

  // The description in `language` cut at its line breaks: the caption, then the details.
  std::vector<std::string> Lines(LANGUAGE language) const;
  // Line `index` of that description; empty when the text has no such line (languages differ
  // in how many detail lines they have).
  std::string Line(LANGUAGE language, int index) const;

  // The ids shop.tsv must hold.
  static std::vector<std::string> TextIds();
  static constexpr const char* kFileName = "shop.tsv";
  // The word that stands for a pack's coins or medals in the file.
  static constexpr const char* kAmountMark = "{amount}";

  int iconIndex = 0;
  std::string price;
  std::array<std::string, kLanguageCount> description;
  LocalizedText offerName;
};
