// The King on its test level (tests/data/levels/boss_king.txt, 60 health) with the test figure
// "enemies_king": its numbers by mode, the idle spells before an attack, the spoiled throw and
// the stagger, the bullet's path and bag, the wear of its drawing, the stamp's quake, its death
// or retreat by level id, and the intro's hidden King that is out of reach until it falls in.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/orvex_circle.h"
#include "battle/orvex_segment.h"
#include "battle/path_class.h"
#include "economy/progress_reset.h"
#include "enemies/king_boss.h"
#include "enemies/king_bullet.h"
#include "enemy_battle.h"
#include "engine/anim/animation.h"
#include "engine/device/random.h"
#include "forces/bonuses.h"
#include "forces/boom.h"
#include "forces/fertilizer.h"
#include "forces/plant_control.h"
#include "screens/buble_text.h"

using enemy_test::EnemyBattle;

namespace {

constexpr int kDieLevel = 3 * 30 + 29;
constexpr int kRetireLevel = 3 * 30 + 9;
constexpr int kIntro = -31;

class King : public EnemyBattle {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    EnemyBattle::TearDown();
    ResetAllProgress();
  }
  void Start(int levelId = kDieLevel, const std::string& file = "boss_king.txt") {
    Load(file, levelId);
    Play();
    host.RunFrames(1);
  }
  KingBoss& king() { return *dynamic_cast<KingBoss*>(Enemies::_this->_boss.get()); }
  std::vector<KingBullet*> Bullets() { return world().FindAll<KingBullet>(); }
  // Runs until the King enters `phase` (or the time runs out); answers whether it did.
  bool RunTo(KING_PHASE phase, float seconds = 30) {
    return host.RunUntil([&] { return king()._phase == phase; }, seconds);
  }
  // The phases the King enters over `seconds`, in order.
  std::vector<KING_PHASE> Trace(float seconds) {
    std::vector<KING_PHASE> out;
    KING_PHASE last = king()._phase;
    const int frames = static_cast<int>(seconds / host.frameSeconds());
    for (int i = 0; i < frames; ++i) {
      host.RunFrames(1);
      if (king()._phase != last) out.push_back(last = king()._phase);
    }
    return out;
  }
};

TEST(KingNumbers, IdleLoopsCoverTheirRangeByMode) {
  struct Case {
    const KingBoss::Numbers* mode;
    float u;
    int loops;
  };
  const Case cases[] = {{&KingBoss::kNormal, 0, 2},     {&KingBoss::kNormal, 0.26f, 3},
                        {&KingBoss::kNormal, 0.74f, 4}, {&KingBoss::kNormal, 1, 5},
                        {&KingBoss::kIntro, 0, 1},      {&KingBoss::kIntro, 0.5f, 2},
                        {&KingBoss::kIntro, 0.99f, 3},  {&KingBoss::kIntro, 1, 3}};
  for (const Case& c : cases) EXPECT_EQ(c.loops, KingBoss::IdleLoops(*c.mode, c.u)) << c.u;
  EXPECT_EQ(3, KingBoss::kNormal.special);
  EXPECT_EQ(1, KingBoss::kIntro.special);
  EXPECT_EQ(4, KingBoss::kNormal.aimCount);
  EXPECT_EQ(2, KingBoss::kIntro.aimCount);
  EXPECT_FLOAT_EQ(0.15f, KingBoss::kNormal.woundPercent);
  EXPECT_FLOAT_EQ(0.05f, KingBoss::kIntro.woundPercent);
  EXPECT_FLOAT_EQ(0.6f, KingBoss::kNormal.shotChance);
  EXPECT_FLOAT_EQ(0.9f, KingBoss::kIntro.shotChance);
}

TEST(KingBulletPath, ArcsAQuarterCellTowardsTheUpperBagAndThreeQuartersTowardsTheLower) {
  engine::TestHost host;  // the grid's cell size
  const engine::Vec3 start{3, 1, -7};
  const float h = CONST::CELL_SIZE.y;
  for (int target : {0, 1}) {
    const engine::Vec3 goal = PathClass::XYToCellBottom(2, 2.0f * target + 4);
    const engine::Vec3 a0 = KingBullet::PathPoint(start, target, 0);
    const engine::Vec3 a1 = KingBullet::PathPoint(start, target, 1);
    const engine::Vec3 mid = KingBullet::PathPoint(start, target, 0.5f);
    EXPECT_FLOAT_EQ(start.x, a0.x);
    EXPECT_FLOAT_EQ(start.y, a0.y);
    EXPECT_FLOAT_EQ(goal.x, a1.x);
    EXPECT_FLOAT_EQ(goal.y, a1.y);
    const float lift = mid.y - (start.y + goal.y) / 2;
    EXPECT_NEAR((target == 0 ? 0.25f : 0.75f) * h, lift, 1e-5f) << target;
  }
}

TEST_F(King, StandsAtTheRightEdgeWithItsHealthAndItsHitBox) {
  Start();
  EXPECT_FLOAT_EQ(60, king().health());
  EXPECT_FALSE(king().mustFall);
  EXPECT_TRUE(king().enabled());
  const engine::Vec3 p = king().transform().position();
  EXPECT_FLOAT_EQ(PathClass::XToCellCenterX(10.75f), p.x);
  EXPECT_FLOAT_EQ(PathClass::YToCellBottomY(4), p.y);
  const float r = CONST::CELL_RADIUS;
  const Orvex::Box idle = king()._GetCollider();
  EXPECT_NEAR(p.x - 0.7f * r, idle.start().x, 1e-4f);
  EXPECT_NEAR(p.y + 1.8f * r, idle.end().y, 1e-4f);
  king()._phase = KING_PHASE::WOUND;
  const Orvex::Box wound = king()._GetCollider();
  EXPECT_NEAR(p.x - 1.5f * r, wound.start().x, 1e-4f);
  EXPECT_NEAR(p.y + 2.1f * r, wound.end().y, 1e-4f);
}

struct SpellCase {
  int levelId;
  int criesPerAttack;
};
class KingSpells : public King, public testing::WithParamInterface<SpellCase> {};

// A normal King cries or jumps after each of two idle spells and attacks after the third; the
// intro's attacks after every spell.
TEST_P(KingSpells, CriesOrJumpsBetweenAttacksByMode) {
  Load("boss_king.txt", GetParam().levelId);
  Play();
  QuietSpawner();
  if (GetParam().levelId < 0) {
    king().SetEnabled(true);  // as the spawner does once its list is done
    ASSERT_TRUE(RunTo(KING_PHASE::IDLE, 5));
  }
  engine::Random::InitState(5);
  MakeBags();
  const std::vector<KING_PHASE> trace = Trace(90);
  int cries = 0, attacks = 0;
  std::vector<int> between;
  for (KING_PHASE p : trace) {
    if (p == KING_PHASE::CRY || p == KING_PHASE::JUMP) ++cries;
    if (p == KING_PHASE::AIM_START || p == KING_PHASE::SPECIAL) {
      between.push_back(cries);
      cries = 0;
      ++attacks;
    }
  }
  ASSERT_GE(attacks, 3);
  for (int n : between) EXPECT_EQ(GetParam().criesPerAttack, n);
}

INSTANTIATE_TEST_SUITE_P(Modes, KingSpells,
                         testing::Values(SpellCase{kDieLevel, 2}, SpellCase{kIntro, 0}));

struct AimCase {
  int levelId;
  int aimLoops;
};
class KingAim : public King, public testing::WithParamInterface<AimCase> {};

// From the raised orb to the throw: the aim's start, its loops by mode, and the throw's clip.
TEST_P(KingAim, TheThrowComesAfterTheAimAndItsLoops) {
  Start(GetParam().levelId, "boss_king_intro.txt");
  MakeBags();
  QuietSpawner();
  KingBoss& k = king();
  if (k.mustFall) {
    k.SetEnabled(true);
    ASSERT_TRUE(RunTo(KING_PHASE::IDLE, 5));
  }
  EXPECT_EQ(GetParam().aimLoops, k._aimCount);
  k._time = 0;
  k._phase = KING_PHASE::AIM_START;
  k.PlayAnim(static_cast<int>(KING_PHASE::AIM_START), 0);
  const float expected = k.PhaseLength(KING_PHASE::AIM_START) +
                         GetParam().aimLoops * k.PhaseLength(KING_PHASE::AIM_LOOP) +
                         k.PhaseLength(KING_PHASE::ATTACK_START);
  int frames = 0;
  while (Bullets().empty() && frames < 600) {
    host.RunFrames(1);
    ++frames;
  }
  EXPECT_NEAR(expected, frames * host.frameSeconds(), 1.5f * host.frameSeconds());
  EXPECT_EQ(GetParam().aimLoops, k._aimCount);  // reset for the next aim
}

INSTANTIATE_TEST_SUITE_P(Modes, KingAim,
                         testing::Values(AimCase{kDieLevel, 4}, AimCase{kIntro, 2}));

TEST_F(King, AThrowFliesToTheBagAndHitsItOnce) {
  Start();
  MakeBags();
  QuietSpawner();
  ASSERT_TRUE(RunTo(KING_PHASE::ATTACK_END, 120));
  std::vector<KingBullet*> bullets = Bullets();
  ASSERT_EQ(1u, bullets.size());
  KingBullet& bullet = *bullets.front();
  EXPECT_TRUE(bullet._target == 0 || bullet._target == 1);
  EXPECT_FLOAT_EQ(KingBullet::kStartZ, bullet._startPosition.z);
  EXPECT_FALSE(bullet.CanEat());  // the frog never swallows it
  bullet.ApplyDamage(100);        // and no shot brings it down
  EXPECT_FLOAT_EQ(0, bullet.health());
  const int target = bullet._target;
  const int bagBefore = Fertilizer::At(target)->GetHealth();
  engine::Ref<KingBullet> ref(&bullet);
  ASSERT_TRUE(host.RunUntil([&] { return !ref; }, KingBullet::kFlightSeconds + 0.1f));
  EXPECT_EQ(bagBefore - 1, Fertilizer::At(target)->GetHealth());
}

TEST_F(King, WithOnlyTheLowerBagStandingEveryBulletFliesThere) {
  Start();
  MakeBags();
  Fertilizer::At(0)->_health = Fertilizer::At(0)->_restoreTo = 0;
  std::map<int, int> targets;
  for (int i = 0; i < 20; ++i) ++targets[KingBullet::ChooseTarget(i / 19.0f)];
  EXPECT_EQ(20, targets[1]);
  Fertilizer::At(0)->_health = Fertilizer::At(0)->_restoreTo = 3;
  targets.clear();
  for (int i = 0; i < 20; ++i) ++targets[KingBullet::ChooseTarget(i / 19.0f)];
  EXPECT_EQ(10, targets[0]);
  EXPECT_EQ(10, targets[1]);
}

TEST_F(King, DamageWhileAimingSpoilsTheThrow) {
  Start();
  MakeBags();
  QuietSpawner();
  ASSERT_TRUE(RunTo(KING_PHASE::AIM_LOOP, 200));
  king().ApplyDamage(0.05f * 60);
  EXPECT_EQ(KING_PHASE::MISS, king()._phase);
  EXPECT_TRUE(king().anim->IsPlaying("attack_end2"));
  EXPECT_FLOAT_EQ(king().health(), king()._prevHealth);
  host.RunFrames(static_cast<int>(king().PhaseLength(KING_PHASE::MISS) * 60) + 2);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_NE(KING_PHASE::ATTACK_START, king()._phase);
}

TEST_F(King, AHardHitStaggersAnIdleKingAtOnceAndABusyOneAfterItsClip) {
  Start();
  MakeBags();
  QuietSpawner();
  ASSERT_TRUE(RunTo(KING_PHASE::IDLE, 5));
  king().ApplyDamage(0.15f * 60);
  EXPECT_EQ(KING_PHASE::WOUND, king()._phase);
  ASSERT_TRUE(RunTo(KING_PHASE::IDLE, 2));
  EXPECT_FLOAT_EQ(king().health(), king()._prevHealth);
  // The same damage during the throw's end staggers the King when that clip ends.
  ASSERT_TRUE(RunTo(KING_PHASE::ATTACK_END, 200));
  king().ApplyDamage(0.15f * 60);
  EXPECT_EQ(KING_PHASE::ATTACK_END, king()._phase);
  EXPECT_TRUE(king()._wasWounded);
  ASSERT_TRUE(host.RunUntil([&] { return king()._phase != KING_PHASE::ATTACK_END; }, 2));
  EXPECT_EQ(KING_PHASE::WOUND, king()._phase);
  EXPECT_FALSE(king().WasWounded());
}

TEST_F(King, ItsDrawingWearsInQuarterStepsAndTheCrownKeepsItsLook) {
  Start();
  QuietSpawner();
  FigureRenderer& drawing = *king().smr.get();
  king().ApplyDamage(0.2f * 60);  // 0.8 left
  EXPECT_FLOAT_EQ(0, drawing.textureOffset.x);
  king().ApplyDamage(0.6f * 60);  // 0.2 left: the half step and one wear step
  EXPECT_FLOAT_EQ(0.5f, drawing.textureOffset.x);
  EXPECT_FLOAT_EQ(-0.5f, drawing.PartOffset(KingBoss::kKeptPart).x);
  king().ApplyDamage(0.05f * 60);  // the last wear step
  EXPECT_FLOAT_EQ(0.75f, drawing.textureOffset.x);
  EXPECT_FLOAT_EQ(-0.75f, drawing.PartOffset(KingBoss::kKeptPart).x);
}

// The stamp's end sets off the fighter line's quake; a waiting earthquake bonus stays waiting.
TEST_F(King, TheStampQuakesTheFighterLineWithoutUsingUpAnEarthquakeBonus) {
  Start();
  int quakes = 0;
  GameLogic::hooks.quake = [&] { ++quakes; };
  Bonuses::canShake = true;
  king()._phase = KING_PHASE::SPECIAL;
  king().NextPhase();
  EXPECT_EQ(1, quakes);
  EXPECT_EQ(KING_PHASE::IDLE, king()._phase);
  EXPECT_TRUE(Bonuses::canShake);
  Bonuses::canShake = false;
}

// The King picks one of three speech bubbles in every language (the fourth speaks English).
TEST_F(King, AComplaintIsOneOfTheFirstThreeBubbles) {
  Start();
  EXPECT_EQ(3, king().BubbleCount());
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) king().HaveProblem();
  for (BubleText* bubble : world().FindAll<BubleText>()) seen.insert(bubble->object().name());
  EXPECT_EQ((std::set<std::string>{"BubleText0", "BubleText1", "BubleText2"}), seen);
}

struct FallCase {
  int levelId;
  KING_PHASE first;
};
class KingFall : public King, public testing::WithParamInterface<FallCase> {};

TEST_P(KingFall, DiesOnItsKillLevelRetreatsElsewhereAndThenWins) {
  Start(GetParam().levelId);
  king().ApplyDamage(60);
  EXPECT_EQ(GetParam().first, king()._phase);
  EXPECT_FALSE(GameLogic::isEnd());
  if (GetParam().first == KING_PHASE::DEATH_START) {
    EXPECT_EQ(2, king()._deathLoopCount);
    ASSERT_TRUE(RunTo(KING_PHASE::DEATH_END, 1.2f));  // after its two loops
    EXPECT_EQ(0, king()._deathLoopCount);
  }
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::isEnd(); }, 1.2f));
  EXPECT_TRUE(GameLogic::_this->_win);
}

INSTANTIATE_TEST_SUITE_P(Levels, KingFall,
                         testing::Values(FallCase{kDieLevel, KING_PHASE::DEATH_START},
                                         FallCase{kRetireLevel, KING_PHASE::RETIRE}));

// Once the King has fallen the battle is won: an orb still in the air harms no bag.
TEST_F(King, AnOrbInTheAirWhenTheKingFallsHarmsNoBag) {
  Start();
  MakeBags();
  QuietSpawner();
  engine::Object& made =
      world().Instantiate(king().bulletPrefab, &Enemies::_this->object(), {2, 1, 0});
  KingBullet& bullet = *made.GetComponent<KingBullet>();
  bullet.Shot();
  const int bags = Fertilizer::GetCount();
  king().ApplyDamage(60);
  EXPECT_TRUE(bullet._retireStarted);
  engine::Ref<KingBullet> ref(&bullet);
  ASSERT_TRUE(host.RunUntil([&] { return !ref; }, KingBullet::kFlightSeconds + 0.1f));
  EXPECT_EQ(bags, Fertilizer::GetCount());
}

// --- The intro.

TEST_F(King, TheIntrosKingIsOutOfReachWhileItWaitsAndFallsInWhenTheListIsDone) {
  Start(kIntro, "boss_king_intro.txt");
  KingBoss& k = king();
  EXPECT_TRUE(k.mustFall);
  EXPECT_FALSE(k.enabled());
  EXPECT_GT(k.transform().position().y, 50);
  // Out of every reach: shots through the middle of the field, blasts, the pumpkin, bombs.
  EXPECT_FALSE(k.IsCollision(Orvex::Circle({0, 0}, 1)).isExist);
  EXPECT_FALSE(k.IsCollision(Orvex::Segment({-5, 0}, {5, 0})).isExist);
  EXPECT_FALSE(k.PumpkinCollide(Node(11, 4, nullptr)));
  Boom::MakeDamage({0, 0, 0}, 10, 5, false);
  k.ApplyDamage(5);
  EXPECT_FLOAT_EQ(60, k.health());
  const float waited = k._time;
  host.RunFrames(30);
  EXPECT_FLOAT_EQ(waited, k._time);  // no frame steps
  // The spawner runs through its main list, then enables the King: it drops in.
  ASSERT_TRUE(host.RunUntil([&] { return k.enabled(); }, 5));
  EXPECT_EQ(2, Enemies::_this->_currentAppearanceEnemy);
  EXPECT_FALSE(k.mustFall);
  EXPECT_EQ(KING_PHASE::FALL, k._phase);
  host.RunFrames(1);
  const float falling = k.transform().position().y;
  EXPECT_GT(falling, PathClass::YToCellCenterY(4.5f) + 10 * CONST::CELL_SIZE.y);
  ASSERT_TRUE(RunTo(KING_PHASE::IDLE, 2));
  EXPECT_FLOAT_EQ(PathClass::YToCellCenterY(4.5f), k.transform().position().y);
  EXPECT_FLOAT_EQ(PathClass::XToCellCenterX(10.75f), k.transform().position().x);
  host.RunFrames(1);
  k.ApplyDamage(5);
  EXPECT_FLOAT_EQ(55, k.health());
}

}  // namespace
