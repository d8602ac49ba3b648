// The rows of the shop's lists. Each is a component on its row object that holds the row's
// labels and pictures for the list that fills it; a row of a fighter or power-up list also
// folds out to show its details and its buy button.
//
// `ShopCoinsSlot`: a caption, detail labels and a price (the coin, medal and free-coins rows).
// `ShopPowerupsSlot`: also the row's background, the controls shown only while the item can be
// bought (entry 0, the buy button, also only while folded out), the fold control and the row's
// number, which the list compares with its selected row.
// `ShopPlantsSlot`: also the pictures (a fighter's two frames, or a deal's two lines of four)
// and the sold-out mark.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class ButtonOnlyLeft;

class ShopCoinsSlot : public engine::Component {
 public:
  engine::Ref<engine::Text> caption;
  std::vector<engine::Ref<engine::Text>> description;
  engine::Ref<engine::Text> price;
  // The row's press target; the lists switch whether it can be pressed.
  engine::Ref<ButtonOnlyLeft> button;

  // Sets detail label `i` when the row has one.
  void SetDescription(size_t i, const std::string& text);
};

class ShopPowerupsSlot : public ShopCoinsSlot {
 public:
  engine::Ref<engine::Image> back;
  std::vector<engine::Ref<engine::Object>> toDisable;
  engine::Ref<engine::Image> foldout;
  int index = 0;
  std::function<void(int)> foldoutCallbak;

  // The fold control: tells the list this row's number.
  void Foldout();
};

class ShopPlantsSlot : public ShopPowerupsSlot {
 public:
  std::vector<engine::Ref<engine::Image>> icons;
  engine::Ref<engine::Image> soldOut;
};
