// Whole battles of the carrot escort and against Dracula, headless, in the shipped battle scene:
// the bot lets the carrots through and wins a carrot level with them saved; a carrot level is
// lost once too many carrots die; the bot wins a carrot-bomber level with the boxes delivered;
// on a Dracula level the bot wins only through the carrot bombs (no shot ever hurts Dracula),
// Dracula dying where it must and retreating elsewhere; nobody playing loses each of them. The
// data check accepts level files with every carrot kind and Dracula.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/scratch_folder.h"
#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/data_tools.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "data_root.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/carrot.h"
#include "enemies/carrot_bomb_new.h"
#include "enemies/carrot_box.h"
#include "enemies/dracula.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/input/input.h"
#include "engine/storage/paths.h"
#include "fixture_battle.h"
#include "forces/base_plant.h"
#include "forces/plant_control.h"

namespace {

constexpr float kLevelSeconds = 300;

BattleFigures TestFigures() {
  BattleFigures f = FixtureBattleFigures();
  carrot_templates::Figures& c = f.enemies.carrots;
  c.carrot = c.carrotBomb = c.carrotPorter = "carrots_walker";
  c.carrotBox = "carrots_box";
  c.carrotBomber = "carrots_plane";
  c.dracula = "carrots_dracula";
  return f;
}

void BuildTestBattle(engine::Scene& scene) {
  BuildGameBattleScene(scene, TestFigures());
}

struct Outcome {
  bool ended = false;
  bool win = false;
  int carrotsLeft = -1;
  int boxesDelivered = 0;
  // Every fall of Dracula's health, in the order they came.
  std::vector<float> bossHits;
  float bossHealth = -1;
  bool bossFell = false;
  DRACULA_PHASE bossPhase = DRACULA_PHASE::NO;
};

class CarrotBattle : public testing::Test {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
  }

  void Load(const std::string& level, int levelId) {
    ASSERT_TRUE(LoadFixtureBattle(host, BuildTestBattle, levelId, level));
  }

  // Plays the level to its end (or the time limit), the bot playing when given; `each` runs
  // after every frame of play.
  template <class Each>
  Outcome Run(const std::string& level, int levelId, std::uint32_t seed, Bot* bot, Each each) {
    ResetAllProgress();
    engine::Random::InitState(seed);
    Load(level, levelId);
    Outcome out;
    float lastHealth = -1;
    out.ended = PlayToEnd(host, bot, kLevelSeconds, [&] {
      if (GameLogic::phase() == GAME_PHASE::PLAY) each();
      if (auto* boss = dynamic_cast<Dracula*>(Enemies::_this->_boss.get())) {
        if (lastHealth >= 0 && boss->health() < lastHealth)
          out.bossHits.push_back(lastHealth - boss->health());
        lastHealth = boss->health();
        out.bossHealth = boss->health();
        out.bossPhase = boss->_phase;
        out.bossFell = out.bossFell || boss->health() <= 0;
      }
    });
    out.win = out.ended && GameLogic::_this->_win;
    out.carrotsLeft = Enemies::_this->_carrotCount;
    out.boxesDelivered = static_cast<int>(CarrotBox::takenBox.size());
    return out;
  }
  Outcome Run(const std::string& level, int levelId, std::uint32_t seed, Bot* bot) {
    return Run(level, levelId, seed, bot, [] {});
  }

  engine::TestHost host;
};

TEST_F(CarrotBattle, TheBotLetsTheCarrotsThroughAndWinsTheCarrotLevel) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Bot bot;
    const Outcome won = Run("carrots_escort.txt", 12, seed, &bot);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    EXPECT_TRUE(won.win);
    EXPECT_EQ(0, won.carrotsLeft);
  }
  const Outcome idle = Run("carrots_escort.txt", 12, 1, nullptr);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
}

TEST_F(CarrotBattle, ACarrotLevelIsLostOnceTooManyCarrotsDie) {
  // Every carrot that shows up is hit down at once: the second loss ends the battle.
  Bot bot;
  int killed = 0;
  const Outcome lost = Run("carrots_escort.txt", 12, 4, &bot, [&] {
    for (BaseEnemy* enemy : BaseEnemy::Living())
      if (auto* carrot = dynamic_cast<Carrot*>(enemy); carrot && carrot->health() > 0) {
        carrot->ApplyDamage(CONST::CARROT_HEALTH);
        ++killed;
      }
  });
  ASSERT_TRUE(lost.ended);
  EXPECT_FALSE(lost.win);
  EXPECT_EQ(2, killed);
  EXPECT_EQ(0, Enemies::_this->_carrotKillCount);
}

TEST_F(CarrotBattle, TheBotWinsTheCarrotBomberLevelWithTheBoxesDelivered) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Bot bot;
    const Outcome won = Run("carrots_bomber.txt", 12, seed, &bot);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    EXPECT_TRUE(won.win);
    EXPECT_EQ(2, won.boxesDelivered);
  }
  const Outcome idle = Run("carrots_bomber.txt", 12, 1, nullptr);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
}

struct DraculaLevel {
  int levelId;
  DRACULA_PHASE fall;  // the last phase before the win
  bool achievement;
};

class DraculaBattle : public CarrotBattle, public testing::WithParamInterface<DraculaLevel> {};

TEST_P(DraculaBattle, TheBotWinsThroughTheCarrotBombsAndNoShotEverHurtsDracula) {
  const DraculaLevel& level = GetParam();
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Bot bot;
    const Outcome won = Run("carrots_dracula.txt", level.levelId, seed, &bot);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    EXPECT_TRUE(won.win);
    EXPECT_TRUE(won.bossFell);
    EXPECT_EQ(level.fall, won.bossPhase);
    // Four bombs, and nothing else: every fall of its health is one bomb's share.
    EXPECT_EQ(4u, won.bossHits.size());
    for (float hit : won.bossHits) EXPECT_NEAR(CarrotBombNew::kBossDamage, hit, 1e-3f);
    EXPECT_EQ(level.achievement ? 100 : 0,
              Kelto_Progress::GetAchievementProgress(ACHIEVEMENT::DRACULA));
  }
}

TEST_P(DraculaBattle, WithNobodyPlayingTheEnemiesWin) {
  const Outcome idle = Run("carrots_dracula.txt", GetParam().levelId, 1, nullptr);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
  EXPECT_GT(idle.bossHealth, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, DraculaBattle,
                         testing::Values(DraculaLevel{59, DRACULA_PHASE::DEATH_END, true},
                                         DraculaLevel{39, DRACULA_PHASE::RETIRE, false}));

TEST_F(CarrotBattle, TheFightersShotsAtDraculaLeaveItUnharmed) {
  Load("carrots_dracula.txt", 39);
  for (int i = 0; i < 900 && GameLogic::phase() != GAME_PHASE::PLAY; ++i) host.RunFrames(1);
  ASSERT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  Enemies::_this->SetEnabled(false);  // Dracula alone
  auto* boss = dynamic_cast<Dracula*>(Enemies::_this->_boss.get());
  ASSERT_NE(nullptr, boss);
  const float full = boss->health();
  // A player taps on Dracula again and again: every fighter in turn fires at it.
  int fired = 0;
  for (int volley = 0; volley < 24; ++volley) {
    const PlantControl* line = PlantControl::_this.get();
    const BasePlant* fighter = line ? line->plant(line->_activePlant) : nullptr;
    const int rounds = fighter ? fighter->_ammoCount : 0;
    const engine::Vec2 at = Bot::ToScreen(boss->GetCollider().center());
    if (engine::Input::touchSupported()) {
      engine::Input::FeedTouchDown(0, at);
      host.RunFrames(1);
      engine::Input::FeedTouchUp(0, at);
    } else {
      engine::Input::FeedMousePosition(at);
      engine::Input::FeedMouseButton(engine::MouseButton::Left, true);
      host.RunFrames(1);
      engine::Input::FeedMouseButton(engine::MouseButton::Left, false);
    }
    host.RunFrames(40);
    if (fighter && fighter->_ammoCount < rounds) ++fired;
  }
  EXPECT_GT(fired, 3);
  EXPECT_FLOAT_EQ(full, boss->health());
  EXPECT_EQ(0, boss->_dmg);  // no hurt reaction either
}

TEST(CarrotLevelsCheck, LevelFilesWithEveryCarrotKindAndDraculaPassTheDataCheck) {
  ExpectDataCheckPasses(
      {"carrots_escort.txt", "carrots_bomber.txt", "carrots_dracula.txt"},
      {"PLANTS\nSUNFLOWER_AG CORN NONE\nSHELF_POSITIONS\n4 3 5\nCARROT_PARAMETER\n1\n"
       "ENEMY_APPEARANCE\nCARROT 3\nCARROT_BOMB 4\nCARROT_BOMBER_COIN 2\n"
       "CARROT_BOMBER_GADGET 2\nENEMY_LOOP_APPEARANCE\nCARROT_BOMB 6\nBOSS_TYPE\nDRACULA\n"});
}

}  // namespace
