/*
 * Bounds-checked label filling, and a fold press that does nothing until a callback is set.
 */
#include "screens/shop_slots.h"

#include "engine/ui/text.h"

void ShopCoinsSlot::SetDescription(size_t i, const std::string& text) {
  if (i >= description.size()) return;
  if (engine::Text* t = description[i].get()) t->text = text;
}

void ShopPowerupsSlot::Foldout() {
  if (foldoutCallbak) foldoutCallbak(index);
}
