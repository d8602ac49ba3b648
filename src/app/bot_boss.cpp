// The bot against a boss: a stationary boss (the cage of a rescue level, the big zombie) is
// shot like a walker that never moves, with a score just above a walker that has only come in,
// so the walkers nearer the bags still go first and every spare shot breaks the cage.
#include "app/bot.h"
#include "enemies/default_boss.h"
#include "engine/core/component_cast.h"

namespace {

// A walker at column c scores 20 - c (and 2 more for a single shot): a boss weighs as a walker
// at column 8.
constexpr float kBossScore = 14;
// A blast on the boss is as good as on a group of two.
constexpr float kBlastBonus = 2;

}  // namespace

bool Bot::IsBoss(const BaseEnemy& enemy) {
  return engine::ComponentCast<const DefaultBoss>(&enemy) != nullptr;
}

float Bot::BossScore(const BaseEnemy& /*boss*/, bool splash) {
  return kBossScore + (splash ? kBlastBonus : 0);
}
