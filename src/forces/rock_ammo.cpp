/*
 * A thrown stone takes its size from its speed, moves along a straight line and tests a circle
 * around itself for enemies. The first hit runs `Impact`, which deals the splash and removes the
 * stone. `Init` must come before `Throw`, which scales the radius set there.
 */
#include "forces/rock_ammo.h"

#include "battle/const.h"
#include "battle/orvex_circle.h"
#include "battle/path_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "screens/comics_text.h"

namespace {
// The blast picture of a stone.
constexpr int kStoneBoom = 3;
}  // namespace

void RockAmmo::Init() {
  _damage = CONST::EARTHQUAKE_DAMAGE;
  _damageRadius = CONST::EARTHQUAKE_DAMAGE_RADIUS;
  _radius = CONST::EARTHQUAKE_RADIUS;
}

void RockAmmo::Throw(engine::Vec2 velocity) {
  // Expects a downward velocity: -8 gives 1, -12 gives 1.5, while an upward one would make the
  // size negative.
  const float k = -0.125f * velocity.y;
  transform().SetLocalScale(transform().localScale() * (k * 0.415f / 0.3f));
  _radius = k * _radius;
  BaseAmmo::Throw(velocity);
  transform().SetLocalEulerAngles({240 + 60 * engine::Random::value(), 90, 270});
}

void RockAmmo::UpdatePosition(float time) {
  transform().SetPosition(PathClass::CalculatePositionLine(_startPosition, _startVelocity, time));
}

void RockAmmo::CheckCollision(engine::Vec3, engine::Vec3 newPosition) {
  IsCollisionCircleEnemy(Orvex::Circle(newPosition.xy(), _radius * CONST::CELL_RADIUS));
}

void RockAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  MakeSplashDamage(kStoneBoom, false);
  MakeSplashSlowdown();
  // Kept for the text, which appears after the stone is destroyed.
  const engine::Vec2 at = transform().position().xy();
  world().Destroy(object());
  ComicsText::Appearance(at, COMICS_TEXT::POW);
}
