// Builds the two comic scenes: the intro comic ("04_intro", after the intro battle) and the
// final comic ("05_final", after the first win of the last level). Each is a strip of panels
// drawn in the world (the scenery from data/art's comic_* pictures, the game's own fighters
// and walkers laid over it, swaying, bobbing and twinkling), a caption under each panel, a bar
// that fills with the comic's progress, and over it all the skip button, the fade and the
// loading label that the camera's CameraHorFOV drives. The final comic rolls the credits.
//
// Stable names for scripts: "ComicSkip" (the skip button), "ComicCaption", "ComicLoading",
// "ComicFade", "Panel_0".., "Credits".
#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace comic_scene {

constexpr const char* kIntroScene = "04_intro";
constexpr const char* kFinalScene = "05_final";

void BuildIntro(engine::Scene& scene);
void BuildFinal(engine::Scene& scene);
// Registers both scenes by name.
void Register();
// Loads the final comic in the background: the end screen's way out after the first win of
// the last level.
void PlayFinal(engine::World& world);

}  // namespace comic_scene
