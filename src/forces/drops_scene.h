// The air drops in the battle scene: the drop scheduler's object, the two parachute templates
// (an air bomb, a bonus box) with their loads, the bonus template that a box releases, and the
// registry's effects of a box bursting open and of the bomb's burst.
//
// A parachute is a canopy picture over its load; the load is the tappable part. A bonus shows
// one cell of the 4 x 4 bonus sheet ("bonus_sheet"), picked by its kind's texture offset. Each
// drop is heard: the canopy opening as it is dropped, the box's crack, the bomb's boom, a bonus
// landing on a shelf and the bonus's pick-up.
#pragma once

#include "engine/core/template.h"

namespace engine {
class World;
}

class Prefabs;

namespace drops_scene {

// The upward speed a bonus leaves its burst box with, world units per second.
inline constexpr float kBoxBonusStartSpeed = 1.5f;

// The bonus released by a box.
engine::Template BonusTemplate();
// Parachute `slot`: 0 carries an air bomb, 1 a bonus box.
engine::Template ParachuteTemplate(int slot);

// Fills the registry's parachute slots and its effects 3 and 4 (left as they are when set).
void FillPrefabs(Prefabs& prefabs);

// Adds the scheduler to the battle scene being built and fills the scene's registry. Safe to
// call once per battle scene build.
void Install(engine::World& world);

}  // namespace drops_scene
