// The two fertilizer bags: hits and their points, the loss when both are gone, first aid and
// the full heal, a heal in progress under attack, and the weakened bags of the intro and of
// level 16.
#include <gtest/gtest.h>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "economy/kelto_progress.h"
#include "enemy_battle.h"
#include "engine/core/transform.h"
#include "engine/render/renderable.h"
#include "forces/fertilizer.h"

using enemy_test::EnemyBattle;

namespace {

class Bags : public EnemyBattle {
 protected:
  void Start(int levelId = 0) {
    Load("enemies_quiet.txt", levelId);
    QuietSpawner();
    Play();
    MakeBags();
    host.RunFrames(1);
  }
  static Fertilizer& Bag(int i) { return *Fertilizer::At(i); }
  static void Hit(int bag, int times) {
    for (int i = 0; i < times; ++i) Fertilizer::MakeDamage(bag);
  }
  static int Level(ACHIEVEMENT a) { return Kelto_Progress::GetAchievement(a)->levelParam; }
  bool Lost() const { return GameLogic::_this->_showAdditionalLife || GameLogic::isEnd(); }
};

}  // namespace

TEST_F(Bags, EachHitCostsAPointAndAThousandAndTheLastOneLoses) {
  Start();
  EXPECT_EQ(6, Fertilizer::GetCount());
  Hit(0, 1);
  EXPECT_EQ(2, Bag(0).GetHealth());
  EXPECT_EQ(CONST::START_VALUE - 1000, GameLogic::levelPoints());
  EXPECT_TRUE(Kelto_Progress::wasFertilizerDamage);
  // The look of health 2: the second picture of the sheet.
  EXPECT_FLOAT_EQ(Fertilizer::kPictureWidth, Bag(0).look->material.textureOffset.x);
  Hit(0, 2);
  EXPECT_FALSE(Bag(0).look->enabled());
  EXPECT_FALSE(Fertilizer::CanAttack(0));
  EXPECT_FALSE(Fertilizer::MakeDamage(0));
  EXPECT_FALSE(Lost());
  Hit(1, 3);
  EXPECT_TRUE(Lost());  // the continue offer is open
  EXPECT_EQ(6, Fertilizer::GetDeathFertilizerCount());
  EXPECT_EQ(CONST::START_VALUE - 6000, GameLogic::levelPoints());
}

TEST_F(Bags, APointCostsAThousandEvenWhenTheScoreIsLower) {
  Start();
  GameLogic::_this->_levelPoints = 400;
  Hit(0, 1);
  EXPECT_EQ(0, GameLogic::levelPoints());
}

TEST_F(Bags, FirstAidHealsOnePointEachAndTwoWhenThePartnerIsFull) {
  struct Case {
    int upperHits, lowerHits;
    int upperTarget, lowerTarget;
    int gain;
  };
  const Case cases[] = {
      {0, 2, 3, 3, 2},  // 3 and 1: the damaged bag gets the full bag's point too
      {1, 1, 3, 3, 2},  // 2 and 2
      {2, 2, 2, 2, 2},  // 1 and 1
      {0, 0, 3, 3, 0},  // both full: nothing, and no achievement
  };
  Start();
  for (const Case& c : cases) {
    for (int i = 0; i < 2; ++i) {
      Bag(i)._health = 3;
      Bag(i)._restoreTo = 0;
      Bag(i)._time = 0;
    }
    Hit(0, c.upperHits);
    Hit(1, c.lowerHits);
    const int before = Level(ACHIEVEMENT::HEALTH);
    EXPECT_EQ(c.gain, Fertilizer::RestoreHealth()) << c.upperHits << c.lowerHits;
    EXPECT_EQ(c.upperTarget, Bag(0).GetHealth()) << c.upperHits << c.lowerHits;
    EXPECT_EQ(c.lowerTarget, Bag(1).GetHealth()) << c.upperHits << c.lowerHits;
    EXPECT_EQ(before + (c.gain > 0 ? 1 : 0), Level(ACHIEVEMENT::HEALTH));
  }
}

TEST_F(Bags, AHealBringsOnePointPerSecondWithTheIconFallingOntoTheBag) {
  Start();
  Hit(1, 2);
  Fertilizer::RestoreHealth();  // the lower bag: 1 towards 3
  Fertilizer& bag = Bag(1);
  EXPECT_TRUE(bag.bonus->activeSelf());
  const float top = bag.transform().position().y + 8 * CONST::CELL_SIZE.y;
  host.RunFrames(1);
  EXPECT_NEAR(top, bag.bonus->transform().position().y, 0.05f);
  GameLogic::Pause();  // the heal does not stop for the pause
  host.RunFrames(58);
  EXPECT_EQ(1, bag._health);
  host.RunFrames(3);
  EXPECT_EQ(2, bag._health);
  host.RunFrames(61);
  EXPECT_EQ(3, bag._health);
  EXPECT_FALSE(bag.bonus->activeSelf());
  EXPECT_EQ(0, bag._restoreTo);
  EXPECT_FALSE(Fertilizer::CanRestore());
}

TEST_F(Bags, AHitDuringAHealLowersItsTargetAndTheHealGoesOn) {
  Start();
  Hit(0, 2);
  Fertilizer::RestoreAllHealth();  // 1 towards 3
  host.RunFrames(30);
  Hit(0, 1);  // 0 of 2
  EXPECT_EQ(0, Bag(0)._health);
  EXPECT_EQ(2, Bag(0)._restoreTo);
  EXPECT_EQ(2, Bag(0).GetHealth());
  host.RunFrames(40);  // the point on its way lands
  EXPECT_EQ(1, Bag(0)._health);
  host.RunFrames(60);
  EXPECT_EQ(2, Bag(0)._health);
  host.RunFrames(120);
  EXPECT_EQ(2, Bag(0)._health);
}

TEST_F(Bags, AHealingBagAtZeroCanBeHitWithoutEndingTheBattle) {
  Start();
  Hit(0, 3);
  Hit(1, 2);
  Fertilizer::RestoreAllHealth();  // both on their way back
  Hit(0, 2);                       // only lowers the target
  EXPECT_EQ(0, Bag(0)._health);
  EXPECT_EQ(1, Bag(0)._restoreTo);
  Hit(1, 1);  // the lower bag's last point, while the upper one is being healed
  EXPECT_EQ(0, Bag(1)._health);
  EXPECT_FALSE(Lost());
  host.RunFrames(61);
  EXPECT_EQ(1, Bag(0)._health);  // the point in progress landed
  EXPECT_FALSE(Lost());
}

TEST_F(Bags, TheIntroStartsWeakAndCallsTheAirstrikeOnEvenTotals) {
  int airstrikes = 0;
  Start(-31);
  GameLogic::hooks.annihilation = [&] { ++airstrikes; };
  EXPECT_EQ(4, Fertilizer::GetCount());
  Hit(0, 1);
  EXPECT_EQ(0, airstrikes);
  Hit(1, 1);
  EXPECT_EQ(1, airstrikes);
  Hit(0, 1);
  Hit(1, 1);
  EXPECT_EQ(2, airstrikes);
}

TEST_F(Bags, LevelSixteenStartsWeakUntilItHasPoints) {
  Start(16);
  EXPECT_EQ(4, Fertilizer::GetCount());
}

TEST_F(Bags, NothingCanBeAttackedOnceTheBattleIsOver) {
  Start();
  GameLogic::GameOver(true);
  EXPECT_FALSE(Fertilizer::CanAttack(0));
  EXPECT_FALSE(Fertilizer::MakeDamage(1));
  EXPECT_FALSE(Fertilizer::CanAttack(2));
  EXPECT_FALSE(Fertilizer::CanAttack(-1));
}
