// Whole battles against the gorillas and the walking boss, headless, in the shipped battle
// scene: on a gorilla level the bot wins on several seeds and nobody playing loses; on a Dyson
// level the bot beats the boss, which leaps away on a retreat level and falls on its kill level
// (the DYSON achievement), the win coming only once it has left the field, and nobody playing
// loses. The data check accepts level files with every new kind.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/scratch_folder.h"
#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/bot_gorillas.h"
#include "app/data_tools.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "data_root.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/base_enemy.h"
#include "enemies/dyson.h"
#include "enemies/gorilla_enemy.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/storage/paths.h"
#include "fixture_battle.h"

namespace {

constexpr float kLevelSeconds = 300;
constexpr int kGorillaLevel = 12;  // a level with no tutorial hint
constexpr int kRetireLevel = 74;   // location 2, level 14: Dyson leaps away
constexpr int kDieLevel = 114;     // location 3, level 24: Dyson must die

BattleFigures TestFigures() {
  BattleFigures f = FixtureBattleFigures();
  f.enemies.gorillas.gorilla = "gorillas_small";
  f.enemies.gorillas.gorillaBig = "gorillas_big";
  f.enemies.gorillas.dyson = "gorillas_dyson";
  return f;
}

void BuildTestBattle(engine::Scene& scene) {
  BuildGameBattleScene(scene, TestFigures());
}

struct Outcome {
  bool ended = false;
  bool win = false;
  int gorillasSeen = 0;
  // The walking boss's last phase before it left, and whether it had left at the end.
  JUMP_ENEMY_PHASE dysonPhase = JUMP_ENEMY_PHASE::NO;
  bool dysonSeen = false;
  bool dysonGone = false;
};

class GorillasBattle : public testing::Test {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
  }

  void Load(const std::string& level, int levelId, std::uint32_t seed) {
    ResetAllProgress();
    engine::Random::InitState(seed);
    EXPECT_TRUE(LoadFixtureBattle(host, BuildTestBattle, levelId, level));
  }

  Outcome Run(const std::string& level, int levelId, std::uint32_t seed, bool play) {
    Load(level, levelId, seed);
    std::optional<Bot> bot;
    if (play) bot.emplace();
    Outcome out;
    // A gorilla is counted when it first stands among the living: the memory of one that is
    // gone may hold the next one, so addresses are compared with the frame before only.
    std::vector<const void*> before;
    int gorillas = 0;
    out.ended = PlayToEnd(host, bot ? &*bot : nullptr, kLevelSeconds, [&] {
      bool dysonHere = false;
      std::vector<const void*> now;
      for (BaseEnemy* enemy : BaseEnemy::Living()) {
        if (auto* boss = dynamic_cast<Dyson*>(enemy)) {
          dysonHere = out.dysonSeen = true;
          out.dysonPhase = boss->_phase;
        } else if (dynamic_cast<GorillaEnemy*>(enemy)) {
          now.push_back(enemy);
          if (std::find(before.begin(), before.end(), enemy) == before.end()) ++gorillas;
        }
      }
      before = std::move(now);
      out.dysonGone = out.dysonSeen && !dysonHere;
    });
    out.win = out.ended && GameLogic::_this->_win;
    out.gorillasSeen = gorillas;
    return out;
  }

  engine::TestHost host;
};

TEST_F(GorillasBattle, TheBotWinsAGorillaLevelOnSeveralSeedsAndNobodyPlayingLoses) {
  for (const std::uint32_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE(seed);
    const Outcome won = Run("gorillas.txt", kGorillaLevel, seed, true);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    EXPECT_TRUE(won.win);
    EXPECT_EQ(5, won.gorillasSeen);
  }
  const Outcome idle = Run("gorillas.txt", kGorillaLevel, 11, false);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
}

// As a person plays them: a gorilla on its way in weighs as a walker at the bags, whatever
// column it hangs over; once it has struck, nobody shoots at it any more.
TEST_F(GorillasBattle, TheBotShootsAGorillaComingInFirstAndLeavesOneThatHasStruck) {
  Load("gorillas.txt", kGorillaLevel, 31);
  for (int i = 0; i < 600 && GameLogic::phase() != GAME_PHASE::PLAY; ++i) host.RunFrames(1);
  ASSERT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  Enemies::_this->SetEnabled(false);  // only the test's own gorilla
  BaseEnemy* made = Enemies::NewEnemy(ENEMY_TYPE::GORILLA, true, 1);
  ASSERT_NE(nullptr, made);
  made->Appearance();
  engine::Ref<GorillaEnemy> gorilla(dynamic_cast<GorillaEnemy*>(made));
  host.RunFrames(1);
  const std::optional<float> coming = bot_gorillas::Score(*gorilla, 8, false);
  ASSERT_TRUE(coming);
  EXPECT_GT(*coming, 20 - 4.0f + 2);  // above a walker four columns from the bags
  EXPECT_FALSE(bot_gorillas::Leaving(*gorilla));
  for (int i = 0; i < 20 * 60 && gorilla && gorilla->_phase != GORILLA_PHASE::ATTACK_END; ++i)
    host.RunFrames(1);
  ASSERT_TRUE(gorilla);
  EXPECT_TRUE(bot_gorillas::Leaving(*gorilla));
}

struct DysonCase {
  int levelId;
  JUMP_ENEMY_PHASE leaving;  // the phase it leaves the field in
  bool achievement;
};

class DysonLevels : public GorillasBattle, public testing::WithParamInterface<DysonCase> {};

TEST_P(DysonLevels, TheBotBeatsDysonAndTheWinComesWhenItHasLeft) {
  const DysonCase& c = GetParam();
  for (const std::uint32_t seed : {21u, 22u}) {
    SCOPED_TRACE(seed);
    const Outcome won = Run("gorillas_dyson.txt", c.levelId, seed, true);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    EXPECT_TRUE(won.win);
    EXPECT_TRUE(won.dysonGone);
    EXPECT_EQ(c.leaving, won.dysonPhase);
    EXPECT_EQ(c.achievement, Kelto_Progress::GetAchievementProgress(ACHIEVEMENT::DYSON) >= 100);
  }
  const Outcome idle = Run("gorillas_dyson.txt", c.levelId, 21, false);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
  EXPECT_TRUE(idle.dysonSeen);
}

INSTANTIATE_TEST_SUITE_P(RetireAndDie, DysonLevels,
                         testing::Values(DysonCase{kRetireLevel, JUMP_ENEMY_PHASE::ESCAPE, false},
                                         DysonCase{kDieLevel, JUMP_ENEMY_PHASE::DEATH_LOOP, true}));

TEST(GorillasCheck, LevelFilesWithGorillasAndTheWalkingBossPassTheDataCheck) {
  ExpectDataCheckPasses(
      {"gorillas.txt", "gorillas_dyson.txt"},
      {"PLANTS\nSUNFLOWER_AG CORN NONE\nSHELF_POSITIONS\n4 3 5\nENEMY_APPEARANCE\nGORILLA 3\n"
       "GORILLA_BIG 4 0.5\nENEMY_LOOP_APPEARANCE\nGORILLA 6\nBOSS_TYPE\nDYSON\n"});
}

}  // namespace
