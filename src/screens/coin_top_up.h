// The coin top-up that the shop, the battle's power-up purchase and the end-of-level offers
// share when the coins fall short of a price: the smallest coin pack that covers the shortfall
// and the question that names both numbers. Packs are credited on the press in this edition
// (there is no payment step), so taking the offer adds the pack's coins at once.
#pragma once

#include <string>

namespace coin_top_up {

// The index (0..4) of the smallest coin pack whose coins reach `shortfall`; -1 when even the
// largest falls short.
int PackFor(int shortfall);

// The question of the top-up: the four lines of NOT_ENOUGH_TEXT with the shortfall between
// the first two and the pack's coins between the last two. A text with fewer lines reads the
// missing ones as empty.
std::string Question(int shortfall, int pack);

// The coins of pack `pack` (0..4); 0 for another index.
int PackCoins(int pack);

}  // namespace coin_top_up
