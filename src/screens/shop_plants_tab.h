// The shop's fighter list: the seven fighters in the shop's order, each showing its next raise
// (its top raise, sold out, once it has it; the mission it is met in, greyed, before), then the
// fertilizer (every fighter to the top level) and the damage artifact. It refills itself from
// the wallet and the catalogue each time it becomes active, and one row at a time folds out to
// show its details and its buy button.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/upgrade_entity.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class ShopPlantsSlot;

class ShopPlantsTab : public engine::Component {
 public:
  static constexpr int kSlotCount = 9;
  static constexpr float kFolded = 188;
  static constexpr float kUnfolded = 332;
  // The shop's fighter order mapped to the wallet's entities.
  static constexpr std::array<UPGRADE_ENTITY, 7> adapter{
      UPGRADE_ENTITY::SUNFLOWER, UPGRADE_ENTITY::TOMATO,   UPGRADE_ENTITY::PUMPKIN,
      UPGRADE_ENTITY::PEAS,      UPGRADE_ENTITY::CUCUMBER, UPGRADE_ENTITY::CORN,
      UPGRADE_ENTITY::PEPPER};
  // The mission in which each fighter of the shop's order is met.
  static constexpr std::array<const char*, 7> kMetInMission{"1", "3", "7", "32", "36", "39", "62"};

  std::array<engine::Ref<ShopPlantsSlot>, kSlotCount> slots;
  // The frames around the fighter by upgrade level 0 to 2.
  std::vector<std::string> backIconSprites;
  std::vector<std::string> frontIconSprites;
  engine::Ref<engine::RectTransform> content;
  // 0 folded, 1 unfolded.
  std::array<std::string, 2> foldoutSprites;
  int _selectedSlot = -1;

  void OnCreate() override;
  void OnActivate() override;
  // Folds out row `index` (-1: none; the row already out folds back) and stacks the rows.
  void Foldout(int index);
};
