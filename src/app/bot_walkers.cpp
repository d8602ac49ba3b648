// The bot against the special walkers. The lit wicks of kamikazes and pyrotechnists are
// tappable elements that offer themselves only while a player would see them burning, so the
// bot taps them like any bonus on the field. A standing gravestone is shot only when it stands
// in the way: between a fighter and a walker behind it, and then just before that walker, so a
// plate off every line of fire costs no round.
#include <vector>

#include "app/bot.h"
#include "battle/orvex_collision.h"
#include "battle/orvex_segment.h"
#include "battle/path_class.h"
#include "enemies/jump_enemy.h"
#include "enemies/plate_enemy.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "forces/base_plant.h"
#include "forces/plant_control.h"

namespace {

// A blocking plate goes just before the walker it hides.
constexpr float kBlockBonus = 0.5f;

}  // namespace

bool Bot::IsObstacle(const BaseEnemy& enemy) {
  return engine::ComponentCast<const PlateEnemy>(&enemy) != nullptr;
}

std::optional<float> Bot::ObstacleScore(const BaseEnemy& plate,
                                        const std::vector<const BaseEnemy*>& targets) {
  const PlantControl* line = PlantControl::_this.get();
  if (!line) return std::nullopt;
  std::optional<float> best;
  for (const BaseEnemy* walker : targets) {
    if (walker == &plate || !engine::ComponentCast<const JumpEnemy>(walker)) continue;
    const engine::Vec2 at = walker->GetCollider().center();
    if (at.x <= plate.GetCollider().center().x) continue;  // not behind it
    for (int slot = 0; slot < 3; ++slot) {
      const BasePlant* fighter = line->plant(slot);
      if (!fighter) continue;
      const Orvex::Segment shot(fighter->MouthPosition().xy(), at);
      if (!Orvex::CollisionClass::GetIntersect(shot, plate.GetCollider()).isExist) continue;
      const float column = PathClass::CellCenterXToX(at.x);
      const float score = 20 - column + kBlockBonus;
      if (!best || score > *best) best = score;
    }
  }
  return best;
}
