/*
 * Gives the slow bird its numbers after the base set-up and counts an achievement when it leaves
 * the field eaten while slowed.
 */
#include "enemies/sturdy_fellow.h"

#include "battle/const.h"
#include "economy/kelto_progress.h"

void SturdyFellow::Init() {
  BirdEnemy::Init();
  SetUp(CONST::STURDLY_FELLOW_HEALTH, CONST::STURDLY_FELLOW_SPEED, 0.5f, false);
}

void SturdyFellow::OnRemove() {
  BirdEnemy::OnRemove();
  if (slowed() && _isEating) Kelto_Progress::IncParam(ACHIEVEMENT::SLOW_QUICK);
}
