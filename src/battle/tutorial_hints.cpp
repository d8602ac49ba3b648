#include "battle/tutorial_hints.h"

#include <array>
#include <string>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "screens/game_menu.h"

namespace {

GameLogic* Battle() {
  return GameLogic::_this.get();
}

// One row of the sighting schedule. An empty class shows the hint at any call, the fighter
// line's class-less call at play start included, so those hints come as soon as play begins.
struct SightingRule {
  int levelId;
  std::string_view className;
  int hint;
  bool marksShown;
  bool firstCallOnly;
};

constexpr std::array<SightingRule, 14> kSightings{{
    {CONST::TUTORIAL_SUNFLOWER_LEVEL_NUMBER, "", 0, true, false},
    {CONST::TUTORIAL_RELEASE_LEVEL_NUMBER, "", TutorialHints::kReleaseHint, true, false},
    {CONST::TUTORIAL_TOMATO_LEVEL_NUMBER, "", TutorialHints::kTomatoHint, true, false},
    {CONST::TUTORIAL_CARROT_LEVEL_NUMBER, "Carrot", 12, true, false},
    // The pumpkin hint does not count as the battle's sighting hint: it is the play-start
    // call's, and no later call is the first.
    {CONST::TUTORIAL_PUMPKIN_LEVEL_NUMBER, "", 11, false, true},
    {CONST::TUTORIAL_BOMBER_LEVEL_NUMBER, "", 2, true, false},
    {CONST::TUTORIAL_PARACHUTE_LEVEL_NUMBER, "Parachute", 4, true, false},
    {CONST::TUTORIAL_RED_BARON_LEVEL_NUMBER, "RedBaron", 3, true, false},
    {CONST::TUTORIAL_PYROTECHNIST_LEVEL_NUMBER, "Pyrotechnist", 8, true, false},
    {CONST::TUTORIAL_SHAKE_LEVEL_NUMBER, "Bonus", 10, true, false},
    {CONST::TUTORIAL_FROG_LEVEL_NUMBER, "Frog", 7, true, false},
    {CONST::TUTORIAL_BIRD_DAMAGE_LEVEL_NUMBER, "SturdyFellow", 6, true, false},
    {CONST::TUTORIAL_GOURMET_LEVEL_NUMBER, "AeroEnemy", 9, true, false},
    {-31, "", 14, true, false},
}};

// Levels whose power-up button is highlighted instead of any sighting hint.
bool IsPowerupHintLevel(int levelId) {
  return levelId == CONST::UNTOUCHABLE_LEVEL_NUMBER || levelId == CONST::FIRS_AID_LEVEL_NUMBER ||
         levelId == CONST::ANNIHILATION_LEVEL_NUMBER;
}

// A hint stops a battle that plays. None comes over the continue offer (the battle still
// plays under it) or after the end, when walkers may still come into view.
bool HintMayShow(const GameLogic& battle) {
  return battle._phase == GAME_PHASE::PLAY && !battle._showAdditionalLife;
}

}  // namespace

std::optional<TutorialHints::Sighting> TutorialHints::SightingFor(int levelId,
                                                                  std::string_view className,
                                                                  int callNumber) {
  for (const SightingRule& rule : kSightings) {
    if (rule.levelId != levelId) continue;
    if (!rule.className.empty() && rule.className != className) return std::nullopt;
    if (rule.firstCallOnly && callNumber != 1) return std::nullopt;
    return Sighting{rule.hint, rule.marksShown};
  }
  return std::nullopt;
}

std::optional<int> TutorialHints::PowerupHintFor(int levelId, int spawned) {
  if (levelId == CONST::UNTOUCHABLE_LEVEL_NUMBER && spawned >= CONST::UNTOUCHABLE_ENEMY_NUMBER)
    return 1;
  if (levelId == CONST::FIRS_AID_LEVEL_NUMBER) return 2;
  if (levelId == CONST::ANNIHILATION_LEVEL_NUMBER && spawned >= CONST::ANNIHILATION_ENEMY_NUMBER)
    return 0;
  return std::nullopt;
}

int TutorialHints::TempUpgradeFighter(int levelId) {
  // The table's -1 marks a fighter without the offer; it is no level id (the id the intro
  // leaves behind is -1).
  if (levelId < 0) return -1;
  for (size_t i = 0; i < CONST::TEMP_UPGRADE_LEVEL.size(); ++i)
    if (CONST::TEMP_UPGRADE_LEVEL[i] == levelId) return static_cast<int>(i);
  return -1;
}

bool TutorialHints::ViewEnemy(std::string_view className) {
  GameLogic* b = Battle();
  if (!b || b->wasShowFirstEnemy) return false;
  const int id = GameLogic::levelLocationNumber();
  if (IsPowerupHintLevel(id)) return false;
  ++b->wasShowFirstEnemyNumber;
  const auto sighting = SightingFor(id, className, b->wasShowFirstEnemyNumber);
  if (!sighting || !HintMayShow(*b)) return false;
  GameLogic::SetHint(sighting->hint);
  if (sighting->marksShown) b->wasShowFirstEnemy = true;
  return false;
}

void TutorialHints::ViewEnemyMagic() {
  GameLogic* b = Battle();
  if (!b || b->wasShowFirstEnemy) return;
  ++b->wasShowFirstEnemyNumber;
  const int id = GameLogic::levelLocationNumber();
  const auto powerup = PowerupHintFor(id, b->wasShowFirstEnemyNumber);
  if (!powerup) return;
  // A player who has won the level with points knows the button already.
  if (Kelto_Progress::GetLevelPoints(id) <= 0)
    if (GameMenu* screen = b->gameMenu.get()) screen->ShowPowerupHint(*powerup);
  b->wasShowFirstEnemy = true;
}

bool TutorialHints::KamikazeHint(bool destroy) {
  GameLogic* b = Battle();
  if (!b || b->wasShowFirstEnemy) return false;
  const int id = GameLogic::levelLocationNumber();
  if (id == CONST::TUTORIAL_KAMIKAZE_2_LEVEL_NUMBER)
    b->wasShowFirstEnemy = true;
  else if (id != CONST::TUTORIAL_KAMIKAZE_1_LEVEL_NUMBER)
    return false;
  if (destroy) {
    b->wasShowFirstEnemy = true;
    return false;
  }
  if (!HintMayShow(*b)) return false;
  GameLogic::SetHint(kKamikazeHint);
  return true;
}

void TutorialHints::IntroTutorial() {
  GameLogic* b = Battle();
  if (!b || b->_tomatoSecondHint <= 0 || GameLogic::levelLocationNumber() != -31 ||
      !HintMayShow(*b))
    return;
  GameLogic::SetHint(kIntroReloadHint);
  b->_tomatoSecondHint = -1;
}

void TutorialHints::ShotTomato(bool tomato) {
  GameLogic* b = Battle();
  if (!b) return;
  b->_tomatoSecondHint = -1;
  if (tomato)
    b->_tomatoShot = true;
  else
    b->_cornShot = true;
}

void TutorialHints::PlayTick(GameLogic& battle) {
  if (!HintMayShow(battle)) return;
  const int id = GameLogic::levelLocationNumber();

  if (id == CONST::TUTORIAL_RELEASE_LEVEL_NUMBER &&
      battle._roundTime > battle._hintNumber * CONST::SECOND_TUTORIAL_TIME &&
      Enemies::bossHealthPercent() >= 1 - CONST::SECOND_TUTORIAL_HEALTH * battle._hintNumber) {
    ++battle._hintNumber;
    GameLogic::SetHint(kReleaseHint);
  }

  if (id == CONST::TUTORIAL_TOMATO_LEVEL_NUMBER && battle._tomatoSecondHint >= 1 &&
      battle._roundTime > battle._tomatoSecondHint * CONST::TOMATO_TUTORIAL_TIME) {
    GameLogic::SetHint(kTomatoHint);
    ++battle._tomatoSecondHint;
  }

  if (battle._roundTime > CONST::TEMP_UPGRADE_TIME && !battle._tempUpgradeOffered &&
      Upgrade::tempUpgrade == UPGRADE_ENTITY::ALL) {
    const int fighter = TempUpgradeFighter(id);
    if (fighter < 0) return;
    const auto entity = static_cast<UPGRADE_ENTITY>(fighter);
    const int value = Upgrade::GetValue(entity, id);
    if (value > 1) return;
    battle._tempUpgradeOffered = true;
    Upgrade::tempUpgrade = entity;
    engine::Log("temporary upgrade of " + std::to_string(fighter) + " from level " +
                std::to_string(value));
    // The offer pauses the battle; only a screen the player sees can give it back.
    if (GameMenu* screen = battle.gameMenu.get(); screen && screen->object().activeInHierarchy())
      screen->ShowTempUpgrade(fighter, value);
    GameLogic::AfterUpgrade();
  }
}

void TutorialHints::AnswerTempUpgrade(bool take) {
  GameLogic* b = Battle();
  if (!b || take || Upgrade::tempUpgrade == UPGRADE_ENTITY::ALL) return;
  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  GameLogic::AfterUpgrade();
}
