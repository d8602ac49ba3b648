// The shop's sales list: double coins (until bought), the fertilizer (once the third mission is
// won, while some fighter is below its top level), the power-up pack (once every power-up's
// mission is reached), then one row per current hot deal with its discount, one or two lines of
// what it grants and its price.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class ShopPlantsSlot;
class ShopPowerupsSlot;

class ShopSalesTab : public engine::Component {
 public:
  static constexpr float kOneLine = 188;
  static constexpr float kTwoLines = 344;

  // 0 double coins, 1 the fertilizer, 2 the pack.
  std::vector<engine::Ref<ShopPowerupsSlot>> slots;
  // One per hot deal that can be current (the list's slots 3 on).
  std::vector<engine::Ref<ShopPlantsSlot>> dealSlots;
  // By power-up id, by coin pack 0 to 4, frames by upgrade level, fighters in the shop's order.
  std::vector<std::string> powerupsSprites;
  std::vector<std::string> coinsSprites;
  std::vector<std::string> backPlantIconSprites;
  std::vector<std::string> frontPlantIconSprites;
  std::vector<std::string> plantIconSprites;
  engine::Ref<engine::RectTransform> content;
  int _selectedSlot = -1;

  void OnActivate() override;
  // Only stacks the shown rows (the sales do not fold).
  void Foldout(int index);
  // Fills line `index` (0 or 1) of a deal row: a fighter in the frame of `plantValue`
  // (`plantIndex` >= 0) or a single coin or power-up picture, and its text on one line.
  void Setup(ShopPlantsSlot& plantsSlot, int index, int coinIndex, int powerupIndex, int plantIndex,
             int plantValue, const std::string& description);
};
