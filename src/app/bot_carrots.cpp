// The bot and the carrot escort. The carrots, the carrot bombs and the carrot boxes are on the
// player's side: a person lets them pass, so the bot never aims at them, and it holds back a
// shot that could strike one: a straight shot (or a fan of peas) whose way passes near one,
// now or where it will be when the shot gets there, and a blast landing next to one. The
// carrot bomber flies over out of reach, and Dracula is not worth a round: shots do not hurt
// it, the carrot bombs do.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/bot.h"
#include "app/bot_aim.h"
#include "battle/const.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "enemies/carrot.h"
#include "enemies/carrot_bomb_new.h"
#include "enemies/carrot_bomber.h"
#include "enemies/carrot_box.h"
#include "enemies/dracula.h"
#include "engine/core/component_cast.h"
#include "forces/base_plant.h"

namespace {

// How far from the aim point a blast may still catch a friend, in cell radii (the widest
// fighter blast, with room for the aim's error).
constexpr float kBlastReach = 1.9f;
// How far from a straight shot's way a friend is still at risk, in cell radii.
constexpr float kShotReach = 0.9f;
// A straight shot flies on past its aim when it misses (or when the volley's first shots have
// already downed the target): a friend anywhere further along its way is at risk.
constexpr float kBeyondAim = 40;
// Seconds of a friend's walk looked at beyond the shot's flight (a volley lasts a while), and
// the step between the looks.
constexpr float kLookAhead = 1.2f;
constexpr float kLookStep = 0.2f;

// Whether a point lies near the way of a straight shot from `mouth` towards `aim`, within a
// fan of `halfFan` degrees.
bool NearShotWay(engine::Vec2 mouth, engine::Vec2 aim, engine::Vec2 point, float halfFan) {
  const float r = CONST::CELL_RADIUS;
  const engine::Vec2 way = aim - mouth;
  const float length = way.magnitude();
  if (length <= 0) return false;
  const engine::Vec2 dir = way / length;
  const engine::Vec2 to = point - mouth;
  const float along = to.x * dir.x + to.y * dir.y;
  if (along < -kShotReach * r || along > length + kBeyondAim * r) return false;
  const float off = std::fabs(to.x * dir.y - to.y * dir.x);
  const float fan = std::tan(halfFan * 3.14159265f / 180) * std::max(along, 0.0f);
  return off < kShotReach * r + fan;
}

}  // namespace

bool Bot::IsFriend(const BaseEnemy& enemy) {
  return engine::ComponentCast<const Carrot>(&enemy) ||
         engine::ComponentCast<const CarrotBombNew>(&enemy) ||
         engine::ComponentCast<const CarrotBox>(&enemy);
}

bool Bot::IsSpared(const BaseEnemy& enemy) {
  return IsFriend(enemy) || engine::ComponentCast<const CarrotBomber>(&enemy) ||
         engine::ComponentCast<const Dracula>(&enemy);
}

bool Bot::Spared(const BaseEnemy& enemy) const {
  const Track* track = TrackOf(enemy.handleId().index);
  return track && track->who == enemy.handleId() ? track->spared : IsSpared(enemy);
}

bool Bot::EndangersFriend(const BasePlant& plant, engine::Vec2 aim) const {
  const float r = CONST::CELL_RADIUS;
  const bool lobbed = bot_aim::Aims(plant);
  const engine::Vec2 mouth = plant.MouthPosition().xy();
  const float speed = ShotSpeed(plant);
  const float flight = speed > 0 ? (aim - mouth).magnitude() / speed : 1.0f;
  // A fan of shots spreads by its dispersion on each side of the aim.
  const float halfFan = 2 * std::fabs(plant.param.ammoDispersion);
  for (const auto& ref : friends_) {
    const BaseEnemy* friendly = ref.get();
    if (!friendly || friendly->health() <= 0) continue;
    const engine::Vec2 now = friendly->GetCollider().center();
    engine::Vec2 velocity;
    if (const Track* track = TrackOf(friendly->handleId().index)) velocity = track->velocity;
    // Where it walks while the volley is fired and flies, and the cell it walks or jumps to.
    std::vector<engine::Vec2> places;
    for (float ahead = 0; ahead <= kLookAhead + flight; ahead += kLookStep)
      places.push_back(now + velocity * ahead);
    if (const auto* walker = engine::ComponentCast<const JumpEnemy>(friendly);
        walker && walker->_nextNode)
      places.push_back(PathClass::NodeToCellBottom(*walker->_nextNode).xy() +
                       engine::Vec2(0, 0.6f * r));
    for (const engine::Vec2 at : places) {
      if (Splashes(plant) && (at - aim).magnitude() < kBlastReach * r) return true;
      if (!lobbed && NearShotWay(mouth, aim, at, halfFan)) return true;
    }
  }
  return false;
}
