/*
 * Gives the base walker its own health and pace, and a hit box that is 0.2 radii taller during a
 * jump.
 */
#include "enemies/heavy_infantry.h"

#include "battle/const.h"
#include "engine/core/transform.h"

void HeavyInfantry::Init() {
  // The base set-up fills the clip lengths, so the walking time must follow it.
  JumpEnemy::Init();
  _health = _healthMax = CONST::HEAVY_INFANTRY_HEALTH;
  SetWalkingTime(ANIM::MOVE, CONST::HEAVY_INFANTRY_MOVE_SPEED);
}

Orvex::Box HeavyInfantry::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  const float top = _phase == PHASE::JUMP ? 1.5f : 1.3f;
  return Orvex::Box({p.x - 0.5f * r, p.y}, {p.x + 0.4f * r, p.y + top * r});
}
