/*
 * Sets up the light walker and adds two things to the base's steps: achievements for certain
 * kills, and an attack that ends with its own removal.
 */
#include "enemies/infantry.h"

#include "battle/const.h"
#include "battle/game_logic.h"
#include "economy/kelto_progress.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "forces/boom.h"

namespace {

// The grenade's blast is only shown (no area damage): it damages nobody.
void ShowGrenadeBlast(engine::Object& thrower) {
  Boom::Show(thrower.transform().position(), 2 * CONST::CELL_RADIUS, 4.1f, false, 0, false);
}

}  // namespace

void Infantry::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::INFANTRY_HEALTH;
  SetWalkingTime(ANIM::MOVE, CONST::INFANTRY_MOVE_SPEED);
}

Orvex::Box Infantry::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.4f * r, p.y}, {p.x + 0.4f * r, p.y + r});
}

void Infantry::ApplyDamage(float value, bool burn) {
  if (_health <= 0 || _isEating) return;
  // Once the battle has ended, only damage of 10000 or more still counts.
  if (GameLogic::isEnd() && value < 10000) return;
  // Kept beforehand, because a deadly hit changes the phase inside the base's step.
  const PHASE before = _phase;
  JumpEnemy::ApplyDamage(value, burn);
  if (_health > 0) return;
  if (before == PHASE::LAND_START || before == PHASE::LAND_LOOP || before == PHASE::LAND_END)
    Kelto_Progress::IncParam(ACHIEVEMENT::DESCENT);
  else if (before == PHASE::ATTACK_START)
    Kelto_Progress::IncParam(ACHIEVEMENT::INFANTRY_GRENADE);
}

void Infantry::NextPhase(bool blend) {
  if (_phase == PHASE::ATTACK_START) {
    // The base's step still runs afterwards: with no attack loop clip, its AttackStep damages the
    // bag.
    ShowGrenadeBlast(object());
    Die();
  }
  JumpEnemy::NextPhase(blend);
}
