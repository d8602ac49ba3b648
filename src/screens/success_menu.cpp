/*
 * Shows a WaitMenu message and then chooses its picture by type and value. Either the single icon
 * or the three fighter layers are visible, since both occupy the same spot in the window. The
 * sprite lists filled in Build are indexed directly by the value passed to Show, so their order is
 * part of the contract with callers.
 */
#include "screens/success_menu.h"

#include <algorithm>

#include "battle/game_logic.h"
#include "economy/discount.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "screens/menu_look.h"

using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// Values 0 to 6 are fighters with frames. Higher ones fall through to a single icon: 7 gives
// "icon_upgrade_all", 8 gives "icon_artifact", and 9 has no picture.
constexpr int kShopPlantSlots = 7;

const std::string* At(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

void SetSprite(const engine::Ref<engine::Image>& ref, const std::string& sprite) {
  if (engine::Image* image = ref.get()) image->sprite = sprite;
}

void SetShown(const engine::Ref<engine::Image>& ref, bool shown) {
  if (engine::Image* image = ref.get()) image->object().SetActive(shown);
}

}  // namespace

// The lookup comes first, so a value without a picture returns before any icon has been switched.
void SuccessMenu::ShowSingle(const std::vector<std::string>& sprites, int value) {
  const std::string* sprite = At(sprites, value);
  if (!sprite) return;
  for (const auto& icon : plantIcons) SetShown(icon, false);
  SetShown(coinsIcon, true);
  SetSprite(coinsIcon, *sprite);
}

void SuccessMenu::Show(const std::string& captionText, const std::string& descriptionText,
                       BaseMenu* back, SUCCESS_TYPE type, int value, Callback callback) {
  // The base call sets up the texts, buttons and callback; `callback` is moved from here and must
  // not be used below.
  WaitMenu::Show(captionText, descriptionText, false, true, false, back, std::move(callback));
  switch (type) {
    case SUCCESS_TYPE::PLANTS:
      if (value >= 0 && value < kShopPlantSlots) {
        const UPGRADE_ENTITY entity =
            Discount::SLOT_PLANT_DESCRIPTION_to_UPGRADE_ENTITY[static_cast<size_t>(value)];
        // A fighter not met yet (-1) wears the base level's frame.
        const int level =
            std::clamp(Upgrade::GetValue(entity, GameLogic::levelLocationNumber()), 0, 2);
        // Undoes an earlier ShowSingle, which hides the layers and shows the single icon.
        for (const auto& icon : plantIcons) SetShown(icon, true);
        SetShown(coinsIcon, false);
        // The level picks the back and front sprites, the slot number picks the fighter. A level
        // of -1 is clamped to 0 and uses "plant_frame_0" and "plant_stars_0".
        if (const std::string* s = At(backPlantIconSprites, level)) SetSprite(plantIcons[0], *s);
        if (const std::string* s = At(plantIconSprites, value)) SetSprite(plantIcons[1], *s);
        if (const std::string* s = At(frontPlantIconSprites, level)) SetSprite(plantIcons[2], *s);
      } else {
        ShowSingle(plantIconSprites, value);
      }
      break;
    case SUCCESS_TYPE::POWERUPS:
      ShowSingle(powerupsSprites, value);
      break;
    case SUCCESS_TYPE::COINS:
      ShowSingle(coinsSprites, value);
      break;
    case SUCCESS_TYPE::MEDALS:
      ShowSingle(medalsSprites, value);
      break;
    case SUCCESS_TYPE::UNKNOWN:
      break;
  }
}

SuccessMenu& SuccessMenu::Build(engine::Object& root, const std::string& name) {
  engine::Object& self = ui_look::Node(root, name, Place::Fill());
  auto& menu = self.AddComponent<SuccessMenu>();
  engine::Object& window = BuildLook(menu);
  const Place iconPlace = Place::At(kCentre, kCentre, {0, -60}, {190, 190});
  menu.coinsIcon = &menu_look::Picture(window, "Icon", iconPlace, "icon_coin");
  // Created from back to front, because later siblings are drawn over earlier ones.
  static constexpr const char* kLayers[] = {"PlantBack", "Plant", "PlantFront"};
  for (size_t i = 0; i < menu.plantIcons.size(); ++i) {
    menu.plantIcons[i] = &menu_look::Picture(window, kLayers[i], iconPlace, "");
    // Hidden at first, so that the coin picture is the only one visible until Show selects
    // another.
    menu.plantIcons[i]->object().SetActive(false);
  }
  menu.powerupsSprites = {"icon_airstrike", "icon_untouchable", "icon_first_aid"};
  // Five coin packs share three pictures: 1 and 2 use the stack, 3 and 4 the chest.
  menu.coinsSprites = {"icon_coin", "icon_coins_stack", "icon_coins_stack", "icon_coins_chest",
                       "icon_coins_chest"};
  menu.medalsSprites = {"icon_medal", "icon_medal_stack", "icon_medal_stack"};
  menu.backPlantIconSprites = {"plant_frame_0", "plant_frame_1", "plant_frame_2"};
  menu.frontPlantIconSprites = {"plant_stars_0", "plant_stars_1", "plant_stars_2"};
  // The first seven must follow the order of the slot-to-entity table used in Show, as the same
  // value indexes both; otherwise a fighter would wear another one's level.
  menu.plantIconSprites = {"icon_sunflower", "icon_tomato",      "icon_pumpkin",
                           "icon_peas",      "icon_cucumber",    "icon_corn",
                           "icon_pepper",    "icon_upgrade_all", "icon_artifact"};
  self.SetActive(false);
  return menu;
}
