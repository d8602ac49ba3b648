/*
 * Refills the shop's sales rows whenever the tab is activated, then stacks the ones that are
 * shown. Three fixed rows take their texts from their shop item and their visibility from the
 * player's progress. Deal rows are matched by position to the current discounts, and their picture
 * lines are filled through Setup. Row heights have to be set before the closing Foldout call,
 * because it reads them to work out the positions and the content height.
 */
#include "screens/shop_sales_tab.h"

#include <algorithm>

#include "battle/game_logic.h"
#include "content/localized_texts.h"
#include "economy/discount.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "screens/shop_plants_tab.h"
#include "screens/shop_rows.h"
#include "screens/shop_slots.h"

using namespace shop_rows;

namespace {

// The order is tied to `slots` and to the branches on `i` in OnActivate; reordering one means
// reordering all three.
constexpr SHOP_ITEM kFixedRows[3] = {SHOP_ITEM::DOUBLE, SHOP_ITEM::UPGRADE_ALL, SHOP_ITEM::PACK};

// Null for an index out of range, which callers take as "keep the present picture".
const std::string* At(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

// Ids are computed by adding to or subtracting from a base id, so the range is checked before the
// cast. The fallback is static because a reference to it is returned.
const std::string& TextAt(int id) {
  static const std::string kNone;
  if (id < 0 || id >= kTextIdCount) return kNone;
  return LocalizedTexts::GetValue(static_cast<TEXT_ID>(id));
}

}  // namespace

void ShopSalesTab::Setup(ShopPlantsSlot& slot, int index, int coinIndex, int powerupIndex,
                         int plantIndex, int plantValue, const std::string& description) {
  const size_t b = 4 * static_cast<size_t>(index);
  if (slot.icons.size() < b + 4) return;
  if (plantIndex < 0) {
    SetShown(slot.icons[b + 1], false);
  } else {
    if (const std::string* s = At(backPlantIconSprites, plantValue))
      SetSprite(slot.icons[b + 1], *s);
    if (const std::string* s = At(plantIconSprites, plantIndex)) SetSprite(slot.icons[b + 2], *s);
    if (const std::string* s = At(frontPlantIconSprites, plantValue))
      SetSprite(slot.icons[b + 3], *s);
    SetShown(slot.icons[b + 1], true);
  }
  // The single picture and the fighter exclude each other. Rows are reused for other deals, so
  // both are switched on every call.
  SetShown(slot.icons[b], plantIndex < 0);
  if (coinIndex >= 0)
    if (const std::string* s = At(coinsSprites, coinIndex)) SetSprite(slot.icons[b], *s);
  // Runs after the coin picture, so a power-up would win if both indices were given.
  if (powerupIndex >= 0)
    if (const std::string* s = At(powerupsSprites, powerupIndex)) SetSprite(slot.icons[b], *s);
  if (!description.empty())
    slot.SetDescription(static_cast<size_t>(index), Replace(description, "\n", " "));
}

void ShopSalesTab::OnActivate() {
  const int levelId = GameLogic::levelLocationNumber();
  for (size_t i = 0; i < slots.size() && i < 3; ++i) {
    ShopPowerupsSlot* slot = slots[i].get();
    if (!slot) continue;
    const int row = static_cast<int>(kFixedRows[i]);
    SetText(slot->caption, Line(row, 0));
    for (size_t j = 0; j < slot->description.size(); ++j)
      slot->SetDescription(j, Line(row, static_cast<int>(j) + 1));
    SetText(slot->price, Price(row));
    bool shown = false;
    if (i == 0) {
      shown = !Upgrade::doubleCoins();
    } else if (i == 1) {
      const bool open = Kelto_Progress::GetLevelPoints(0, 2) > 0;
      bool someBelowTop = false;
      // One fighter below level 2 is enough to keep the row, since the item upgrades them all.
      for (UPGRADE_ENTITY e : ShopPlantsTab::adapter)
        someBelowTop = someBelowTop || Upgrade::GetValue(e, levelId) < 2;
      if (!open) SetBuyable(*slot, false);
      shown = open && someBelowTop;
    } else {
      shown = LevelReached(16) && LevelReached(12) && LevelReached(23);
    }
    slot->object().SetActive(shown);
  }
  const std::vector<Discount>& deals = Discount::list();
  for (size_t n = 0; n < dealSlots.size(); ++n) {
    ShopPlantsSlot* slot = dealSlots[n].get();
    if (!slot) continue;
    // More rows than current deals: the surplus is hidden, not cleared.
    if (n >= deals.size()) {
      slot->object().SetActive(false);
      continue;
    }
    const Discount& d = deals[n];
    slot->SetDescription(2, "-" + std::to_string(d.value()) + "%");
    const bool twoLines = d.type() == Discount::TYPE::COMPLETE ||
                          d.type() == Discount::TYPE::GROUP || d.type() == Discount::TYPE::PACK;
    // Only the height matters here; y = 0 is provisional until Foldout stacks the rows.
    PlaceRow(slot->object(), 0, twoLines ? kTwoLines : kOneLine);
    if (slot->icons.size() >= 6) {
      SetShown(slot->icons[4], twoLines);
      SetShown(slot->icons[5], twoLines);
    }
    if (slot->description.size() >= 2) SetShown(slot->description[1], twoLines);
    const int s0 = !d.slots().empty() ? d.slots()[0].description : 0;
    const int s1 = d.slots().size() > 1 ? d.slots()[1].description : 0;
    const auto& prices = Discount::prices();
    const std::string upgrade2 = TextAt(static_cast<int>(TEXT_ID::HOT_DEALS_UPGRADE_2));
    const std::string upgrade3 = TextAt(static_cast<int>(TEXT_ID::HOT_DEALS_UPGRADE_3));
    switch (d.type()) {
      case Discount::TYPE::PARTIAL:
        Setup(*slot, 0, -1, -1, s0, 2, upgrade3);
        SetText(slot->price, prices[0]);
        break;
      // The same fighter on both lines, first in frame 1 and then in frame 2, for its two
      // upgrades.
      case Discount::TYPE::COMPLETE:
        Setup(*slot, 0, -1, -1, s0, 1, upgrade2);
        Setup(*slot, 1, -1, -1, s0, 2, upgrade3);
        SetText(slot->price, prices[1]);
        break;
      case Discount::TYPE::GROUP:
        Setup(*slot, 0, -1, -1, s0, 2, upgrade3);
        Setup(*slot, 1, -1, -1, s1, 2, upgrade3);
        SetText(slot->price, prices[2]);
        break;
      case Discount::TYPE::PACK:
        Setup(*slot, 0, -1, -1, s0, 2, upgrade3);
        // Power-up text ids run downwards from the airstrike's: s1 = 2 takes the id two below it.
        Setup(*slot, 1, -1, s1, -1, -1,
              TextAt(static_cast<int>(TEXT_ID::HOT_DEALS_AIRSTRIKE) - s1));
        SetText(slot->price, prices[3]);
        break;
      case Discount::TYPE::COINS:
        // For s0 = 1 this shows coin picture 2, the text one after HOT_DEALS_MONEY_1, and
        // prices[5]. The clamp keeps the price index within 4 to 6.
        Setup(*slot, 0, s0 + 1, -1, -1, -1,
              TextAt(static_cast<int>(TEXT_ID::HOT_DEALS_MONEY_1) + s0));
        SetText(slot->price, prices[static_cast<size_t>(std::clamp(4 + s0, 4, 6))]);
        break;
      default:
        break;
    }
    slot->object().SetActive(true);
  }
  // Passing -1 leaves nothing selected whatever was selected before, so this call purely restacks.
  Foldout(-1);
}

void ShopSalesTab::Foldout(int index) {
  _selectedSlot = index == _selectedSlot ? -1 : index;
  float y = 0;
  auto stack = [&y](engine::Object& row) {
    if (!RowActive(row)) return;
    PlaceRow(row, y, RowHeight(row));
    y += RowHeight(row) + kGap;
  };
  // While the tab is hidden no row is placed, and the content height comes out as a single gap.
  if (object().activeInHierarchy()) {
    for (const auto& ref : slots)
      if (ShopPowerupsSlot* slot = ref.get()) stack(slot->object());
    for (const auto& ref : dealSlots)
      if (ShopPlantsSlot* slot = ref.get()) stack(slot->object());
  }
  SetContentHeight(content, y + kGap);
}
