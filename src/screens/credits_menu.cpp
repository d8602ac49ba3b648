/*
 * Builds the closing card as a hidden node and ties its button to ClickBackButton, with the main
 * menu stored as backMenu.
 */
#include "screens/credits_menu.h"

#include "content/comic_texts.h"
#include "content/menu_texts.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"
#include "screens/menu_look.h"
#include "screens/ui_look.h"

CreditsMenu& CreditsMenu::Build(engine::Object& root, BaseMenu& mainMenu) {
  using ui_look::Place;
  engine::Object& self = ui_look::Node(root, "CreditsMenu", Place::Fill());
  auto& menu = self.AddComponent<CreditsMenu>();
  menu.backMenu = &mainMenu;
  // Made first so that the picture, the words and the button, which are later siblings, lie over
  // it.
  engine::Image& back =
      ui_look::Panel(self, "Background", Place::Fill(), {0.1f, 0.08f, 0.18f, 1}, 0);
  back.topColor = engine::Color{0.3f, 0.2f, 0.4f, 1};
  menu_look::Picture(self, "Sunflower", Place::At({0.5f, 1}, {0.5f, 1}, {0, -40}, {220, 220}),
                     "icon_sunflower");
  engine::Text& words = ui_look::Label(self, "CreditsText",
                                       Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1600, 760}),
                                       ComicTexts::Get(COMIC_TEXT::CREDITS), 54);
  words.color = {1, 0.96f, 0.82f, 1};
  ButtonOnlyLeft& ok = menu_look::CaptionButton(
      self, "CreditsBack", Place::At({0.5f, 0}, {0.5f, 0}, {0, 50}, {420, 140}),
      {0.98f, 0.74f, 0.2f, 1}, MenuTexts::Get(MENU_TEXT::OK));
  engine::Ref<CreditsMenu> ref = &menu;
  // The button may hold this listener longer than the menu lives, so it goes through the Ref and
  // does nothing once the menu is gone.
  ok.onClick.AddListener([ref] {
    if (CreditsMenu* m = ref.get()) {
      ClickButton();
      m->ClickBackButton();
    }
  });
  // Hidden last, after everything is in place; the card appears only when something activates it.
  self.SetActive(false);
  return menu;
}
