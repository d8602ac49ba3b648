// The menu scene "interface": its camera, its event system, the menu music, and under the root
// (`MenuController`, on the canvas, with the click sound) the menus in start-menu order: the
// main menu first, then the loading screen, the level map (start menu 2), the briefing and the
// dialogs.
#pragma once

namespace engine {
class Scene;
}

namespace menu_scene {

// The menu music's clip and its usual length (headless runs have no samples).
inline constexpr const char* kMusic = "music_menu";
inline constexpr float kMusicSeconds = 18.46f;

void Build(engine::Scene& scene);

}  // namespace menu_scene
