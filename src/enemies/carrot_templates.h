// The templates of the carrot escort and of Dracula: the carrot (enemy slot 5), the carrot bomb
// (slot 16), the carrot box (slot 9), the carrot bomber (slot 6, for both bomber entries) and
// Dracula (boss slot 5).
//
// The carrots are walkers drawn from their figures with the walker's clip names, their bruised
// look laid out at the carrots' texture shift; the bomb and the box walk the reverse route, so
// their drawings face right. The box's carrier carries the box on the bone of its "box" part:
// a drawing of its own (the "carrot_box" figure: coins, the gadget face and both bruised) with
// the three gadget-level markers, shown once it has turned about. The bomber is a plane with
// the clips "mov", "at", "death" and "death_loop" and the effect visuals; Dracula a large figure
// with its eight clips, its four sounds and the burst it vanishes in.
#pragma once

#include <string>

#include "battle/enemy_type.h"
#include "engine/core/template.h"

class Prefabs;

namespace carrot_templates {

struct Figures {
  std::string carrot = "carrot";
  std::string carrotBomb = "carrot_bomb";
  std::string carrotPorter = "carrot_porter";
  std::string carrotBox = "carrot_box";
  std::string carrotBomber = "carrot_bomber";
  std::string dracula = "dracula";
};

// Drawing group of the carrot walkers: in front of the enemy walkers.
inline constexpr int kCarrotPriority = 8;
// Dracula's boss template slot.
inline constexpr int kDraculaSlot = 5;

// The enemy slots filled here.
inline constexpr int kSlots[] = {static_cast<int>(ENEMY_TYPE::CARROT),
                                 static_cast<int>(ENEMY_TYPE::CARROT_BOMB), 9,
                                 static_cast<int>(ENEMY_TYPE::WAVE)};

// The template of enemy slot `slot`; empty for a slot not built here.
engine::Template Template(int slot, const Figures& figures = {});
engine::Template DraculaTemplate(const Figures& figures = {});
// Fills the enemy slots above and boss slot 5.
void FillPrefabs(Prefabs& prefabs, const Figures& figures = {});

}  // namespace carrot_templates
