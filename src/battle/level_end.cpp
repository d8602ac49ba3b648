/*
 * Ends a battle in two stages. GameOver runs once from play: it may open the continue offer and
 * return, otherwise it settles points, coins, progress and lives and switches the phase to
 * END_LEVEL. Tick then runs the end clock and opens the next scene or screen. Both stages share
 * the controller's _time, _win and _showAdditionalLife, and the last of these decides whether a
 * defeat is offered a continue or is final.
 */
#include "battle/level_end.h"

#include <string>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "economy/application_statistics.h"
#include "economy/discount.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "enemies/plate_enemy.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "engine/storage/pref_store.h"
#include "forces/fertilizer.h"
#include "forces/plant_control.h"
#include "screens/additional_life_menu.h"
#include "screens/base_menu.h"
#include "screens/game_menu.h"
#include "screens/win_lose_menu.h"
#include "services/requests_server.h"

namespace {

void FightersVictory(int fertilizerPrice) {
  if (PlantControl* line = PlantControl::_this.get()) line->Victory(fertilizerPrice);
}

void FightersLose() {
  if (PlantControl* line = PlantControl::_this.get()) line->Lose();
}

// The neighbours the end asks: the end screen, filled now and opened after the end delay, and
// the plates standing on the field.
void ResultSetup(int points, int coins, bool newHighScore) {
  WinLoseMenu::SetupShown(points, coins, newHighScore);
}
int PlatesStanding() {
  return PlateEnemy::GetCount();
}

// Ids are location x 30 + level, so 90 is location 3, level 0.
constexpr int kLastLocationFirstId = 90;

// Keeps the intro's negative id out of the coin tables. The one size check serves all four, so
// they must be at least as long as COINS_LEVEL.
bool InTable(int id) {
  return id >= 0 && id < static_cast<int>(CONST::COINS_LEVEL.size());
}

// Takes over the controller's own audio source, with looping off so the jingle plays once.
void PlayJingle(GameLogic& battle, bool win) {
  auto* source = battle.object().GetComponent<engine::AudioSource>();
  if (!source) return;
  source->clip = battle.musics[win ? 1 : 2];
  source->loop = false;
  source->Play();
}

void SetFade(GameLogic& battle, engine::Color color) {
  engine::Object* fade = battle.fade.get();
  if (!fade) return;
  fade->SetActive(true);
  if (auto* picture = fade->GetComponent<engine::SpriteRenderer>()) picture->material.color = color;
}

}  // namespace

int LevelEnd::BagCoins(int levelId, bool firstWin) {
  if (!InTable(levelId)) return 0;
  return firstWin ? CONST::COINS_FERTILIZER[levelId] : CONST::COINS_FERTILIZER_ANOTHER[levelId];
}

// Coins per standing bag plus the level's own reward: at 10 a bag, 4 bags and 50 for the level,
// the answer is 90.
int LevelEnd::WinCoins(int levelId, int bags, bool firstWin) {
  if (!InTable(levelId)) return 0;
  const int level = firstWin ? CONST::COINS_LEVEL[levelId] : CONST::COINS_LEVEL_ANOTHER[levelId];
  return BagCoins(levelId, firstWin) * bags + level;
}

void LevelEnd::GameOver(bool win) {
  GameLogic* battle = GameLogic::_this.get();
  // Only a battle in play can end, which stops a second call from paying out twice. While the
  // offer is open a win is dropped, but a defeat goes through and becomes final.
  if (!battle || battle->_phase != GAME_PHASE::PLAY || (battle->_showAdditionalLife && win)) return;
  GameLogic& b = *battle;
  const int id = GameLogic::levelLocationNumber();
  const bool intro = GameLogic::IsIntro();
  const int location = GameLogic::locationNumber();

  BaseMenu::CloseOpened();
  engine::Log(std::string("GameOver ") + (win ? "True" : "False"));

  // A first defeat offers a continue; the battle goes on meanwhile. A scene without the offer
  // ends at once: nobody would be left to take or decline it.
  AdditionalLifeMenu* offer = AdditionalLifeMenu::_this.get();
  if (!win && !b._showAdditionalLife && GameLogic::bossType() != BOSS_TYPE::DYSON && !intro &&
      offer) {
    // The phase stays PLAY here, so declining can call GameOver(false) again; with the flag set,
    // that call skips this branch.
    b._showAdditionalLife = true;
    offer->Open();
    return;
  }
  b._showAdditionalLife = false;

  const int bags = Fertilizer::GetCount();
  if (!intro) {
    LevelEndFacts facts;
    facts.levelId = id;
    facts.bossType = GameLogic::bossType();
    facts.bagsHealth = bags;
    facts.platesStanding = PlatesStanding();
    Kelto_Progress::EndLevel(win, b._levelPoints, facts);
  }
  Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  GameLogic::AfterUpgrade();
  PlayJingle(b, win);

  lastCoins = 0;
  if (win) {
    // The saved points must be read before Kelto_Progress::AddPoints below receives this battle's
    // score, or a first win would look like a repeat.
    const bool firstWin = b._levelPoints >= 1 && Kelto_Progress::GetLevelPoints(id) < 1;
    needMove = firstWin;
    if (needMove) Discount::Add(true, location);
    const int perBag = BagCoins(id, firstWin);
    if (id == CONST::TUTORIAL_UPGRADE_LEVEL_NUMBER &&
        Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER, id) <= 0 &&
        Upgrade::GetCoins() < CONST::PRICE_PLANT[0]) {
      // Tops the purse up to exactly the first plant's price: with a price of 100 and 30 coins
      // held, 70 are added.
      Upgrade::AddCoins(CONST::PRICE_PLANT[0] - Upgrade::GetCoins());
    }
    // The bag points must join the score before it is saved and shown below.
    GameLogic::AddPoints(bags * CONST::FERTILIZER_POINTS, "FERTILIZER");
    FightersVictory(perBag);
    winCount += 1;
    loseCount = 0;
    // Doubling covers the coins collected in battle as well as the reward: 20 collected and 90 won
    // become 220.
    int coins = b._coinsCoins + WinCoins(id, bags, firstWin);
    if (Upgrade::doubleCoins()) coins *= 2;
    const bool newHighScore = Kelto_Progress::AddPoints(id, b._levelPoints);
    ResultSetup(b._levelPoints, coins, newHighScore);
    Upgrade::AddCoins(coins);
    lastCoins = coins;
  } else {
    FightersLose();
    if (intro) {
      // Starts the intro's overlay fully transparent; Tick darkens it from there.
      SetFade(b, engine::Color::clear());
    } else {
      ResultSetup(0, 0, false);
      loseCount += 1;
      if (Upgrade::GetLifes() <= 0) Discount::Add(false, location);
    }
  }

  if (intro) {
    ApplicationStatistics::ZeroEnd(b._killEnemyCount, b._tomatoShot, b._cornShot);
  } else {
    const bool passAll = Kelto_Progress::GetLevelPoints(2, 29) > 0;
    ApplicationStatistics::WinLoseLevel(
        win, id, passAll, 6 - bags,
        Kelto_Progress::GetLevelStars(location, GameLogic::levelNumber()),
        Kelto_Progress::GetLocationStars(location), Kelto_Progress::GetStarCount());
    Kelto_Progress::SaveComplexityStatistic(id, win, Fertilizer::GetDeathFertilizerCount());
    if (RequestsServer* connector = RequestsServer::Instance()) connector->Login(false, false);
  }
  engine::Log(std::string("You ") + (win ? "win" : "lose") + "!");

  if (!intro) {
    // The first end to get here sets the flag and costs a life only on a defeat. With the flag
    // already set, a win gives one life back and a defeat costs nothing more.
    if (!b._lifeSpent) {
      b._lifeSpent = true;
      if (!win) {
        Upgrade::SpendLife();
        engine::Log("SpendLife");
      }
    } else if (win) {
      Upgrade::UnSpendLife(1, false);
      engine::Log("UnSpendLife");
    }
  }

  b._phase = GAME_PHASE::END_LEVEL;
  // A win or the intro waits out the whole delay from 0. Any other defeat starts at the delay
  // itself, so the next tick with time passing goes straight on.
  b._time = win || intro ? 0 : CONST::END_LEVEL_DELAY;
  b._win = win;
}

void LevelEnd::ContinueAfterGameOver() {
  GameLogic* battle = GameLogic::_this.get();
  if (!battle) return;
  if (GameMenu* screen = battle->gameMenu.get()) screen->Open();
  const int restored =
      CONST::ADDITIONAL_LIFE_ALL ? Fertilizer::RestoreAllHealth() : Fertilizer::RestoreHealth();
  GameLogic::AddPoints(restored * CONST::FIRST_AID_POINTS, "RESTORE HEALTH");
  // Cleared before the boss check, because GameOver would drop a win reported while it is set. It
  // also means a later defeat can open the offer again.
  battle->_showAdditionalLife = false;
  if (Enemies::gourmetEnd) Enemies::StartWave();
  Enemies::CheckBossWin();
}

void LevelEnd::ForceLose() {
  GameLogic* battle = GameLogic::_this.get();
  if (!battle) return;
  // Makes GameOver treat the offer as already used, so the defeat is final at once; outside play
  // it is still ignored.
  battle->_showAdditionalLife = true;
  GameOver(false);
}

void LevelEnd::Tick(GameLogic& battle, float deltaTime) {
  battle._time += deltaTime;
  const int id = GameLogic::levelLocationNumber();
  const bool intro = GameLogic::IsIntro();
  if ((id >= kLastLocationFirstId && battle._win) || intro) {
    // Opacity grows by a quarter each second: 0.5 after 2 seconds, fully black at 4.
    const float a = battle._time * 0.25f;
    SetFade(battle, {0, 0, 0, a});
  }
  if (battle._time <= CONST::END_LEVEL_DELAY) return;
  // Leaves END_LEVEL before any scene or screen opens; isEnd still answers true in MENU.
  battle._phase = GAME_PHASE::MENU;
  engine::World& world = battle.world();
  if (id <= -30) {
    // The intro is marked as seen and saved before the scene that holds this controller is
    // replaced.
    engine::Prefs().SetInt(kWasIntroKey, 1);
    engine::Prefs().Save();
    world.LoadSceneAsync("04_intro");
  } else if (battle._win && id >= kLastLocationFirstId) {
    world.LoadSceneAsync("05_final");
  } else if (GameMenu* screen = battle.gameMenu.get()) {
    // New achievements are shown first, in place of the end screen.
    if (!Kelto_Progress::newAchievements.empty())
      screen->ShowGotAchievement();
    else
      screen->GameOver(battle._win);
  }
}
