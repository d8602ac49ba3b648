#include "app/bot_drops.h"

#include <cmath>

#include "battle/const.h"
#include "battle/path_class.h"
#include "enemies/base_enemy.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "forces/aero_base.h"
#include "forces/aerobomb.h"
#include "forces/bonus.h"

namespace {

// A bomb lower than this row is about to leave the field: tapped whatever is near.
constexpr float kLastBombRow = 7;

bool Tappable(const InputElementBase& element) {
  return element.CanProcess() && element.object().activeInHierarchy() &&
         BotDrops::OnScreen(element.transform().position().xy());
}

// An enemy stands where the bomb's blast would reach it.
bool EnemyInBlast(engine::Vec2 at) {
  const float reach = CONST::AEROBOMB_DAMAGE_RADIUS * CONST::CELL_RADIUS * 0.8f;
  for (const auto& ref : BaseEnemy::all) {
    const BaseEnemy* enemy = ref.get();
    if (enemy && enemy->health() > 0 && (enemy->GetCollider().center() - at).magnitude() < reach)
      return true;
  }
  return false;
}

}  // namespace

bool BotDrops::OnScreen(engine::Vec2 at) {
  return std::fabs(at.x) <= PathClass::XToCellCenterX(11.5f) &&
         std::fabs(at.y) <= PathClass::YToCellCenterY(-0.4f);
}

bool BotDrops::IsDrop(const InputElementBase& element) {
  return engine::ComponentCast<const AeroBase>(&element) ||
         engine::ComponentCast<const Bonus>(&element);
}

std::optional<engine::Vec2> BotDrops::Choose() {
  const Bonus* bonus = nullptr;
  for (const auto& ref : Bonus::all) {
    const Bonus* b = ref.get();
    if (!b || !Tappable(*b)) continue;
    // The one that has lain longest goes first; a falling one waits for those on shelves.
    const auto rank = [](const Bonus& x) { return (x._fall ? -100.0f : 0.0f) + x._time; };
    if (!bonus || rank(*b) > rank(*bonus)) bonus = b;
  }
  if (bonus) return bonus->transform().position().xy();
  const AeroBase* bomb = nullptr;
  for (const auto& ref : AeroBase::all) {
    const AeroBase* load = ref.get();
    if (!load || !Tappable(*load)) continue;
    const engine::Vec2 at = load->transform().position().xy();
    if (!engine::ComponentCast<const Aerobomb>(load)) return at;  // a box: open it at once
    if (!bomb && (EnemyInBlast(at) || at.y < PathClass::YToCellCenterY(kLastBombRow))) bomb = load;
  }
  if (bomb) return bomb->transform().position().xy();
  return std::nullopt;
}
