/*
 * Moves a cannon ball along one of two closed-form paths and removes it at the end. Fall and Shot
 * record the start and zero the clock; PhaseUpdate then works the place out afresh from start and
 * time, so no error builds up over the steps. The sign of _target selects the path.
 */
#include "enemies/zombopoleon_bullet.h"

#include "battle/const.h"
#include "battle/path_class.h"
#include "enemies/king_bullet.h"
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

void ZombopoleonBullet::OnCreate() {
  // The ball's hit on a bag must land: the frog never swallows it.
  notEdible = true;
  BaseEnemy::OnCreate();
}

Orvex::Box ZombopoleonBullet::_GetCollider() {
  const engine::Vec3 p = transform().position();
  return Orvex::Box({p.x, p.y}, {p.x, p.y});
}

void ZombopoleonBullet::Fall() {
  _startPosition = transform().position();
  _startPosition.z = kStartZ;
  _time = 0;
  _moving = true;
}

void ZombopoleonBullet::Shot() {
  Fall();
  // Fall leaves _target alone, so a ball drops only while it still holds the default -1; the
  // choice here turns the same start into a flight.
  _target = KingBullet::ChooseTarget(engine::Random::value());
}

engine::Vec3 ZombopoleonBullet::FlightPoint(engine::Vec3 start, int target, float a) {
  return KingBullet::PathPoint(start, target, a);
}

engine::Vec3 ZombopoleonBullet::FallPoint(engine::Vec3 start, float t) {
  // With t = 0.5 the ball is half a cell left and 4 * 0.25 = 1 cell down; at t = 1 it is one cell
  // left and four down.
  return start - engine::Vec3(t * CONST::CELL_SIZE.x, 4 * t * t * CONST::CELL_SIZE.y, 0);
}

void ZombopoleonBullet::PhaseUpdate() {
  if (!_moving) return;
  if (_target < 0) {
    transform().SetPosition(FallPoint(_startPosition, _time));
    if (_time >= kFallSeconds) world().Destroy(object());
    return;
  }
  const float a = 2 * _time;
  transform().SetPosition(FlightPoint(_startPosition, _target, a));
  // The ball has already been moved for this step, so the blast below appears where the path
  // ended.
  if (a < 1) return;
  world().Destroy(object());
  // A ball still in the air when Zombopoleon has fallen (the battle is won) harms nothing.
  if (_retireStarted) return;
  Fertilizer::MakeDamage(_target);
  Boom::Show(transform().position(), kBlastRadii * CONST::CELL_RADIUS, kBlastDamage, false, 0,
             false);
}
