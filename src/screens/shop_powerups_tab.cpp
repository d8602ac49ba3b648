/*
 * Sets up seven offers, where offers 0 to 5 come in pairs per power-up and 6 is the pack.
 * OnActivate writes each row's texts and lock state, then has Foldout lay the rows out in
 * kStackOrder, which differs from the slot order. Locked and LockLabel are static and share one
 * mapping from offer to power-up id, so a change to the pairing must be made in both.
 */
#include "screens/shop_powerups_tab.h"

#include "content/localized_texts.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "screens/shop_rows.h"
#include "screens/shop_slots.h"

using namespace shop_rows;

namespace {

// By power-up id (0 airstrike, 1 untouchable, 2 first aid): the level id whose reaching
// opens it, and the mission the locked offer names.
constexpr int kOpenLevel[3] = {23, 12, 16};
constexpr const char* kOpenMission[3] = {"24", "13", "17"};

// Indexes without a check, so `id` must be 0 to 2.
bool PowerupOpen(int id) {
  return LevelReached(kOpenLevel[id]) || Upgrade::GetSpec(id) >= 0;
}

}  // namespace

bool ShopPowerupsTab::Locked(int k) {
  if (k < 0 || k > 6) return false;
  // The pack needs its own case, since 2 - 6 / 2 would give id -1.
  if (k == 6) return !(PowerupOpen(0) && PowerupOpen(1) && PowerupOpen(2));
  // Offer 3 gives 2 - 1 = 1, which opens at level 12 and is labelled "13".
  return !PowerupOpen(2 - k / 2);
}

std::string ShopPowerupsTab::LockLabel(int k) {
  if (k < 0 || k >= 6) return {};
  return kOpenMission[2 - k / 2];
}

void ShopPowerupsTab::OnCreate() {
  const engine::Ref<ShopPowerupsTab> self(this);
  for (const auto& ref : slots)
    if (ShopPowerupsSlot* slot = ref.get())
      slot->foldoutCallbak = [self](int index) {
        if (ShopPowerupsTab* tab = self.get()) tab->Foldout(index);
      };
}

void ShopPowerupsTab::OnActivate() {
  for (int k = 0; k < kSlotCount; ++k) {
    ShopPowerupsSlot* slot = slots[static_cast<size_t>(k)].get();
    if (!slot) continue;
    // The fighters' rows use items 0 to 13, so these take 14 to 20.
    const int item = 14 + k;
    SetText(slot->caption, Line(item, 0));
    slot->SetDescription(0, Line(item, 1));
    slot->SetDescription(1, Line(item, 2));
    SetText(slot->price, Price(item));
    const bool locked = Locked(k);
    // The pack has no label and keeps its catalogue text even while locked.
    if (locked && !LockLabel(k).empty())
      slot->SetDescription(
          0, Replace(LocalizedTexts::GetValue(TEXT_ID::AVAILABLE_FROM), "#", LockLabel(k)));
    SetBuyable(*slot, !locked);
  }
  Foldout(-1);
}

void ShopPowerupsTab::Foldout(int index) {
  _selectedSlot = index == _selectedSlot ? -1 : index;
  float y = 0;
  if (object().activeInHierarchy()) {
    for (int k : kStackOrder) {
      ShopPowerupsSlot* slot = slots[static_cast<size_t>(k)].get();
      // A skipped row adds nothing to y, so the next one closes the space.
      if (!slot || !RowActive(slot->object())) continue;
      const bool selected = slot->index == _selectedSlot;
      const float height = selected ? kUnfolded : kFolded;
      PlaceRow(slot->object(), y, height);
      if (slot->description.size() >= 2) SetShown(slot->description[1], selected);
      if (!slot->toDisable.empty()) SetShown(slot->toDisable[0], selected);
      SetSprite(slot->foldout, foldoutSprites[selected ? 1 : 0]);
      y += height + kGap;
    }
  }
  SetContentHeight(content, y + kGap);
}
