// What the battle benchmarks share: the whole battle scene with its actors drawn from the test
// fixtures' small figures, and the folder of those fixtures.
#pragma once

#include <string>

#include "app/scenes.h"
#include "engine/core/scene.h"

namespace bench_battle {

inline const std::string kTestData = std::string(MF_SOURCE_DATA_DIR) + "/../tests/data";

inline void BuildWholeBattle(engine::Scene& scene) {
  BattleFigures figures;
  forces_scene::Figures& f = figures.fighters;
  f.sunflower = f.peas = f.cucumber = f.corn = f.eggplant = "forces_plant";
  f.sunflowerShot = f.peasShot = f.cucumberShot = f.cornShot = "forces_shot";
  figures.enemies.infantry = "enemies_thrower";
  figures.enemies.heavyInfantry = "enemies_walker";
  BuildGameBattleScene(scene, figures);
}

}  // namespace bench_battle
