// The game's part of the reset between tests: every static store, list and facade back to
// what a fresh process holds. Lists of live objects are emptied without touching the objects
// (the world of the test before has gone with them).
#include "art/art_library.h"
#include "art/figure_art.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/input_element_base.h"
#include "battle/level_end.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "battle/shelf.h"
#include "battle/singleton.h"
#include "battle/star_price_table.h"
#include "content/all_briefing.h"
#include "content/guoneishow.h"
#include "content/language_config.h"
#include "content/language_manager.h"
#include "content/localization_kelto.h"
#include "content/localized_texts.h"
#include "content/localized_ui_text.h"
#include "content/system_language.h"
#include "economy/achievement_desc.h"
#include "economy/application_statistics.h"
#include "economy/discount.h"
#include "economy/kelto_progress.h"
#include "economy/shop_desc.h"
#include "economy/upgrade.h"
#include "enemies/base_enemy.h"
#include "enemies/carrot_box.h"
#include "enemies/enemy_depth_sort.h"
#include "enemies/jump_enemy.h"
#include "engine/device/url_opener.h"
#include "forces/aero_base.h"
#include "forces/base_ammo.h"
#include "forces/bonus.h"
#include "forces/bonuses.h"
#include "forces/boom.h"
#include "forces/fertilizer.h"
#include "forces/peas.h"
#include "forces/plant_control.h"
#include "screens/additional_life_menu.h"
#include "screens/base_menu.h"
#include "screens/camera_debug.h"
#include "screens/camera_hor_fov.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/comics_text.h"
#include "screens/menu_controller.h"
#include "screens/menu_query.h"
#include "screens/rotate.h"
#include "screens/sound_music.h"
#include "screens/win_lose_menu.h"
#include "services/ad_manager.h"
#include "services/ad_scene_parts.h"
#include "services/fps.h"
#include "services/kelto_platform.h"
#include "services/kiv_adv.h"
#include "services/tq_alerts.h"
#include "static_store_reset.h"

namespace test_support {
namespace {

// Returns the game's static state to its starting values, one function for each area, with
// ResetGameStores calling them all and then emptying the art libraries. Stores are unloaded or
// cleared, instance references and callbacks are set to empty values, and plain counters and flags
// are assigned directly. A value written here repeats the starting value of the static it resets,
// so the two must change together.
void ResetEconomy() {
  Upgrade::Unload();
  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  // An empty value drops the listeners of an earlier test, which could otherwise be called after
  // their owners are gone.
  Upgrade::onChangeCoins = {};
  Upgrade::onChangeMedals = {};
  Kelto_Progress::Unload();
  Discount::Unload();
  ApplicationStatistics::StartLevel();
  Kelto_Platform::Unload();
  Localization_Kelto::Forget();
  LocalizedTexts::Unload();
  AchievementDesc::Unload();
  ShopDesc::Unload();
  // Passing an empty function takes out a writer that a test has set; the language query below is
  // undone in the same way.
  LocalizedUIText::SetLabelWriter({});
  SetSystemLanguageQuery({});
  SingletonRuns::StartNew();
  LanguageManager::_instance = {};
  // This starts at 2, so zeroing it like a plain counter would leave a state that no fresh process
  // has.
  LanguageManager::changeType = 2;
  LanguageConfig::Unload();
  guoneishow::hasshow = false;
}

void ResetBattle() {
  GameLogic::_this = {};
  GameLogic::hooks = {};
  GameLogic::_levelLocationNumber = 0;
  Enemies::_this = {};
  Enemies::gourmetEnd = false;
  Prefabs::_this = {};
  PathClass::_this = {};
  PathClass::_container = {};
  Shelf::Clear();
  Shelf::all.clear();
  Node::Clear();  // breaks the nodes' links to each other first
  Node::startNodes = {};
  Node::endNodes = {};
  InputElementBase::all.clear();
  LevelEnd::needMove = false;
  LevelEnd::winCount = 0;
  LevelEnd::loseCount = 0;
  LevelEnd::lastCoins = 0;
  CONST::CELL_SIZE = {0, 0};
  CONST::CELL_RADIUS = 0;
  CONST::CHARACTER_SIZE_MULTIPLIER = 0;
  // Unlike the measures above, which start at zero, the angle has a working value from the start.
  CONST::MAX_ANGLE = 80;
  StarPriceTable::Unload();
  AllBriefing::currentLocation = 0;
  AllBriefing::currentBriefing = 0;
  AllBriefing::Unload();
}

void ResetFighters() {
  // The value starts below zero, so 0 here would be a different state from the fresh one.
  BaseAmmo::ammo = -1;
  Peas::hitCount = 0;
  Fertilizer::all.clear();
  Fertilizer::_deathFertilizerCount = 0;
  Boom::all.clear();
  PlantControl::_this = {};
  Bonuses::_this = {};
  Bonuses::count = 0;
  Bonuses::goldCount = 0;
  Bonuses::silverCount = 0;
  Bonuses::canShake = false;
  Bonuses::isReload = false;
  Bonus::all.clear();
  AeroBase::all.clear();
}

void ResetWalkers() {
  BaseEnemy::all.clear();
  BaseEnemy::poisonAch = false;
  JumpEnemy::all.clear();
  // The marker kNoLane means that no lane is remembered, so a test's first jump enemy is not
  // affected by the one before.
  JumpEnemy::_prevStartPosition = JumpEnemy::kNoLane;
  JumpEnemy::_prevBackStartPosition = 0;
  EnemyDepthSort::_enemyItems.clear();
  EnemyDepthSort::_flyEnemies.clear();
  CarrotBox::all.clear();
  CarrotBox::Reset();
}

// ServicesTest already resets the alerts, KIV_ADV and the exit handler for its own tests.
// Repeating it here covers suites that do not use that fixture.
void ResetServices() {
  ADManager::_instance = {};
  InertEnable::intime = 0;
  KIV_ADV::TypeOfAdv = 0;
  KIV_ADV::_waitmenu = {};
  KIV_ADV::zoneId = "qpVideo";
  KIV_ADV::NeeD_Reward = false;
  ADManager::SetExitHandler({});
  TQAlerts::Reset();
  MenuQuery::Reset();
  FPS::accum = 0;
  FPS::frames = 0;
  FPS::timeleft = 0;
  FPS::FPSValue = 0;
}

void ResetScreens() {
  BaseMenu::_activeMenu = {};
  BaseMenu::_activePopupMenu = {};
  BaseMenu::_dimentions = {0, 0};
  BaseMenu::ratio = 0;
  BaseMenu::pixelSize = 0;
  BaseMenu::_inited = false;
  // No frame has the number -1, so the first frame of a test cannot be taken for one already
  // handled. The frame count of ComicsText below starts at -1 for the same reason.
  BaseMenu::_backKeyFrame = -1;
  MenuController::_list.clear();
  MenuController::startMenuIndex = -1;
  MenuController::_audioSource = {};
  SoundMusic::onChangeSound = {};
  SoundMusic::onChangeVibro = {};
  SoundMusic::Reset();
  AdditionalLifeMenu::_this = {};
  WinLoseMenu::_this = {};
  // The opener belongs to the engine but is reset here, as ResetEngineStores does not touch it. An
  // installed one may capture the fixture of its test, as in the review tests.
  engine::UrlOpener::Reset();
  CameraDebug::onAfterRenderCallback.Clear();
  CameraDebug::_this = {};
  // The factor starts at 1, not at 0 like the ratio and pixel size of BaseMenu.
  CanvasScalerTQ::scaleFactor = 1;
  ComicsText::_prev = {};
  ComicsText::_prevFrameCount = -1;
  Rotate::_time = 0;
  Rotate::phase = 0;
  CameraHorFOV::needAnim = false;
}

}  // namespace

// The listener calls this before ResetEngineStores, so these resets still run with the previous
// test's preferences and clock. Anything they write to the preferences goes when the engine's part
// swaps in a new store. A new area needs its call here, or its function never runs.
void ResetGameStores() {
  ResetEconomy();
  ResetBattle();
  ResetFighters();
  ResetWalkers();
  ResetScreens();
  ResetServices();
  ArtLibrary::Clear();
  FigureArtLibrary::Clear();
}

}  // namespace test_support
