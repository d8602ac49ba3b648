/*
 * Answers questions about bosses: how much health a kind has, and whether it must die or must
 * retire on a given level. The two level rules are tables of rows searched by Holds, so a new rule
 * is a new row and no new code. A combination without a row answers false.
 */
#include "battle/const.h"

#include <algorithm>
#include <cmath>

namespace {

// Both numbers count from 0, so location 0 with level 29 is the last of the first location's
// thirty levels.
struct BossLevel {
  BOSS_TYPE boss;
  int location, level;
};

constexpr BossLevel kMustDie[] = {
    {BOSS_TYPE::DEFAULT, 0, 29}, {BOSS_TYPE::DRACULA, 1, 29}, {BOSS_TYPE::ZOMBOPOLEON, 2, 29},
    {BOSS_TYPE::KING, 3, 29},    {BOSS_TYPE::DYSON, 3, 24},
};

// No location and level pair stands in both tables, so a level never asks for death and retirement
// at once, even when queried with NONE.
constexpr BossLevel kMustRetire[] = {
    {BOSS_TYPE::DEFAULT, 0, 9},  {BOSS_TYPE::DEFAULT, 0, 19},    {BOSS_TYPE::DRACULA, 1, 9},
    {BOSS_TYPE::DRACULA, 1, 19}, {BOSS_TYPE::ZOMBOPOLEON, 2, 9}, {BOSS_TYPE::ZOMBOPOLEON, 2, 19},
    {BOSS_TYPE::KING, 3, 9},     {BOSS_TYPE::KING, 3, 19},       {BOSS_TYPE::DYSON, 3, 14},
    {BOSS_TYPE::DYSON, 2, 14},   {BOSS_TYPE::DYSON, 2, 24},
};

// NONE stands for any of the five bosses that have such levels.
template <size_t N>
bool Holds(const BossLevel (&rules)[N], BOSS_TYPE boss, int location, int level) {
  // For location 2, level 14 in kMustRetire, NONE and DYSON match the DYSON row, while ZOMBOPOLEON
  // finds nothing and gets false.
  for (const BossLevel& rule : rules) {
    if ((boss == BOSS_TYPE::NONE || boss == rule.boss) && rule.location == location &&
        rule.level == level) {
      return true;
    }
  }
  return false;
}

}  // namespace

const StarPriceTable CONST::STAR_PRICE;


float CONST::BOSS_HEALTH(BOSS_TYPE bossType) {
  switch (bossType) {
    case BOSS_TYPE::DEFAULT:
      return BOSS_HEALTH_DEFAULT;
    case BOSS_TYPE::TOMATO:
      return BOSS_HEALTH_TOMATO;
    case BOSS_TYPE::CORN:
      return BOSS_HEALTH_CORN;
    case BOSS_TYPE::EGGPLANT:
      return BOSS_HEALTH_EGGPLANT;
    case BOSS_TYPE::ZOMBOPOLEON:
      return ZOMBOPOLEON_HEALTH;
    case BOSS_TYPE::DYSON:
      return DYSON_HEALTH;
    case BOSS_TYPE::KING:
      return KING_HEALTH;
    case BOSS_TYPE::PUMPKIN:
      return BOSS_HEALTH_PUMPKIN;
    case BOSS_TYPE::CUCUMBER:
      return BOSS_HEALTH_CUCUMBER;
    case BOSS_TYPE::PEPPER:
      return BOSS_HEALTH_PEPPER;
    case BOSS_TYPE::PEAS:
      return BOSS_HEALTH_PEAS;
    case BOSS_TYPE::FROGGY:
      return FROG_HEALTH;
    case BOSS_TYPE::DRACULA:
      return DRACULA_HEALTH;
    case BOSS_TYPE::NONE:
    case BOSS_TYPE::SECRET:
      break;
  }
  // NONE, SECRET and values outside the enum, such as -1 from an unknown name, end here and get
  // the default boss's health instead of 0.
  return BOSS_HEALTH_DEFAULT;
}

bool CONST::MUST_BOSS_DIE(BOSS_TYPE bossType, int locationNumber, int levelNumber) {
  return Holds(kMustDie, bossType, locationNumber, levelNumber);
}

bool CONST::MUST_BOSS_RETIRE(BOSS_TYPE bossType, int locationNumber, int levelNumber) {
  return Holds(kMustRetire, bossType, locationNumber, levelNumber);
}
