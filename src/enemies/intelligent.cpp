/*
 * Sets the bird's own numbers after the base bird's set-up.
 */
#include "enemies/intelligent.h"

#include "battle/const.h"

void Intelligent::Init() {
  BirdEnemy::Init();
  SetUp(CONST::INTELLIGENT_HEALTH, CONST::INTELLIGENT_SPEED, 1, true);
}
