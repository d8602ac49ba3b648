/*
 * Builds the shop's table from three sources: the fixed row layout below, the price and amount
 * constants, and the texts of the shop file. The first call to list runs Build, which looks up
 * each row's texts by its item name, fills in pack amounts and makes the price label. The finished
 * table stays in one shared optional until Unload empties it, and the next list call builds it
 * anew. Lines and Line then cut a row's description into single lines for display.
 */
#include "economy/shop_desc.h"

#include <optional>
#include <utility>

#include "battle/const.h"
#include "content/localized_texts.h"
#include "content/text_file.h"

namespace {

// Where a row's price label and pack amount come from.
enum class Price { Plant, PowerUp, BuyButton };
enum class Amount { None, Coins, Medals };

// `priceIndex` is not read for a BuyButton row, nor `amountIndex` for a row without an amount; the
// zeros there are fillers.
struct CatalogueRow {
  int iconIndex;
  Price price;
  int priceIndex;  // into PRICE_PLANT or PRICE_SPEC
  Amount amount;
  int amountIndex;  // into PRICE_COINS or MEDAL_PRICE
  bool offered;     // has an offer name
};

// Position is the SHOP_ITEM value, so rows must stay in enum order; the names at the right are not
// checked. A missing row would compile and be zero-filled at the end. In the plant prices the
// second raise sits 8 after the first, as with 5 and 13 for the pumpkin.
constexpr CatalogueRow kRows[kShopItemCount] = {
    {0, Price::Plant, 0, Amount::None, 0, true},         // SUNFLOWER_1
    {0, Price::Plant, 8, Amount::None, 0, true},         // SUNFLOWER_2
    {1, Price::Plant, 1, Amount::None, 0, true},         // TOMATO_1
    {1, Price::Plant, 9, Amount::None, 0, true},         // TOMATO_2
    {2, Price::Plant, 5, Amount::None, 0, true},         // PUMPKIN_1
    {2, Price::Plant, 13, Amount::None, 0, true},        // PUMPKIN_2
    {3, Price::Plant, 3, Amount::None, 0, true},         // PEAS_1
    {3, Price::Plant, 11, Amount::None, 0, true},        // PEAS_2
    {4, Price::Plant, 4, Amount::None, 0, true},         // CUCUMBER_1
    {4, Price::Plant, 12, Amount::None, 0, true},        // CUCUMBER_2
    {5, Price::Plant, 2, Amount::None, 0, true},         // CORN_1
    {5, Price::Plant, 10, Amount::None, 0, true},        // CORN_2
    {6, Price::Plant, 6, Amount::None, 0, true},         // PEPPER_1
    {6, Price::Plant, 14, Amount::None, 0, true},        // PEPPER_2
    {0, Price::PowerUp, 0, Amount::None, 0, true},       // FIRS_AID
    {1, Price::PowerUp, 1, Amount::None, 0, true},       // FIRS_AIDx3
    {3, Price::PowerUp, 2, Amount::None, 0, true},       // UNTOUCHABLE
    {4, Price::PowerUp, 3, Amount::None, 0, true},       // UNTOUCHABLEx3
    {6, Price::PowerUp, 4, Amount::None, 0, true},       // TOTAL_ANNIHILATION
    {7, Price::PowerUp, 5, Amount::None, 0, true},       // TOTAL_ANNIHILATIONx3
    {7, Price::PowerUp, 6, Amount::None, 0, true},       // PACK
    {0, Price::BuyButton, 0, Amount::Coins, 0, false},   // COINS_10
    {1, Price::BuyButton, 0, Amount::Coins, 1, false},   // COINS_22
    {2, Price::BuyButton, 0, Amount::Coins, 2, false},   // COINS_52
    {3, Price::BuyButton, 0, Amount::Coins, 3, false},   // COINS_70
    {4, Price::BuyButton, 0, Amount::Coins, 4, false},   // COINS_200
    {0, Price::Plant, 7, Amount::None, 0, true},         // UPGRADE_ALL
    {1, Price::Plant, 15, Amount::None, 0, true},        // ADD_DAMAGE
    {0, Price::BuyButton, 0, Amount::None, 0, false},    // COINS_FREE
    {0, Price::BuyButton, 0, Amount::None, 0, false},    // COINS_FACEBOOK
    {0, Price::BuyButton, 0, Amount::None, 0, false},    // COINS_TWITTER
    {0, Price::BuyButton, 0, Amount::Medals, 0, false},  // MEDAL_5
    {0, Price::BuyButton, 0, Amount::Medals, 1, false},  // MEDAL_15
    {0, Price::BuyButton, 0, Amount::Medals, 2, false},  // MEDAL_50
    {0, Price::BuyButton, 0, Amount::None, 0, false},    // RESTORE
    {0, Price::BuyButton, 0, Amount::None, 0, false},    // DOUBLE
};

// Build and TextIds both take the id from here, so the list of required ids matches what is looked
// up; item 20 gives "OFFER_PACK".
std::string OfferId(int item) {
  return "OFFER_" + std::string(EnumName(static_cast<SHOP_ITEM>(item)));
}

// The label is turned into text while the table is built, so the buy button's wording stays as it
// was then until Unload.
std::string PriceLabel(const CatalogueRow& row) {
  switch (row.price) {
    case Price::Plant:
      return std::to_string(CONST::PRICE_PLANT[row.priceIndex]);
    case Price::PowerUp:
      return std::to_string(CONST::PRICE_SPEC[row.priceIndex]);
    case Price::BuyButton:
      break;
  }
  return LocalizedTexts::GetValue(TEXT_ID::BUY_BUTTON);
}

std::array<ShopDesc, kShopItemCount> Build() {
  const TextFile file = TextFile::LoadFromDataRoot(ShopDesc::kFileName);
  std::array<ShopDesc, kShopItemCount> table;
  for (int i = 0; i < kShopItemCount; ++i) {
    const CatalogueRow& row = kRows[i];
    // Held by value, because the amounts are written into it and its texts are then moved into the
    // row.
    LocalizedText description = file.Get(EnumName(static_cast<SHOP_ITEM>(i)));
    if (row.amount != Amount::None) {
      const int amount = row.amount == Amount::Coins ? CONST::PRICE_COINS[row.amountIndex]
                                                     : CONST::MEDAL_PRICE[row.amountIndex];
      // Replaces every mark in every language. The search restarts from the front each time and
      // ends because the digits put in never contain the mark.
      for (std::string& text : description.values)
        for (size_t at; (at = text.find(ShopDesc::kAmountMark)) != std::string::npos;)
          text.replace(at, std::string_view(ShopDesc::kAmountMark).size(), std::to_string(amount));
    }
    // Rows that are not offered get an empty offer name without a lookup, so the file needs no
    // OFFER_ entry for them.
    table[i] = ShopDesc(row.iconIndex, PriceLabel(row), std::move(description.values),
                        row.offered ? file.Get(OfferId(i)) : LocalizedText());
  }
  return table;
}

}  // namespace

// Inside the initialisers the names in parentheses are the parameters, not the members they hide,
// so each value is moved out of the argument.
ShopDesc::ShopDesc(int iconIndex, std::string price,
                   std::array<std::string, kLanguageCount> description, LocalizedText offerName)
    : iconIndex(iconIndex),
      price(std::move(price)),
      description(std::move(description)),
      offerName(std::move(offerName)) {}

// `chinese` fills both index 6 and index 9, so it is copied; moving it at its first use could
// leave the second one empty.
ShopDesc::ShopDesc(int iconIndex, std::string price, std::string english, std::string german,
                   std::string french, std::string spanish, std::string italian,
                   std::string russian, std::string chinese, std::string korean,
                   std::string japanese, LocalizedText offerName)
    : ShopDesc(iconIndex, std::move(price),
               {std::move(english), std::move(german), std::move(french), std::move(spanish),
                std::move(italian), std::move(russian), chinese, std::move(korean),
                std::move(japanese), chinese},
               std::move(offerName)) {}

namespace {

// Kept inside a function so that it exists from the first call on, and shared by list and Unload,
// which must act on the same table.
std::optional<std::array<ShopDesc, kShopItemCount>>& LoadedTable() {
  static std::optional<std::array<ShopDesc, kShopItemCount>> table;
  return table;
}

}  // namespace

const std::array<ShopDesc, kShopItemCount>& ShopDesc::list() {
  auto& table = LoadedTable();
  if (!table) table = Build();
  return *table;
}

// Destroys the rows, so references obtained from list or Get must not be used afterwards.
void ShopDesc::Unload() {
  LoadedTable().reset();
}

// A text without a line break gives one line, even when it is empty, and "A\nB" gives two. Only a
// language outside the table gives no lines at all.
std::vector<std::string> ShopDesc::Lines(LANGUAGE language) const {
  const int i = static_cast<int>(language);
  if (i < 0 || i >= kLanguageCount) return {};
  std::vector<std::string> lines;
  const std::string& text = description[i];
  size_t start = 0;
  for (size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

// An unknown language needs no check of its own: Lines returns nothing, so any index is out of
// range.
std::string ShopDesc::Line(LANGUAGE language, int index) const {
  const std::vector<std::string> lines = Lines(language);
  if (index < 0 || index >= static_cast<int>(lines.size())) return {};
  return lines[index];
}

// Lists the 36 item names first and then the 23 offer ids, 59 in all.
std::vector<std::string> ShopDesc::TextIds() {
  std::vector<std::string> ids;
  for (int i = 0; i < kShopItemCount; ++i) ids.emplace_back(EnumName(static_cast<SHOP_ITEM>(i)));
  for (int i = 0; i < kShopItemCount; ++i)
    if (kRows[i].offered) ids.push_back(OfferId(i));
  return ids;
}
