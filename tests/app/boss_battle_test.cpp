// Whole boss battles, headless, in the shipped battle scene with its boss templates: the bot
// breaks a cage and frees its fighter, which wins the level and reaches the level's boss
// achievement; the bot beats the big zombie on its kill level (the CAPTAIN achievement); and
// with nobody playing a boss level is lost to its walkers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/boss_plant.h"
#include "enemies/default_boss.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/render/renderable.h"
#include "engine/storage/paths.h"
#include "fixture_battle.h"
#include "forces/base_plant.h"

namespace {

constexpr float kLevelSeconds = 240;

BattleFigures TestFigures() {
  BattleFigures f = FixtureBattleFigures();
  f.enemies.bosses.boss = "enemies_boss";
  f.enemies.bosses.frog = "enemies_frog";
  return f;
}

void BuildTestBattle(engine::Scene& scene) {
  BuildGameBattleScene(scene, TestFigures());
}

struct BossLevel {
  const char* file;
  int levelId;
  ACHIEVEMENT achievement;
};

class BossBattle : public testing::Test {
 protected:
  // The achievements and the wallet start from a first run's state, and are left so.
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
  }

  void Load(const BossLevel& level) {
    ASSERT_TRUE(LoadFixtureBattle(host, BuildTestBattle, level.levelId, level.file));
  }
  // Runs the battle to its end phase (or the time limit), the bot playing when given.
  bool Play(Bot* bot) { return PlayToEnd(host, bot, kLevelSeconds); }

  engine::TestHost host;
};

TEST_F(BossBattle, TheShippedBattleSceneHasTheBossTemplates) {
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  RegisterScenes();
  host.world().LoadScene(std::string(kBattleSceneName));
  ASSERT_TRUE(GameLogic::inGame());
  const engine::Template* boss = Prefabs::bossPrefab(1);
  const engine::Template* cage = Prefabs::bossPrefab(2);
  ASSERT_NE(nullptr, boss);
  ASSERT_NE(nullptr, cage);
  ASSERT_NE(nullptr, Prefabs::frog());
  EXPECT_TRUE(*Prefabs::frog());
  EXPECT_EQ(nullptr, Prefabs::bossPrefab(0));
  for (int slot : {3, 4, 5}) EXPECT_NE(nullptr, Prefabs::bossPrefab(slot)) << slot;  // 5 Dracula
  engine::Object& madeBoss = host.world().Instantiate(*boss);
  auto* zombie = madeBoss.GetComponent<DefaultBoss>();
  ASSERT_NE(nullptr, zombie);
  EXPECT_TRUE(zombie->talks);
  // Every clip the bosses play is in the shipped figure.
  for (size_t i = 0; i < DefaultBoss::_animName.size(); ++i)
    EXPECT_GT(zombie->animLength[i], 0) << DefaultBoss::_animName[i];
  engine::Object& madeCage = host.world().Instantiate(*cage);
  auto* bars = madeCage.GetComponent<BossPlant>();
  ASSERT_NE(nullptr, bars);
  EXPECT_FALSE(bars->talks);
  EXPECT_TRUE(bars->cage && bars->cageMat && bars->effect && bars->breakEffect);
  EXPECT_EQ("cage", bars->cageMat->material.texture);
  ASSERT_TRUE(bars->deathSound && bars->hitSound);
  EXPECT_EQ("cage_break", bars->deathSound->name);
  EXPECT_EQ("cage_hit", bars->hitSound->name);
}

class BotBossBattle : public BossBattle,
                      public testing::WithParamInterface<std::tuple<BossLevel, int>> {};

TEST_P(BotBossBattle, TheBotWinsByBeatingTheBossAndReachesItsAchievement) {
  const auto& [level, seed] = GetParam();
  engine::Random::InitState(static_cast<std::uint32_t>(seed));
  Load(level);
  Bot bot;
  ASSERT_TRUE(Play(&bot)) << "the battle did not end";
  ASSERT_TRUE(GameLogic::_this->_win);
  BaseEnemy* boss = Enemies::_this->_boss.get();
  ASSERT_NE(nullptr, boss);
  EXPECT_LE(boss->health(), 0);
  if (auto* cage = dynamic_cast<BossPlant*>(boss)) {
    EXPECT_TRUE(cage->freed());
    auto* fighter = dynamic_cast<BasePlant*>(cage->_plant.get());
    ASSERT_NE(nullptr, fighter);
    EXPECT_EQ(PLANT_PHASE::VICTORY, fighter->phase());
  }
  EXPECT_FLOAT_EQ(100, Kelto_Progress::GetAchievementProgress(level.achievement));
  EXPECT_EQ(1, std::count(Kelto_Progress::newAchievements.begin(),
                          Kelto_Progress::newAchievements.end(), level.achievement));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BotBossBattle,
    testing::Combine(testing::Values(BossLevel{"boss_cage.txt", 37, ACHIEVEMENT::CORN},
                                     BossLevel{"boss_default.txt", 29, ACHIEVEMENT::CAPTAIN}),
                     testing::Values(1, 2, 3)));

TEST_F(BossBattle, WithNobodyPlayingABossLevelIsLostToItsWalkers) {
  Load({"boss_cage.txt", 37, ACHIEVEMENT::CORN});
  ASSERT_TRUE(Play(nullptr)) << "the battle did not end";
  EXPECT_FALSE(GameLogic::_this->_win);
  EXPECT_FALSE(dynamic_cast<BossPlant*>(Enemies::_this->_boss.get())->freed());
  EXPECT_FLOAT_EQ(0, Kelto_Progress::GetAchievementProgress(ACHIEVEMENT::CORN));
}

}  // namespace
