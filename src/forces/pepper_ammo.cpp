/*
 * Moves the pepper along a parabola computed from its start and flight time, tests a circle at
 * each new place, and on impact swaps the pepper for fire.
 */
#include "forces/pepper_ammo.h"

#include "battle/const.h"
#include "battle/orvex_circle.h"
#include "battle/path_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

void PepperAmmo::Init() {
  _damageRadius = CONST::PEPPER_DAMAGE_RADIUS;
  _radius = CONST::PEPPER_AMMO_RADIUS;
}

void PepperAmmo::UpdatePosition(float time) {
  transform().SetPosition(
      PathClass::CalculatePositionParabola(_startPosition, _startVelocity, time));
}

void PepperAmmo::CheckCollision(engine::Vec3, engine::Vec3 newPosition) {
  IsCollisionCircleEnemy(Orvex::Circle(newPosition.xy(), _radius * CONST::CELL_RADIUS));
}

void PepperAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  // Place and parent are read before the pepper is destroyed, because the fire needs both.
  const engine::Vec3 at = transform().position();
  engine::Object* parent = object().parent();
  world().Destroy(object());
  if (fire) world().Instantiate(fire, parent, at);
}
