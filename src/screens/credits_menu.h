// The menu the menu scene opens after the final comic (menu index 1): the campaign's closing
// card with the credits and a button back to the main menu (also the back key's way).
//
// Stable control names: "CreditsMenu", "CreditsText", "CreditsBack".
#pragma once

#include "screens/base_menu.h"

class CreditsMenu : public BaseMenu {
 public:
  static constexpr int kMenuIndex = 1;
  static CreditsMenu& Build(engine::Object& root, BaseMenu& mainMenu);
};
