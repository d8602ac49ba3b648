// The bot against the enemy planes. A plane flying level along the top still has paratroopers
// on board: every one it drops is a walker more, so it is shot down first, before any walker
// that is not yet near the bags, and a blast is not wasted on it. A plane climbing away has
// dropped them all and takes only the shots no walker needs. A falling plane is no target (its
// health is gone).
#include "app/bot.h"
#include "enemies/pilot_base.h"
#include "engine/core/component_cast.h"

namespace {

// A walker at column c scores 20 - c (and 2 more for a single shot): a loaded plane weighs as
// a walker at column 5.5, an empty one as a walker leaving the field.
constexpr float kLoadedScore = 16.5f;
constexpr float kEmptyScore = 8;
constexpr float kBlastBonus = 1;

}  // namespace

bool Bot::IsPlane(const BaseEnemy& enemy) {
  return engine::ComponentCast<const PilotBase>(&enemy) != nullptr;
}

float Bot::PlaneScore(const BaseEnemy& plane, bool splash) {
  const auto& flier = static_cast<const PilotBase&>(plane);
  const bool loaded = flier._phase == PILOT_PHASE::MOVE || flier._phase == PILOT_PHASE::DESCENT;
  return (loaded ? kLoadedScore : kEmptyScore) + (splash ? kBlastBonus : 0);
}
