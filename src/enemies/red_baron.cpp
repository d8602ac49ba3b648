/*
 * Sets up the plane with the level's baron count and paratrooper chance, on top of the shared
 * pilot set-up.
 */
#include "enemies/red_baron.h"

#include "battle/const.h"
#include "battle/descent_parameter.h"
#include "battle/game_logic.h"

void RedBaron::Init() {
  PilotBase::Init();
  const DescentParameter* level = GameLogic::descentParameter();
  // Without a level, the default values of DescentParameter stand in.
  const DescentParameter descent = level ? *level : DescentParameter{};
  InitKind(descent.countBaron, descent.infantryChanseBaron, CONST::RED_BARON_HEALTH,
           CONST::RED_BARON_MOVE_SPEED);
}
