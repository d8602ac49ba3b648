// The battle controller: the one component of the battle scene that owns the level being
// played, the battle's phase, its score and its counters, and that every other battle object
// reaches through the static facade below.
//
// It prepares a battle in a fixed order (`PreStartLevel`), switches it to play once the
// fighters have landed (`StartLevel`), counts the play time, pauses and resumes, and keeps the
// score: every point change carries a short upper-case reason, and the score never falls below
// 0. The level id (location x 30 + level; the intro is -31) is static and outlives the scene.
//
// Without a battle scene every query answers neutrally (paused, not ended, no boss, no
// records, 0) and every command does nothing, so menus and objects that outlive the battle can
// call the facade freely. The fighter line, the spawner, the drops, the bags and the enemies
// are reached through `hooks`, which they fill in.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "battle/battle_hooks.h"
#include "battle/bonus_chanses.h"
#include "battle/bonus_type.h"
#include "battle/boss_type.h"
#include "battle/data_error.h"
#include "battle/descent_parameter.h"
#include "battle/enemy_appearance.h"
#include "battle/frog_parameter.h"
#include "battle/game_level.h"
#include "battle/game_phase.h"
#include "battle/good_pilot_parameter.h"
#include "battle/kamikaze_parameter.h"
#include "battle/shelf_position.h"
#include "battle/shelf_stuff.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
struct AudioClip;
struct Material;
class Object;
}  // namespace engine

class AllLevels;
class FogAnim;
class GameMenu;

class GameLogic : public engine::Component {
 public:
  // --- Fields. The links (`allLevels`, `fog`, `shelfTextures`, `shelfMaterial`, `gameMenu`,
  // `fade`, `musics`) are made by the battle scene and never assigned by code.
  GAME_PHASE _phase = GAME_PHASE::MENU;
  engine::Ref<AllLevels> allLevels;
  GameLevel curentLevel;  // replaced at each level start
  float _time = 0;        // the end-of-battle clock
  float _roundTime = 0;   // seconds of play since the level start
  bool _lifeSpent = false;
  int _hintNumber = 1;
  int _tomatoSecondHint = 1;
  bool wasShowFirstEnemy = false;
  int wasShowFirstEnemyNumber = 0;
  int _killEnemyCount = 0;
  bool _tomatoShot = false;
  bool _cornShot = false;
  // This battle's temporary-upgrade offer has been made (taken or not).
  bool _tempUpgradeOffered = false;
  engine::Ref<FogAnim> fog;
  // The shelf picture of locations 0 to 2, and [3] for the intro.
  std::array<std::string, 4> shelfTextures;
  // Shared by every shelf; its main texture is swapped per level.
  std::shared_ptr<engine::Material> shelfMaterial;
  float _boxPoints = 0;
  bool _win = false;
  bool _showAdditionalLife = false;  // the continue offer is open or was declined
  int _levelPoints = 0;
  int _coinsCoins = 0;
  engine::Ref<GameMenu> gameMenu;
  engine::Ref<engine::Object> fade;  // the black overlay of the intro's end
  // 0 the battle music, 1 the win jingle, 2 the loss jingle.
  std::array<std::shared_ptr<const engine::AudioClip>, 3> musics;

  // The level id, kept across scene loads.
  static inline int _levelLocationNumber = 0;
  // The controller of the loaded battle scene; none without one.
  static inline engine::Ref<GameLogic> _this;
  // What the later parts of the battle register for the controller to call.
  static inline BattleHooks hooks;

  // --- Hooks of the component.
  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnRemove() override;
  void OnAppPause(bool paused) override;

  // --- The level id and its parts (location = id / 30, level = id % 30, both truncating
  // towards zero, so the intro's -31 is location -1, level -1).
  static int levelLocationNumber() { return _levelLocationNumber; }
  static int locationNumber() { return _levelLocationNumber / 30; }
  static int levelNumber() { return _levelLocationNumber % 30; }
  static void SetLevelLocationNumber(int levelNumber, int locationNumber);
  // Ids below -29 are the intro.
  static bool IsIntro() { return _levelLocationNumber < -29; }

  // --- Queries. (The phase queries are here in the header: every fighter, enemy and button
  // asks them each frame.)
  static bool inGame();
  static bool isPause() {
    const GameLogic* b = _this.get();
    return !b || b->_phase == GAME_PHASE::START_LEVEL || b->_phase == GAME_PHASE::PAUSE;
  }
  static bool isStartingLevel() {
    const GameLogic* b = _this.get();
    return !b || b->_phase == GAME_PHASE::START_LEVEL;
  }
  static bool isEnd() {
    const GameLogic* b = _this.get();
    return b && (b->_phase == GAME_PHASE::END_LEVEL || b->_phase == GAME_PHASE::MENU);
  }
  static bool isLose();
  static bool lifeSpent();
  static BOSS_TYPE bossType();
  static const BonusChanses* bonusChanses();
  static const DescentParameter* descentParameter();
  static const KamikazeParameter* kamikazeParameter();
  static const GoodPilotParameter* goodPilotParameter();
  static const FrogParameter* frogParameter();
  static const std::vector<EnemyAppearance>* enemyAppearances();
  // The loop list only on a level with a boss.
  static const std::vector<EnemyAppearance>* enemyLoopAppearances();
  static const std::vector<ShelfPosition>* shelfPositions();
  static const std::vector<ShelfStuff>* shelfStuffs();
  static int carrotKillCount();
  // The box points the level needs to be won; 0 for a level without that goal.
  static float boxPoints();
  static float currentBoxPoints();
  // The walking boss's speed: the level's, or 0.1 when it gives none.
  static float dysonSpeed();
  // The level's own boss health when it gives one, else the kind's default.
  static float GetBossHealth(BOSS_TYPE type);
  static GAME_PHASE phase() {
    const GameLogic* b = _this.get();
    return b ? b->_phase : GAME_PHASE::MENU;
  }
  // The battle score; 0 without a battle.
  static int levelPoints();
  static int killEnemyCount();
  static int coinsCoins();
  // The battle scene's fog; none without a battle.
  static FogAnim* battleFog();

  // --- Level start and play.
  // Reads a level into a fresh GameLevel: the intro for a level number below 0, else the
  // battle scene's level of that location and number. A fault names the file, line and field
  // (an appearance of a kind without a name is one); without a battle scene it is a fault too.
  static std::variant<GameLevel, DataError> GetLevel(int locationNumber, int levelNumber);
  // (Re)starts the battle of the current id. The level is read whole first: on a fault it is
  // reported and nothing else changes (the battle does not start); answers whether it started.
  bool PreStartLevel(bool fromMainMenu);
  // Play begins: the fighters have landed.
  static void StartLevel();
  static void Pause();
  static void UnPause();
  static void TogglePause();
  static void AfterUpgrade();
  // Ends the battle once, from play: a first defeat opens the continue offer instead, and a
  // win is ignored while the offer is open (battle/level_end.h has the whole end).
  static void GameOver(bool win);
  // The player took the continue: the bags are healed and the battle goes on.
  static void ContinueAfterGameOver();
  // A loss without a continue offer (the carrot levels).
  static void ForceLose();

  // --- Forwarders to the battle screen.
  static void SetEnableEarthQuake(bool value);
  static void SetProgress(float value);
  static void InitWaves(const std::vector<float>& waves);
  static void SetCarrotKillCount(bool kill);
  static void SetHint(int index);

  // --- Tutorial hints (battle/tutorial_hints.h has the schedule).
  // An enemy or object of that exact class first came into view; with no class, play has
  // just started. Answers false in every case.
  static bool ViewEnemy(const std::type_info& enemyType);
  static bool ViewEnemy(std::string_view className = {});
  // The spawner made an enemy from an appearance list.
  static void ViewEnemyMagic();
  // A kamikaze's wick was lit (false) or tapped (true); true when its hint was shown.
  static bool KamikazeHint(bool destroy);
  // A fighter was asked to fire while it reloads.
  static void IntroTutorial();
  // A tomato (true) or corn (false) shot was fired.
  static void ShotTomato(bool tomato);

  // --- Points, kills, bonuses and gadgets.
  // Adds a signed amount to the score, which never falls below 0; 0 changes nothing. The
  // reason names the event; it is neither kept nor shown.
  static void AddPoints(int value, std::string_view reason);
  // An enemy of that exact class died (or retired): its class's points, and one more kill.
  static void DeathEnemy(const std::type_info& enemyType);
  // The same by class name (what DeathEnemy reads of the type).
  static void DeathEnemy(std::string_view className);
  static void DeKillEnemy(int value);
  // Parachute-box points; reaching the level's goal (when it has one) wins the battle.
  static void AddBoxPoints(float value);
  static void TakeBonus(BONUS_TYPE type);
  static void TakeGadget(int index);
  static void Annihilation();
  static bool CanAnnihilation();
  static void Earthquake();
  static void Quake();

  // The kill points of a class and the reason text they carry; {0, ""} for a class that
  // scores nothing here.
  struct KillPoints {
    int points = 0;
    std::string_view reason;
  };
  static KillPoints KillPointsOf(std::string_view className);

 private:
  // Logs each enemy kind of the level that the registry has no template for (the spawner
  // skips those appearances).
  void ReportMissingTemplates(const GameLevel& level, int locationNumber, int levelNumber) const;
  void PlayMusic(int index, bool loop);
};
