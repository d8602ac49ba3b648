/*
 * Looks up the coin packs in CONST::PRICE_COINS and words the offer; the index that PackFor
 * returns is the one that Question and PackCoins take.
 */
#include "screens/coin_top_up.h"

#include <vector>

#include "battle/const.h"
#include "content/localized_texts.h"

namespace coin_top_up {

int PackCoins(int pack) {
  if (pack < 0 || pack >= static_cast<int>(CONST::PRICE_COINS.size())) return 0;
  return CONST::PRICE_COINS[static_cast<size_t>(pack)];
}

int PackFor(int shortfall) {
  // The first match is the smallest pack only while PRICE_COINS is in ascending order.
  for (size_t i = 0; i < CONST::PRICE_COINS.size(); ++i)
    if (CONST::PRICE_COINS[i] >= shortfall) return static_cast<int>(i);
  return -1;
}

std::string Question(int shortfall, int pack) {
  const std::string& text = LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_TEXT);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  // Pads a short text and cuts a long one, so that indexes 0 to 3 below exist.
  lines.resize(4);
  return lines[0] + std::to_string(shortfall) + lines[1] + "\n" + lines[2] +
         std::to_string(PackCoins(pack)) + lines[3];
}

}  // namespace coin_top_up
