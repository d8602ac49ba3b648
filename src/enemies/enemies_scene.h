// The enemies' side of the battle scene: the walker templates put into the template
// registry's slots, the wave spawner on the scene's enemy container, the continue offer, and
// the links from the battle controller to the bags and to every living enemy.
//
// A walker template is the kind's component on an object drawn from the kind's figure
// (`data/figures/NAME.json`), whose clips carry the walker's clip names ("mov", "jump_start",
// "at", ...) and lengths, with its slowdown, freeze, ice-breaking and poison visuals as
// children. The figure names can be replaced (tests use their own small figures).
#pragma once

#include <string>

#include "battle/enemy_type.h"
#include "enemies/boss_templates.h"
#include "enemies/carrot_templates.h"
#include "enemies/flier_templates.h"
#include "enemies/gorilla_templates.h"
#include "enemies/kings_templates.h"
#include "enemies/pilot_templates.h"
#include "enemies/special_walker_templates.h"
#include "engine/core/template.h"

namespace engine {
class World;
}  // namespace engine

class Prefabs;

namespace enemies_scene {

struct Figures {
  std::string infantry = "infantry";
  std::string heavyInfantry = "heavy_infantry";
  boss_templates::Figures bosses;
  kings_templates::Figures kings;
  special_walker_templates::Figures special;
  carrot_templates::Figures carrots;
  flier_templates::Figures fliers;
  gorilla_templates::Figures gorillas;
  pilot_templates::Figures planes;
};

// Drawing groups of the walker kinds: a higher one is drawn in front.
inline constexpr int kInfantryPriority = 0;
inline constexpr int kHeavyInfantryPriority = 1;

// The template of enemy `kind`; empty for a kind not built yet.
engine::Template EnemyTemplate(ENEMY_TYPE kind, const Figures& figures = {});

// Fills the registry's enemy and boss slots with the kinds built so far.
void FillPrefabs(Prefabs& prefabs, const Figures& figures = {});

// Completes the battle scene being built in `world`: the enemy slots of its registry, the wave
// spawner on its enemy container, the continue offer, and the controller's links to the bags
// and the enemies. Does nothing more when the scene has its spawner already.
void Install(engine::World& world, const Figures& figures = {});

}  // namespace enemies_scene
