/*
 * Creates the shop, hot-deal and achievements screens under the scene root, then links them to the
 * menus already there. The main menu's wait dialog is handed on to all three, so it must be set
 * before Build runs. The level map is optional: without it the main menu's links are still made,
 * and only the map buttons are left out.
 */
#include "screens/shop_screens.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "screens/achievements_menu.h"
#include "screens/button_only_left.h"
#include "screens/hot_deal_menu.h"
#include "screens/level_select_menu.h"
#include "screens/main_menu.h"
#include "screens/menu_look.h"
#include "screens/shop_menu.h"
#include "screens/success_menu.h"
#include "screens/wait_menu.h"

namespace shop_screens {

void Build(engine::Object& root, MainMenu& main) {
  // Stays null when the scene has no such dialog, and that null is passed on to the shop and the
  // deal popup.
  SuccessMenu* success = nullptr;
  if (engine::Object* o = root.Find("SuccessMenu")) success = o->GetComponent<SuccessMenu>();
  ShopMenu& shop = ShopMenu::Build(root);
  shop.waitMenu = main.waitMenu;
  shop.successMenu = success;
  HotDealMenu& deal = HotDealMenu::Build(root);
  deal.successMenu = success;
  deal.waitMenu = main.waitMenu;
  // Holds a Ref and tests it at each call, as the popup may be gone by then. Show picks the deal
  // before Open displays it.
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
  // Full-screen menus are drawn under the dialogs: they go before the first dialog.
  if (engine::Object* firstDialog = root.Find("WaitMenu")) {
    // One index serves both moves: inserting the shop at the same place pushes the achievements
    // along. With the dialog at 5, the shop ends at 5, the achievements at 6 and the dialog at 7.
    const int at = firstDialog->siblingIndex();
    achievements.object().SetSiblingIndex(at);
    shop.object().SetSiblingIndex(at);
  }

  // The level map's way to the shop and the achievements, beside its back button.
  engine::Object* mapObject = root.Find("LevelSelectMenu");
  BaseMenu* map = mapObject ? mapObject->GetComponent<BaseMenu>() : nullptr;
  if (!map) return;
  // Any BaseMenu on the map object gets the two buttons; the deal link and the badge need a
  // LevelSelectMenu.
  if (auto* levelMap = dynamic_cast<LevelSelectMenu*>(map)) levelMap->hotDealMenu = &deal;
  struct MapButton {
    const char* name;
    const char* icon;
    engine::Color color;
    engine::Ref<BaseMenu> opens;
  };
  const MapButton buttons[2] = {
      {"MapShop", "icon_coins_chest", menu_look::kOrange, &shop},
      {"MapAchievements", "achievement_medal", menu_look::kGold, &achievements}};
  for (int i = 0; i < 2; ++i) {
    // The x positions are 220 and 400, which leaves 30 units between buttons 150 wide.
    ButtonOnlyLeft& button = ui_look::RoundButton(
        *mapObject, buttons[i].name,
        ui_look::Place::At({0, 1}, {0, 1}, {220.0f + 180 * i, -40}, {150, 150}), buttons[i].color,
        75);
    menu_look::Picture(button.object(), "Icon", ui_look::Place::Fill(22), buttons[i].icon);
    if (i == 0)
      if (auto* levelMap = dynamic_cast<LevelSelectMenu*>(map)) {
        // The shop's badge, as on the main menu.
        engine::Image& badge =
            ui_look::Panel(button.object(), "Badge",
                           ui_look::Place::At({1, 1}, {0.5f, 0.5f}, {-16, -16}, {76, 76}),
                           menu_look::kRed, 38, true);
        // Lets presses on the badge reach the button beneath it.
        badge.raycastTarget = false;
        levelMap->shopCount =
            &ui_look::Label(badge.object(), "Count", ui_look::Place::Fill(), "0", 46);
        badge.object().SetActive(false);
      }
    // Captures copies, because `buttons` is gone once Build returns. The map is passed as the
    // screen to go back to.
    button.onClick.AddListener([opens = buttons[i].opens, back = engine::Ref<BaseMenu>(map)] {
      if (BaseMenu* screen = opens.get()) screen->OpenWithBack(back.get());
    });
  }
}

}  // namespace shop_screens
