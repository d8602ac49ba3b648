// The projectiles' hit tests against the living enemies and the shelves, and their damage.
//
// The enemies are found through the grid of where they stand (EnemyGrid): only those whose
// boxes the collider's widened bounds meet are given the exact test, in the order of `all`.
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
#include "forces/enemy_grid.h"

namespace {

using Reach = EnemyGrid::Reach;

// The last living enemy of the list other than `except`: a walk over every enemy would end on
// it, so a query's answer is its test (or none, when its box is apart from the collider).
const BaseEnemy* LastEnemy(const BaseEnemy* except) {
  for (size_t i = BaseEnemy::all.size(); i-- > 0;)
    if (const BaseEnemy* enemy = BaseEnemy::all[i].get(); enemy && enemy != except) return enemy;
  return nullptr;
}

// Tries the enemies near the collider in turn until one is hit (or, with `allEnemies`, each
// of them), and answers the last test as a walk over every enemy would.
template <class Collider>
Orvex::IntersectResult FirstEnemyHit(const Collider& collider, bool allEnemies,
                                     const BaseEnemy* excludeEnemy, BaseAmmo& ammo) {
  Orvex::IntersectResult result = Orvex::IntersectResult::noExist;
  const BaseEnemy* tested = nullptr;
  bool stopped = false;
  EnemyGrid::ForEach(Reach(collider), true, [&](BaseEnemy& enemy) {
    if (&enemy == excludeEnemy) return true;
    tested = &enemy;
    result = enemy.IsCollision(collider);
    if (!result.isExist) return true;
    ammo.Impact(&enemy);
    stopped = !allEnemies;
    return allEnemies;
  });
  if (!stopped && (!tested || tested != LastEnemy(excludeEnemy)))
    return Orvex::IntersectResult::noExist;
  return result;
}

}  // namespace

Orvex::IntersectResult BaseAmmo::IsCollisionPointEnemy(const Orvex::Segment& collider,
                                                       bool allEnemies, BaseEnemy* excludeEnemy) {
  return FirstEnemyHit(collider, allEnemies, excludeEnemy, *this);
}

Orvex::IntersectResult BaseAmmo::IsCollisionPointEnemy(const Orvex::Segment& collider) {
  return IsCollisionPointEnemy(collider, false, nullptr);
}

Orvex::IntersectResult BaseAmmo::IsCollisionCircleEnemy(const Orvex::Circle& collider) {
  return FirstEnemyHit(collider, false, nullptr, *this);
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
  EnemyGrid::ForEach(Reach(circle), true, [&](BaseEnemy& enemy) {
    if (Orvex::CollisionClass::GetIntersect(circle, enemy.GetCollider()).isExist) fn(enemy);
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
