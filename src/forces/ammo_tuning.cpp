/*
 * Looks the upgrade level and the artifact up anew at each call, for the current location number,
 * so an answer holds for the moment of asking.
 */
#include "forces/ammo_tuning.h"

#include "battle/game_logic.h"
#include "economy/upgrade.h"

namespace ammo_tuning {

int Level(UPGRADE_ENTITY entity) {
  return Upgrade::GetValue(entity, GameLogic::levelLocationNumber());
}

bool AddDamage() {
  return Upgrade::IsAddDamage(GameLogic::inGame(), GameLogic::levelLocationNumber());
}

float Damage(UPGRADE_ENTITY entity, float below1, float from1, float artifact) {
  return (Level(entity) < 1 ? below1 : from1) + (AddDamage() ? artifact : 0);
}

}  // namespace ammo_tuning
