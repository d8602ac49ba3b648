// The templates of the fliers: the parachute box (one template for the six kinds, slot 21: the
// crate under its parachute, drawn from one figure whose looks are the six crates' faces on a
// 4 x 2 sheet) and the three birds (each drawn from its figure with its kind's clips; the
// sturdy fellow's has the hover clips and carries the tap target that brings it down). Each
// has the enemies' effect visuals as children.
#pragma once

#include <string>

#include "battle/enemy_type.h"
#include "engine/core/template.h"

namespace flier_templates {

struct Figures {
  std::string aeroEnemy = "aero_enemy";
  std::string intelligent = "intelligent";
  std::string elusive = "elusive";
  std::string sturdyFellow = "sturdy_fellow";
};

// The enemy slot of every parachute box.
inline constexpr int kBoxSlot = static_cast<int>(ENEMY_TYPE::BOX_PEPPER);

// The kinds built here (the boxes by their one slot).
inline constexpr ENEMY_TYPE kKinds[] = {ENEMY_TYPE::BOX_PEPPER, ENEMY_TYPE::INTELLIGENT,
                                        ENEMY_TYPE::ELUSIVE, ENEMY_TYPE::STURDY_FELLOW};

// The template of `kind` (any box kind gives the box); empty for a kind not built here.
engine::Template Template(ENEMY_TYPE kind, const Figures& figures = {});

}  // namespace flier_templates
