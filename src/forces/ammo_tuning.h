// What the fighters' projectiles read of the player's progress when they are made: the upgrade
// level of their kind (-1 while nothing is stored, else 0 to 2; 2 under a temporary upgrade and
// in the intro) and whether the add-damage artifact counts.
#pragma once

#include "economy/upgrade_entity.h"

namespace ammo_tuning {

int Level(UPGRADE_ENTITY entity);
bool AddDamage();
// Damage below level 1, at level 1 or 2, plus the artifact's extra when it counts.
float Damage(UPGRADE_ENTITY entity, float below1, float from1, float artifact);

}  // namespace ammo_tuning
