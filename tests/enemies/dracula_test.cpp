// Dracula's phase machine on its own level: the idle cycle (six to eleven plain loops, then a
// variant with its sound), the 0.5 s of a clip its figure lacks, the hurt reactions at the
// health quarters (one per bomb, none during a variant), and its fall: death, escape with the
// burst and the win where it must die, the retreat and the win elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "economy/progress_reset.h"
#include "enemies/dracula.h"
#include "enemy_battle.h"
#include "engine/device/random.h"

using enemy_test::EnemyBattle;
using DP = DRACULA_PHASE;

namespace {

enemies_scene::Figures Figures() {
  enemies_scene::Figures f = enemy_test::TestFigures();
  f.carrots.dracula = "carrots_dracula";
  return f;
}

class DraculaBoss : public EnemyBattle {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    EnemyBattle::TearDown();
    ResetAllProgress();
  }
  Dracula& Start(int levelId) {
    Load("carrots_boss.txt", levelId,
         [] { enemies_scene::FillPrefabs(*Prefabs::_this, Figures()); });
    QuietSpawner();
    Play();
    host.RunFrames(1);
    auto* boss = dynamic_cast<Dracula*>(Enemies::_this->_boss.get());
    EXPECT_NE(nullptr, boss);
    return *boss;
  }
  // The phases entered during `seconds`, in order.
  std::vector<DP> Phases(Dracula& boss, float seconds) {
    std::vector<DP> seen;
    DP last = boss._phase;
    const int frames = static_cast<int>(seconds / host.frameSeconds());
    for (int i = 0; i < frames && GameLogic::phase() != GAME_PHASE::END_LEVEL; ++i) {
      host.RunFrames(1);
      if (boss._phase != last) seen.push_back(last = boss._phase);
    }
    return seen;
  }
};

TEST_F(DraculaBoss, ItIdlesSixToElevenLoopsBetweenItsVariantsAndAMissingClipLastsHalfASecond) {
  Dracula& boss = Start(12);
  EXPECT_FLOAT_EQ(Dracula::kMissingClip, boss.animLength[static_cast<int>(DP::IDLE_4)]);
  EXPECT_FLOAT_EQ(1.0f, boss.animLength[static_cast<int>(DP::IDLE)]);
  EXPECT_EQ(DP::IDLE, boss._phase);
  EXPECT_FALSE(boss.talks);
  // The idle clip lasts 1 s: between two variants lie 6 to 11 seconds of plain idling.
  int variants = 0;
  float idleSince = 0, now = 0;
  DP last = boss._phase;
  for (int i = 0; i < 60 * 90; ++i) {
    host.RunFrames(1);
    now += host.frameSeconds();
    if (boss._phase == last) continue;
    if (boss._phase == DP::IDLE) {
      idleSince = now;
    } else {
      EXPECT_TRUE(boss._phase == DP::IDLE_1 || boss._phase == DP::IDLE_2 ||
                  boss._phase == DP::IDLE_4);
      if (variants > 0) {
        EXPECT_GE(now - idleSince, 6 - 0.05f);
        EXPECT_LE(now - idleSince, 11 + 0.05f);
      }
      ++variants;
    }
    last = boss._phase;
  }
  EXPECT_GE(variants, 6);
}

TEST_F(DraculaBoss, EachBombCountsOneHealthQuarterAndFlinchesOnlyWhenPlainlyIdle) {
  Dracula& boss = Start(12);
  boss._health = 16;         // 0.8 of its health
  boss.ApplyDamageBoss(12);  // to 0.2: three quarters passed, one counted
  EXPECT_EQ(1, boss._dmg);
  EXPECT_EQ(DP::IDLE_3, boss._phase);
  Phases(boss, 0.7f);  // the flinch is over
  EXPECT_EQ(DP::IDLE, boss._phase);
  boss.ApplyDamageBoss(0.1f);
  EXPECT_EQ(2, boss._dmg);
  // A quarter passed during an idle variant is counted without a flinch.
  boss._phase = DP::IDLE_2;
  boss.ApplyDamageBoss(0.1f);
  EXPECT_EQ(3, boss._dmg);
  EXPECT_EQ(DP::IDLE_2, boss._phase);
  boss.ApplyDamageBoss(0.1f);
  EXPECT_EQ(3, boss._dmg);
}

struct Fall {
  int levelId;
  std::vector<DP> phases;
  bool burst;
};

class DraculaFalls : public DraculaBoss, public testing::WithParamInterface<Fall> {};

TEST_P(DraculaFalls, ItDiesOrRetiresByLevelAndTheBattleIsWonWhenThatIsOver) {
  Dracula& boss = Start(GetParam().levelId);
  const int points = GameLogic::levelPoints();
  Enemies::ApplyDamageBoss(25);
  EXPECT_LE(boss.health(), 0);
  // Its kill, and the early end's pay for the one walker not yet come.
  const int won =
      points + CONST::DRACULA_DEATH_POINTS + Enemies::GetEnemyPoints(ENEMY_TYPE::INFANTRY);
  EXPECT_EQ(won, GameLogic::levelPoints());
  EXPECT_EQ(GetParam().phases.front(), boss._phase);
  const std::vector<DP> later = Phases(boss, 5);
  std::vector<DP> all{GetParam().phases.front()};
  all.insert(all.end(), later.begin(), later.end());
  EXPECT_EQ(GetParam().phases, all);
  EXPECT_EQ(GetParam().burst, static_cast<bool>(boss._fx));
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_TRUE(GameLogic::_this->_win);
  // Later damage changes nothing.
  Enemies::ApplyDamageBoss(5);
  EXPECT_EQ(won, GameLogic::levelPoints());
}

INSTANTIATE_TEST_SUITE_P(Levels, DraculaFalls,
                         testing::Values(Fall{59, {DP::DEATH, DP::DEATH_END}, true},
                                         Fall{39, {DP::RETIRE}, false}));

}  // namespace
