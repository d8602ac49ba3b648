#include "screens/shop_screens.h"

#include "engine/core/object.h"
#include "screens/achievements_menu.h"
#include "screens/hot_deal_menu.h"
#include "screens/main_menu.h"
#include "screens/shop_menu.h"
#include "screens/success_menu.h"
#include "screens/wait_menu.h"

namespace shop_screens {

void Build(engine::Object& root, MainMenu& main) {
  SuccessMenu* success = nullptr;
  if (engine::Object* o = root.Find("SuccessMenu")) success = o->GetComponent<SuccessMenu>();
  ShopMenu& shop = ShopMenu::Build(root);
  shop.waitMenu = main.waitMenu;
  shop.successMenu = success;
  HotDealMenu& deal = HotDealMenu::Build(root);
  deal.successMenu = success;
  deal.waitMenu = main.waitMenu;
  shop.openDeal = [ref = engine::Ref<HotDealMenu>(&deal)](int index) {
    if (HotDealMenu* popup = ref.get()) {
      popup->Show(index);
      popup->Open();
    }
  };
  AchievementsMenu& achievements = AchievementsMenu::Build(root);
  achievements.waitMenu = main.waitMenu;
  main.shopMenu = &shop;
  main.achievementsMenu = &achievements;
}

}  // namespace shop_screens
