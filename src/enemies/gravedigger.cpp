#include "enemies/gravedigger.h"

#include "battle/const.h"
#include "battle/game_logic.h"
#include "enemies/plate_enemy.h"

void Gravedigger::Init() {
  InitCarrier(CONST::GRAVEDIGGER_HEALTH, CONST::GRAVEDIGGER_MOVE_SPEED);
}

Orvex::Box Gravedigger::_GetCollider() {
  return CarrierBox(0.5f, 1.8f);
}

void Gravedigger::StartDeath(bool burn) {
  if (IsDying()) return;
  if (burn) _isItem = false;
  JumpEnemy::StartDeath(burn);
  if (!_isItem) return;
  GameLogic::DeathEnemy(typeid(PlateEnemy));
  // The carried plate goes with the walker: its kill is counted here, never again by it.
  if (PlateEnemy* carried = plate.get()) carried->_killReported = true;
}
