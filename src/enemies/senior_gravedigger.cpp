/*
 * Puts the carried plate between incoming damage and the walker: ApplyDamage picks who takes the
 * hit and drops the plate once it breaks.
 */
#include "enemies/senior_gravedigger.h"

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "enemies/plate_enemy.h"
#include "enemies/walker_puff.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

void SeniorGravedigger::Init() {
  InitCarrier(CONST::SENIOR_GRAVEDIGGER_HEALTH, CONST::SENIOR_GRAVEDIGGER_MOVE_SPEED);
}

Orvex::Box SeniorGravedigger::_GetCollider() {
  return CarrierBox(0.6f, 1.6f);
}

void SeniorGravedigger::ApplyDamage(float value, bool burn) {
  PlateEnemy* shield = plate.get();
  // A hit of exactly 1000 still goes to the plate; anything above it reaches the walker.
  const bool shielded = _isItem && shield && _phase != PHASE::SPECIAL_START &&
                        _phase != PHASE::ATTACK_START && value <= 1000 && !GameLogic::isEnd();
  if (!shielded) {
    BaseEnemy::ApplyDamage(value, burn);
    return;
  }
  if (_health <= 0 || _isEating) return;
  // Comparing the share before and after the hit changes the look just at the crossing of one
  // half: 0.6 to 0.4 switches it, 0.4 to 0.2 does not.
  const float before = shield->health() / shield->healthMax();
  shield->ApplyDamage(value, burn);
  const float after = shield->health() / shield->healthMax();
  if (before >= 0.5f && after < 0.5f)
    if (FigureRenderer* drawing = smr.get()) drawing->SetPartLook("plate", "hurt");
  if (shield->health() > 0) return;
  // The plate's own death has reported its kill: the shield breaking adds no second one.
  plate.reset();
  // Runs after the plate reference is cleared, so later hits find no shield and reach the walker.
  DropCarrying();
  const float r = CONST::CELL_RADIUS;
  WalkerPuff::Show(world(), object().parent(),
                   transform().position() + engine::Vec3(-0.3f * r, r, -1), WalkerPuff::kShards);
}
