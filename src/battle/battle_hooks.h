// The links from the battle controller to the parts of the battle that live in the fighter
// line, the wave spawner, the drops, the bags, the carrot boxes and the enemies.
//
// Each of those parts registers its operations here when it comes into being (a static
// operation, or one that it takes out again in its removal step, so that nothing here outlives
// what it calls). The controller calls what is registered, at the places and in the order of
// its own steps; a link that nobody registered does nothing, and a query answers false or 0.
#pragma once

#include <array>
#include <functional>

#include "battle/plant_type.h"

namespace engine {
class Object;
}

struct BattleHooks {
  // --- Level start, in the order the controller runs them.
  std::function<void()> resetCarrotBoxes;  // the carrot-box list starts empty
  std::function<void(const std::array<PLANT_TYPE, 3>&)> fightersStartLevel;
  std::function<void()> spawnerStartLevel;  // the wave spawner
  std::function<void()> dropsStartLevel;    // the parachute drops
  std::function<void()> bagsInit;           // the bags' damage counters

  // --- The fighter line.
  std::function<void()> afterUpgrade;  // re-read the upgrade levels
  std::function<void(int)> takeGadget;
  std::function<void()> annihilation;
  std::function<bool()> canAnnihilation;
  std::function<void()> earthquake;
  std::function<void()> quake;

  // --- Bonuses.
  std::function<void()> reload;        // the reload bonus for the next seconds
  std::function<int()> restoreHealth;  // first aid on the bags; the health restored
  std::function<void()> enableShake;   // shaking the device may now set off the earthquake
  std::function<void()> freezeAll;     // every living enemy
  std::function<int()> slowdownAll;    // every living enemy; the number slowed
  std::function<void()> poisonAll;     // every living enemy

  // --- The wave spawner's container: the parent of the enemies and the battle texts.
  std::function<engine::Object*()> enemiesContainer;
};
