/*
 * Advances a level clock and spawns whatever has come due on it. StartLevel resets the state,
 * makes the boss and hands out the wave marks; after that each Tick moves the clock and timers and
 * calls UpdateDefault, which runs the main list or, once that is used up, UpdateExhausted, then
 * the allies and the progress value. Both lists share _time and _appearanceTime, and the early
 * calls and waits work by moving _time relative to _appearanceTime. The static functions find the
 * spawner through _this, and spawned enemies pass through NewEnemy, whose callers must then call
 * Appearance().
 */
#include "battle/enemies.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/level_limits.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "enemies/aero_enemy.h"
#include "enemies/base_enemy.h"
#include "enemies/captain.h"
#include "enemies/carrot_bomber.h"
#include "enemies/default_boss.h"
#include "enemies/plate_enemy.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/bonuses.h"
#include "forces/fertilizer.h"
#include "forces/frog.h"
#include "forces/good_pilot_base.h"

// --- The neighbours the spawner asks: the plates, the drops, the frogs and the captain answer
// for themselves. The stationary bosses hear of the gated entries and the carrot bombs; the
// walking boss hears of neither.
namespace {

int PlateCount() {
  return PlateEnemy::GetCount();
}
// Any boss that is not a DefaultBoss fails the cast and is left alone, so callers need not check
// its class.
void BossHaveProblem(BaseEnemy& boss) {
  if (auto* stationary = dynamic_cast<DefaultBoss*>(&boss)) stationary->HaveProblem();
}
void BossApplyDamage(BaseEnemy& boss, float value) {
  if (auto* stationary = dynamic_cast<DefaultBoss*>(&boss)) stationary->ApplyDamageBoss(value);
}
void CaptainAirHelp() {
  Captain::AirHelp();
}
int FrogCount() {
  return Frog::Count();
}
// The drops' share of a bonus-only level.
float BonusProgress() {
  return Bonuses::Progress();
}

bool IsSilentLevel(int id) {
  return id == 12 || id == 28 || id == 33 || id == 41;
}

// On boss levels, spawning one of these from a list also calls CaptainAirHelp.
bool IsPlane(ENEMY_TYPE type) {
  return type == ENEMY_TYPE::PILOT || type == ENEMY_TYPE::RED_BARON;
}

bool IsCarrotBomber(ENEMY_TYPE type) {
  return type == ENEMY_TYPE::CARROT_BOMBER_COIN || type == ENEMY_TYPE::CARROT_BOMBER_GADGET;
}

// Used in log and score texts; a value without a name comes out as its number, so 18 gives "18".
std::string TypeText(ENEMY_TYPE type) {
  const std::string_view name = EnumName(type);
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

// The boss template slot of a boss kind; 0 for none.
int BossSlot(BOSS_TYPE type) {
  // DYSON and SECRET have no slot because they are made elsewhere: UpdateExhausted spawns the
  // first from enemy slot 18, and MakeBoss places boxes for the second.
  switch (type) {
    case BOSS_TYPE::NONE:
    case BOSS_TYPE::DYSON:
    case BOSS_TYPE::SECRET:
      return 0;
    case BOSS_TYPE::DEFAULT:
      return 1;
    case BOSS_TYPE::ZOMBOPOLEON:
      return 3;
    case BOSS_TYPE::KING:
      return 4;
    case BOSS_TYPE::DRACULA:
      return 5;
    default:
      // The plant bosses and any later kind share the caged-plant template.
      return static_cast<int>(type) > 0 ? 2 : 0;
  }
}

float Random01() {
  return engine::Random::value();
}

// An enemy's speed factor as the walkers and their clips can take it: inside the level
// reader's range, 1 for a value that is not a number.
float SafeSpeed(float scale) {
  // The test has to come before the clamp: comparisons with NaN are false, so std::clamp would
  // hand the NaN back.
  if (std::isnan(scale)) return 1;
  return std::clamp(scale, LevelLimits::kMinSpeedScale, LevelLimits::kMaxSpeedScale);
}

// The allies' and frogs' countdowns restart at a finite time in the level's range, so that no
// timer stops for good; each fires at most once a frame.
float SafeInterval(float minTime, float maxTime) {
  // With times 10 and 20 and a random value of 0.25 this gives 12.5 seconds.
  const float seconds = Random01() * (maxTime - minTime) + minTime;
  return LevelLimits::SafeSeconds(seconds);
}

}  // namespace

// --- Hooks.

void Enemies::OnCreate() {
  // The hook is a plain static function that looks up _this at each call, so it stays callable
  // after this spawner is gone.
  _this = this;
  GameLogic::hooks.spawnerStartLevel = &Enemies::StartLevel;
}

void Enemies::OnRemove() {
  // The link is cleared only while it still points here; a spawner removed after another has
  // registered must not wipe out the newer one.
  if (_this.get_unchecked() == this) _this.reset();
}

void Enemies::Tick() {
  // Returning before any timer moves freezes the level clock, the ally timers and the sound timer
  // together.
  if (GameLogic::isPause() || GameLogic::isEnd()) return;
  // The frame time is bounded by the world; a value that is not a finite, non-negative
  // number would stop the level clock for good.
  const float raw = time().deltaTime;
  const float dt = std::isfinite(raw) && raw > 0 ? raw : 0;
  _time += dt;
  _timePilot -= dt;
  _timeBaron -= dt;
  _soundTime -= dt;
  _timeFrog -= dt;
  UpdateDefault();
}

// --- Level start.

void Enemies::StartLevel() {
  if (Enemies* spawner = _this.get()) spawner->StartLevelNow();
}

// Sums the delays just as the spawning clock does, through SafeSeconds. An entry's own delay is
// added before its mark is taken, so a mark is the time at which the entry after the WAVE is due.
// INFANTRY 5, WAVE 3, INFANTRY 10 gives {8, 18}. The total always closes the list, so the result
// is never empty.
std::vector<float> Enemies::WaveMarks(const std::vector<EnemyAppearance>& list) {
  std::vector<float> marks;
  float total = 0;
  for (const EnemyAppearance& entry : list) {
    total += LevelLimits::SafeSeconds(entry.deltaTime);
    if (entry.enemyType == ENEMY_TYPE::WAVE) marks.push_back(total);
  }
  marks.push_back(total);
  return marks;
}

void Enemies::StartLevelNow() {
  // The loop runs over a copy of the child list, so destroying children cannot disturb the
  // iteration.
  for (engine::Object* child : std::vector<engine::Object*>(object().children()))
    world().Destroy(*child);
  _boss.reset();

  const GoodPilotParameter* pilots = GameLogic::goodPilotParameter();
  const FrogParameter* frogs = GameLogic::frogParameter();
  // A level without these sections falls back to default-constructed parameters, so the code below
  // needs no null checks.
  const GoodPilotParameter noPilots;
  const FrogParameter noFrogs;
  const GoodPilotParameter& p = pilots ? *pilots : noPilots;
  const FrogParameter& f = frogs ? *frogs : noFrogs;
  _time = 0;
  // The pilot's timer starts at 0 and fires at the first frame that takes it below 0, so an
  // enabled pilot comes at once, while the baron and the frog wait out a full interval first.
  _timePilot = 0;
  _timeBaron = SafeInterval(p.baronMinTime, p.baronMaxTime);
  _isGoodPilot = p.pilotMaxTime > 0;
  _isGoodBaron = p.baronMaxTime > 0;
  _wasntFirstGoodPilot = true;
  _timeFrog = SafeInterval(f.frogMinTime, f.frogMaxTime);
  _isFrog = f.frogCount > 0 && f.frogMaxTime > 0;
  _soundTime = 0;
  _appearanceTime = 0;
  _currentAppearanceEnemy = 0;
  _currentAppearanceLoopEnemy = 0;
  // Without this the last entry of the previous level would apply its wait or boss gate to the
  // first entry of this one.
  _currentEnemyAppearance.reset();
  _carrotKillCount = GameLogic::carrotKillCount();

  MakeBoss();

  static const std::vector<EnemyAppearance> kNone;
  const std::vector<EnemyAppearance>* main = GameLogic::enemyAppearances();
  const std::vector<EnemyAppearance>& list = main ? *main : kNone;
  const std::vector<float> marks = WaveMarks(list);
  // back() is valid even for an empty list, because WaveMarks always adds the total.
  levelTime = marks.back();
  GameLogic::InitWaves(marks);

  // StartWin disables the component, so a level started after a win has to enable it again.
  SetEnabled(true);
  _carrotCount = 0;
  // Carrots are counted only when the level limits the kills; otherwise _carrotCount starts at 0.
  if (GameLogic::carrotKillCount() > 0) {
    _carrotCount = static_cast<int>(std::count_if(
        list.begin(), list.end(), [](const auto& e) { return e.enemyType == ENEMY_TYPE::CARROT; }));
  }
  gourmetEnd = false;
}

void Enemies::MakeBoss() {
  const BOSS_TYPE type = GameLogic::bossType();
  bool secret = type == BOSS_TYPE::SECRET;
  // A DYSON level gets the secret boxes too if either list holds a carrot bomber. Its boss is not
  // made here but by UpdateExhausted, when the main list is done.
  if (type == BOSS_TYPE::DYSON) {
    for (const auto* list : {GameLogic::enemyAppearances(), GameLogic::enemyLoopAppearances()}) {
      if (!list) continue;
      for (const EnemyAppearance& entry : *list)
        if (IsCarrotBomber(entry.enemyType)) secret = true;
    }
  }
  if (secret) {
    if (!secretBoxes) return;
    engine::Object& boxes = world().Instantiate(secretBoxes, &object());
    const float s = CONST::CHARACTER_SIZE_MULTIPLIER;
    boxes.transform().SetLocalScale({s, s, s});
    boxes.transform().SetPosition(
        {PathClass::XToCellCenterX(10.75f), PathClass::YToCellBottomY(4), 0.6f});
    return;
  }
  const engine::Template* bossTemplate = Prefabs::bossPrefab(BossSlot(type));
  if (!bossTemplate) return;
  engine::Object& boss = world().Instantiate(*bossTemplate, &object());
  // Stays empty if the template has no BaseEnemy; the other methods then act as if there were no
  // boss.
  _boss = boss.GetComponent<BaseEnemy>();
}

// --- Making enemies.

BaseEnemy* Enemies::NewEnemy(ENEMY_TYPE type, bool notDescent, float speedScale) {
  Enemies* spawner = _this.get();
  if (!spawner) return nullptr;
  // A WAVE entry is only a signal: it plays the alarm and makes nothing, so callers must accept a
  // null result here as normal.
  if (type == ENEMY_TYPE::WAVE) {
    if (engine::Animation* alarm = spawner->attack.get()) alarm->Play("attack");
    spawner->PlaySound(spawner->sounds[8]);
    return nullptr;
  }
  // Slot 18 has no ENEMY_TYPE name and is fetched directly by number, while the named types go
  // through EnemyTemplate.
  const engine::Template* t = static_cast<int>(type) == DYSON_TEMPLATE_SLOT
                                  ? Prefabs::enemyPrefab(DYSON_TEMPLATE_SLOT)
                                  : Prefabs::EnemyTemplate(type);
  if (!t) return nullptr;
  engine::Object& made = spawner->world().Instantiate(*t, &spawner->object());
  BaseEnemy* enemy = made.GetComponent<BaseEnemy>();
  // The object already exists in the world at this point, so it is destroyed before returning
  // null; otherwise it would stay under the spawner as a child that no enemy count includes.
  if (!enemy) {
    engine::LogWarning("the template of enemy type " + TypeText(type) + " makes no enemy");
    spawner->world().Destroy(made);
    return nullptr;
  }
  // The parachute boxes take the weapon that must shoot them (type - BOX_PEPPER) and the
  // carrot bombers the kind of box they bring.
  if (auto* box = dynamic_cast<AeroEnemy*>(enemy))
    box->_id = static_cast<int>(type) - static_cast<int>(ENEMY_TYPE::BOX_PEPPER);
  // The speed and the box kinds are set before the caller gets the enemy, so they are in place
  // when it calls Appearance(). The speed is stored as given; the list spawns pass it through
  // SafeSpeed first.
  enemy->speedScale = speedScale;
  if (auto* bomber = dynamic_cast<CarrotBomber*>(enemy))
    bomber->boxType = CarrotBomber::BoxTypeOf(type);
  if (notDescent) GameLogic::ViewEnemyMagic();
  return enemy;
}

// Makes a paratrooper at normal speed and, unlike a list spawn, without the ViewEnemyMagic call.
// The result is null in the same cases as in NewEnemy.
BaseEnemy* Enemies::DescentEnemy(ENEMY_TYPE type) {
  return _this ? NewEnemy(type, false, 1) : nullptr;
}

// A plane is worth its own points plus 80, the value of one infantryman, for each paratrooper it
// drops: a pilot with 3 gives 117 + 240 = 357. Kinds not listed, such as WAVE and CARROT, give 0,
// so they change no score in the loop penalty or the early-end payout.
int Enemies::GetEnemyPoints(ENEMY_TYPE type) {
  const DescentParameter* descent = GameLogic::descentParameter();
  const int pilots = descent ? descent->countPilot : 1;
  const int barons = descent ? descent->countBaron : 1;
  switch (type) {
    case ENEMY_TYPE::INFANTRY:
    case ENEMY_TYPE::HEAVY_INFANTRY:
      return 80;
    case ENEMY_TYPE::KAMIKAZE:
      return 167;
    case ENEMY_TYPE::PILOT:
      return 117 + 80 * pilots;
    case ENEMY_TYPE::GRAVEDIGGER:
      return 210;
    case ENEMY_TYPE::RED_BARON:
      return 170 + 80 * barons;
    case ENEMY_TYPE::INTELLIGENT:
      return 178;
    case ENEMY_TYPE::ELUSIVE:
      return 217;
    case ENEMY_TYPE::STURDY_FELLOW:
      return 268;
    case ENEMY_TYPE::PYROTECHNIST:
      return 318;
    case ENEMY_TYPE::SENIOR_GRAVEDIGGER:
      return 260;
    case ENEMY_TYPE::SHUFFLER:
      return 387;
    case ENEMY_TYPE::GORILLA:
      return 275;
    case ENEMY_TYPE::GORILLA_BIG:
      return 358;
    case ENEMY_TYPE::BOX_PEPPER:
    case ENEMY_TYPE::BOX_CUCUMBER:
    case ENEMY_TYPE::BOX_TOMATO:
    case ENEMY_TYPE::BOX_SUNFLOWER:
    case ENEMY_TYPE::BOX_PEAS:
    case ENEMY_TYPE::BOX_CORN:
      return CONST::PARASHUTE_BOX_POINTS[static_cast<int>(type) -
                                         static_cast<int>(ENEMY_TYPE::BOX_PEPPER)];
    case ENEMY_TYPE::CARROT_BOMBER_COIN:
    case ENEMY_TYPE::CARROT_BOMBER_GADGET:
      return 400;
    default:
      return 0;
  }
}

// Counts the set references in BaseEnemy::all and takes off the plates, which relies on each
// counted plate being in that list as well; otherwise the result would be too low and waits would
// end early.
int Enemies::LivingCount() {
  int living = 0;
  for (const auto& ref : BaseEnemy::all)
    if (ref) ++living;
  return living - PlateCount();
}

// --- Facade.

void Enemies::StartWave() {
  // Index, clock and due time go back to 0 together; with only the index reset, the first entry
  // would wait for the old due time.
  if (Enemies* spawner = _this.get()) {
    spawner->_currentAppearanceEnemy = 0;
    spawner->_time = 0;
    spawner->_appearanceTime = 0;
  }
  // Clearing this lets UpdateExhausted call the battle again when the restarted waves run out.
  gourmetEnd = false;
}

void Enemies::Untouchable() {
  if (Enemies* spawner = _this.get()) spawner->PlaySound(spawner->sounds[7]);
}

engine::Transform* Enemies::GetTransform() {
  Enemies* spawner = _this.get();
  return spawner ? &spawner->transform() : nullptr;
}

// Uses the same audio source that UpdateSound polls, so an alarm also holds back the ambient
// sounds while it plays. A missing source or clip means silence, not an error.
void Enemies::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

// --- The per-frame step.

void Enemies::UpdateDefault() {
  UpdateSound();
  static const std::vector<EnemyAppearance> kNone;
  const std::vector<EnemyAppearance>* main = GameLogic::enemyAppearances();
  const std::vector<EnemyAppearance>& list = main ? *main : kNone;
  // The final main entry's wait and boss gates are never applied, since they are read only while
  // another main entry is left to spawn.
  if (_currentAppearanceEnemy < static_cast<int>(list.size()))
    UpdateMainList(list);
  else
    UpdateExhausted();
  UpdateAllies();
  GameLogic::SetProgress(Progress());
}

void Enemies::UpdateSound() {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (_soundTime > 0 || (source && source->isPlaying())) return;
  // The next sound is 10 to 15 seconds away, counted from the start of this one, and also has to
  // wait until the source is idle.
  _soundTime = Random01() * 5 + 10;
  // The cap matters if the random value is exactly 1: the index would be 7, which is the
  // untouchable sound.
  const int index = std::min(static_cast<int>(Random01() * 7), 6);
  if (IsSilentLevel(GameLogic::levelLocationNumber())) return;
  PlaySound(sounds[index]);
}

// The entry spawned last decides how the next one is called. Its boss gate may move the clock
// first, but a wait flag then sets _time either way and so overrides the gate.
void Enemies::UpdateMainList(const std::vector<EnemyAppearance>& list) {
  const BOSS_TYPE bossType = GameLogic::bossType();
  const bool bossLevel = bossType != BOSS_TYPE::NONE;
  const EnemyAppearance* last = _currentEnemyAppearance ? &*_currentEnemyAppearance : nullptr;
  if (bossLevel && last && last->bossHealth > 0) {
    const BaseEnemy* boss = _boss.get();
    // Jumping the clock to the due time calls the next entry now. With a gate of 0.5, a boss at
    // 400 of 1000 health (0.4) triggers it, and so does a missing boss; above the gate the normal
    // delay runs on.
    if (!boss || boss->health() / boss->healthMax() < last->bossHealth) _time = _appearanceTime;
  }
  if (last && last->waitForDeath) {
    const int n = LivingCount();
    // While the field is occupied the clock is pinned just short of the due time; once it clears,
    // the next entry comes at once, so the entry's delay is not waited out. Ordinary levels allow
    // one survivor, boss levels none.
    if ((!bossLevel && n > 1) || (bossLevel && n > 0))
      _time = _appearanceTime - 0.1f;
    else
      _time = _appearanceTime;
  }
  // Entries with a delay of 0 spawn in the same frame as the one after them, because the due time
  // does not move.
  while (_time >= _appearanceTime && _currentAppearanceEnemy < static_cast<int>(list.size())) {
    // _currentEnemyAppearance still holds the previous entry here, so the boss reacts when the
    // entry behind a gate is called, whether by health or by time.
    if (_currentEnemyAppearance && _currentEnemyAppearance->bossHealth > 0 && bossLevel &&
        bossType != BOSS_TYPE::DYSON) {
      if (BaseEnemy* boss = _boss.get()) BossHaveProblem(*boss);
    }
    const EnemyAppearance entry = list[_currentAppearanceEnemy++];
    _currentEnemyAppearance = entry;
    _appearanceTime += LevelLimits::SafeSeconds(entry.deltaTime);
    if (BaseEnemy* enemy = NewEnemy(entry.enemyType, true, SafeSpeed(entry.speedScale)))
      enemy->Appearance();
    if (IsPlane(entry.enemyType) && bossLevel) CaptainAirHelp();
  }
}

void Enemies::UpdateExhausted() {
  const BOSS_TYPE bossType = GameLogic::bossType();
  // The walking boss appears only after the last main entry has been spawned, without waiting for
  // that entry's delay.
  if (bossType == BOSS_TYPE::DYSON && !_boss) {
    _boss = NewEnemy(static_cast<ENEMY_TYPE>(DYSON_TEMPLATE_SLOT), true, 1);
    if (BaseEnemy* boss = _boss.get()) boss->Appearance();
  }
  // A boss that is still disabled when the main list ends is switched on here.
  if (BaseEnemy* boss = _boss.get(); boss && !boss->enabled()) boss->SetEnabled(true);

  const std::vector<EnemyAppearance>* loop = GameLogic::enemyLoopAppearances();
  if (loop && !loop->empty()) {
    // At most one pass of the loop per frame, whatever its delays add up to.
    const size_t count = loop->size();
    // The due time carries over from the main list, so the last main entry's delay passes before
    // the first loop spawn. Loop entries use only their type, delay and speed; their boss gate and
    // wait flag are not read.
    for (size_t spawned = 0; spawned < count && _time >= _appearanceTime; ++spawned) {
      // The index is checked before the read as well as after it, so it stays in range even if the
      // list is shorter than at the last spawn.
      if (_currentAppearanceLoopEnemy >= static_cast<int>(count)) _currentAppearanceLoopEnemy = 0;
      const EnemyAppearance entry = (*loop)[_currentAppearanceLoopEnemy++];
      if (_currentAppearanceLoopEnemy >= static_cast<int>(count)) _currentAppearanceLoopEnemy = 0;
      _appearanceTime += LevelLimits::SafeSeconds(entry.deltaTime);
      if (BaseEnemy* enemy = NewEnemy(entry.enemyType, true, SafeSpeed(entry.speedScale))) {
        if (bossType != BOSS_TYPE::DYSON) {
          // Costs twice the enemy's value, so an INFANTRY of 80 takes off 160. Entries that make
          // no enemy, such as WAVE, cost nothing.
          GameLogic::AddPoints(-2 * GetEnemyPoints(entry.enemyType),
                               "LOOP PENALTY " + TypeText(entry.enemyType));
        }
        enemy->Appearance();
      }
      if (IsPlane(entry.enemyType) && bossType != BOSS_TYPE::NONE) CaptainAirHelp();
    }
    return;
  }
  if (loop) return;  // a boss level without a loop list: the boss decides
  const BonusChanses* bonus = GameLogic::bonusChanses();
  const int totalCount = bonus ? bonus->totalCount : 0;
  // Here the field must be completely empty, unlike the wait in the main list that tolerates one
  // survivor. Levels with a bonus total are not ended here.
  if (LivingCount() < 1 && totalCount < 1 && !gourmetEnd) {
    const float boxPoints = GameLogic::boxPoints();
    // Without a points target a cleared field wins; with one, the collected points must have
    // reached it. gourmetEnd then keeps the call from being repeated until StartWave or a level
    // start clears it.
    GameLogic::GameOver(boxPoints <= 0 || GameLogic::currentBoxPoints() >= boxPoints);
    gourmetEnd = boxPoints > 0;
  }
}

void Enemies::UpdateAllies() {
  const GoodPilotParameter* pilots = GameLogic::goodPilotParameter();
  // The pilot is handled before the baron, so if both are due in the same frame the pilot counts
  // as the first ally.
  if (pilots && _isGoodPilot && _timePilot < 0) {
    _timePilot = SafeInterval(pilots->pilotMinTime, pilots->pilotMaxTime);
    NewAlly(0);
  }
  if (pilots && _isGoodBaron && _timeBaron < 0) {
    _timeBaron = SafeInterval(pilots->baronMinTime, pilots->baronMaxTime);
    NewAlly(1);
  }
  const FrogParameter* frogs = GameLogic::frogParameter();
  if (frogs && _isFrog && _timeFrog < 0) {
    // The timer restarts even when the frog limit is reached, so that turn is skipped and not made
    // up later.
    _timeFrog = SafeInterval(frogs->frogMinTime, frogs->frogMaxTime);
    if (FrogCount() < frogs->frogCount && frogPrefab)
      if (Frog* frog = world().Instantiate(frogPrefab, &object()).GetComponent<Frog>())
        frog->Appearance();
  }
}

void Enemies::NewAlly(int slot) {
  // The level's first ally, pilot or baron, comes in from the left.
  if (const engine::Template* ally = Prefabs::goodPilot(slot))
    if (auto* plane = world().Instantiate(*ally, &object()).GetComponent<GoodPilotBase>())
      plane->Appearance(_wasntFirstGoodPilot);
  // Cleared even if no plane could be made, so only the first call after a level start passes
  // true.
  _wasntFirstGoodPilot = false;
}

// The first matching measure wins: box points, then the boss's lost health, then the bonus drops,
// and otherwise the clock against the list's total time. The clock measure stands still while a
// wait pins _time.
float Enemies::Progress() const {
  const float boxPoints = GameLogic::boxPoints();
  if (boxPoints > 0) return GameLogic::currentBoxPoints() / boxPoints;
  const BOSS_TYPE bossType = GameLogic::bossType();
  if (bossType != BOSS_TYPE::NONE && bossType != BOSS_TYPE::SECRET) {
    const BaseEnemy* boss = _boss.get();
    if (!boss) return 0;
    const float max = boss->healthMax();
    float share = max > 0 ? (max - boss->health()) / max : 0;
    // For a boss that must retire the bar stops at 0.65: a boss at 400 of 1000 shows 0.6 * 0.65 =
    // 0.39.
    if (CONST::MUST_BOSS_RETIRE(BOSS_TYPE::NONE, GameLogic::locationNumber(),
                                GameLogic::levelNumber()))
      share *= 0.65f;
    return share;
  }
  const BonusChanses* bonus = GameLogic::bonusChanses();
  if (!bonus || bonus->totalCount < 1) return levelTime > 0 ? _time / levelTime : 0;
  return BonusProgress();
}

// --- Boss and carrot outcomes.

float Enemies::bossHealthPercent() {
  const Enemies* spawner = _this.get();
  const BaseEnemy* boss = spawner ? spawner->_boss.get() : nullptr;
  if (!boss || boss->healthMax() == 0) return 0;
  return boss->health() / boss->healthMax();
}

void Enemies::ApplyDamageBoss(float value) {
  const BOSS_TYPE type = GameLogic::bossType();
  Enemies* spawner = _this.get();
  if (!spawner || type == BOSS_TYPE::NONE || type == BOSS_TYPE::DYSON) return;
  if (BaseEnemy* boss = spawner->_boss.get()) BossApplyDamage(*boss, value);
}

void Enemies::CheckBossWin() {
  Enemies* spawner = _this.get();
  if (!spawner) return;
  const BOSS_TYPE type = GameLogic::bossType();
  const BaseEnemy* boss = spawner->_boss.get();
  // A missing boss counts as beaten, so on a DYSON level this must not be called before
  // UpdateExhausted has made the boss.
  const bool bossGone =
      type != BOSS_TYPE::NONE && type != BOSS_TYPE::SECRET && (!boss || boss->health() <= 0);
  const bool carrotsDone = GameLogic::carrotKillCount() > 0 && spawner->_carrotCount <= 0;
  if (bossGone || carrotsDone) GameLogic::GameOver(true);
}

// The carrot leaves the count even on levels without a kill limit; only the rest depends on the
// limit. Loss is tested before the win, so with one kill allowed and one carrot left, killing it
// loses the battle.
void Enemies::KillCarrot() {
  Enemies* spawner = _this.get();
  if (!spawner) return;
  spawner->_carrotCount -= 1;
  if (spawner->_carrotKillCount <= 0) return;
  spawner->_carrotKillCount -= 1;
  GameLogic::SetCarrotKillCount(true);
  if (spawner->_carrotKillCount <= 0) {
    GameLogic::ForceLose();
  } else if (spawner->_carrotCount <= 0) {
    StartWin();
    GameLogic::GameOver(true);
  }
}

void Enemies::ReachCarrot() {
  Enemies* spawner = _this.get();
  if (!spawner) return;
  GameLogic::SetCarrotKillCount(false);
  spawner->_carrotCount -= 1;
  if (spawner->_carrotCount <= 0) {
    // StartWin comes first so that the points for unspawned entries are added before the battle is
    // declared won.
    StartWin();
    GameLogic::GameOver(true);
  }
}

void Enemies::StartWin() {
  Enemies* spawner = _this.get();
  if (!spawner) return;
  for (BaseEnemy* enemy : BaseEnemy::Living()) enemy->StartRetire();
  const BOSS_TYPE type = GameLogic::bossType();
  const std::string_view bossName = EnumName(type);
  engine::Log(bossName.empty() ? std::to_string(static_cast<int>(type)) : std::string(bossName));
  // Walking-boss levels get no payout for entries that never came.
  if (type != BOSS_TYPE::DYSON) {
    if (const std::vector<EnemyAppearance>* list = GameLogic::enemyAppearances()) {
      // The index moves along with the payout, so a second call finds the list used up and pays
      // nothing twice.
      while (spawner->_currentAppearanceEnemy < static_cast<int>(list->size())) {
        const EnemyAppearance entry = (*list)[spawner->_currentAppearanceEnemy++];
        spawner->_currentEnemyAppearance = entry;
        GameLogic::AddPoints(GetEnemyPoints(entry.enemyType),
                             "EARLY END " + TypeText(entry.enemyType));
      }
    }
  }
  spawner->SetEnabled(false);
}
