// One entry of a level's appearance list (sections ENEMY_APPEARANCE and ENEMY_LOOP_APPEARANCE):
// what comes, the seconds of level time to the next entry, the boss-health gate, whether the
// spawner holds the next entry until the field is cleared, and the speed factor of the enemy.
// The line form is "TYPE delta bossHealth waitForDeath speedScale", e.g.
// "HEAVY_INFANTRY 5 0 True 1.2"; "INFANTRY 3" is written back as "INFANTRY 3 0 False 1".
#pragma once

#include <string>
#include <string_view>

#include "battle/enemy_type.h"
#include "battle/level_line.h"

class EnemyAppearance {
 public:
  // A name that matches no ENEMY_TYPE (or an empty field) reads as -1.
  ENEMY_TYPE enemyType = ENEMY_TYPE::UNKNOWN;
  float deltaTime = 0;   // seconds from this entry to the next of its list
  float bossHealth = 0;  // share of the boss's full health that calls this entry early; 0 none
  bool waitForDeath = false;
  float speedScale = 1;

  EnemyAppearance() = default;
  EnemyAppearance(ENEMY_TYPE enemyType_, float deltaTime_)
      : enemyType(enemyType_), deltaTime(deltaTime_) {}
  EnemyAppearance(ENEMY_TYPE enemyType_, float deltaTime_, float bossHealth_, bool waitForDeath_,
                  float speedScale_)
      : enemyType(enemyType_),
        deltaTime(deltaTime_),
        bossHealth(bossHealth_),
        waitForDeath(waitForDeath_),
        speedScale(speedScale_) {}

  // Reads a level line. The wait field is true exactly for the text "True".
  static LineResult<EnemyAppearance> FromLine(std::string_view data);
  std::string ToString() const;

  bool operator==(const EnemyAppearance&) const = default;
};
