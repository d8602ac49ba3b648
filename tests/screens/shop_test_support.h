// What the shop's tests share: the menu test host with the hot deals emptied before and after,
// and the shop as the menu scene builds it, with its dialogs, opened over a main screen.
#pragma once

#include <string>

#include "battle/game_logic.h"
#include "economy/discount.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "menu_test_support.h"
#include "screens/shop_menu.h"
#include "screens/shop_rows.h"
#include "screens/success_menu.h"
#include "screens/wait_menu.h"

namespace shop_test {

class ShopTest : public menu_test::MenuTest {
 protected:
  ShopTest() {
    Discount::Unload();
    GameLogic::_levelLocationNumber = 0;
    screen.Open();
    shop.waitMenu = &wait;
    shop.successMenu = &success;
  }
  ~ShopTest() override {
    Discount::Unload();
    GameLogic::_levelLocationNumber = 0;
  }

  // The shop shown over the screen, its first frame run.
  void OpenShop() {
    shop.OpenWithBack(&screen);
    host.RunFrames(1);
  }
  static void SetLevel(UPGRADE_ENTITY e, int level) { Upgrade::SetValue(e, level); }
  static void Coins(int coins) {
    Upgrade::SpendCoins(Upgrade::GetCoins());
    Upgrade::AddCoins(coins);
  }
  static bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
  static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text : "-"; }

  BaseMenu& screen = Make("Screen", false);
  WaitMenu& wait = WaitMenu::Build(canvas(), "WaitMenu");
  SuccessMenu& success = SuccessMenu::Build(canvas());
  ShopMenu& shop = ShopMenu::Build(canvas());
};

}  // namespace shop_test
