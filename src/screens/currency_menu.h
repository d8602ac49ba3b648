// The base of the full-screen menus that show the player's coins and medals (the level map,
// the shop). From the first frame it is shown, its two counters follow the wallet's change
// events, also while the menu is hidden, until it is removed.
#pragma once

#include "economy/change_event.h"
#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Text;
}

class CurrencyMenu : public BaseMenu {
 public:
  engine::Ref<engine::Text> coinsCount;
  engine::Ref<engine::Text> medalsCount;

  void OnFirstFrame() override;
  void OnRemove() override;
  virtual void OnChangeCoins(int value);
  virtual void OnChangeMedals(int value);

  // Builds the two counters at the top right of `parent` and points the menu at them.
  void BuildCounters(engine::Object& parent);

 private:
  ChangeEvent<int>::Id coinsListener_ = 0;
  ChangeEvent<int>::Id medalsListener_ = 0;
};
