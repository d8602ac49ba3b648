// The power-up purchase popup: a press on a power-up button with no charge left pauses the
// battle and opens it over the battle screen with the two coin offers of that power-up (one
// charge, three charges), their prices and the player's coins. Buying adds the charges, closes
// the popup and answers true; closing it answers false. When the coins fall short it asks to
// top up with the smallest coin pack that covers the difference, as the shop does.
//
// Control names: "BuyPowerup_0", "BuyPowerup_1", "BuyPowerupClose".
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class WaitMenu;

class BuyPowerupMenu : public BaseMenu {
 public:
  struct Slot {
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> price;
  };

  std::array<Slot, 2> slots;
  engine::Ref<engine::Text> coinsCount;
  // The six offers' pictures, offer order.
  std::vector<std::string> powerupSprites;
  std::function<void(bool)> _callback;
  // 2 - the power-up id: 0 first aid, 1 untouchable, 2 airstrike.
  int _startIndex = 0;
  engine::Ref<WaitMenu> waitMenu;

  BuyPowerupMenu() { popup = true; }

  void Show(int powerup, BaseMenu* backMenu, std::function<void(bool)> callback);
  // The offers' buy buttons: 0 one charge, 1 three.
  void Buy(int value);
  void ClickBackButton() override;

  bool _BuyPowerup(int k);

  static BuyPowerupMenu& Build(engine::Object& canvas, const std::string& name = "BuyPowerupMenu");

 private:
  void BuyPowerup(int k);
  void BuyPlantOrPowerup(int k, int price);
};
