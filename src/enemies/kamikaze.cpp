/*
 * Adapts the shared walker into one that ends in a blast. Init sets health and pace, NextPhase
 * wraps the base transition to explode at the bag, and BlowUp is the other ending, called from a
 * tap on the wick. The wick reads WickEnabled to know when it may run, and is told here to go out.
 */
#include "enemies/kamikaze.h"

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/kamikaze_parameter.h"
#include "battle/node.h"
#include "enemies/kamikaze_wick.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "forces/boom.h"

void Kamikaze::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::KAMIKAZE_HEALTH;
  float speed = CONST::KAMIKAZE_MOVE_SPEED;
  if (const KamikazeParameter* level = GameLogic::kamikazeParameter();
      level && level->moveSpeed > 0)
    speed = level->moveSpeed;
  // A kamikaze needs half the time per cell of a walker with the same speed.
  SetWalkingTime(ANIM::MOVE, speed * 2);
}

Orvex::Box Kamikaze::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  // The box is 0.9 cell radii wide in both cases; during the flight it is raised by half a radius.
  if (_phase == PHASE::JUMP)
    return Orvex::Box({p.x - 0.5f * r, p.y + 0.5f * r}, {p.x + 0.4f * r, p.y + 2.1f * r});
  return Orvex::Box({p.x - 0.4f * r, p.y}, {p.x + 0.5f * r, p.y + 1.5f * r});
}

bool Kamikaze::WickEnabled() const {
  // Relies on the order of the phase enum, where the walking and jumping phases are contiguous.
  return _phase >= PHASE::MOVE_IN_CELL && _phase <= PHASE::JUMP_END && _burnTime <= 0;
}

void Kamikaze::StartDeath(bool burn) {
  // A second call must not reach PutOut again, which would restart a fade already under way.
  if (IsDying()) return;
  JumpEnemy::StartDeath(burn);
  if (burn)
    if (KamikazeWick* w = wick.get()) w->PutOut(0.75f);
}

void Kamikaze::NextPhase(bool blend) {
  // Tested before the base call, while the phase still names the clip that has just ended.
  if (_phase == PHASE::ATTACK_START) {
    const KamikazeWick* w = wick.get();
    const engine::Vec3 at = w ? w->transform().position() : transform().position();
    Boom::Show(at, 2 * CONST::CELL_RADIUS, 4.1f, false, 0, false);
    PlaySound(blastSound);
    Die();
  }
  JumpEnemy::NextPhase(blend);
  // Here the phase is already the new one. The fade covers 0.75 timer units, so a flight length of
  // 0.6 gives a rate of 1.25 and a fade of 0.6 s.
  if (_phase == PHASE::JUMP_START && _nextNode && _nextNode->x == 2)
    if (KamikazeWick* w = wick.get(); w && Length(ANIM::JUMP) > 0)
      w->PutOut(0.75f / Length(ANIM::JUMP));
}

void Kamikaze::BlowUp(engine::Vec3 at) {
  Boom::Show(at, CONST::KAMIKAZE_WICK_DAMAGE_RADIUS * CONST::CELL_RADIUS,
             CONST::KAMIKAZE_WICK_DAMAGE, true, 0, true);
  Die();
  ReportKill();
}
