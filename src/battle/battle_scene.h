// The battle scene "02_game": what a battle is played in. Its builder makes the battle camera,
// the controller with its music source and links, the level store, the template registry with
// the battle texts' templates, the grid and shelf builder, the spawner's container, the fog and
// the battle screen. The controller prepares the level of the current id on the first frame.
#pragma once

#include <string_view>

namespace engine {
class Scene;
}

inline constexpr std::string_view kBattleSceneName = "02_game";

// Builds the battle scene into `scene` (the scene builder registered under kBattleSceneName).
void BuildBattleScene(engine::Scene& scene);

// Registers the battle scene (safe to call more than once).
void RegisterBattleScene();
