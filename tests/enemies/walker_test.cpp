// The walker's phase machine on a hand-built field: its times come from the clip lengths of
// its figure (tests/data/figures/enemies_walker.json) and the walking-speed table, and what a
// slowdown, a freeze, a descent, a death, a retreat and the end of a route change.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "enemies/heavy_infantry.h"
#include "enemies/infantry.h"
#include "enemy_battle.h"
#include "engine/anim/animation.h"
#include "screens/additional_life_menu.h"

using enemy_test::EnemyBattle;
using enemy_test::Graph;
using enemy_test::Step;
using enemy_test::Trace;
using PHASE = JUMP_ENEMY_PHASE;

namespace {

constexpr float kJumpStart = 0.2f, kJump = 0.6f, kJumpEnd = 0.25f;
constexpr float kJumpAll = kJumpStart + kJump + kJumpEnd;
constexpr float kAttack = 0.45f, kAttackLoop = 0.7f, kChange = kJumpAll;

class Walker : public EnemyBattle {
 protected:
  void SetUp() override {
    Load("enemies_quiet.txt");
    QuietSpawner();
    Play();
    graph = enemy_test::BuildGraph();
    MakeBags();
    host.RunFrames(1);  // the bags' first frame
  }
  HeavyInfantry& SpawnWalker() { return Spawn<HeavyInfantry>(ENEMY_TYPE::HEAVY_INFANTRY); }

  // Each expected step was entered within one frame after its time.
  void ExpectSteps(const std::vector<Step>& expected, const std::vector<Step>& seen) {
    ASSERT_GE(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(EnumName(expected[i].phase), EnumName(seen[i].phase)) << "step " << i;
      EXPECT_GE(seen[i].at, expected[i].at - 1e-3f)
          << "step " << i << " " << EnumName(seen[i].phase);
      EXPECT_LT(seen[i].at, expected[i].at + dt() + 1e-3f)
          << "step " << i << " " << EnumName(seen[i].phase);
    }
  }

  Graph graph;
};

}  // namespace

TEST_F(Walker, WalksJumpsAttacksBothBagsAndEscapes) {
  HeavyInfantry& walker = SpawnWalker();
  ASSERT_EQ(PHASE::MOVE_IN_CELL, walker._phase);
  EXPECT_EQ(graph.a12, walker._currentNode);
  // One cell's walking time at 0.5 cells per second, within the walkers' 15 % dispersion.
  const float t = walker.Length(JUMP_ENEMY_ANIM::MOVE);
  EXPECT_GE(t, 0.85f / 0.5f);
  EXPECT_LE(t, 1.15f / 0.5f);
  // Every jump flight takes 0.6 s, whatever the figure's own clip length (0.3 s here).
  EXPECT_FLOAT_EQ(0.6f, walker.Length(JUMP_ENEMY_ANIM::JUMP));
  EXPECT_FLOAT_EQ(0.5f, walker.anim->State("jump")->speed);

  const float atExit = 8 * t + 2 * kJumpAll;
  const float firstBagGone = atExit + kAttack + 3 * kAttackLoop;
  const float secondAttack = firstBagGone + kChange;
  const float escape = secondAttack + kAttack + 3 * kAttackLoop;
  const std::vector<Step> expected{
      {PHASE::MOVE_TO_CELL, t},
      {PHASE::MOVE_IN_CELL, 2 * t},
      {PHASE::MOVE_TO_CELL, 3 * t},
      {PHASE::MOVE_IN_CELL, 4 * t},
      {PHASE::JUMP_START, 5 * t},
      {PHASE::JUMP, 5 * t + kJumpStart},
      {PHASE::JUMP_END, 5 * t + kJumpStart + kJump},
      {PHASE::MOVE_IN_CELL, 5 * t + kJumpAll},
      {PHASE::MOVE_TO_CELL, 6 * t + kJumpAll},
      {PHASE::MOVE_IN_CELL, 7 * t + kJumpAll},
      {PHASE::JUMP_START, 8 * t + kJumpAll},
      {PHASE::JUMP, 8 * t + kJumpAll + kJumpStart},
      {PHASE::JUMP_END, 8 * t + kJumpAll + kJumpStart + kJump},
      {PHASE::ATTACK_START, atExit},
      {PHASE::ATTACK_LOOP, atExit + kAttack},
      {PHASE::CHANGE_START, firstBagGone},
      {PHASE::CHANGE, firstBagGone + kJumpStart},
      {PHASE::CHANGE_END, firstBagGone + kJumpStart + kJump},
      {PHASE::ATTACK_START, secondAttack},
      {PHASE::ATTACK_LOOP, secondAttack + kAttack},
      {PHASE::ESCAPE_START, escape},
      {PHASE::ESCAPE, escape + kJumpStart},
  };
  const std::vector<Step> seen = Trace(host, walker, 40);
  ExpectSteps(expected, seen);
  // Leaping right from the lower exit (floor of row 6 at y = -2.4), it is gone once below row
  // 9's centre (y = -4.4): 8 t (0.25 - t) H reaches -2 after 0.698 s.
  ASSERT_EQ(expected.size() + 1, seen.size());
  EXPECT_EQ(PHASE::NO, seen.back().phase);
  EXPECT_NEAR(escape + kJumpStart + 0.6978f, seen.back().at, 2 * dt());

  // Six hits, 1000 points each; the second bag's last point opened the continue offer.
  EXPECT_EQ(0, Fertilizer::GetCount());
  EXPECT_EQ(6, Fertilizer::GetDeathFertilizerCount());
  EXPECT_EQ(CONST::START_VALUE - 6000, GameLogic::levelPoints());
  EXPECT_TRUE(GameLogic::_this->_showAdditionalLife);
  EXPECT_EQ(0, GameLogic::killEnemyCount());  // an escape is no kill
}

TEST_F(Walker, ItsPositionFollowsTheClipAcrossTheCellAndThroughTheJump) {
  HeavyInfantry& walker = SpawnWalker();
  const float t = walker.Length(JUMP_ENEMY_ANIM::MOVE);
  const float w = CONST::CELL_SIZE.x;
  const engine::Vec2 start = PathClass::NodeToCellBottom(*graph.a12).xy();
  // Half way across its first cell: at the cell's middle.
  host.RunFrames(static_cast<int>(0.5f * t / dt()));
  EXPECT_NEAR(start.x, walker.transform().position().x, w * 0.01f);
  EXPECT_NEAR(start.y, walker.transform().position().y, 1e-4f);
  // The z of a walker is its depth; positioning keeps it.
  EXPECT_FLOAT_EQ(0, walker.transform().position().z);
  // Mid-jump from (10,4) to (8,5): above the straight line by 9.81 / 16.
  Trace(host, walker, 20, PHASE::JUMP);
  host.RunFrames(static_cast<int>(0.3f / dt()));
  const float k = walker._time / 0.6f;
  const engine::Vec2 from =
      PathClass::NodeToCellBottom(*graph.a10).xy() + engine::Vec2(-0.25f * w, 0);
  const engine::Vec2 to = PathClass::NodeToCellBottom(*graph.b8).xy() + engine::Vec2(0.25f * w, 0);
  const engine::Vec2 line = from * (1 - k) + to * k;
  EXPECT_NEAR(line.x, walker.transform().position().x, 1e-4f);
  EXPECT_NEAR(line.y + 0.25f * -9.81f * k * (k - 1), walker.transform().position().y, 1e-4f);
}

TEST_F(Walker, ASlowedWalkerTakesTwiceAsLongPerCellAndKeepsItsJumps) {
  HeavyInfantry& walker = SpawnWalker();
  const float t = walker.Length(JUMP_ENEMY_ANIM::MOVE);
  const float speed = walker.anim->State("mov")->speed;
  ASSERT_TRUE(walker.Slowdown(100));
  EXPECT_FLOAT_EQ(speed * 0.5f, walker.anim->State("mov")->speed);
  ExpectSteps({{PHASE::MOVE_TO_CELL, 2 * t},
               {PHASE::MOVE_IN_CELL, 4 * t},
               {PHASE::MOVE_TO_CELL, 6 * t},
               {PHASE::MOVE_IN_CELL, 8 * t},
               {PHASE::JUMP_START, 10 * t},
               {PHASE::JUMP, 10 * t + kJumpStart},
               {PHASE::JUMP_END, 10 * t + kJumpStart + kJump},
               {PHASE::MOVE_IN_CELL, 10 * t + kJumpAll},
               {PHASE::MOVE_TO_CELL, 12 * t + kJumpAll}},
              Trace(host, walker, 13 * t + kJumpAll));
}

TEST_F(Walker, AFreezeAskedForDuringAJumpComesAtTheNextCell) {
  HeavyInfantry& walker = SpawnWalker();
  const float t = walker.Length(JUMP_ENEMY_ANIM::MOVE);
  Trace(host, walker, 20, PHASE::JUMP);
  // Counted as frozen by the power-up, though it flies on.
  EXPECT_EQ(1, BaseEnemy::FreezeAll());
  EXPECT_FALSE(walker.frozen());
  EXPECT_FLOAT_EQ(8, walker._mustSetFreezeEffectTime);
  walker.Freeze(3);  // a shorter one asked for too: the longest wins
  const float jumpLeft = kJump - walker._time;
  // Lands and starts its cell frozen for 8 s of frame time, then walks it.
  ExpectSteps({{PHASE::JUMP_END, jumpLeft}, {PHASE::MOVE_IN_CELL, jumpLeft + kJumpEnd}},
              Trace(host, walker, 5, PHASE::MOVE_IN_CELL));
  EXPECT_TRUE(walker.frozen());
  EXPECT_FLOAT_EQ(0, walker.anim->State("mov")->speed);
  EXPECT_FLOAT_EQ(0, walker._mustSetFreezeEffectTime);
  const std::vector<Step> next = Trace(host, walker, 20, PHASE::MOVE_TO_CELL);
  ASSERT_EQ(1u, next.size());
  EXPECT_NEAR(8 + t, next[0].at, 2 * dt());
  EXPECT_FALSE(walker.frozen());
}

TEST_F(Walker, ALandingOnTheExitOfAGoneBagTurnsToTheOtherOrEscapes) {
  struct Case {
    int upper, lower;
    PHASE after;
  };
  const Case cases[] = {
      {3, 3, PHASE::ATTACK_START},
      {0, 3, PHASE::CHANGE_START},
      {0, 0, PHASE::ESCAPE_START},
  };
  for (const Case& c : cases) {
    Fertilizer& upper = *Fertilizer::At(0);
    Fertilizer& lower = *Fertilizer::At(1);
    upper._health = upper._restoreTo = c.upper;
    lower._health = lower._restoreTo = c.lower;
    HeavyInfantry& walker = SpawnWalker();
    walker._target = 0;
    ASSERT_TRUE(walker.Slowdown(100));
    Trace(host, walker, 60, PHASE::JUMP_END);  // onto the lower shelf
    Trace(host, walker, 60, PHASE::JUMP_END);  // onto the exit
    ASSERT_EQ(graph.exit0, walker._nextNode);
    const std::vector<Step> seen = Trace(host, walker, 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(EnumName(c.after), EnumName(seen[0].phase)) << c.upper << " " << c.lower;
    // Slowdown and freeze end when a walker reaches the bags.
    EXPECT_FALSE(walker.slowed());
    world().DestroyImmediate(walker.object());
  }
}

TEST_F(Walker, AParachutistFallsRowByRowUntilItFindsANode) {
  HeavyInfantry& walker =
      *dynamic_cast<HeavyInfantry*>(Enemies::NewEnemy(ENEMY_TYPE::HEAVY_INFANTRY, 1));
  walker.Appearance(true, 4);  // over column 8, where (8,5) stands
  ASSERT_EQ(PHASE::LAND_START, walker._phase);
  EXPECT_TRUE(walker.IsDescent());
  // Half way through the first row it has half its size.
  host.RunFrames(15);
  EXPECT_NEAR(0.5f * CONST::CHARACTER_SIZE_MULTIPLIER, walker.transform().localScale().x, 0.02f);
  // Row 0 to 1, then one loop per row down to row 5, then the landing clip.
  const std::vector<Step> seen = Trace(host, walker, 10, PHASE::MOVE_IN_CELL);
  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ(PHASE::LAND_LOOP, seen[0].phase);
  EXPECT_NEAR(0.5f, seen[0].at + 15 * dt(), dt() + 1e-3f);
  EXPECT_EQ(PHASE::LAND_END, seen[1].phase);
  EXPECT_NEAR(0.5f + 4 * 0.5f, seen[1].at + 15 * dt(), dt() + 1e-3f);
  EXPECT_EQ(PHASE::MOVE_IN_CELL, seen[2].phase);
  EXPECT_NEAR(0.5f + 4 * 0.5f + 0.35f, seen[2].at + 15 * dt(), dt() + 1e-3f);
  EXPECT_EQ(graph.b8, walker._currentNode);
  EXPECT_FLOAT_EQ(CONST::CHARACTER_SIZE_MULTIPLIER, walker.transform().localScale().x);
}

TEST_F(Walker, AParachutistWithNoNodeBelowIsGoneBelowRowTen) {
  HeavyInfantry& walker =
      *dynamic_cast<HeavyInfantry*>(Enemies::NewEnemy(ENEMY_TYPE::HEAVY_INFANTRY, 1));
  walker.Appearance(true, -1);  // column 3: nothing there
  const std::vector<Step> seen = Trace(host, walker, 10);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(PHASE::NO, seen.back().phase);
  // Half way from row 9 to row 10: 0.5 s for the first row and for each loop after it.
  EXPECT_NEAR(4.75f, seen.back().at, 2 * dt());
}

TEST_F(Walker, AParachutistKilledStillShrunkFallsAtFullSize) {
  HeavyInfantry& walker =
      *dynamic_cast<HeavyInfantry*>(Enemies::NewEnemy(ENEMY_TYPE::HEAVY_INFANTRY, 1));
  walker.Appearance(true, 4);
  host.RunFrames(6);
  walker.ApplyDamage(100);
  EXPECT_EQ(PHASE::DEATH_START, walker._phase);
  EXPECT_FLOAT_EQ(CONST::CHARACTER_SIZE_MULTIPLIER, walker.transform().localScale().x);
}

TEST_F(Walker, AKilledWalkerFallsUnderGravityAndIsGoneBelowRowNine) {
  HeavyInfantry& walker = SpawnWalker();
  host.RunFrames(30);
  const engine::Vec3 at = walker.transform().position();
  walker.ApplyDamage(100);
  EXPECT_EQ(PHASE::DEATH_START, walker._phase);
  EXPECT_FALSE(walker.CanCollide());
  host.RunFrames(30);  // 0.5 s: the death clip ends on this frame
  EXPECT_EQ(PHASE::DEATH_LOOP, walker._phase);
  // Then on at the speed reached at the end of the first fall: g x 0.5 s.
  EXPECT_FLOAT_EQ(-9.81f * 0.5f, walker._startDeathVelocity.y);
  EXPECT_LT(walker.transform().position().y, at.y - 0.5f * 9.81f * 0.2f);
  // From row 4 (floor at y = -0.8) past row 9's centre (y = -4.4) takes about 1 s.
  const std::vector<Step> seen = Trace(host, walker, 3);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(PHASE::NO, seen.back().phase);
  EXPECT_EQ(1, GameLogic::killEnemyCount());
  EXPECT_EQ(CONST::START_VALUE + 80, GameLogic::levelPoints());
}

TEST_F(Walker, ABurningWalkerKeepsItsPhaseAndIsGoneAfterOneSecond) {
  HeavyInfantry& walker = SpawnWalker();
  host.RunFrames(10);
  walker.ApplyDamage(100, true);
  EXPECT_EQ(PHASE::MOVE_IN_CELL, walker._phase);
  EXPECT_FLOAT_EQ(1, walker._burnTime);
  EXPECT_FLOAT_EQ(0, walker.anim->State("mov")->speed);
  walker.ApplyDamage(100, true);  // its health is gone: ignored
  const std::vector<Step> seen = Trace(host, walker, 2);
  ASSERT_EQ(1u, seen.size());
  EXPECT_EQ(PHASE::NO, seen[0].phase);
  EXPECT_NEAR(1, seen[0].at, 2 * dt());
  EXPECT_EQ(1, GameLogic::killEnemyCount());
}

TEST_F(Walker, ARetiringWalkerCountsAsKilledAtOnceAndEscapesAtItsNextCell) {
  HeavyInfantry& walker = SpawnWalker();
  const float t = walker.Length(JUMP_ENEMY_ANIM::MOVE);
  walker.StartRetire();
  EXPECT_EQ(1, GameLogic::killEnemyCount());
  // Its walk into the next cell ends, then it leaps off instead of walking on.
  ExpectSteps({{PHASE::MOVE_TO_CELL, t}, {PHASE::ESCAPE_START, 2 * t}},
              Trace(host, walker, 10, PHASE::ESCAPE_START));
  EXPECT_LT(walker.transform().localScale().x, 0);  // turned to face right
  walker.ApplyDamage(Enemies::DEATH_DAMAGE);
  EXPECT_EQ(1, GameLogic::killEnemyCount());
}

TEST_F(Walker, AWalkerWhoseRouteRunsOutWalksLeftAndIsGoneAtColumnMinusTwo) {
  auto shelf = std::make_shared<Shelf>(1, 4, 1);
  auto last = Node::Add(std::make_shared<Node>(1, 4, shelf));
  Node::startNodes = {last, last, last, nullptr, nullptr};
  HeavyInfantry& walker = SpawnWalker();
  const float t = walker.Length(JUMP_ENEMY_ANIM::MOVE);
  const std::vector<Step> seen = Trace(host, walker, 20);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(PHASE::NO, seen.back().phase);
  // Cells 1, 0 and -1 walked in and across; the step towards -2 is its last.
  EXPECT_NEAR(6 * t, seen.back().at, 2 * dt());
}

TEST_F(Walker, PastTheLeftEdgeItCannotBeHit) {
  auto shelf = std::make_shared<Shelf>(0, 4, 1);
  auto last = Node::Add(std::make_shared<Node>(0, 4, shelf));
  Node::startNodes = {last, last, last, nullptr, nullptr};
  HeavyInfantry& walker = SpawnWalker();
  EXPECT_TRUE(walker.CanCollide());
  Trace(host, walker, 5, PHASE::MOVE_TO_CELL);
  EXPECT_EQ(-1, walker._nextNode->x);
  EXPECT_FALSE(walker.CanCollide());
}

TEST_F(Walker, APauseHoldsTheWalkerAndItsClipWhereTheyStand) {
  HeavyInfantry& walker = SpawnWalker();
  host.RunFrames(20);
  const float clock = walker._time;
  const engine::Vec3 at = walker.transform().position();
  const float clip = walker.anim->State("mov")->time;
  GameLogic::Pause();
  host.RunFrames(60);
  EXPECT_FLOAT_EQ(clock, walker._time);
  EXPECT_EQ(at, walker.transform().position());
  EXPECT_FALSE(walker.anim->isPlaying());
  GameLogic::UnPause();
  host.RunFrames(1);
  EXPECT_TRUE(walker.anim->IsPlaying("mov"));
  EXPECT_NEAR(clip, walker.anim->State("mov")->time, walker.anim->State("mov")->speed * 2 * dt());
  EXPECT_NEAR(clock + dt(), walker._time, 1e-5f);
}
