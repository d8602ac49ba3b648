/*
 * Moves a seed along a straight line, damages the enemy it strikes and then either destroys it or
 * sends it off once more. Position is computed from the start point, start velocity and flight
 * time, so a ricochet is a restart of those three values. `_second` decides between the two
 * endings.
 */
#include "forces/sunflower_ammo.h"

#include "battle/const.h"
#include "battle/orvex_segment.h"
#include "battle/path_class.h"
#include "enemies/base_enemy.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/ammo_tuning.h"
#include "forces/straight_shot.h"

void SunflowerAmmo::Init() {
  _damage = ammo_tuning::Damage(UPGRADE_ENTITY::SUNFLOWER, CONST::SUNFLOWER_DAMAGE,
                                CONST::SUNFLOWER_DAMAGE_2, CONST::SUNFLOWER_ADD_DAMAGE);
  // Below level 2 the seed starts as if its ricochet were already spent, so the first impact
  // destroys it.
  _second = ammo_tuning::Level(UPGRADE_ENTITY::SUNFLOWER) < 2;
}

void SunflowerAmmo::UpdatePosition(float time) {
  transform().SetPosition(PathClass::CalculatePositionLine(_startPosition, _startVelocity, time));
}

void SunflowerAmmo::CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition) {
  // Testing the whole segment travelled keeps a fast seed from jumping over an enemy between two
  // frames.
  IsCollisionPointEnemy(Orvex::Segment(oldPosition.xy(), newPosition.xy()), false, _enemy.get());
}

void SunflowerAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  if (enemy) MakeDamage(*enemy);
  Effect(transform().position());
  if (_second)
    world().Destroy(object());
  else
    Ricochet(enemy);
}

void SunflowerAmmo::Ricochet(BaseEnemy* enemy) {
  _enemy = enemy;
  _second = true;
  _startPosition = transform().position();
  // A random value of 0.1 turns the seed by 9 - 45 = -36 degrees.
  _startVelocity = straight_shot::Turn(_startVelocity, engine::Random::value() * 90 - 45);
  SetRotation(_startVelocity);
  // The clock restarts with the new start point; otherwise the old flight time would carry the
  // seed far ahead at once.
  _time = 0;
}
