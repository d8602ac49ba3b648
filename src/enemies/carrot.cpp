/*
 * Turns the jumping enemy into a harmless walker by refusing attacks, eating and pumpkin
 * collisions, and reports its end to `Enemies` either as killed or as arrived. Movement and phases
 * stay with `JumpEnemy`; the overrides here adjust them.
 */
#include "enemies/carrot.h"

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "engine/core/transform.h"
#include "engine/device/random.h"

float Carrot::StepTime() {
  const float u = engine::Random::value();
  // The draw from 0 to 1 is stretched to -1 to 1, so 0.5 gives exactly the mean step time.
  return (1 + CONST::JUMP_ENEMY_SPEED_DISPERSION * (2 * u - 1)) / CONST::CARROT_MOVE_SPEED;
}

void Carrot::ShiftLook(BaseEnemy& walker, engine::Vec2 shift) {
  if (FigureRenderer* drawing = walker.smr.get()) drawing->textureOffset += shift;
}

void Carrot::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::CARROT_HEALTH;
  // The difficulty does not hurry the carrots.
  SetClipTime(ANIM::MOVE, StepTime());
}

Orvex::Box Carrot::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.2f * r, p.y}, {p.x + 0.4f * r, p.y + 1.2f * r});
}

bool Carrot::PumpkinCollide(const Node& /*node*/) {
  return false;
}

bool Carrot::CanEat() {
  return false;
}

bool Carrot::CanAttack() {
  return false;
}

void Carrot::ApplyDamage(float value, bool burn) {
  // A hit of exactly 5000 is ignored as well.
  if (value >= kIgnoredDamage) return;
  JumpEnemy::ApplyDamage(value, burn);
}

void Carrot::ChangeState() {
  // Adds to the current offset, so a second call would shift the picture too far.
  ShiftLook(*this, kDamagedShift);
}

void Carrot::StartRetire() {
  // A carrot keeps walking to its goal when the battle is won; it is no kill.
  _retireStarted = false;
}

void Carrot::StartDeath(bool burn) {
  // Without this test a carrot hit again while dying would be counted as lost twice.
  if (IsDying()) return;
  Enemies::KillCarrot();
  JumpEnemy::StartDeath(burn);
}

void Carrot::NextPhase(bool blend) {
  const PHASE before = _phase;
  JumpEnemy::NextPhase(blend);
  // Comparing the phase before and after the step gives the hint once, on entering the death loop,
  // not on each later call.
  if (before == PHASE::DEATH_START && _phase == PHASE::DEATH_LOOP &&
      GameLogic::levelLocationNumber() == CONST::TUTORIAL_CARROT_LEVEL_NUMBER)
    GameLogic::SetHint(12);
}

void Carrot::ReachLeftEdge() {
  GameLogic::AddPoints(CONST::CARROT_REACH_POINTS, "REACH CARROT");
  Enemies::ReachCarrot();
  PlaySound(ENEMY_SOUND::ATTACK);
}
