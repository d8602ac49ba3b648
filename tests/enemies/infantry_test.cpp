// The two infantry kinds: their health, walking speed and hit boxes, the infantryman's grenade
// at the bag (drawn from a figure without an attack loop, as the game's), and the
// achievements of an infantryman shot while parachuting or throwing.
#include <gtest/gtest.h>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "economy/kelto_progress.h"
#include "enemies/heavy_infantry.h"
#include "enemies/infantry.h"
#include "enemy_battle.h"
#include "engine/anim/animation.h"
#include "forces/fertilizer.h"

using enemy_test::EnemyBattle;
using enemy_test::Trace;
using PHASE = JUMP_ENEMY_PHASE;

namespace {

// An enemy that stands where it is put.
class Target : public BaseEnemy {
 public:
  void Init() override { _health = _healthMax = 5; }
};

class InfantryKinds : public EnemyBattle {
 protected:
  void SetUp() override {
    Load("enemies_quiet.txt");
    QuietSpawner();
    Play();
    graph = enemy_test::BuildGraph();
    MakeBags();
    host.RunFrames(1);
  }
  Infantry& Thrower() { return Spawn<Infantry>(ENEMY_TYPE::INFANTRY); }
  static int Level(ACHIEVEMENT a) { return Kelto_Progress::GetAchievement(a)->levelParam; }
  void WalkToTheBag(JumpEnemy& w) {
    Trace(host, w, 60, PHASE::JUMP_END);
    Trace(host, w, 60, PHASE::ATTACK_START);
    ASSERT_EQ(PHASE::ATTACK_START, w._phase);
  }

  enemy_test::Graph graph;
};

}  // namespace

TEST_F(InfantryKinds, HealthSpeedAndHitBoxes) {
  struct Case {
    ENEMY_TYPE type;
    float health, speed;
    float left, right, top;  // in cell radii around (x, y)
  };
  const Case cases[] = {
      {ENEMY_TYPE::INFANTRY, 2.5f, 0.4f, 0.4f, 0.4f, 1},
      {ENEMY_TYPE::HEAVY_INFANTRY, 3.5f, 0.5f, 0.5f, 0.4f, 1.3f},
  };
  const float r = CONST::CELL_RADIUS;
  for (const Case& c : cases) {
    JumpEnemy& w = Spawn(c.type);
    EXPECT_FLOAT_EQ(c.health, w.health());
    EXPECT_FLOAT_EQ(c.health, w.healthMax());
    const float t = w.Length(JUMP_ENEMY_ANIM::MOVE);
    EXPECT_GE(t, 0.85f / c.speed - 1e-4f);
    EXPECT_LE(t, 1.15f / c.speed + 1e-4f);
    // The walking clip is played to last one cell's walking time.
    EXPECT_FLOAT_EQ(1.0f / t, w.anim->State("mov")->speed);
    host.RunFrames(2);
    const engine::Vec3 p = w.transform().position();
    const Orvex::Box& box = w.GetCollider();
    EXPECT_NEAR(p.x - c.left * r, box.start().x, 1e-3f);
    EXPECT_NEAR(p.x + c.right * r, box.end().x, 1e-3f);
    EXPECT_NEAR(p.y, box.start().y, 1e-3f);
    EXPECT_NEAR(p.y + c.top * r, box.end().y, 1e-3f);
  }
}

TEST_F(InfantryKinds, TheHeavyInfantryStandsTallerInAJump) {
  HeavyInfantry& w = Spawn<HeavyInfantry>(ENEMY_TYPE::HEAVY_INFANTRY);
  Trace(host, w, 30, PHASE::JUMP);
  host.RunFrames(2);
  const engine::Vec3 p = w.transform().position();
  EXPECT_NEAR(p.y + 1.5f * CONST::CELL_RADIUS, w.GetCollider().end().y, 1e-3f);
}

TEST_F(InfantryKinds, TheGrenadeHitsTheBagOnceAndTheThrowerIsGoneWithoutAKill) {
  Infantry& w = Thrower();
  WalkToTheBag(w);
  Target& near = world().CreateObject("target", w.object().parent()).AddComponent<Target>();
  near.transform().SetPosition(w.transform().position());
  const int target = w._target;
  const std::vector<enemy_test::Step> seen = Trace(host, w, 2);
  ASSERT_EQ(1u, seen.size());
  EXPECT_EQ(PHASE::NO, seen[0].phase);
  EXPECT_NEAR(0.9f, seen[0].at, 2 * dt());  // the throw clip's length
  EXPECT_EQ(2, Fertilizer::At(target)->GetHealth());
  EXPECT_EQ(5, Fertilizer::GetCount());
  EXPECT_EQ(0, GameLogic::killEnemyCount());
  EXPECT_EQ(0, host.log().Count("DeathEnemy"));
  // The blast is only shown: an enemy standing in it is unhurt.
  EXPECT_FLOAT_EQ(5, near.health());
  EXPECT_EQ(0, Level(ACHIEVEMENT::INFANTRY_GRENADE));
}

TEST_F(InfantryKinds, ShotDeadWhileThrowingCountsTheGrenadeAchievement) {
  Infantry& w = Thrower();
  WalkToTheBag(w);
  w.ApplyDamage(10);
  EXPECT_EQ(1, Level(ACHIEVEMENT::INFANTRY_GRENADE));
  EXPECT_EQ(0, Level(ACHIEVEMENT::DESCENT));
  EXPECT_EQ(6, Fertilizer::GetCount());
  EXPECT_EQ(1, GameLogic::killEnemyCount());
}

TEST_F(InfantryKinds, AParatrooperShotBeforeItLandsCountsDescentButAHeavyOneDoesNot) {
  struct Case {
    ENEMY_TYPE type;
    float after;  // seconds into the descent
    int descent;
  };
  const Case cases[] = {
      {ENEMY_TYPE::INFANTRY, 0.2f, 1},        // still growing in
      {ENEMY_TYPE::INFANTRY, 1.2f, 1},        // falling
      {ENEMY_TYPE::HEAVY_INFANTRY, 1.2f, 0},  // not its achievement
  };
  int expected = 0;
  for (const Case& c : cases) {
    JumpEnemy& w = *dynamic_cast<JumpEnemy*>(Enemies::DescentEnemy(c.type));
    w.Appearance(true, 4);
    host.RunFrames(static_cast<int>(c.after / dt()));
    ASSERT_TRUE(w.IsDescent());
    w.ApplyDamage(10);
    expected += c.descent;
    EXPECT_EQ(expected, Level(ACHIEVEMENT::DESCENT)) << EnumName(c.type) << " " << c.after;
  }
  // A landed infantryman shot walking counts nothing.
  Infantry& walking = Thrower();
  host.RunFrames(5);
  walking.ApplyDamage(10);
  EXPECT_EQ(expected, Level(ACHIEVEMENT::DESCENT));
}

// The game's own figures (data/figures) give the walkers every clip they play; the
// infantryman has no attack loop, so its throw hits the bag once, and the heavy one has one.
TEST(EnemyTemplates, TheGameFiguresGiveTheWalkersTheirClips) {
  engine::TestHost host;
  struct Case {
    ENEMY_TYPE type;
    bool attackLoop;
  };
  for (const Case& c :
       {Case{ENEMY_TYPE::INFANTRY, false}, Case{ENEMY_TYPE::HEAVY_INFANTRY, true}}) {
    const engine::Template t = enemies_scene::EnemyTemplate(c.type);
    ASSERT_TRUE(t) << EnumName(c.type);
    JumpEnemy* w = host.world().Instantiate(t).GetComponent<JumpEnemy>();
    ASSERT_NE(nullptr, w);
    for (JUMP_ENEMY_ANIM clip :
         {JUMP_ENEMY_ANIM::MOVE, JUMP_ENEMY_ANIM::JUMP_START, JUMP_ENEMY_ANIM::JUMP,
          JUMP_ENEMY_ANIM::JUMP_END, JUMP_ENEMY_ANIM::LAND_LOOP, JUMP_ENEMY_ANIM::LAND_END,
          JUMP_ENEMY_ANIM::ATTACK_START, JUMP_ENEMY_ANIM::DEATH_START})
      EXPECT_GT(w->Length(clip), 0) << EnumName(c.type) << " " << static_cast<int>(clip);
    EXPECT_EQ(c.attackLoop, w->Length(JUMP_ENEMY_ANIM::ATTACK_LOOP) > 0) << EnumName(c.type);
    EXPECT_TRUE(w->slowdownObject && w->freezeObject && w->poisonObject);
  }
  EXPECT_FALSE(enemies_scene::EnemyTemplate(ENEMY_TYPE::PILOT));
}
