// The bot against the King and Zombopoleon. Their bullets cannot be shot down (they have no
// health) and fly too fast to be met, so the bot leaves them alone, as a person would. What a
// person does see is the King raising his orb to aim, or a leg to stamp: it is worth every
// ready shot then, ahead of any walker not yet at the bags, since enough damage while he aims
// spoils his throw at a bag, and the rounds still in the fighters are lost to the reload the stamp
// forces anyway. Zombopoleon gives no such sign before his real shot, so he is shot like any
// standing boss.
#include "app/bot.h"
#include "enemies/king_boss.h"
#include "engine/core/component_cast.h"

namespace {

// Above every walker still right of the urgent columns: a walker at column c scores 20 - c,
// and a blast on a pair of them at column 4 adds 8 and 2 for their health.
constexpr float kKingBusyScore = 28;

bool Telegraphs(KING_PHASE phase) {
  return phase == KING_PHASE::AIM_START || phase == KING_PHASE::AIM_LOOP ||
         phase == KING_PHASE::SPECIAL;
}

}  // namespace

std::optional<float> Bot::KingsBossScore(const BaseEnemy& boss) {
  const auto* king = engine::ComponentCast<const KingBoss>(&boss);
  if (!king || king->mustFall || !Telegraphs(king->_phase)) return std::nullopt;
  return kKingBusyScore;
}
