/*
 * Sets a pea's damage and strike state anew for each throw, and on impact either switches the pea
 * off or lets it bounce on.
 */
#include "forces/peas_ammo.h"

#include "battle/const.h"
#include "economy/kelto_progress.h"
#include "engine/core/object.h"
#include "forces/ammo_tuning.h"
#include "forces/peas.h"

void PeasAmmo::Init() {
  _damage = ammo_tuning::Damage(UPGRADE_ENTITY::PEAS, CONST::PEAS_DAMAGE, CONST::PEAS_DAMAGE_2,
                                CONST::PEAS_ADD_DAMAGE);
  _second = ammo_tuning::Level(UPGRADE_ENTITY::PEAS) < 2;
}

void PeasAmmo::PeasAmmoInit() {
  Init();
  _enemy.reset();
}

void PeasAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  if (enemy) MakeDamage(*enemy);
  Effect(transform().position());
  // From level 2 on, a strike counts only while `_second` is still false; below that, each one
  // counts.
  if (ammo_tuning::Level(UPGRADE_ENTITY::PEAS) < 2 || !_second) {
    Peas::hitCount += 1;
    if (Peas::hitCount >= 5) Kelto_Progress::IncParam(ACHIEVEMENT::PEAS_AMMO);
  }
  if (_second) {
    object().SetActive(false);
  } else {
    Ricochet(enemy);
    // Lowered after the damage was dealt, so the first strike has full force.
    _damage *= CONST::PEAS_SECOND_DAMAGE_MUL;
  }
}

void PeasAmmo::LeavePlay() {
  object().SetActive(false);
}
