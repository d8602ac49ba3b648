// The scenes of the game, registered by name and build index, and the builder of the whole
// battle scene.
#pragma once

#include "enemies/enemies_scene.h"
#include "forces/allies_scene.h"
#include "forces/forces_scene.h"

namespace engine {
class Scene;
}

// Build index of the scene the game starts in: the logos, then the menus.
inline constexpr int kStartSceneIndex = 0;

// The figures the battle's actors are drawn from (tests and benchmarks use small fixtures).
struct BattleFigures {
  forces_scene::Figures fighters;
  enemies_scene::Figures enemies;
  allies_scene::Figures allies;
};

// Builds the battle scene with everything a battle has: the controller's scene, the pointer
// input (event system, single-touch module, the camera's raycaster), the fighters' side and the
// enemies' side.
void BuildGameBattleScene(engine::Scene& scene, const BattleFigures& figures = {});

// Registers every scene of the game (safe to call more than once).
void RegisterScenes();
