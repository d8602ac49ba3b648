#include "app/bot_powerups.h"

#include "app/bot_drops.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "enemies/base_enemy.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "forces/fertilizer.h"
#include "forces/frog.h"
#include "forces/good_pilot_base.h"
#include "forces/good_pilot_click.h"
#include "forces/powerup_button.h"
#include "screens/button_only_left.h"
#include "screens/game_menu.h"

namespace {

constexpr int kCrowd = 5;
// The crowd counts enemies left of this column: well into the field, under the bombs.
constexpr float kCrowdColumn = 11;

GameMenu* Menu() {
  GameLogic* battle = GameLogic::_this.get();
  return battle ? battle->gameMenu.get() : nullptr;
}

std::optional<engine::Vec2> ButtonPoint(int id) {
  GameMenu* menu = Menu();
  const PowerupButton* p = menu ? menu->powerupButton[static_cast<size_t>(id)].get() : nullptr;
  const engine::Button* b = p ? p->button.get() : nullptr;
  if (!b || !b->IsInteractable() || !b->object().activeInHierarchy()) return std::nullopt;
  // With no charge left the button opens the shop's offer, which pauses the battle: a player
  // who has spent the charges fights on.
  if (p->_count <= 0) return std::nullopt;
  const auto* rect = b->object().GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->screenRect().center();
}

bool Alive(const BaseEnemy& enemy) {
  return enemy.health() > 0 && !enemy._isEating && enemy.GetCollider().width() > 0;
}

// A plane is worth its 75 points once an enemy walks below it or a little ahead.
bool EnemyAhead(const GoodPilotBase& plane) {
  const float x = plane.transform().position().x;
  const float ahead = -plane._side * CONST::CELL_SIZE.x;
  for (const auto& ref : BaseEnemy::all) {
    const BaseEnemy* enemy = ref.get();
    if (!enemy || !Alive(*enemy)) continue;
    const float dx = enemy->GetCollider().center().x - (x + ahead);
    if (dx > -CONST::CELL_SIZE.x && dx < CONST::CELL_SIZE.x) return true;
  }
  return false;
}

}  // namespace

bool BotPowerups::IsAlly(const InputElementBase& element) {
  return engine::ComponentCast<const GoodPilotClick>(&element) ||
         engine::ComponentCast<const Frog>(&element);
}

ButtonOnlyLeft* BotPowerups::HighlightedButton() {
  GameMenu* menu = Menu();
  if (!menu || !menu->powerupHintShowing()) return nullptr;
  for (size_t i = 0; i < menu->powerupHints.size(); ++i) {
    const PowerupButton* p = menu->powerupButton[i].get();
    if (menu->powerupHints[i] && p) return engine::ComponentCast<ButtonOnlyLeft>(p->button.get());
  }
  return nullptr;
}

std::optional<BotPowerups::Press> BotPowerups::Choose() {
  // First aid as soon as a bag has lost a point.
  if (Fertilizer::GetCount() <= 5)
    if (auto at = ButtonPoint(PowerupButton::FIRS_AID)) return Press{*at, true};
  // The airstrike on a crowd that has come well into the field.
  int crowd = 0;
  for (const auto& ref : BaseEnemy::all)
    if (const BaseEnemy* e = ref.get();
        e && Alive(*e) && BotDrops::OnScreen(e->GetCollider().center()) &&
        e->GetCollider().center().x < PathClass::XToCellCenterX(kCrowdColumn))
      ++crowd;
  if (crowd >= kCrowd)
    if (auto at = ButtonPoint(PowerupButton::ANNIHILATION)) return Press{*at, true};
  // Allied planes over enemies.
  for (const auto& ref : InputElementBase::all) {
    const auto* click = engine::ComponentCast<const GoodPilotClick>(ref.get());
    const GoodPilotBase* plane = click ? click->owner.get() : nullptr;
    if (!plane || !click->CanProcess() || plane->_phase != GOOD_PILOT_PHASE::MOVE) continue;
    const engine::Vec2 at = plane->transform().position().xy();
    if (BotDrops::OnScreen(at) && EnemyAhead(*plane))
      return Press{at + engine::Vec2(0, 0.2f * CONST::CELL_RADIUS), false};
  }
  // An idling frog, when it has something to eat.
  bool edible = false;
  for (const auto& ref : BaseEnemy::all)
    if (BaseEnemy* e = ref.get(); e && e->CanEat() && BotDrops::OnScreen(e->GetCollider().center()))
      edible = true;
  if (edible)
    for (const auto& ref : InputElementBase::all) {
      const auto* frog = engine::ComponentCast<const Frog>(ref.get());
      if (!frog || !frog->idling() || !frog->CanProcess()) continue;
      const engine::Vec3 p = frog->transform().position();
      return Press{{p.x, p.y + 0.5f * CONST::CELL_SIZE.y}, false};
    }
  return std::nullopt;
}
