/*
 * Flies one thrown bullet from its start to a fertilizer bag and lands it there. Shot must come
 * first: it fixes the start, clears the clock and picks the bag, and until then PhaseUpdate does
 * nothing. Each step then works out the place and the spin from _time alone.
 */
#include "enemies/king_bullet.h"

#include "battle/const.h"
#include "battle/path_class.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/boom.h"
#include "forces/fertilizer.h"

namespace {

constexpr float kBlastRadii = 2;
constexpr float kBlastDamage = 4.1f;

}  // namespace

void KingBullet::OnCreate() {
  // The bullet's hit on a bag must land: the frog never swallows it.
  notEdible = true;
  BaseEnemy::OnCreate();
}

// The box has no extent: both corners are the bullet's own position.
Orvex::Box KingBullet::_GetCollider() {
  const engine::Vec3 p = transform().position();
  return Orvex::Box({p.x, p.y}, {p.x, p.y});
}

int KingBullet::ChooseTarget(float u) {
  const bool upper = Fertilizer::CanAttack(0);
  const bool lower = Fertilizer::CanAttack(1);
  if (upper != lower) return upper ? 0 : 1;
  return u >= 0.5f ? 1 : 0;
}

void KingBullet::Shot() {
  _startPosition = transform().position();
  // Only the depth is replaced; PathPoint then blends it towards the depth of the goal along with
  // x and y.
  _startPosition.z = kStartZ;
  _time = 0;
  _target = ChooseTarget(engine::Random::value());
}

engine::Vec3 KingBullet::PathPoint(engine::Vec3 start, int target, float a) {
  // Bag 0 gives row 4 and bag 1 row 6, both in column 2.
  const engine::Vec3 goal = PathClass::XYToCellBottom(2, 2.0f * target + 4);
  const float lift = a * (1 - a) * CONST::CELL_SIZE.y * (2.0f * target + 1);
  return start * (1 - a) + goal * a + engine::Vec3(0, lift, 0);
}

void KingBullet::PhaseUpdate() {
  if (_target < 0) return;
  const float a = _time / kFlightSeconds;
  transform().SetPosition(PathPoint(_startPosition, _target, a));
  // The angle comes from the elapsed time, not from a running sum: at 0.4 s it has reached 400
  // degrees.
  transform().SetLocalEulerAngles({0, kSpinDegreesPerSecond * _time, 0});
  if (a < 1) return;
  // The bullet goes whether or not it does harm. The lines below still read its transform, so they
  // count on Destroy leaving the object usable until this step ends.
  world().Destroy(object());
  // A bullet still in the air when the King has fallen (the battle is won) harms nothing.
  if (_retireStarted) return;
  Fertilizer::MakeDamage(_target);
  Boom::Show(transform().position(), kBlastRadii * CONST::CELL_RADIUS, kBlastDamage, false, 0,
             false);
}
