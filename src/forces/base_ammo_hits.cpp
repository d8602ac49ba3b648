// The projectiles' hit tests against the living enemies and the shelves, and their damage.
//
// Before the exact test of a collider against an enemy's box, the two boxes around them are
// compared: an enemy whose box lies clearly apart from the collider's is passed over, which is
// most of them. The margin is far wider than any rounding of the exact tests, so no hit they
// would find is lost, and the enemies are still tried in the same order.
#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/const.h"
#include "battle/orvex_circle.h"
#include "battle/orvex_collision.h"
#include "battle/orvex_segment.h"
#include "battle/shelf.h"
#include "enemies/base_enemy.h"
#include "forces/base_ammo.h"
#include "forces/boom.h"

namespace {

// The bounds of a collider, widened by a margin that grows with the coordinates.
struct Reach {
  engine::Vec2 lo;
  engine::Vec2 hi;

  Reach(engine::Vec2 a, engine::Vec2 b, float radius) {
    lo = {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius};
    hi = {std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius};
    const float size =
        std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y), radius});
    const float margin = 1e-3f * (1 + size);
    lo = {lo.x - margin, lo.y - margin};
    hi = {hi.x + margin, hi.y + margin};
  }
  explicit Reach(const Orvex::Segment& s) : Reach(s.start(), s.end(), 0) {}
  explicit Reach(const Orvex::Circle& c) : Reach(c.center(), c.center(), std::fabs(c.radius())) {}

  // False only when the box is certainly apart (a NaN anywhere keeps it in).
  bool Meets(const Orvex::Box& box) const {
    return !(box.end().x < lo.x || box.start().x > hi.x || box.end().y < lo.y ||
             box.start().y > hi.y);
  }
};

// Walks the living enemies by index, so that a walk allocates nothing and an enemy made during
// it is still seen; an enemy gone meanwhile reads as none and is passed over.
template <class Fn>
void ForEachEnemy(Fn&& fn) {
  for (size_t i = 0; i < BaseEnemy::all.size(); ++i)
    if (BaseEnemy* enemy = BaseEnemy::all[i].get())
      if (!fn(*enemy)) return;
}

}  // namespace

Orvex::IntersectResult BaseAmmo::IsCollisionPointEnemy(const Orvex::Segment& collider,
                                                       bool allEnemies, BaseEnemy* excludeEnemy) {
  Orvex::IntersectResult result = Orvex::IntersectResult::noExist;
  const Reach reach(collider);
  ForEachEnemy([&](BaseEnemy& enemy) {
    if (&enemy == excludeEnemy) return true;
    if (!reach.Meets(enemy.GetCollider())) {
      result = Orvex::IntersectResult::noExist;
      return true;
    }
    result = enemy.IsCollision(collider);
    if (!result.isExist) return true;
    Impact(&enemy);
    return allEnemies;
  });
  return result;
}

Orvex::IntersectResult BaseAmmo::IsCollisionPointEnemy(const Orvex::Segment& collider) {
  return IsCollisionPointEnemy(collider, false, nullptr);
}

Orvex::IntersectResult BaseAmmo::IsCollisionCircleEnemy(const Orvex::Circle& collider) {
  Orvex::IntersectResult result = Orvex::IntersectResult::noExist;
  const Reach reach(collider);
  ForEachEnemy([&](BaseEnemy& enemy) {
    if (!reach.Meets(enemy.GetCollider())) {
      result = Orvex::IntersectResult::noExist;
      return true;
    }
    result = enemy.IsCollision(collider);
    if (!result.isExist) return true;
    Impact(&enemy);
    return false;
  });
  return result;
}

namespace {

// The first shelf the collider meets, in the shelves' order.
template <class Collider>
Orvex::IntersectResult FirstShelfHit(const Collider& collider) {
  const auto shelves = Shelf::all;
  for (const auto& shelf : shelves) {
    if (!shelf) continue;
    if (Orvex::IntersectResult hit = shelf->IsCollision(collider); hit.isExist) return hit;
  }
  return Orvex::IntersectResult::noExist;
}

}  // namespace

Orvex::IntersectResult BaseAmmo::IsCollisionPointShelf(const Orvex::Segment& collider) {
  const Orvex::IntersectResult hit = FirstShelfHit(collider);
  if (hit.isExist) Impact(nullptr);
  return hit;
}

Orvex::IntersectResult BaseAmmo::IsCollisionCircleShelf(const Orvex::Circle& collider) {
  const Orvex::IntersectResult hit = FirstShelfHit(collider);
  if (hit.isExist) Impact(nullptr);
  return hit;
}

void BaseAmmo::MakeDamage(BaseEnemy& enemy) {
  enemy.ApplyDamage(_damage, false);
}

int BaseAmmo::MakeSplashDamage(int boomId, bool burn) {
  return Boom::Show(transform().position(), _damageRadius * CONST::CELL_RADIUS, _damage, true,
                    boomId, burn);
}

template <class Fn>
void BaseAmmo::ForEachInArea(Fn&& fn) {
  const float r = _damageRadius * CONST::CELL_RADIUS;
  const Orvex::Circle circle(transform().position().xy(), r);
  const Reach reach(circle);
  ForEachEnemy([&](BaseEnemy& enemy) {
    if (reach.Meets(enemy.GetCollider()) &&
        Orvex::CollisionClass::GetIntersect(circle, enemy.GetCollider()).isExist)
      fn(enemy);
    return true;
  });
}

void BaseAmmo::MakeSplashSlowdown() {
  ForEachInArea([](BaseEnemy& e) { e.Slowdown(CONST::EFFECT_SLOWDOWN_AMMO_TIME); });
}

void BaseAmmo::MakeSplashPoison(float mul) {
  ForEachInArea([mul](BaseEnemy& e) { e.Poison(mul); });
}

void BaseAmmo::MakeSplashFreeze() {
  ForEachInArea([](BaseEnemy& e) { e.Freeze(CONST::EFFECT_FREEZE_AMMO_TIME); });
}
