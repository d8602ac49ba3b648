/*
 * Fills the rows of the coin and medal lists with texts and prices taken from the shop's item
 * table. A slot's place in its list plus the list's first item number gives its table row. The
 * coin tab first decides which rows are active and then stacks those, while the medal tab only
 * writes texts.
 */
#include "screens/shop_coins_tab.h"

#include "engine/core/object.h"
#include "engine/storage/pref_store.h"
#include "screens/shop_rows.h"
#include "screens/shop_slots.h"
#include "services/kelto_platform.h"

using namespace shop_rows;

void ShopCoinsTab::OnActivate() {
  const int start = static_cast<int>(startIndex);
  for (size_t i = 0; i < slots.size(); ++i) {
    ShopCoinsSlot* slot = slots[i].get();
    if (!slot) continue;
    const int row = start + static_cast<int>(i);
    SetText(slot->caption, Line(row, 0));
    slot->SetDescription(0, Line(row, 1));
    // In the pack list the price is written here; in the free list the price texts are left as
    // they were.
    if (startIndex == SHOP_ITEM::COINS_10) {
      if (i == 5) {
        SetText(slot->caption, Line(SHOP_ITEM::RESTORE, 0));
        slot->SetDescription(0, Line(SHOP_ITEM::RESTORE, 1));
        SetText(slot->price, "OK");
      } else {
        SetText(slot->price, Price(row));
      }
      slot->object().SetActive(i < 5);
    } else {
      const auto& prefs = engine::Prefs();
      if (i == 0) slot->object().SetActive(Kelto_Platform::current != PLATFORM::AndroidAmazone);
      if (i == 1) slot->object().SetActive(!prefs.HasKey(kLikeKey));
      if (i == 2) slot->object().SetActive(!prefs.HasKey(kFollowKey));
    }
  }
  // Stacking needs a second pass, since a hidden row must leave no hole.
  float y = 0;
  for (const auto& ref : slots) {
    ShopCoinsSlot* slot = ref.get();
    if (!slot || !RowActive(slot->object())) continue;
    PlaceRow(slot->object(), y, RowHeight(slot->object()));
    y += RowHeight(slot->object()) + kGap;
  }
  SetContentHeight(content, y + kGap);
}

void ShopMedalsTab::OnActivate() {
  for (size_t i = 0; i < slots.size(); ++i) {
    ShopCoinsSlot* slot = slots[i].get();
    if (!slot) continue;
    const int row = static_cast<int>(SHOP_ITEM::MEDAL_5) + static_cast<int>(i);
    SetText(slot->caption, Line(row, 0));
    slot->SetDescription(0, Line(row, 1));
    SetText(slot->price, Price(row));
  }
}
