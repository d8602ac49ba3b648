/*
 * Sets up the plain plane over PilotBase, with a default DescentParameter when there is no level;
 * its collision test finds nothing, so FallStep never reaches the blast.
 */
#include "enemies/pilot.h"

#include "battle/const.h"
#include "battle/descent_parameter.h"
#include "battle/game_logic.h"

void Pilot::Init() {
  PilotBase::Init();
  const DescentParameter* level = GameLogic::descentParameter();
  const DescentParameter descent = level ? *level : DescentParameter{};
  InitKind(descent.countPilot, descent.infantryChansePilot, CONST::PILOT_HEALTH,
           CONST::PILOT_MOVE_SPEED);
}

Orvex::IntersectResult Pilot::IsCollisionCircleEnemy(const Orvex::Circle& /*circle*/) {
  return Orvex::IntersectResult::noExist;
}
