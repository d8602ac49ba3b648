/*
 * Flies a tomato along a parabola and bursts it at the first hit. Init sets two radii: `_radius`
 * for touching an enemy and `_damageRadius` for the burst. Impact deals area damage, adds a
 * slowdown at level 2 or above, and destroys the tomato.
 */
#include "forces/tomato_ammo.h"

#include "battle/const.h"
#include "battle/orvex_circle.h"
#include "battle/path_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "forces/ammo_tuning.h"

void TomatoAmmo::Init() {
  _damage = ammo_tuning::Damage(UPGRADE_ENTITY::TOMATO, CONST::TOMATO_DAMAGE,
                                CONST::TOMATO_DAMAGE_2, CONST::TOMATO_ADD_DAMAGE);
  _damageRadius = CONST::TOMATO_DAMAGE_RADIUS;
  _radius = CONST::TOMATO_AMMO_RADIUS;
}

void TomatoAmmo::UpdatePosition(float time) {
  transform().SetPosition(
      PathClass::CalculatePositionParabola(_startPosition, _startVelocity, time));
}

void TomatoAmmo::CheckCollision(engine::Vec3, engine::Vec3 newPosition) {
  // `_radius` is in cell radii and is scaled to field units here. The old position is ignored: the
  // test covers the body where it is now.
  IsCollisionCircleEnemy(Orvex::Circle(newPosition.xy(), _radius * CONST::CELL_RADIUS));
}

void TomatoAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  MakeSplashDamage(1, false);
  if (ammo_tuning::Level(UPGRADE_ENTITY::TOMATO) >= 2) MakeSplashSlowdown();
  Effect(transform().position());
  world().Destroy(object());
}
