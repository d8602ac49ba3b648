// The allies and the power-ups' projectiles in the battle scene: the earthquake's stone and the
// airstrike's bomb for the fighter line, the allied pilot and baron with their bombs and tap
// targets, the frog with its tongue, sounds and spat bonus, and the flying bomb for the spawner,
// and the slowdown marker of the registry.
//
// A plane is a figure with the clips "mov" and "at"; the frog a figure with its twelve clips and
// a "mouth" part; the bombs, the stone, the tongue and the flying bomb are pictures. Each is
// heard: a bomb whistles as it falls, a plane drones past, the frog jumps, gulps, chews and spits.
#pragma once

#include <string>

#include "engine/core/template.h"

namespace engine {
class World;
}

class Prefabs;

namespace allies_scene {

struct Figures {
  std::string pilot = "plane_pilot";
  std::string baron = "plane_baron";
  std::string frog = "frog";
};

// The earthquake's stone.
engine::Template RockTemplate();
// A bomb: 0 the pilot's, 1 the baron's, 2 the airstrike's.
engine::Template BombTemplate(int kind);
// Allied plane `slot`: 0 the pilot, 1 the baron.
engine::Template PlaneTemplate(int slot, const Figures& figures = {});
engine::Template FrogTemplate(const Figures& figures = {});
engine::Template FlyAmmoTemplate();

// Fills the registry's allied planes and slowdown marker (left as they are when set).
void FillPrefabs(Prefabs& prefabs, const Figures& figures = {});

// Gives the battle scene being built its templates: the registry's, the fighter line's stone and
// bomb, the spawner's frog and flying bomb. Run after the fighters' and enemies' sides exist.
void Install(engine::World& world, const Figures& figures = {});

}  // namespace allies_scene
