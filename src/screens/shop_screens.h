// Puts the shop, the hot-deal popup and the achievements screen into the menu scene and joins
// them to the screens that open them: the main menu's shop and achievements buttons, the level
// map's ("MapShop", "MapAchievements", added here beside its back button, and its deal icons)
// and the shop's deal rows. Called by the menu scene's builder once its main menu and dialogs
// exist.
#pragma once

namespace engine {
class Object;
}

class MainMenu;

namespace shop_screens {

void Build(engine::Object& root, MainMenu& main);

}  // namespace shop_screens
