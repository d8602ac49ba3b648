/*
 * Runs one battle and gives the rest of the game access to it. PreStartLevel reads the level, sets
 * up fighters, paths, spawner and drops and resets the counters; StartLevel then opens play, Tick
 * measures the round, and LevelEnd handles the ending. The running battle is held in `_this`, set
 * by OnCreate and cleared by OnRemove; the queries and actions look it up there and do nothing or
 * answer a neutral value when it is absent. `_phase` decides what may happen: round time counts
 * only in PLAY, and pausing moves only between PLAY and PAUSE.
 */
#include "battle/game_logic.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "battle/all_levels.h"
#include "battle/const.h"
#include "battle/level_end.h"
#include "battle/level_limits.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "battle/tutorial_hints.h"
#include "economy/application_statistics.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "screens/base_menu.h"
#include "screens/fog_anim.h"
#include "screens/game_menu.h"

namespace {

// Null before OnCreate and after OnRemove, so callers test it before use.
GameLogic* Battle() {
  return GameLogic::_this.get();
}

// Null without a battle as well as without a screen, so the forwarders below need a single test.
GameMenu* Screen() {
  GameLogic* battle = Battle();
  return battle ? battle->gameMenu.get() : nullptr;
}

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

// The class name of a type as the kill table names it: without namespaces.
std::string ClassName(const std::type_info& type) {
  // __cxa_demangle returns a malloc buffer that the caller owns, hence std::free, which accepts
  // null. If it fails, the mangled name is used. A type game::Pilot gives "Pilot"; a name without
  // "::" is returned whole.
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Built once, on the first call. The keys are views of string literals, which last for the whole
// run. They must equal what ClassName yields, so renaming an enemy class without its key loses its
// points silently. The carrot rows negate their constant, so that AddPoints takes points away.
const std::map<std::string_view, GameLogic::KillPoints>& KillTable() {
  static const std::map<std::string_view, GameLogic::KillPoints> table{
      {"Infantry", {CONST::INFANTRY_DEATH_POINTS, "KILL INFANTRY"}},
      {"HeavyInfantry", {CONST::HEAVY_INFANTRY_DEATH_POINTS, "KILL HEAVY INFANTRY"}},
      {"Kamikaze", {CONST::KAMIKAZE_DEATH_POINTS, "KILL KAMIKAZE"}},
      {"Gravedigger", {CONST::GRAVEDIGGER_DEATH_POINTS, "KILL GRAVEDIGGER"}},
      {"SeniorGravedigger", {CONST::SENIOR_GRAVEDIGGER_DEATH_POINTS, "KILL SENIOR_GRAVEDIGGER"}},
      {"PlateEnemy", {CONST::PLATE_DEATH_POINTS, "KILL PLATE"}},
      {"Pyrotechnist", {CONST::PYROTECHNIST_DEATH_POINTS, "KILL PYROTECHNIST"}},
      {"PyrotechnistRocket", {CONST::ROCKET_DEATH_POINTS, "KILL ROCKET"}},
      {"Shuffler", {CONST::SHUFFLER_DEATH_POINTS, "KILL SHUFFLER"}},
      {"Pilot", {CONST::PILOT_DEATH_POINTS, "KILL PILOT"}},
      {"RedBaron", {CONST::RED_BARON_DEATH_POINTS, "KILL RED BARON"}},
      {"Elusive", {CONST::ELUSIVE_DEATH_POINTS, "KILL ELUSIVE"}},
      {"Intelligent", {CONST::INTELLIGENT_DEATH_POINTS, "KILL INTELLIGENT"}},
      {"SturdyFellow", {CONST::STURDLY_FELLOW_DEATH_POINTS, "KILL STURDLY FELLOW"}},
      {"Captain", {CONST::CAPTAIN_DEATH_POINTS, "KILL CAPTAIN"}},
      // The bare boss base stands for the captain.
      {"DefaultBoss", {CONST::CAPTAIN_DEATH_POINTS, "KILL CAPTAIN"}},
      {"Dracula", {CONST::DRACULA_DEATH_POINTS, "KILL DRACULA"}},
      {"Zombopoleon", {CONST::ZOMBOPOLEON_DEATH_POINTS, "KILL ZOMBOPOLEON"}},
      {"Dyson", {CONST::DYSON_CAPTAIN_DEATH_POINTS, "KILL DYSON"}},
      {"KingBoss", {CONST::KING_DEATH_POINTS, "KILL KING"}},
      {"BossPlant", {CONST::PLANT_DEATH_POINTS, "KILL PLANT BOX"}},
      {"Carrot", {-CONST::CARROT_DEATH_POINTS, "KILL CARROT"}},
      {"CarrotBox", {-CONST::CARROT_DEATH_POINTS, "KILL CARROT"}},
  };
  return table;
}

}  // namespace

// --- Hooks of the component.

void GameLogic::OnCreate() {
  // A new battle takes over here even if the one before is not removed yet; OnRemove allows for
  // that.
  _this = this;
}

void GameLogic::OnFirstFrame() {
  // The argument affects only the source that PreStartLevel reports to the statistics.
  PreStartLevel(true);
}

void GameLogic::Tick() {
  // The ending is timed by LevelEnd; round time and the life below no longer move in this phase.
  if (_phase == GAME_PHASE::END_LEVEL) {
    LevelEnd::Tick(*this, time().deltaTime);
    return;
  }
  // START_LEVEL and PAUSE stop here, so waiting in them adds nothing to the round time and cannot
  // cost a life.
  if (_phase != GAME_PHASE::PLAY) return;
  _roundTime += time().deltaTime;
  // A battle that has lasted this long has cost a life, whatever its end.
  if (!_lifeSpent && _roundTime >= CONST::FREE_ROUND_TIME) {
    // Set for the intro too, so that this block runs once a round; the intro just loses no life,
    // and lifeSpent() hides the flag there.
    _lifeSpent = true;
    if (!IsIntro()) Upgrade::SpendLife();
    engine::Log("SpendLife");
  }
  TutorialHints::PlayTick(*this);
}

void GameLogic::OnRemove() {
  // Only the battle still registered clears the pointer; otherwise removing an old battle would
  // make a newer one unreachable.
  if (_this.get() == this) _this.reset();
  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  // The remainder keeps the sign of the id in C++, so -31 becomes -1 and not 29.
  if (IsIntro()) _levelLocationNumber %= 30;
}

void GameLogic::OnAppPause(bool paused) {
  // Only running play is interrupted; in the other phases, or while _showAdditionalLife is set,
  // the screen is left as it is.
  if (_phase == GAME_PHASE::PLAY && !_showAdditionalLife) {
    if (GameMenu* screen = gameMenu.get()) screen->Pause();
  }
  engine::Log(std::string("PAuse GL ") + BoolText(paused));
}

// --- The level id.

void GameLogic::SetLevelLocationNumber(int levelNumber, int locationNumber) {
  // Level 4 of location 2 is stored as 4 + 2 * 30 = 64. The level comes first here, whereas
  // GetLevel takes the location first.
  _levelLocationNumber = levelNumber + locationNumber * 30;
}

// --- Queries.

bool GameLogic::inGame() {
  return Battle() != nullptr;
}

bool GameLogic::isLose() {
  // Battle() is dereferenced without a test of its own, so this relies on isEnd() being false when
  // there is no battle.
  return isEnd() && !Battle()->_win;
}

bool GameLogic::lifeSpent() {
  const GameLogic* b = Battle();
  return b && b->_lifeSpent && !IsIntro();
}

BOSS_TYPE GameLogic::bossType() {
  const GameLogic* b = Battle();
  return b ? b->curentLevel.bossType : BOSS_TYPE::NONE;
}

// Points into the battle's own level, as the pointer getters below do, so it must not be kept
// beyond the battle. The next PreStartLevel replaces the contents, which also ends references to
// single list elements.
const BonusChanses* GameLogic::bonusChanses() {
  const GameLogic* b = Battle();
  return b ? &b->curentLevel.bonusChanses : nullptr;
}

const DescentParameter* GameLogic::descentParameter() {
  const GameLogic* b = Battle();
  return b ? &b->curentLevel.descentParameter : nullptr;
}

const KamikazeParameter* GameLogic::kamikazeParameter() {
  const GameLogic* b = Battle();
  return b ? &b->curentLevel.kamikazeParameter : nullptr;
}

const GoodPilotParameter* GameLogic::goodPilotParameter() {
  const GameLogic* b = Battle();
  return b ? &b->curentLevel.goodPilotParameter : nullptr;
}

const FrogParameter* GameLogic::frogParameter() {
  const GameLogic* b = Battle();
  return b ? &b->curentLevel.frogParameter : nullptr;
}

const std::vector<EnemyAppearance>* GameLogic::enemyAppearances() {
  const GameLogic* b = Battle();
  return b ? &b->curentLevel.enemyAppearances : nullptr;
}

const std::vector<EnemyAppearance>* GameLogic::enemyLoopAppearances() {
  const GameLogic* b = Battle();
  // Null can mean a level without a boss as well as no battle; the plain enemy list is null only
  // without a battle.
  return b && b->curentLevel.bossType != BOSS_TYPE::NONE ? &b->curentLevel.enemyLoopAppearances
                                                         : nullptr;
}

const std::vector<ShelfPosition>* GameLogic::shelfPositions() {
  const GameLogic* b = Battle();
  return b ? &b->curentLevel.shelfPositions : nullptr;
}

const std::vector<ShelfStuff>* GameLogic::shelfStuffs() {
  const GameLogic* b = Battle();
  return b ? &b->curentLevel.shelfStuffs : nullptr;
}

int GameLogic::carrotKillCount() {
  const GameLogic* b = Battle();
  return b ? b->curentLevel.carrotKillCount : 0;
}

float GameLogic::boxPoints() {
  const GameLogic* b = Battle();
  return b ? b->curentLevel.boxPoints : 0;
}

float GameLogic::currentBoxPoints() {
  const GameLogic* b = Battle();
  return b ? b->_boxPoints : 0;
}

float GameLogic::dysonSpeed() {
  const GameLogic* b = Battle();
  // Within the level reader's range whoever set it: an endless speed would carry the boss off.
  return b && b->curentLevel.bossSpeed > 0
             ? std::min(b->curentLevel.bossSpeed, LevelLimits::kMaxBossSpeed)
             : 0.1f;
}

float GameLogic::GetBossHealth(BOSS_TYPE type) {
  const GameLogic* b = Battle();
  // A positive level health wins whatever `type` is; it is not compared with the boss the level
  // names.
  return b && b->curentLevel.bossHealth > 0 ? b->curentLevel.bossHealth : CONST::BOSS_HEALTH(type);
}

int GameLogic::levelPoints() {
  const GameLogic* b = Battle();
  return b ? b->_levelPoints : 0;
}

int GameLogic::killEnemyCount() {
  const GameLogic* b = Battle();
  return b ? b->_killEnemyCount : 0;
}

int GameLogic::coinsCoins() {
  const GameLogic* b = Battle();
  return b ? b->_coinsCoins : 0;
}

FogAnim* GameLogic::battleFog() {
  GameLogic* b = Battle();
  return b ? b->fog.get() : nullptr;
}

// --- Level start and play.

std::variant<GameLevel, DataError> GameLogic::GetLevel(int locationNumber, int levelNumber) {
  const GameLogic* b = Battle();
  const AllLevels* levels = b ? b->allLevels.get() : nullptr;
  if (!levels) return DataError{"levels", 0, "", "no battle scene with a level store is loaded"};
  return levels->ReadLevel(locationNumber, levelNumber);
}

bool GameLogic::PreStartLevel(bool fromMainMenu) {
  const int id = _levelLocationNumber;
  const int location = locationNumber();
  const int level = levelNumber();

  // The level is read whole before anything is touched, so that a broken file leaves the
  // progress, the fighters and the running battle as they were.
  std::variant<GameLevel, DataError> read = GetLevel(location, level);
  if (const DataError* error = std::get_if<DataError>(&read)) {
    engine::LogError(error->ToString());
    engine::LogError("the level cannot be played; the battle does not start");
    return false;
  }

  // Must come before the move below, which empties the level held in `read`. It only logs, and the
  // start goes on.
  ReportMissingTemplates(std::get<GameLevel>(read), location, level);

  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  Kelto_Progress::ResetParamAll();
  Kelto_Progress::SetPlayed(location, level);
  // From here on the hooks and the getters see the new level, so it has to be in place before the
  // first hook runs.
  curentLevel = std::move(std::get<GameLevel>(read));
  if (hooks.resetCarrotBoxes) hooks.resetCarrotBoxes();
  BaseMenu::CloseOpened();
  Kelto_Progress::CalculateComplexity(id);
  if (shelfMaterial) {
    // Ids below -29 take texture 3 whatever their location: -31 does, while an id of location 2
    // takes index 2. An index outside shelfTextures leaves the material as it is.
    const int texture = id < -29 ? 3 : location;
    if (texture >= 0 && texture < static_cast<int>(shelfTextures.size()))
      shelfMaterial->texture = shelfTextures[texture];
  }
  if (hooks.fightersStartLevel) hooks.fightersStartLevel(curentLevel.plants);
  // The chances are normalized before the drops start and the paths generated before the spawner
  // starts, so both hooks run on finished data.
  curentLevel.bonusChanses.Normalize();
  PathClass::Generate(curentLevel);
  // A restart can come out of a paused battle. This puts the phase back to PLAY before the next
  // hooks run; START_LEVEL is set further down.
  UnPause();
  if (hooks.spawnerStartLevel) hooks.spawnerStartLevel();
  if (hooks.dropsStartLevel) hooks.dropsStartLevel();
  if (hooks.bagsInit) hooks.bagsInit();
  if (GameMenu* screen = gameMenu.get()) screen->SetBoss(curentLevel.bossType);

  // Reset after the hooks, so points, coins or kills booked during the setup do not carry into the
  // round.
  _levelPoints = CONST::START_VALUE;
  _coinsCoins = 0;
  _showAdditionalLife = false;
  // Tick does nothing in this phase; play and its clock begin with StartLevel.
  _phase = GAME_PHASE::START_LEVEL;
  _time = 0;
  _boxPoints = 0;
  _roundTime = 0;
  _lifeSpent = false;

  if (FogAnim* fogAnim = fog.get()) fogAnim->Show(curentLevel.fog);
  _hintNumber = 1;
  _tomatoSecondHint = 1;
  _tempUpgradeOffered = false;
  ApplicationStatistics::StartLevel();
  _killEnemyCount = 0;
  _tomatoShot = _cornShot = false;
  if (id == -31) ApplicationStatistics::ZeroStart(fromMainMenu ? "MainMenu" : "Restart");
  // Ends an earthquake that a bonus in the round before may have left switched on.
  SetEnableEarthQuake(false);
  PlayMusic(0, true);
  return true;
}

void GameLogic::ReportMissingTemplates(const GameLevel& level, int locationNumber,
                                       int levelNumber) const {
  // Counts over both lists, so a kind missing for ten appearances gives one warning with the count
  // 10. The map keeps the warnings in the order of the enum values.
  std::map<ENEMY_TYPE, int> missing;
  for (const auto* list : {&level.enemyAppearances, &level.enemyLoopAppearances})
    for (const EnemyAppearance& appearance : *list)
      if (!Prefabs::HasEnemyTemplate(appearance.enemyType)) ++missing[appearance.enemyType];
  if (missing.empty()) return;
  const AllLevels* levels = allLevels.get();
  const std::string path =
      levels ? levels->LevelPath(locationNumber, levelNumber).value_or("levels") : "levels";
  for (const auto& [type, count] : missing) {
    // A kind without a name is logged by its number.
    const std::string_view name = EnumName(type);
    engine::LogWarning(path + ": no template for enemy type " +
                       (name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name)) +
                       "; " + std::to_string(count) + " appearance(s) will be skipped");
  }
}

// `index` has to lie within `musics`. Without an audio source the call does nothing.
void GameLogic::PlayMusic(int index, bool loop) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (!source) return;
  source->clip = musics[index];
  source->loop = loop;
  source->Play();
}

void GameLogic::StartLevel() {
  GameLogic* b = Battle();
  if (!b) return;
  // Changed before the screen opens, so anything Open asks about the battle already sees PLAY.
  b->_phase = GAME_PHASE::PLAY;
  if (GameMenu* screen = b->gameMenu.get()) screen->Open();
  b->wasShowFirstEnemy = false;
  b->wasShowFirstEnemyNumber = 0;
}

// Acts only in PLAY, and UnPause only in PAUSE; so neither can begin a level still in START_LEVEL
// or revive one in END_LEVEL.
void GameLogic::Pause() {
  GameLogic* b = Battle();
  if (b && b->_phase == GAME_PHASE::PLAY) b->_phase = GAME_PHASE::PAUSE;
}

void GameLogic::UnPause() {
  GameLogic* b = Battle();
  if (b && b->_phase == GAME_PHASE::PAUSE) b->_phase = GAME_PHASE::PLAY;
}

void GameLogic::TogglePause() {
  if (!Battle()) return;
  // Outside PLAY and PAUSE both branches do nothing.
  if (isPause())
    UnPause();
  else
    Pause();
}

void GameLogic::AfterUpgrade() {
  // Hooks may be unset, so their calls are guarded; an unset one is skipped without a message.
  if (Battle() && hooks.afterUpgrade) hooks.afterUpgrade();
}

void GameLogic::GameOver(bool win) {
  LevelEnd::GameOver(win);
}

void GameLogic::ContinueAfterGameOver() {
  LevelEnd::ContinueAfterGameOver();
}

void GameLogic::ForceLose() {
  LevelEnd::ForceLose();
}

// --- Forwarders to the battle screen.

void GameLogic::SetEnableEarthQuake(bool value) {
  if (GameMenu* screen = Screen()) screen->SetEnableEarthQuake(value);
}

void GameLogic::SetProgress(float value) {
  if (GameMenu* screen = Screen()) screen->SetProgress(value);
}

void GameLogic::InitWaves(const std::vector<float>& waves) {
  if (GameMenu* screen = Screen()) screen->InitWaves(waves);
}

void GameLogic::SetCarrotKillCount(bool kill) {
  if (GameMenu* screen = Screen()) screen->SetCarrotKillCount(kill);
}

void GameLogic::SetHint(int index) {
  GameMenu* screen = Screen();
  // Unlike the other forwarders this one needs an active screen; a hint for a hidden screen is
  // dropped, not kept for later.
  if (screen && screen->object().activeInHierarchy()) screen->SetHint(index);
}

// --- Tutorial hints.

bool GameLogic::ViewEnemy(const std::type_info& enemyType) {
  // The class name is a temporary that lives only until this call returns.
  return TutorialHints::ViewEnemy(ClassName(enemyType));
}

bool GameLogic::ViewEnemy(std::string_view className) {
  return TutorialHints::ViewEnemy(className);
}

void GameLogic::ViewEnemyMagic() {
  TutorialHints::ViewEnemyMagic();
}

bool GameLogic::KamikazeHint(bool destroy) {
  return TutorialHints::KamikazeHint(destroy);
}

void GameLogic::IntroTutorial() {
  TutorialHints::IntroTutorial();
}

void GameLogic::ShotTomato(bool tomato) {
  TutorialHints::ShotTomato(tomato);
}

// --- Points, kills, bonuses and gadgets.

void GameLogic::AddPoints(int value, std::string_view /*reason*/) {
  GameLogic* b = Battle();
  if (!b || value == 0) return;
  // The total stops at 0: with 20 points, a value of -50 leaves 0, and the other 30 are not taken
  // from later points.
  b->_levelPoints = std::max(b->_levelPoints + value, 0);
}

GameLogic::KillPoints GameLogic::KillPointsOf(std::string_view className) {
  const auto& table = KillTable();
  const auto found = table.find(className);
  // The match is by exact name and ignores inheritance, so a subclass needs a row of its own;
  // without one it gets a default KillPoints.
  return found == table.end() ? KillPoints{} : found->second;
}

void GameLogic::DeathEnemy(const std::type_info& enemyType) {
  DeathEnemy(ClassName(enemyType));
}

void GameLogic::DeathEnemy(std::string_view className) {
  GameLogic* b = Battle();
  if (!b) return;
  const KillPoints kill = KillPointsOf(className);
  AddPoints(kill.points, kill.reason);
  // Counted even for a class without a row, and for the carrots with their negated points.
  // DeKillEnemy can take counts back.
  ++b->_killEnemyCount;
  engine::Log("DeathEnemy " + std::string(className));
}

void GameLogic::DeKillEnemy(int value) {
  // There is no floor at 0 here, unlike in AddPoints, so callers should take back only kills that
  // were counted.
  if (GameLogic* b = Battle()) b->_killEnemyCount -= value;
}

void GameLogic::AddBoxPoints(float value) {
  GameLogic* b = Battle();
  if (!b) return;
  b->_boxPoints += value;
  // `value` may be negative; the sum then stops at 0, and no win is tested.
  if (b->_boxPoints <= 0) {
    b->_boxPoints = 0;
    return;
  }
  // Only a level with a box goal is won by box points; on any other level a box that was shot
  // with its own weapon just scores.
  const float goal = b->curentLevel.boxPoints;
  // With a goal of 10, 9 points plus 1.5 give 10.5 and win; the surplus is kept. The progress is
  // set after GameOver, so the screen ends on a full bar.
  if (goal > 0 && b->_boxPoints >= goal) {
    GameOver(true);
    SetProgress(1);
  }
}

void GameLogic::TakeBonus(BONUS_TYPE type) {
  GameLogic* b = Battle();
  if (!b) return;
  // Effects on the field go through hooks, while coins are added to the battle's own count and
  // leave the points alone. AEROBOMB and TOTAL have no effect here.
  switch (type) {
    case BONUS_TYPE::RELOAD:
      if (hooks.reload) hooks.reload();
      break;
    case BONUS_TYPE::HEALTH:
      if (hooks.restoreHealth) hooks.restoreHealth();
      break;
    case BONUS_TYPE::FROZE:
      if (hooks.freezeAll) hooks.freezeAll();
      break;
    case BONUS_TYPE::SLOW:
      if (hooks.slowdownAll) hooks.slowdownAll();
      break;
    case BONUS_TYPE::COIN_SILVER:
      b->_coinsCoins += CONST::COINS_SILVER;
      break;
    case BONUS_TYPE::COIN_GOLD:
      b->_coinsCoins += CONST::COINS_GOLD;
      break;
    case BONUS_TYPE::POISON:
      if (hooks.poisonAll) hooks.poisonAll();
      break;
    case BONUS_TYPE::EARTHQUAKE:
      if (hooks.enableShake) hooks.enableShake();
      // Switched on even when the shake hook is unset; PreStartLevel switches it off again.
      SetEnableEarthQuake(true);
      break;
    case BONUS_TYPE::AEROBOMB:
    case BONUS_TYPE::TOTAL:
      break;
  }
}

void GameLogic::TakeGadget(int index) {
  if (Battle() && hooks.takeGadget) hooks.takeGadget(index);
}

// Does not ask CanAnnihilation itself, so a caller that depends on that answer asks first.
void GameLogic::Annihilation() {
  if (Battle() && hooks.annihilation) hooks.annihilation();
}

bool GameLogic::CanAnnihilation() {
  // False without a battle or without the hook, so an unset hook reads as not available.
  return Battle() && hooks.canAnnihilation && hooks.canAnnihilation();
}

// This call and Quake run hooks of their own, separate from the EARTHQUAKE bonus; neither switches
// on the screen's earthquake here.
void GameLogic::Earthquake() {
  if (Battle() && hooks.earthquake) hooks.earthquake();
}

void GameLogic::Quake() {
  if (Battle() && hooks.quake) hooks.quake();
}
