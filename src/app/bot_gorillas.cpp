#include "app/bot_gorillas.h"

#include "enemies/dyson.h"
#include "enemies/gorilla_enemy.h"
#include "engine/core/component_cast.h"

namespace bot_gorillas {

namespace {

// The column every gorilla strikes from.
constexpr float kStrikeColumn = 2.25f;
// A walker at column c scores 20 - c; a shot that hits scores 2 more (a blast 4).
constexpr float kNear = 20;
constexpr float kHit = 2;
constexpr float kBlast = 4;
// The boss's health makes every round count a little more than on a walker at its column.
constexpr float kBossBonus = 2;

}  // namespace

bool Leaving(const BaseEnemy& enemy) {
  const auto* gorilla = engine::ComponentCast<const GorillaEnemy>(&enemy);
  return gorilla &&
         (gorilla->_phase >= GORILLA_PHASE::ATTACK_END || gorilla->_target >= GorillaEnemy::kLeave);
}

bool WorthABlast(const BaseEnemy& enemy) {
  return engine::ComponentCast<const Dyson>(&enemy) != nullptr;
}

std::optional<float> Score(const BaseEnemy& enemy, float column, bool splash) {
  if (engine::ComponentCast<const GorillaEnemy>(&enemy))
    return kNear - kStrikeColumn + (splash ? kBlast : kHit);
  if (WorthABlast(enemy)) return kNear - column + (splash ? kBlast : kHit) + kBossBonus;
  return std::nullopt;
}

}  // namespace bot_gorillas
