// Zombopoleon on his test level (tests/data/levels/boss_zombopoleon.txt, 60 health) with the
// test figure "enemies_zombopoleon": his reload loops, seven show-offs and then a real shot, the
// missed shot's harmless ball, the fired ball's arc to the bag that stands, a figure without
// the shrug after a miss, the wear of his drawing, and his death or retreat by level id.
#include <gtest/gtest.h>

#include <vector>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "economy/progress_reset.h"
#include "enemies/enemy_effect.h"
#include "enemies/kings_templates.h"
#include "enemies/zombopoleon.h"
#include "enemies/zombopoleon_bullet.h"
#include "enemy_battle.h"
#include "engine/core/transform.h"
#include "engine/device/random.h"
#include "forces/boom.h"
#include "forces/fertilizer.h"

using enemy_test::EnemyBattle;
using P = ZOMBOPOLEON_PHASE;

namespace {

// Drives the boss through his phases and checks what each one leaves behind: the next phase, the
// balls in the world, the bags' health and the end of the battle. Start must come first in a boss
// test, since boss() needs a loaded battle. Some tests then run frames and watch the phases pass,
// while others write _phase and call NextPhase to reach one transition at once. A Ref to a ball
// turns false when the ball is destroyed, which is how its landing is noticed. These two ids, 89
// and 79, select death or retreat.
constexpr int kDieLevel = 2 * 30 + 29;
constexpr int kRetireLevel = 2 * 30 + 19;

class ZombopoleonBoss : public EnemyBattle {
 protected:
  // Progress is reset before and after each test, so nothing one battle earns carries over into
  // the next.
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    EnemyBattle::TearDown();
    ResetAllProgress();
  }
  // Given a figure name, the callback puts a boss template built on that figure into the prefab
  // slot; with null the slot stays as it was.
  void Start(int levelId = kDieLevel, const char* figure = nullptr) {
    Load("boss_zombopoleon.txt", levelId, [figure] {
      if (!figure) return;
      kings_templates::Figures f;
      f.zombopoleon = figure;
      Prefabs::_this->_bossPrefabs[kings_templates::kZombopoleonSlot] =
          kings_templates::ZombopoleonTemplate(f);
    });
    Play();
    QuietSpawner();
    MakeBags();
    // One frame lets the new bags run their first update before a test looks at them.
    host.RunFrames(1);
  }
  Zombopoleon& boss() { return *dynamic_cast<Zombopoleon*>(Enemies::_this->_boss.get()); }
  std::vector<ZombopoleonBullet*> Balls() { return world().FindAll<ZombopoleonBullet>(); }
  // The seconds are a limit, not a wait: the result is false if the phase has not come by then.
  bool RunTo(P phase, float seconds = 60) {
    return host.RunUntil([&] { return boss()._phase == phase; }, seconds);
  }
};

TEST(ZombopoleonNumbers, ReloadLoopsRunFromEightToTwelve) {
  const struct {
    float u;
    // Each fifth of the range adds a loop: 0.19 is still in the first fifth and gives 8, 0.21
    // gives 9. A draw of exactly 1 must stay at 12 rather than open a sixth step.
    int loops;
  } cases[] = {{0, 8}, {0.19f, 8}, {0.21f, 9}, {0.5f, 10}, {0.79f, 11}, {0.81f, 12}, {1, 12}};
  for (const auto& c : cases) EXPECT_EQ(c.loops, Zombopoleon::ReloadLoops(c.u)) << c.u;
}

TEST(ZombopoleonBallPath, FiredBallsArcToTheBagAndDroppedOnesFallToTheLowerLeft) {
  engine::TestHost host;  // the grid's cell size
  const engine::Vec3 start{3, 1, -7};
  const engine::Vec2 cell = CONST::CELL_SIZE;
  const engine::Vec3 lower = PathClass::XYToCellBottom(2, 6);
  const engine::Vec3 mid = ZombopoleonBullet::FlightPoint(start, 1, 0.5f);
  // Half way, the arc is three quarters of a cell above the middle between its two end heights.
  EXPECT_NEAR(0.75f * cell.y, mid.y - (start.y + lower.y) / 2, 1e-5f);
  EXPECT_FLOAT_EQ(lower.y, ZombopoleonBullet::FlightPoint(start, 1, 1).y);
  const struct {
    float t;
    float dx, dy;  // in cells
  } falls[] = {{0, 0, 0}, {0.5f, -0.5f, -1}, {1, -1, -4}};
  for (const auto& f : falls) {
    const engine::Vec3 p = ZombopoleonBullet::FallPoint(start, f.t);
    EXPECT_NEAR(start.x + f.dx * cell.x, p.x, 1e-5f) << f.t;
    EXPECT_NEAR(start.y + f.dy * cell.y, p.y, 1e-5f) << f.t;
  }
}

TEST_F(ZombopoleonBoss, StandsAtTheRightEdgeWithItsHealthAndItsHitBox) {
  Start();
  EXPECT_FLOAT_EQ(60, boss().health());
  const engine::Vec3 p = boss().transform().position();
  const float r = CONST::CELL_RADIUS;
  const Orvex::Box box = boss().GetCollider();
  // The box reaches a full radius to the left but only a fifth of one to the right.
  EXPECT_NEAR(p.x - r, box.start().x, 1e-4f);
  EXPECT_NEAR(p.x + 0.2f * r, box.end().x, 1e-4f);
  EXPECT_NEAR(p.y + 2 * r, box.end().y, 1e-4f);
  EXPECT_EQ(8, boss()._specialCount);
}

// Seven reload cycles end in show-offs, the eighth in a real shot; the count restarts at 8.
TEST_F(ZombopoleonBoss, ShowsOffSevenTimesAndFiresTheEighth) {
  Start();
  engine::Random::InitState(3);
  std::vector<P> ends;
  P last = boss()._phase;
  bool loadedWhileReloading = true;
  // Sixteen reload ends make two full rounds of eight; the frame limit keeps a stuck boss from
  // hanging the test.
  for (int i = 0; i < 200 * 60 && ends.size() < 16; ++i) {
    host.RunFrames(1);
    const P now = boss()._phase;
    if (now == P::RELOAD_LOOP && !boss()._charged) loadedWhileReloading = false;
    if (now == last) continue;
    // Only the phase that directly follows RELOAD_END tells a show-off from a shot.
    if (last == P::RELOAD_END) ends.push_back(now);
    last = now;
  }
  ASSERT_EQ(16u, ends.size());
  EXPECT_TRUE(loadedWhileReloading);
  for (size_t i = 0; i < ends.size(); ++i) {
    const bool shot = ends[i] == P::ATTACK_1_START || ends[i] == P::ATTACK_2_START;
    // Shots fall on indices 7 and 15; which of the two attacks comes is random, so either counts.
    EXPECT_EQ(i % 8 == 7, shot) << i;
  }
}

// A reload lasts its start, its drawn number of loops and its end.
TEST_F(ZombopoleonBoss, AReloadLastsItsStartItsLoopsAndItsEnd) {
  Start();
  for (int cycle = 0; cycle < 3; ++cycle) {
    ASSERT_TRUE(RunTo(P::RELOAD_START, 10));
    // The loop count has to be read now, as the expected length is worked out before the reload
    // plays.
    const int loops = boss()._reloadLoopCount;
    EXPECT_GE(loops, 8);
    EXPECT_LE(loops, 12);
    const float expected = boss().PhaseLength(P::RELOAD_START) +
                           loops * boss().PhaseLength(P::RELOAD_LOOP) +
                           boss().PhaseLength(P::RELOAD_END);
    int frames = 0;
    // Both loops share one limit of 600 frames, so a reload that never ends fails the length check
    // below.
    while (boss()._phase != P::RELOAD_END && frames < 600) {
      host.RunFrames(1);
      ++frames;
    }
    while (boss()._phase == P::RELOAD_END && frames < 600) {
      host.RunFrames(1);
      ++frames;
    }
    // Each clip change lands on the frame that reaches it: within a frame per change.
    EXPECT_NEAR(expected, frames * host.frameSeconds(), (loops + 3) * host.frameSeconds());
  }
}

TEST_F(ZombopoleonBoss, TheBallIsHiddenWhileTheCannonIsLoaded) {
  Start();
  ASSERT_TRUE(RunTo(P::RELOAD_LOOP, 2));
  EXPECT_TRUE(boss()._charged);
  EXPECT_FLOAT_EQ(0, boss().ball->transform().localScale().x);
  // The scale follows the flag frame by frame, so clearing it by hand brings the ball back on the
  // next frame.
  boss()._charged = false;
  host.RunFrames(1);
  EXPECT_FLOAT_EQ(1, boss().ball->transform().localScale().x);
}

TEST_F(ZombopoleonBoss, AMissedShotsBallFallsToTheLowerLeftAndVanishesHarmlessly) {
  Start();
  boss()._phase = P::ATTACK_MISS_START;
  // Leaving ATTACK_MISS_START is the moment the ball is dropped; target -1 marks it as aimed at no
  // bag.
  boss().NextPhase();
  EXPECT_EQ(P::ATTACK_MISS_END, boss()._phase);
  std::vector<ZombopoleonBullet*> balls = Balls();
  ASSERT_EQ(1u, balls.size());
  ZombopoleonBullet& ball = *balls.front();
  EXPECT_EQ(-1, ball._target);
  EXPECT_FALSE(ball.CanEat());
  const engine::Vec3 start = ball._startPosition;
  const int bags = Fertilizer::GetCount();
  // The raw pointer dangles once the ball is destroyed, so its end is watched through a Ref.
  engine::Ref<ZombopoleonBullet> ref(&ball);
  host.RunFrames(30);
  ASSERT_TRUE(ref);
  EXPECT_LT(ball.transform().position().x, start.x);
  EXPECT_LT(ball.transform().position().y, start.y);
  ASSERT_TRUE(host.RunUntil([&] { return !ref; }, 0.6f));
  EXPECT_EQ(bags, Fertilizer::GetCount());
  EXPECT_TRUE(world().FindAll<Boom>().empty());
}

TEST_F(ZombopoleonBoss, WithOnlyTheLowerBagStandingEveryFiredBallHitsIt) {
  Start();
  // Both values go to zero so that the upper bag counts as gone, leaving index 1 as the only
  // target.
  Fertilizer::At(0)->_health = Fertilizer::At(0)->_restoreTo = 0;
  for (int shot = 0; shot < 2; ++shot) {
    // The first pass fires from ATTACK_2_START and the second from ATTACK_1_START, so both attacks
    // are covered.
    boss()._phase = shot % 2 ? P::ATTACK_1_START : P::ATTACK_2_START;
    boss().NextPhase();
    std::vector<ZombopoleonBullet*> balls = Balls();
    ASSERT_EQ(1u, balls.size());
    EXPECT_EQ(1, balls.front()->_target);
    engine::Ref<ZombopoleonBullet> ref(balls.front());
    const int before = Fertilizer::At(1)->GetHealth();
    ASSERT_TRUE(host.RunUntil([&] { return !ref; }, 0.6f));
    EXPECT_EQ(before - 1, Fertilizer::At(1)->GetHealth());
  }
}

TEST_F(ZombopoleonBoss, FiringFlashesTheMuzzle) {
  Start();
  boss()._phase = P::RELOAD_END;
  // A count of 1 makes this the last cycle of the round, so the reload ends in a real shot and the
  // count returns to 8.
  boss()._specialCount = 1;
  boss().NextPhase();
  ASSERT_TRUE(boss()._phase == P::ATTACK_1_START || boss()._phase == P::ATTACK_2_START);
  // The stars belong to the first attack alone, hence the comparison instead of a plain true.
  EXPECT_EQ(boss()._phase == P::ATTACK_1_START, boss().stars->isPlaying());
  EXPECT_EQ(8, boss()._specialCount);
  boss().NextPhase();
  EXPECT_TRUE(boss().boomFx->isPlaying());
  EXPECT_FALSE(boss().stars->isPlaying());  // stopped at every change of phase
}

TEST_F(ZombopoleonBoss, WithoutTheShrugClipAMissGoesStraightBackToReloading) {
  Start(kDieLevel, "enemies_zombopoleon_bare");
  // A missing clip has length zero, and NextPhase then passes over that phase within the same
  // call, though the ball is still dropped.
  EXPECT_FLOAT_EQ(0, boss().PhaseLength(P::ATTACK_MISS_END));
  boss()._phase = P::ATTACK_MISS_START;
  boss().NextPhase();
  EXPECT_EQ(P::RELOAD_START, boss()._phase);
  EXPECT_EQ(1u, Balls().size());
}

TEST_F(ZombopoleonBoss, HisDrawingWearsInQuarterSteps) {
  Start();
  FigureRenderer& drawing = *boss().smr.get();
  const struct {
    float damage;
    float offset;
  } steps[] = {{12, 0}, {6, 0.25f}, {12, 0.5f}, {18, 0.75f}, {6, 0.75f}};
  for (const auto& s : steps) {
    boss().ApplyDamage(s.damage);
    EXPECT_FLOAT_EQ(s.offset, drawing.textureOffset.x) << boss().health();
  }
}

// Once Zombopoleon has fallen the battle is won: a ball still in the air harms no bag.
TEST_F(ZombopoleonBoss, ABallInTheAirWhenHeFallsHarmsNoBag) {
  Start();
  boss()._phase = P::ATTACK_1_START;
  boss().NextPhase();
  ASSERT_EQ(1u, Balls().size());
  engine::Ref<ZombopoleonBullet> ref(Balls().front());
  const int bags = Fertilizer::GetCount();
  boss().ApplyDamage(60);
  // The ball is told to retire within the killing call itself, before another frame can bring it
  // to a bag.
  EXPECT_TRUE(ref->_retireStarted);
  ASSERT_TRUE(host.RunUntil([&] { return !ref; }, ZombopoleonBullet::kFlightSeconds + 0.1f));
  EXPECT_EQ(bags, Fertilizer::GetCount());
}

struct FallCase {
  int levelId;
  P fall;
};
class ZombopoleonFall : public ZombopoleonBoss, public testing::WithParamInterface<FallCase> {};

TEST_P(ZombopoleonFall, DiesOnHisKillLevelRetreatsElsewhereAndThenWins) {
  Start(GetParam().levelId);
  boss().ApplyDamage(60);
  EXPECT_EQ(GetParam().fall, boss()._phase);
  // The fall has to play first: the battle is still open right after the blow and ends within 1.2
  // seconds, as a win for a retreat too.
  EXPECT_FALSE(GameLogic::isEnd());
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::isEnd(); }, 1.2f));
  EXPECT_TRUE(GameLogic::_this->_win);
}

INSTANTIATE_TEST_SUITE_P(Levels, ZombopoleonFall,
                         testing::Values(FallCase{kDieLevel, P::DEATH},
                                         FallCase{kRetireLevel, P::RETIRE}));

}  // namespace
