/*
 * Gives the common bird its own health, speed and beat.
 */
#include "enemies/elusive.h"

#include "battle/const.h"

void Elusive::Init() {
  BirdEnemy::Init();
  SetUp(CONST::ELUSIVE_HEALTH, CONST::ELUSIVE_SPEED, 0.5f, true);
}
