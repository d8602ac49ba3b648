/*
 * Times the parachute drops and holds the battle-wide bonus state. OnCreate plugs the static entry
 * points into GameLogic::hooks, and StartLevel resets the state and arms the drop timer. Tick runs
 * a due win check, then the reload timer, then the drop timer, which ends in Drop. The kind of a
 * bonus is not settled at the drop: each Bonus calls GetBonusType at its own first frame, so the
 * chances reflect the battle at that moment.
 */
#include "forces/bonuses.h"

#include <algorithm>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/level_limits.h"
#include "battle/prefabs.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/aero_base.h"
#include "forces/bonus.h"
#include "forces/fertilizer.h"

namespace {

// The order fixes which stretch of the random range each kind gets in BonusTypeAt. TOTAL is left
// out because it stands for no kind.
constexpr BONUS_TYPE kBonusKinds[] = {
    BONUS_TYPE::RELOAD,      BONUS_TYPE::HEALTH,    BONUS_TYPE::FROZE,  BONUS_TYPE::SLOW,
    BONUS_TYPE::COIN_SILVER, BONUS_TYPE::COIN_GOLD, BONUS_TYPE::POISON, BONUS_TYPE::EARTHQUAKE};

// Where a drop is made: off the screen, the parachute places itself at its first frame.
constexpr engine::Vec3 kDropPoint{50, 0, 0};

}  // namespace

void Bonuses::OnCreate() {
  _this = this;
  BattleHooks& hooks = GameLogic::hooks;
  hooks.dropsStartLevel = &Bonuses::StartLevel;
  hooks.reload = &Bonuses::Reload;
  hooks.enableShake = [] { canShake = true; };
}

void Bonuses::OnRemove() {
  if (_this.get_unchecked() == this) _this = {};
  BattleHooks& hooks = GameLogic::hooks;
  hooks.dropsStartLevel = nullptr;
  hooks.reload = nullptr;
  hooks.enableShake = nullptr;
}

void Bonuses::StartLevel() {
  Bonuses* self = _this.get();
  if (!self) {
    engine::Log("Bonuses NULL!");
    return;
  }
  for (engine::Object* child : self->object().children()) self->world().Destroy(*child);
  const BonusChanses* chances = GameLogic::bonusChanses();
  // Without a record the timer is 0, which Tick reads as switched off, not as due.
  self->_aeroBonusTime = chances ? LevelLimits::SafeSeconds(chances->maxTime) : 0;
  count = goldCount = silverCount = 0;
  canShake = false;
  // Destroying the children above can raise this flag through Bonus::OnRemove, so it is cleared
  // after them. A request that still comes later finds `count` at 0, below any budget, and wins
  // nothing.
  self->_winCheckDue = false;
  self->_reloatTime = 0;
  isReload = false;
}

void Bonuses::Reload() {
  if (Bonuses* self = _this.get()) {
    // The time is set, not added: a second reload taken with 4 seconds left gives 10 seconds, not
    // 14.
    self->_reloatTime = kReloadSeconds;
    isReload = true;
  }
}

void Bonuses::Tick() {
  // A check that falls due during a pause keeps its flag and runs on the first unpaused frame.
  if (_winCheckDue && !GameLogic::isPause()) RunWinCheck();
  if (GameLogic::isPause() || GameLogic::isEnd()) return;
  // The reload bonus runs down first: a bonus-only level whose budget is spent still plays on
  // until its last bonus is gone, and a reload taken then must end as anywhere else.
  if (_reloatTime > 0) {
    _reloatTime -= time().deltaTime;
    isReload = _reloatTime > 0;
  }
  const BonusChanses* level = GameLogic::bonusChanses();
  if (!level) return;
  if (level->totalCount >= 1 && count >= level->totalCount) return;
  // Zero before the subtraction means that no drop is scheduled; reaching zero after it means that
  // the drop is due now.
  if (_aeroBonusTime <= 0) return;
  _aeroBonusTime -= time().deltaTime;
  if (_aeroBonusTime > 0) return;
  Drop();
}

// `count` grows only when a parachute was really made, but the timer is set again in either case,
// so an attempt without a drop is followed by another. With minTime 8, maxTime 12 and a random
// 0.25 the next wait is 9 seconds.
void Bonuses::Drop() {
  const BonusChanses chances = GetChanses();
  if (chances.total() > 0) {
    const int slot = AeroSlot(engine::Random::value(), chances.aerobomb);
    if (const engine::Template* parachute = Prefabs::aero(slot)) {
      world().Instantiate(*parachute, &object(), kDropPoint);
      count += 1;
    }
  } else {
    engine::Log("no need bonus");
  }
  // A drop interval that is not a finite number of seconds would drop on every frame.
  _aeroBonusTime = LevelLimits::SafeSeconds(chances.minTime + (chances.maxTime - chances.minTime) *
                                                                  engine::Random::value());
}

// Adjusts a copy, so the level's record stays as loaded. Six bags remove first aid, two or fewer
// multiply it, and three to five leave it alone. A coin cap of 0 means no cap. Normalize comes
// last because the changes above disturb the sum that BonusTypeAt relies on.
BonusChanses Bonuses::GetChanses() {
  const BonusChanses* level = GameLogic::bonusChanses();
  BonusChanses c = level ? *level : BonusChanses{};
  const int bags = Fertilizer::GetCount();
  if (bags == 6)
    c.health = 0;
  else if (bags <= 2)
    c.health *= CONST::FERTILIZER_EXTRA_MUL;
  if (c.coinSilverCount > 0 && silverCount >= c.coinSilverCount) c.coinSilver = 0;
  if (c.coinGoldCount > 0 && goldCount >= c.coinGoldCount) c.coinGold = 0;
  if (canShake) c.earthquake = 0;
  c.Normalize();
  return c;
}

// With RELOAD 0.2, HEALTH 0 and FROZE 0.3, r = 0.4 passes the sums 0.2 and 0.2 and stops at 0.5,
// which gives FROZE.
BONUS_TYPE Bonuses::BonusTypeAt(float r, const BonusChanses& chances) {
  float sum = 0;
  for (BONUS_TYPE kind : kBonusKinds) {
    sum += chances.Item(kind);
    if (r <= sum) return kind;
  }
  return BONUS_TYPE::TOTAL;
}

BONUS_TYPE Bonuses::GetBonusType() {
  const float r = engine::Random::value();
  const BONUS_TYPE kind = BonusTypeAt(r, GetChanses());
  switch (kind) {
    case BONUS_TYPE::COIN_GOLD:
      goldCount += 1;
      return kind;
    case BONUS_TYPE::COIN_SILVER:
      silverCount += 1;
      return kind;
    case BONUS_TYPE::TOTAL:
      engine::Log("f#ck!");
      return BONUS_TYPE::COIN_SILVER;
    default:
      return kind;
  }
}

int Bonuses::AeroSlot(float r, float aerobombShare) {
  return r >= aerobombShare ? 1 : 0;
}

void Bonuses::CheckBonusLevelWin() {
  if (Bonuses* self = _this.get()) self->_winCheckDue = true;
}

void Bonuses::RunWinCheck() {
  // Cleared before the tests, so one request is checked once. If a bonus is still live, its own
  // removal asks again.
  _winCheckDue = false;
  const BonusChanses* level = GameLogic::bonusChanses();
  if (!level || level->totalCount <= 0) return;
  const auto live = [](const auto& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& ref) { return bool(ref); });
  };
  if (live(AeroBase::all) || live(Bonus::all) || count < level->totalCount) return;
  GameLogic::GameOver(true);
}

// With a budget of 10, all 10 dropped and one still falling, this gives 10/11; it reaches 1 only
// when that load is gone. The last test avoids dividing by zero when there is neither a budget nor
// a load.
float Bonuses::Progress() {
  const BonusChanses* level = GameLogic::bonusChanses();
  const int total = level ? level->totalCount : 0;
  const float falling = static_cast<float>(std::count_if(
      AeroBase::all.begin(), AeroBase::all.end(), [](const auto& ref) { return bool(ref); }));
  const float whole = static_cast<float>(total) + falling;
  return whole > 0 ? static_cast<float>(count) / whole : 0;
}
