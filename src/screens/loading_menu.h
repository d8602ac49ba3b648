// The loading screen: a full-screen menu that says "loading" while the next scene (a battle's
// background and the battle on top of it) loads in the background; the new scene replaces it.
#pragma once

#include "screens/base_menu.h"

class LoadingMenu : public BaseMenu {
 public:
  static LoadingMenu& Build(engine::Object& root);
};
