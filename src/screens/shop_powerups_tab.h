// The shop's power-up list: the seven power-up offers (one and three charges of first aid,
// untouchable and the airstrike, and the pack of all three), each locked until the mission
// that brings its power-up, with one row at a time folded out to show its details and its buy
// button. The rows stack untouchable first, then first aid, the airstrike and the pack.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
}

class ShopPowerupsSlot;

class ShopPowerupsTab : public engine::Component {
 public:
  static constexpr int kSlotCount = 7;
  static constexpr float kFolded = 188;
  static constexpr float kUnfolded = 332;
  // The order the rows stack in.
  static constexpr std::array<int, kSlotCount> kStackOrder{2, 3, 0, 1, 4, 5, 6};

  std::array<engine::Ref<ShopPowerupsSlot>, kSlotCount> slots;
  engine::Ref<engine::RectTransform> content;
  std::array<std::string, 2> foldoutSprites;
  int _selectedSlot = -1;

  void OnCreate() override;
  void OnActivate() override;
  void Foldout(int index);

  // Whether offer `k` is still locked: its power-up's mission is not reached and the wallet
  // holds no charge of it either (the pack: not every power-up open yet). The shop's badge
  // counts by the same rule, so the two never disagree.
  static bool Locked(int k);
  // The mission a locked offer names ("17", "13", "24"); empty for the pack.
  static std::string LockLabel(int k);
};
