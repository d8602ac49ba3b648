/*
 * Builds an offer dialog on top of the question dialog and fills its side picture. Build makes the
 * common look first, then shifts the words and adds a holder with three stacked images. A caller
 * takes a sprite from ItemSprites and a level from FrameLevel and hands both to SetPicture, which
 * also decides whether the holder is visible. The holder starts hidden, so an offer has no picture
 * until SetPicture gets a sprite.
 */
#include "screens/proposal_menu.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/menu_look.h"

using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// Null for an index outside the list, so level -1 or an unfilled sprite list simply means no
// frame.
const std::string* At(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

}  // namespace

// The order must follow the SHOP_ITEM values, as the list is indexed by them. A fighter's two
// upgrades share one picture, so entries 2 and 3 are both the tomato.
const std::vector<std::string>& ProposalMenu::ItemSprites() {
  static const std::vector<std::string> sprites = {
      "icon_sunflower",    "icon_sunflower",      "icon_tomato",      "icon_tomato",
      "icon_pumpkin",      "icon_pumpkin",        "icon_peas",        "icon_peas",
      "icon_cucumber",     "icon_cucumber",       "icon_corn",        "icon_corn",
      "icon_pepper",       "icon_pepper",         "icon_first_aid",   "shop_first_aid_x3",
      "icon_untouchable",  "shop_untouchable_x3", "icon_airstrike",   "shop_airstrike_x3",
      "shop_powerup_pack", "icon_coin",           "icon_coins_stack", "icon_coins_stack",
      "icon_coins_chest",  "icon_coins_chest",    "icon_upgrade_all", "icon_artifact"};
  return sprites;
}

// Offer 0 gives 1, offer 1 gives 2, offer 13 gives 2, and offer 14, the first power-up, gives -1.
int ProposalMenu::FrameLevel(SHOP_ITEM offer) {
  const int v = static_cast<int>(offer);
  // Rows 0 to 13 come in pairs per fighter: the raise to level 1, then to the top.
  return v >= 0 && v <= static_cast<int>(SHOP_ITEM::PEPPER_2) ? v % 2 + 1 : -1;
}

void ProposalMenu::SetPicture(const std::string& sprite, int frameLevel) {
  engine::Image* image = picture.get();
  if (!image) return;
  image->sprite = sprite;
  const std::string* back = At(backFrameSprites, frameLevel);
  const std::string* front = At(frontFrameSprites, frameLevel);
  // Both halves must exist: with only one sprite found, the two frame images are hidden and the
  // picture fills its box.
  const bool framed = back && front;
  for (size_t i = 0; i < frame.size(); ++i)
    if (engine::Image* f = frame[i].get()) {
      if (framed) f->sprite = i == 0 ? *back : *front;
      f->object().SetActive(framed);
    }
  // Inside a frame the fighter stands a little in from its edge.
  if (auto* rt = image->object().GetComponent<engine::RectTransform>())
    rt->sizeDelta = framed ? engine::Vec2{-56, -56} : engine::Vec2{0, 0};
  // A picture without a sprite would be a flat patch: no picture, no holder.
  if (engine::Object* holder = image->object().parent()) holder->SetActive(!sprite.empty());
}

ProposalMenu& ProposalMenu::Build(engine::Object& root, const std::string& name) {
  engine::Object& self = ui_look::Node(root, name, Place::Fill());
  auto& menu = self.AddComponent<ProposalMenu>();
  engine::Object& window = BuildLook(menu);
  // The words move right to make room for the picture at the window's left.
  if (engine::Text* words = menu.description.get())
    if (auto* rt = words->object().GetComponent<engine::RectTransform>()) {
      rt->anchoredPosition = {130, 50};
      rt->sizeDelta = {740, 300};
    }
  // The box spans x from -500 to -240 about the window's centre. Its three images are made from
  // back to front.
  engine::Object& holder =
      ui_look::Node(window, "Offer", Place::At(kCentre, kCentre, {-370, 50}, {260, 260}));
  menu.frame[0] = &menu_look::Picture(holder, "Frame", Place::Fill(), "plant_frame_0");
  menu.picture = &menu_look::Picture(holder, "Picture", Place::Fill(), "icon_coin");
  menu.frame[1] = &menu_look::Picture(holder, "Stars", Place::Fill(), "plant_stars_0");
  menu.backFrameSprites = {"plant_frame_0", "plant_frame_1", "plant_frame_2"};
  menu.frontFrameSprites = {"plant_stars_0", "plant_stars_1", "plant_stars_2"};
  holder.SetActive(false);
  self.SetActive(false);
  return menu;
}
