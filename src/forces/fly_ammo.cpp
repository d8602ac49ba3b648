/*
 * Moves a bomb along a path computed from a start point and the time since then, not by adding up
 * small moves. StartMove sets the drifting path, and a tap leads through Press to StartAttack,
 * which begins a falling one from the current place. Tick follows whichever path the phase
 * selects, turns the bomb along its motion and, while it falls, looks for a hit.
 */
#include "forces/fly_ammo.h"

#include <cmath>
#include <numbers>

#include "battle/const.h"
#include "battle/orvex_circle.h"
#include "enemies/base_enemy.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/random.h"

void FlyAmmo::StartMove() {
  // Gives 0.45 to 0.55 units per second, so that no two bombs need drift alike.
  _moveSpeed = (0.9f + 0.2f * engine::Random::value()) * 0.5f;
  _flyFrequency = 0.7f + 0.6f * engine::Random::value();
  _flyPhase = engine::Random::value() * std::numbers::pi_v<float>;
  _phase = FLY_ENEMY_PHASE::MOVE;
  _time = 0;
  _startPosition = kStart;
  transform().SetPosition(_startPosition);
}

void FlyAmmo::Turn(engine::Vec3 d) {
  // Without a move there is no direction; the last angle is kept instead of snapping to 0.
  if (d.x == 0 && d.y == 0) return;
  transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * engine::mathf::kRad2Deg});
}

void FlyAmmo::Tick() {
  _time += time().deltaTime;
  const engine::Vec3 old = transform().position();
  bool gone = false;
  // Looks at the place reached in the previous frame. `gone` then stops a removed bomb from still
  // hitting an enemy below.
  if (old.y <= kFloor) {
    world().Destroy(object());
    gone = true;
  }
  if (_phase == FLY_ENEMY_PHASE::MOVE) {
    const engine::Vec3 p =
        _startPosition +
        engine::Vec3(_moveSpeed * _time,
                     0.25f * CONST::CELL_SIZE.y * std::sin(_time * _flyFrequency + _flyPhase), 0);
    transform().SetPosition(p);
    Turn(p - old);
    return;
  }
  const engine::Vec3 p =
      _startPosition + engine::Vec3(_moveSpeed * _time, -_flyAcceleration * _time * _time, 0);
  transform().SetPosition(p);
  Turn(p - old);
  if (!gone && IsCollision(p).isExist) world().Destroy(object());
}

InputElementBase* FlyAmmo::Press(engine::Vec2 position) {
  // A bomb already falling ignores taps, which would otherwise restart its fall.
  if (_phase != FLY_ENEMY_PHASE::MOVE || !HitTest(position)) return nullptr;
  StartAttack();
  return this;
}

bool FlyAmmo::HitTest(engine::Vec2 position) const {
  const float c = 0.5f * CONST::CELL_SIZE.x;
  const engine::Vec2 d = transform().position().xy() - position;
  return d.x > -c && d.x < c && d.y > -c && d.y < c;
}

void FlyAmmo::StartAttack() {
  _phase = FLY_ENEMY_PHASE::ATTACK;
  // Origin and time restart together, so the fall begins exactly where the drift ended.
  _startPosition = transform().position();
  _flyAcceleration = 2;
  _time = 0;
}

Orvex::IntersectResult FlyAmmo::IsCollision(engine::Vec3 position) {
  const Orvex::Circle circle(position.xy(), 0.5f);
  // This is more than a test: it spawns the burst and deals the damage, so one call means one hit.
  for (BaseEnemy* enemy : BaseEnemy::Living()) {
    if (!enemy) continue;
    const Orvex::IntersectResult hit = enemy->IsCollision(circle);
    if (!hit.isExist) continue;
    if (effect) world().Instantiate(effect, object().parent(), position);
    enemy->ApplyDamage(1);
    return hit;
  }
  return Orvex::IntersectResult::noExist;
}
