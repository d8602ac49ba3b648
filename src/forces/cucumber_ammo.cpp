/*
 * Places the shot from its start point, start velocity and elapsed time, tests the point it has
 * reached, and on a hit spreads damage and status effects around it before the object goes.
 */
#include "forces/cucumber_ammo.h"

#include "battle/const.h"
#include "battle/orvex_circle.h"
#include "battle/path_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "forces/ammo_tuning.h"

void CucumberAmmo::Init() {
  _damage = ammo_tuning::Damage(UPGRADE_ENTITY::CUCUMBER, CONST::CUCUMBER_DAMAGE,
                                CONST::CUCUMBER_DAMAGE_2, CONST::CUCUMBER_ADD_DAMAGE);
  _damageRadius = CONST::CUCUMBER_DAMAGE_RADIUS;
  _radius = CONST::CUCUMBER_AMMO_RADIUS;
}

void CucumberAmmo::UpdatePosition(float time) {
  transform().SetPosition(PathClass::CalculatePositionLine(_startPosition, _startVelocity, time));
}

void CucumberAmmo::CheckCollision(engine::Vec3, engine::Vec3 newPosition) {
  IsCollisionCircleEnemy(Orvex::Circle(newPosition.xy(), 0.25f * CONST::CELL_RADIUS));
}

void CucumberAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  MakeSplashDamage(-1, false);
  const int level = ammo_tuning::Level(UPGRADE_ENTITY::CUCUMBER);
  // The level checks stack: level 0 gives the plain poison time, level 1 the multiplied one, and
  // level 2 the multiplied one plus the slowdown.
  MakeSplashPoison(level >= 1 ? CONST::EFFECT_POISON_AMMO_TIME * CONST::CUCUMBER_POISON_TIME_MUL
                              : CONST::EFFECT_POISON_AMMO_TIME);
  if (level >= 2) MakeSplashSlowdown();
  Effect(transform().position());
  // Destroyed last, because the effect above still reads this object's position.
  world().Destroy(object());
}
