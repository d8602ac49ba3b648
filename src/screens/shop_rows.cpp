/*
 * Helpers that the shop's lists call to read the catalogue, write to a row's widgets and set its
 * place and buy state. The widget setters do nothing when their reference is empty, so callers can
 * pass a slot's fields without checking them first. Catalogue reads outside the item range give
 * empty text.
 */
#include "screens/shop_rows.h"

#include "battle/game_logic.h"
#include "content/localization_kelto.h"
#include "economy/kelto_progress.h"
#include "economy/shop_desc.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"
#include "screens/shop_slots.h"

namespace shop_rows {

std::string Line(int item, int index) {
  if (item < 0 || item >= kShopItemCount) return {};
  return ShopDesc::list()[static_cast<size_t>(item)].Line(Localization_Kelto::language(), index);
}

std::string Line(SHOP_ITEM item, int index) {
  return Line(static_cast<int>(item), index);
}

const std::string& Price(int item) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  if (item < 0 || item >= kShopItemCount) return kNone;
  return ShopDesc::list()[static_cast<size_t>(item)].price;
}

std::string Replace(std::string text, const std::string& mark, const std::string& with) {
  // An empty mark would match at every position and the loop would never end.
  if (mark.empty()) return text;
  // The search resumes after the inserted text, so a `with` that contains the mark is not replaced
  // again: "#" to "##" turns "a#b" into "a##b" and stops.
  for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += with.size())
    text.replace(at, mark.size(), with);
  return text;
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.get()) o->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (engine::Image* i = image.get()) i->object().SetActive(shown);
}

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
  if (engine::Text* t = text.get()) t->object().SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->text = text;
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (engine::Image* i = image.get()) i->sprite = sprite;
}

bool RowActive(const engine::Object& row) {
  // A row without a parent counts by its own flag alone.
  return row.activeSelf() && (!row.parent() || row.parent()->activeInHierarchy());
}

void PlaceRow(engine::Object& row, float y, float height) {
  auto* rt = row.GetComponent<engine::RectTransform>();
  if (!rt) return;
  // `y` counts downwards from the top, hence the minus sign.
  rt->anchoredPosition = {0, -y};
  rt->sizeDelta = {0, height};
}

float RowHeight(const engine::Object& row) {
  const auto* rt = row.GetComponent<engine::RectTransform>();
  return rt ? rt->sizeDelta.y : 0;
}

void SetContentHeight(const engine::Ref<engine::RectTransform>& content, float height) {
  if (engine::RectTransform* rt = content.get()) rt->sizeDelta = {0, height};
}

void SetBuyable(ShopPowerupsSlot& slot, bool buyable) {
  if (engine::Image* back = slot.back.get()) back->color = kBackColors[buyable ? 0 : 1];
  // Switches the whole list, so a caller that folds rows must set the fold state afterwards.
  for (const auto& o : slot.toDisable) SetShown(o, buyable);
  SetShown(slot.foldout, buyable);
  if (ButtonOnlyLeft* b = slot.button.get()) b->SetInteractable(buyable);
}

bool LevelReached(int level) {
  // The level being played counts even before it has points.
  return Kelto_Progress::GetLevelPoints(0, level) > 0 || GameLogic::levelLocationNumber() == level;
}

}  // namespace shop_rows
