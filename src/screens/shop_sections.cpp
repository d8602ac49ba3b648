/*
 * Lays out the list's active children from the top in child order, leaving no hole for hidden
 * ones. The content height is set before the scroll view refreshes, so that it works with the new
 * size.
 */
#include "screens/shop_sections.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "screens/scroll_list.h"
#include "screens/shop_rows.h"

void ShopSections::LateTick() {
  Stack();
}

void ShopSections::Stack() {
  engine::RectTransform* list = content.get();
  if (!list) return;
  float y = 0;
  for (engine::Object* part : list->object().children()) {
    if (!part->activeSelf()) continue;
    const float height = shop_rows::RowHeight(*part);
    shop_rows::PlaceRow(*part, y, height);
    y += height + shop_rows::kGap;
  }
  shop_rows::SetContentHeight(content, y + shop_rows::kGap);
  if (ScrollList* s = scroll.get()) s->Refresh();
}
