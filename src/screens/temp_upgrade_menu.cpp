#include "screens/temp_upgrade_menu.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "screens/menu_look.h"

using ui_look::Place;

void TempUpgradeMenu::Show(int index, int value, const std::string& price, BaseMenu* back,
                           Callback callback) {
  const bool known = index >= 0 && index < static_cast<int>(plantSprites.size());
  for (size_t i = 0; i < plantIcon.size(); ++i) {
    engine::Image* icon = plantIcon[i].get();
    if (!icon) continue;
    if (known) icon->sprite = plantSprites[static_cast<size_t>(index)];
    // From the base level the offer lifts the fighter two levels: two badges, else one.
    const bool shown = i == 0 ? value != 0 : value == 0;
    if (engine::Object* holder = icon->object().parent()) holder->SetActive(shown);
  }
  const bool priced = !price.empty();
  // A priced offer is a question: its OK buys, its no declines. Without the OK the offer
  // could only be declined.
  WaitMenu::Show("", price, priced, true, priced, back, std::move(callback));
}

TempUpgradeMenu& TempUpgradeMenu::Build(engine::Object& root, const std::string& name) {
  engine::Object& self = ui_look::Node(root, name, Place::Fill());
  auto& menu = self.AddComponent<TempUpgradeMenu>();
  engine::Object& window = BuildLook(menu);
  constexpr engine::Vec2 kCentre{0.5f, 0.5f};
  const float xs[] = {0, -120, 120};
  for (size_t i = 0; i < menu.plantIcon.size(); ++i) {
    engine::Object& holder = ui_look::Node(window, "Holder" + std::to_string(i),
                                           Place::At(kCentre, kCentre, {xs[i], 200}, {220, 220}));
    menu.plantIcon[i] = &menu_look::Picture(holder, "Plant", Place::Fill(), "");
    menu_look::Picture(holder, "Badge", Place::At({1, 1}, {1, 1}, {0, 0}, {90, 90}),
                       "plant_stars_1");
  }
  menu.plantSprites = {"icon_sunflower", "icon_tomato",  "icon_corn",   "icon_peas",
                       "icon_cucumber",  "icon_pumpkin", "icon_pepper", "icon_upgrade_all"};
  self.SetActive(false);
  return menu;
}
