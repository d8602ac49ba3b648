// The templates of the enemy planes: the plain pilot's and the red baron's plane, each drawn
// from its figure (`data/figures/NAME.json`) with the clips "mov", "at" (a paratrooper jumps
// out), "death" (the hit, smoke bursting out) and "death_loop" (the smoking spin down), the
// slowdown and poison visuals as children (a plane cannot freeze), the drone of its engine as it
// comes in, the whine of its dive and the pop of a paratrooper's parachute.
#pragma once

#include <string>

#include "battle/enemy_type.h"
#include "engine/core/template.h"

class Prefabs;

namespace pilot_templates {

struct Figures {
  std::string pilot = "enemy_pilot";
  std::string baron = "enemy_baron";
};

// The kinds built here.
inline constexpr ENEMY_TYPE kKinds[] = {ENEMY_TYPE::PILOT, ENEMY_TYPE::RED_BARON};

// The template of `kind`; empty for a kind not built here.
engine::Template Template(ENEMY_TYPE kind, const Figures& figures = {});
// Puts both planes in the registry's enemy slots.
void FillPrefabs(Prefabs& prefabs, const Figures& figures = {});

}  // namespace pilot_templates
