/*
 * Each tick compares the usable charges with the count last drawn and redraws on a change, then
 * brings the button's enabled state in line with the battle, and last runs the flash clock. The
 * free charges in `_extra` and the `canUse` lock are changed by the other methods and show up at
 * the next tick. `_time` serves both as the wait for the next flash and, while negative, as the
 * time left of the current one.
 */
#include "forces/powerup_button.h"

#include <algorithm>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "enemies/base_enemy.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "forces/fertilizer.h"

namespace {

constexpr engine::Color kLockedColor = engine::Color::white();
constexpr engine::Color kDisabledColor{0.5f, 0.5f, 0.5f, 0.85f};
constexpr int kCrowd = 7;

}  // namespace

int PowerupButton::TeachingLevel(int id) {
  switch (id) {
    case ANNIHILATION:
      return CONST::ANNIHILATION_LEVEL_NUMBER;
    case UNTOUCHABLE:
      return CONST::UNTOUCHABLE_LEVEL_NUMBER;
    case FIRS_AID:
      return CONST::FIRS_AID_LEVEL_NUMBER;
    default:
      return -1;
  }
}

// A negative `extra` counts as none, because `UseExtra` can leave it at -1: 3 stored and -1 extra
// still show 3.
int PowerupButton::ShownCount(bool canUse, int stored, int extra) {
  return canUse ? stored + std::max(extra, 0) : -1;
}

std::string PowerupButton::BadgeText(int shown) {
  return std::to_string(std::min(99, shown));
}

// A tie in charges goes to the airstrike, so with 2 of each a crowd makes only that button flash.
bool PowerupButton::HintHolds(int id, int enemies, int bags, int annihilation, int untouchable,
                              bool disabled) {
  switch (id) {
    case ANNIHILATION:
      return enemies >= kCrowd && annihilation >= untouchable;
    case UNTOUCHABLE:
      return enemies >= kCrowd && annihilation < untouchable;
    case FIRS_AID:
      return !disabled && bags < 3;
    default:
      return enemies > 6;
  }
}

void PowerupButton::Reset() {
  _extra = 0;
  // Locked while the teaching level has no points; usable again once it has.
  const int level = TeachingLevel(id);
  canUse = level < 0 || Kelto_Progress::GetLevelPoints(0, level) > 0;
  if (engine::Button* b = button.get()) b->colors.disabledColor = kLockedColor;
}

void PowerupButton::AddExtra() {
  _extra = 2;
  const int stored = Upgrade::GetSpec(id);
  // Lifts a negative balance to zero, so the two free charges are not swallowed by it: a stored -1
  // gets 1 added.
  if (stored < 0) Upgrade::AddSpec(id, -stored);
  canUse = true;
}

bool PowerupButton::UseExtra() {
  // The charge is taken before the test, so from 2 the calls answer true, true, false, and the
  // last leaves -1.
  _extra -= 1;
  return _extra >= 0;
}

void PowerupButton::WinLevel() {
  if (_extra > 0) Upgrade::AddSpec(id, _extra);
  // Cleared once banked, so a second call stores nothing more.
  _extra = 0;
}

bool PowerupButton::flashing() const {
  const engine::Object* f = flash.get();
  return f && f->activeSelf();
}

void PowerupButton::Redraw() {
  if (engine::Text* label = count.get()) {
    label->text = BadgeText(_count);
    if (engine::Object* badge = label->object().parent()) badge->SetActive(_count >= 0);
  }
  // Only the locked state is enforced here; switching the button back on is left to `Tick`, which
  // knows the other conditions.
  if (_count < 0) {
    if (engine::Button* b = button.get()) b->SetInteractable(false);
    if (engine::Object* f = flash.get()) f->SetActive(false);
  }
  if (engine::Image* picture = image.get()) picture->sprite = backButtonSprite[_count < 0 ? 0 : 1];
}

void PowerupButton::Tick() {
  const int shown = ShownCount(canUse, Upgrade::GetSpec(id), _extra);
  // `_count` starts at -100, which no ordinary count equals, so the first tick draws the button.
  if (shown != _count) {
    _count = shown;
    Redraw();
  }
  const bool blocked = GameLogic::isEnd() || GameLogic::isStartingLevel() || _count < 0;
  const bool paused = GameLogic::isPause();
  const float dt = time().deltaTime;
  bool disabled = blocked;
  switch (id) {
    case ANNIHILATION:
      disabled = blocked || !GameLogic::CanAnnihilation();
      break;
    case UNTOUCHABLE:
      if (!paused && _lockTime > 0) _lockTime -= dt;
      disabled = blocked || _lockTime > 0;
      break;
    case FIRS_AID:
      disabled = blocked || !Fertilizer::CanRestore();
      break;
    default:
      break;
  }
  engine::Button* b = button.get();
  // Equality here means the button's state is the opposite of the wanted one, so colour and state
  // are written only on a change.
  if (b && b->interactable() == disabled) {
    if (disabled) b->colors.disabledColor = _count < 0 ? kLockedColor : kDisabledColor;
    b->SetInteractable(!disabled);
    // Zero also cuts short a running flash, since the check at the end hides it once `_time` is no
    // longer negative.
    if (disabled) _time = 0;
  }
  // A pause stops the flash clock, but the count and the enabled state above are kept current.
  if (paused) return;
  _time += dt;
  const bool usable = b && b->interactable();
  // The field is looked at only when a flash is due.
  const auto hintHolds = [&] {
    const int enemies = static_cast<int>(std::count_if(BaseEnemy::all.begin(), BaseEnemy::all.end(),
                                                       [](const auto& ref) { return bool(ref); }));
    return HintHolds(id, enemies, Fertilizer::GetCount(), Upgrade::GetSpec(ANNIHILATION),
                     Upgrade::GetSpec(UNTOUCHABLE), disabled);
  };
  // If the field does not call for a flash yet, `_time` stays past the period and the test repeats
  // every tick until it does.
  if (_time > CONST::SPEC_FLASH_PERIOD && usable && hintHolds()) {
    _time = -CONST::SPEC_FLASH_TIME;
    if (engine::Object* f = flash.get()) f->SetActive(true);
  }
  if (_time >= 0)
    if (engine::Object* f = flash.get()) f->SetActive(false);
}
