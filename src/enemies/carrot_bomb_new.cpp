/*
 * Sets up a reverse-route walker whose death is a blast; CanAttack turns true once its next node
 * is the reverse end node, and StartDeath shows the boom before it calls Die.
 */
#include "enemies/carrot_bomb_new.h"

#include "battle/const.h"
#include "battle/node.h"
#include "enemies/carrot.h"
#include "engine/core/transform.h"
#include "forces/boom.h"

void CarrotBombNew::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::CARROT_HEALTH;
  SetClipTime(ANIM::MOVE, Carrot::StepTime());
  _back = true;
}

Orvex::Box CarrotBombNew::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.4f * r, p.y}, {p.x + 0.2f * r, p.y + 1.2f * r});
}

bool CarrotBombNew::PumpkinCollide(const Node& /*node*/) {
  return false;
}

bool CarrotBombNew::CanEat() {
  return false;
}

bool CarrotBombNew::CanAttack() {
  return _nextNode && _nextNode == Node::endNodes[Node::REVERSE];
}

void CarrotBombNew::ChangeState() {
  Carrot::ShiftLook(*this, Carrot::kDamagedShift);
}

void CarrotBombNew::StartDeath(bool /*burn*/) {
  // The flag is raised before Boom::Show, so a call that comes back here from the blast returns at
  // once instead of setting off a second one.
  if (_blown) return;
  _blown = true;
  _health = 0;
  Boom::Show(transform().position(), CONST::CARROT_DAMAGE_RADIUS * CONST::CELL_RADIUS,
             CONST::CARROT_DAMAGE, true, 0, true);
  Die();
}
