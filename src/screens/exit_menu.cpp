/*
 * Puts the exit question on the WaitMenu dialog it derives from: Ask shows it with a callback that
 * leads to Quit, and Build creates its node and look and leaves it inactive.
 */
#include "screens/exit_menu.h"

#include "content/localized_texts.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "screens/ui_look.h"

void ExitMenu::Ask(BaseMenu* back) {
  Show(LocalizedTexts::GetValue(TEXT_ID::POPUP_EXIT_HEADER),
       LocalizedTexts::GetValue(TEXT_ID::POPUP_EXIT_TEXT), false, true, true, back,
       [self = engine::Ref<ExitMenu>(this)](bool yes) {
         // No needs no action here; yes acts only while the Ref still yields the menu.
         if (ExitMenu* menu = self.get(); menu && yes) menu->Quit();
       });
}

void ExitMenu::Quit() {
  engine::Log("ExitMenu Quit");
  world().Quit();
}

ExitMenu& ExitMenu::Build(engine::Object& root) {
  engine::Object& self = ui_look::Node(root, "ExitMenu", ui_look::Place::Fill());
  auto& menu = self.AddComponent<ExitMenu>();
  BuildLook(menu, "ExitYes", "ExitNo");
  self.SetActive(false);
  return menu;
}
