/*
 * Creates the three power-up buttons with their decorations and wires them to the battle menu in
 * both directions: a press calls `UsePowerup` with the button's id, and the menu receives the
 * `PowerupButton` components to work with. The id, 0 to 2, indexes the names, pictures, colours,
 * menu slots and arrows alike, so these arrays must keep the same order. After building, the
 * panel's own work is to copy the menu's highlight flag to the backdrop and to move the arrows.
 */
#include "screens/powerup_panel.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "forces/powerup_button.h"
#include "screens/button_only_left.h"
#include "screens/game_menu.h"
#include "screens/ui_look.h"

using engine::Color;
using engine::Object;
using engine::Vec2;
using ui_look::Place;

namespace {

constexpr float kSize = 112;
constexpr float kSpacing = 142;
constexpr float kBottom = 6;
constexpr float kBadge = 50;
constexpr std::array<const char*, 3> kPictures{"powerup_annihilation", "powerup_untouchable",
                                               "powerup_first_aid"};
constexpr std::array<Color, 3> kColors{Color{0.9f, 0.34f, 0.2f, 1}, Color{0.3f, 0.62f, 0.92f, 1},
                                       Color{0.36f, 0.74f, 0.3f, 1}};

PowerupButton& BuildButton(GameMenu& menu, Object& row, int id) {
  // Ids 0, 1 and 2 give -142, 0 and 142, which centres the row and leaves 30 between buttons 112
  // wide.
  const float x = (static_cast<float>(id) - 1) * kSpacing;
  ButtonOnlyLeft& button =
      ui_look::RoundButton(row, std::string(PowerupPanel::kNames[static_cast<size_t>(id)]),
                           Place::At({0.5f, 0}, {0.5f, 0}, {x, kBottom}, {kSize, kSize}),
                           kColors[static_cast<size_t>(id)], kSize / 2);
  Object& root = button.object();
  engine::Image& picture = ui_look::Panel(root, "Picture", Place::Fill(10), Color::white(), 0);
  picture.raycastTarget = false;
  picture.sprite = kPictures[static_cast<size_t>(id)];

  // The negative inset makes the flash 14 larger on each side: 140 across, with a corner radius of
  // 70 to keep it round.
  engine::Image& flash =
      ui_look::Panel(root, "Flash", Place::Fill(-14), {1, 0.86f, 0.3f, 0.55f}, kSize / 2 + 14);
  flash.raycastTarget = false;
  flash.sprite = "powerup_flash";
  flash.object().SetActive(false);

  engine::Image& badge =
      ui_look::Panel(root, "Badge", Place::At({1, 1}, {0.5f, 0.5f}, {-10, -10}, {kBadge, kBadge}),
                     {0.86f, 0.16f, 0.14f, 1}, kBadge / 2, true);
  badge.raycastTarget = false;
  engine::Text& count = ui_look::Label(badge.object(), "Count", Place::Fill(), "0", 32);

  Object& hint = ui_look::Node(root, "Hint", Place::At({0.5f, 1}, {0.5f, 0}, {0, 10}, {90, 110}));
  // The points are fractions of the 90 by 110 box with y upwards; the tip at (0.5, 0) points down
  // at the button.
  ui_look::Shape(
      hint, "Arrow", Place::Fill(),
      {{0.3f, 1}, {0.7f, 1}, {0.7f, 0.45f}, {1, 0.45f}, {0.5f, 0}, {0, 0.45f}, {0.3f, 0.45f}},
      {1, 0.86f, 0.2f, 1});
  hint.SetActive(false);

  auto& powerup = root.AddComponent<PowerupButton>();
  powerup.id = id;
  powerup.count = &count;
  powerup.button = &button;
  powerup.image = &picture;
  powerup.flash = &flash.object();
  powerup.hint = &hint;
  // The first sprite is the locked look, the second this button's own picture.
  powerup.backButtonSprite = {"powerup_locked", kPictures[static_cast<size_t>(id)]};
  // Holds the menu weakly, so a press after the menu is gone does nothing.
  button.onClick.AddListener([ref = engine::Ref<GameMenu>(&menu), id] {
    if (GameMenu* m = ref.get()) m->UsePowerup(id);
  });
  return powerup;
}

}  // namespace

PowerupPanel& PowerupPanel::Build(GameMenu& menu, Object& hud) {
  // Created before the row, so that it lies behind the buttons.
  engine::Image& dim =
      ui_look::Panel(hud, "PowerupHintBack", Place::Fill(), {0.03f, 0.02f, 0.06f, 0.6f}, 0);
  dim.object().SetActive(false);
  Object& row = ui_look::Node(hud, "Powerups", Place::Fill());
  auto& panel = row.AddComponent<PowerupPanel>();
  panel.menu = &menu;
  panel.backdrop = &dim.object();
  for (int id = 0; id < 3; ++id) {
    PowerupButton& button = BuildButton(menu, row, id);
    menu.powerupButton[static_cast<size_t>(id)] = &button;
    panel.arrows[static_cast<size_t>(id)] = button.hint;
  }
  return panel;
}

void PowerupPanel::LateTick() {
  const GameMenu* m = menu.get();
  if (!m) return;
  // Copied each frame, so the menu just has to change its flag to show or hide the backdrop.
  if (Object* dim = backdrop.get()) dim->SetActive(m->powerupHintBack);
  // The highlight's arrow bobs over its button.
  const float bob = 12 * std::sin(time().unscaledTime * 6);
  // The height swings between 10 and 22, where 10 is the offset the hint was built with, so change
  // both together. Unscaled time keeps the arrow moving even when game time stands still.
  for (const auto& ref : arrows)
    if (Object* arrow = ref.get())
      if (auto* rt = arrow->GetComponent<engine::RectTransform>())
        rt->anchoredPosition.y = 10 + std::fabs(bob);
}
