/*
 * Builds the hidden loading screen: a shaded full-size panel with a picture and a caption stacked
 * around its centre.
 */
#include "screens/loading_menu.h"

#include "content/localized_texts.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "screens/menu_look.h"

LoadingMenu& LoadingMenu::Build(engine::Object& root) {
  using ui_look::Place;
  engine::Object& self = ui_look::Node(root, "LoadingMenu", Place::Fill());
  auto& menu = self.AddComponent<LoadingMenu>();
  engine::Image& back =
      ui_look::Panel(self, "Background", Place::Fill(), {0.12f, 0.16f, 0.12f, 1}, 0);
  back.topColor = engine::Color{0.2f, 0.3f, 0.22f, 1};
  menu_look::Picture(self, "Glass", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {160, 160}),
                     "wait_glass");
  // Centred 80 below the middle and 120 high, the caption ends 20 below the picture, which starts
  // at the middle.
  ui_look::Label(self, "Caption", Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {1200, 120}),
                 LocalizedTexts::GetValue(TEXT_ID::LOADING), 80);
  self.SetActive(false);
  return menu;
}
