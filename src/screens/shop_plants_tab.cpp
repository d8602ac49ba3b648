/*
 * Fills nine rows from the catalogue and the upgrade values, then stacks them in the content.
 * OnCreate gives the slots a callback that leads to Foldout. OnActivate sets texts, icons and buy
 * state first and calls Foldout last, because SetBuyable shows a buyable row's whole toDisable
 * list and Foldout then hides its first entry on folded rows. Empty slot references are skipped
 * throughout.
 */
#include "screens/shop_plants_tab.h"

#include <algorithm>

#include "battle/game_logic.h"
#include "content/localized_texts.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "screens/shop_rows.h"
#include "screens/shop_slots.h"

using namespace shop_rows;

namespace {

// Null for an index out of range, so the caller keeps the icon's present sprite when the list is
// short.
const std::string* At(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

void FillTexts(ShopPlantsSlot& slot, int item) {
  SetText(slot.caption, Line(item, 0));
  for (size_t j = 0; j < 3; ++j) slot.SetDescription(j, Line(item, static_cast<int>(j) + 1));
  SetText(slot.price, Price(item));
}

// With both flags false the row is locked: greyed, but without the sold-out mark.
void SetState(ShopPlantsSlot& slot, bool buyable, bool soldOut) {
  SetBuyable(slot, buyable);
  SetShown(slot.soldOut, soldOut);
}

}  // namespace

void ShopPlantsTab::OnCreate() {
  const engine::Ref<ShopPlantsTab> self(this);
  for (const auto& ref : slots)
    if (ShopPlantsSlot* slot = ref.get())
      slot->foldoutCallbak = [self](int index) {
        if (ShopPlantsTab* tab = self.get()) tab->Foldout(index);
      };
}

void ShopPlantsTab::OnActivate() {
  const int levelId = GameLogic::levelLocationNumber();
  for (int k = 0; k < 7; ++k) {
    ShopPlantsSlot* slot = slots[static_cast<size_t>(k)].get();
    if (!slot) continue;
    const int v = Upgrade::GetValue(adapter[static_cast<size_t>(k)], levelId);
    // Each fighter has two items: for k = 2, a value of -1 or 0 gives item 4, and 1 or 2 gives
    // item 5.
    FillTexts(*slot, 2 * k + std::clamp(v, 0, 1));
    // Must follow FillTexts, which writes the same description line.
    if (v == -1)
      slot->SetDescription(0, Replace(LocalizedTexts::GetValue(TEXT_ID::AVAILABLE_FROM), "#",
                                      kMetInMission[static_cast<size_t>(k)]));
    const int frame = std::clamp(v, 0, 2);
    if (slot->icons.size() >= 2) {
      if (const std::string* s = At(backIconSprites, frame)) SetSprite(slot->icons[0], *s);
      if (const std::string* s = At(frontIconSprites, frame)) SetSprite(slot->icons[1], *s);
    }
    SetState(*slot, v == 0 || v == 1, v == 2);
  }
  if (ShopPlantsSlot* all = slots[7].get()) {
    FillTexts(*all, static_cast<int>(SHOP_ITEM::UPGRADE_ALL));
    bool someBelowTop = false;
    // A fighter not yet met has -1 and so counts as below the top.
    for (UPGRADE_ENTITY e : adapter)
      someBelowTop = someBelowTop || Upgrade::GetValue(e, levelId) < 2;
    const bool open = Kelto_Progress::GetLevelPoints(0, 2) > 0;
    SetState(*all, open && someBelowTop, open && !someBelowTop);
  }
  if (ShopPlantsSlot* damage = slots[8].get()) {
    FillTexts(*damage, static_cast<int>(SHOP_ITEM::ADD_DAMAGE));
    const bool owned = Upgrade::IsAddDamage(GameLogic::inGame(), levelId);
    SetState(*damage, !owned, owned);
  }
  Foldout(-1);
}

void ShopPlantsTab::Foldout(int index) {
  // Passing -1 clears the selection whatever it was before.
  _selectedSlot = index == _selectedSlot ? -1 : index;
  float y = 0;
  if (object().activeInHierarchy()) {
    for (const auto& ref : slots) {
      ShopPlantsSlot* slot = ref.get();
      if (!slot || !RowActive(slot->object())) continue;
      const bool selected = slot->index == _selectedSlot;
      const float height = selected ? kUnfolded : kFolded;
      PlaceRow(slot->object(), y, height);
      if (slot->description.size() >= 3) {
        SetShown(slot->description[1], selected);
        SetShown(slot->description[2], selected);
      }
      if (!slot->toDisable.empty()) SetShown(slot->toDisable[0], selected);
      SetSprite(slot->foldout, foldoutSprites[selected ? 1 : 0]);
      // With only the second row out, the first three start at 0, 196 and 536.
      y += height + kGap;
    }
  }
  SetContentHeight(content, y + kGap);
}
