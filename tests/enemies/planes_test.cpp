// The enemy planes on quiet test levels (tests/data/levels/planes_*.txt): their kinds' health,
// speed and paratroopers, the flight along the top, the drop slots (one paratrooper each, slot 5
// first, in column slot + 4), the climb away, the fall with its points and its crash, the hit
// boxes by phase, the slowdown, and the achievements a plane and its paratroopers count.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/enemy_depth_sort.h"
#include "enemies/heavy_infantry.h"
#include "enemies/infantry.h"
#include "enemies/pilot.h"
#include "enemies/red_baron.h"
#include "enemy_battle.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/device/random.h"

using enemy_test::EnemyBattle;

namespace {

enemies_scene::Figures Figures() {
  enemies_scene::Figures f = enemy_test::TestFigures();
  f.planes.pilot = f.planes.baron = "planes_plane";
  return f;
}

class Planes : public EnemyBattle {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    EnemyBattle::TearDown();
    ResetAllProgress();
  }
  void Start(const std::string& file = "planes_six.txt", int levelId = 0) {
    Load(file, levelId, [] { enemies_scene::FillPrefabs(*Prefabs::_this, Figures()); });
    QuietSpawner();
    Play();
    MakeBags();
    host.RunFrames(1);
  }
  // A plane of `type` made by the spawner, brought in and past its first frame.
  PilotBase& Plane(ENEMY_TYPE type = ENEMY_TYPE::PILOT) {
    auto* plane = dynamic_cast<PilotBase*>(Enemies::NewEnemy(type, 1));
    EXPECT_NE(nullptr, plane);
    plane->Appearance();
    host.RunFrames(1);
    return *plane;
  }
  // Runs until the plane has gone (or `seconds` have passed); answers whether it went.
  bool RunUntilGone(PilotBase& plane, float seconds) {
    const engine::Ref<PilotBase> ref(&plane);
    for (int i = 0; i < static_cast<int>(seconds * 60) && ref; ++i) host.RunFrames(1);
    return !ref;
  }
  static float X(float column) { return PathClass::XToCellCenterX(column); }
  static int Walkers() { return static_cast<int>(JumpEnemy::all.size()); }
};

// --- The kinds.

struct KindCase {
  ENEMY_TYPE type;
  float health;
  float baseSpeed;
  int points;
};
class PlaneKinds : public Planes, public testing::WithParamInterface<KindCase> {};

TEST_P(PlaneKinds, HealthSpeedAndSixDistinctDropSlotsFromTheLevel) {
  Start();
  const KindCase& c = GetParam();
  const int row = Kelto_Progress::complexity(GameLogic::levelLocationNumber()) + 2;
  const float mul = CONST::FLY_SPEED_MUL[static_cast<size_t>(row)];
  for (int i = 0; i < 8; ++i) {
    PilotBase& plane = Plane(c.type);
    EXPECT_FLOAT_EQ(c.health, plane.health());
    EXPECT_FLOAT_EQ(c.health, plane.healthMax());
    EXPECT_GE(plane._speed, c.baseSpeed * 0.8f * mul - 1e-5f);
    EXPECT_LE(plane._speed, c.baseSpeed * 1.2f * mul + 1e-5f);
    EXPECT_EQ(6, plane._descentCount);
    for (bool marked : plane.descentPosition) EXPECT_TRUE(marked);
  }
}

TEST_P(PlaneKinds, KilledWithThreeAboardPaysItsClassAndThreeParatroopers) {
  Start("planes_three.txt");
  PilotBase& plane = Plane(GetParam().type);
  EXPECT_EQ(3, plane._descentCount);
  int marked = 0;
  for (bool m : plane.descentPosition) marked += m ? 1 : 0;
  EXPECT_EQ(3, marked);
  const int before = GameLogic::levelPoints();
  plane.ApplyDamage(plane.health());
  EXPECT_EQ(before + GetParam().points + 3 * CONST::DESCENT_DEATH_POINTS, GameLogic::levelPoints());
  EXPECT_EQ(PILOT_PHASE::DEATH_START, plane._phase);
  EXPECT_TRUE(plane.anim->IsPlaying("death"));
  // A falling plane cannot be hit, slowed or poisoned, and the battle's win pays nothing more.
  EXPECT_FALSE(plane.CanCollide());
  EXPECT_FALSE(plane.Slowdown(5));
  plane.Poison(5);
  EXPECT_FALSE(plane.poisoned());
  plane.StartRetire();
  EXPECT_EQ(before + GetParam().points + 3 * CONST::DESCENT_DEATH_POINTS, GameLogic::levelPoints());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlaneKinds,
    testing::Values(KindCase{ENEMY_TYPE::PILOT, CONST::PILOT_HEALTH, CONST::PILOT_MOVE_SPEED,
                             CONST::PILOT_DEATH_POINTS},
                    KindCase{ENEMY_TYPE::RED_BARON, CONST::RED_BARON_HEALTH,
                             CONST::RED_BARON_MOVE_SPEED, CONST::RED_BARON_DEATH_POINTS}));

// --- The flight and the drops.

TEST_F(Planes, EntersAtTheTopRightAmongTheFliers) {
  Start();
  PilotBase& plane = Plane();
  const engine::Vec3 p = plane.transform().position();
  EXPECT_NEAR(X(12), p.x, 0.05f);  // one frame of flight already
  EXPECT_FLOAT_EQ(PathClass::YToCellCenterY(0.5f), p.y);
  EXPECT_EQ(PILOT_PHASE::MOVE, plane._phase);
  EXPECT_TRUE(plane.anim->IsPlaying("mov"));
  EXPECT_FLOAT_EQ(CONST::CHARACTER_SIZE_MULTIPLIER, plane.transform().localScale().x);
  ASSERT_EQ(1u, EnemyDepthSort::_flyEnemies.size());
  EXPECT_EQ(&plane.object(), EnemyDepthSort::_flyEnemies.front().get());
}

struct DropCase {
  ENEMY_TYPE type;
  ENEMY_TYPE paratrooper;  // the level's chances make every one of this kind
};
class PlaneDrops : public Planes, public testing::WithParamInterface<DropCase> {};

// Six marked slots: one paratrooper each, slot 5 first, over column slot + 4; then the climb.
TEST_P(PlaneDrops, EverySlotDropsOnceFromFiveDownAndThePlaneClimbsAway) {
  Start();
  PilotBase& plane = Plane(GetParam().type);
  std::vector<int> columns;
  std::vector<float> dropX;
  std::set<const JumpEnemy*> seen;
  const engine::Ref<PilotBase> ref(&plane);
  while (ref && plane._phase != PILOT_PHASE::ESCAPE && host.world().time().time < 30) {
    host.RunFrames(1);
    for (const auto& w : JumpEnemy::all) {
      JumpEnemy* walker = w.get();
      if (!walker || !seen.insert(walker).second) continue;
      columns.push_back(walker->_currentNode->x);
      dropX.push_back(plane.transform().position().x);
      EXPECT_TRUE(walker->IsDescent());
      if (GetParam().paratrooper == ENEMY_TYPE::INFANTRY)
        EXPECT_NE(nullptr, dynamic_cast<Infantry*>(walker));
      else
        EXPECT_NE(nullptr, dynamic_cast<HeavyInfantry*>(walker));
    }
  }
  ASSERT_TRUE(ref);
  EXPECT_EQ((std::vector<int>{9, 8, 7, 6, 5, 4}), columns);
  for (size_t i = 0; i < dropX.size(); ++i) {
    const int slot = 5 - static_cast<int>(i);
    EXPECT_LT(dropX[i], X(slot + 4.25f));
    EXPECT_GT(dropX[i], X(slot + 3.25f));
  }
  EXPECT_EQ(0, plane._descentCount);
  EXPECT_EQ(0, plane.d_num);
  // The climb: left and up, nose up, until it is gone off the top.
  const engine::Vec3 start = plane.transform().position();
  host.RunFrames(30);
  const engine::Vec3 later = plane.transform().position();
  EXPECT_LT(later.x, start.x);
  EXPECT_GT(later.y, start.y);
  EXPECT_LT(plane.transform().localEulerAngles().z, 0);
  float lastY = later.y;
  while (ref) {
    lastY = plane.transform().position().y;
    host.RunFrames(1);
  }
  EXPECT_GE(lastY, PathClass::YToCellCenterY(-2) - 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlaneDrops,
                         testing::Values(DropCase{ENEMY_TYPE::PILOT, ENEMY_TYPE::INFANTRY},
                                         DropCase{ENEMY_TYPE::RED_BARON,
                                                  ENEMY_TYPE::HEAVY_INFANTRY}));

// The old drop test ran a loop whose condition a retiring plane never changed; now the slot is
// tested once a frame and the plane climbs away from it.
TEST_F(Planes, ARetiringPlaneInADropSlotClimbsAwayInsteadOfDropping) {
  Start("planes_three.txt");
  PilotBase& plane = Plane();
  plane.transform().SetPosition({X(8.6f), plane.transform().position().y, 0.05f});
  const int before = GameLogic::levelPoints();
  plane.StartRetire();
  EXPECT_EQ(before + CONST::PILOT_DEATH_POINTS + 3 * CONST::DESCENT_DEATH_POINTS,
            GameLogic::levelPoints());
  host.RunFrames(1);
  EXPECT_EQ(PILOT_PHASE::ESCAPE, plane._phase);
  EXPECT_EQ(6, plane.d_num);
  EXPECT_EQ(0, Walkers());
  EXPECT_TRUE(RunUntilGone(plane, 10));
  EXPECT_EQ(0, Walkers());
}

TEST_F(Planes, APlaneWithNoSlotLeftFliesOffTheLeftEdge) {
  Start();
  PilotBase& plane = Plane();
  plane.d_num = 0;
  const engine::Ref<PilotBase> ref(&plane);
  float lastX = 0;
  while (ref) {
    lastX = plane.transform().position().x;
    host.RunFrames(1);
  }
  EXPECT_LT(lastX, X(-1.9f));
  EXPECT_EQ(0, Walkers());
}

// The tutorial hears of a plane once, as it comes into view left of column 11 (on level 19 the
// red baron's sighting brings its hint).
TEST_F(Planes, APlaneIsReportedSeenOnceAsItPassesColumnEleven) {
  Start("planes_three.txt", 19);
  GameLogic::_this->wasShowFirstEnemy = false;
  PilotBase& plane = Plane(ENEMY_TYPE::RED_BARON);
  const int seen = GameLogic::_this->wasShowFirstEnemyNumber;
  while (plane.transform().position().x >= X(11)) {
    EXPECT_FALSE(plane.wasView);
    EXPECT_EQ(seen, GameLogic::_this->wasShowFirstEnemyNumber);
    host.RunFrames(1);
  }
  EXPECT_TRUE(plane.wasView);
  EXPECT_EQ(seen + 1, GameLogic::_this->wasShowFirstEnemyNumber);
  host.RunFrames(60);
  EXPECT_EQ(seen + 1, GameLogic::_this->wasShowFirstEnemyNumber);
}

// The frog may take a flying plane, which then hangs still, clip and all; never a falling one.
TEST_F(Planes, TheFrogTakesAFlyingPlaneOnly) {
  Start();
  PilotBase& flying = Plane();
  PilotBase& falling = Plane(ENEMY_TYPE::RED_BARON);
  falling.ApplyDamage(100);
  EXPECT_FALSE(falling.CanEat());
  ASSERT_TRUE(flying.CanEat());
  flying.StartEat();
  EXPECT_FLOAT_EQ(0, flying.anim->State("mov")->speed);
  const engine::Vec3 at = flying.transform().position();
  host.RunFrames(10);
  EXPECT_EQ(at, flying.transform().position());
  EXPECT_FALSE(flying.CanCollide());
}

// --- Hit boxes.

TEST_F(Planes, TheHitBoxShrinksToTheWreckOnceItFalls) {
  Start();
  PilotBase& plane = Plane();
  const float r = CONST::CELL_RADIUS;
  engine::Vec3 p = plane.transform().position();
  Orvex::Box box = plane._GetCollider();
  EXPECT_NEAR(p.x - 0.6f * r, box.start().x, 1e-4f);
  EXPECT_NEAR(p.y - 0.2f * r, box.start().y, 1e-4f);
  EXPECT_NEAR(p.x + 0.6f * r, box.end().x, 1e-4f);
  EXPECT_NEAR(p.y + 0.9f * r, box.end().y, 1e-4f);
  plane.ApplyDamage(100);
  p = plane.transform().position();
  box = plane._GetCollider();
  EXPECT_NEAR(p.x - 0.6f * r, box.start().x, 1e-4f);
  EXPECT_NEAR(p.y - 0.4f * r, box.start().y, 1e-4f);
  EXPECT_NEAR(p.x + 0.2f * r, box.end().x, 1e-4f);
  EXPECT_NEAR(p.y + 0.7f * r, box.end().y, 1e-4f);
}

// --- The fall.

TEST_F(Planes, ADownedPlaneFallsInAnArcNoseDownAndIsGoneBelowTheField) {
  Start();
  PilotBase& plane = Plane();
  const engine::Vec3 start = plane.transform().position();
  plane.ApplyDamage(100);
  host.RunFrames(30);  // past "death" (0.4 s)
  EXPECT_EQ(PILOT_PHASE::DEATH_LOOP, plane._phase);
  EXPECT_TRUE(plane.anim->IsPlaying("death_loop"));
  const engine::Vec3 p = plane.transform().position();
  EXPECT_LT(p.x, start.x);
  EXPECT_LT(p.y, start.y);
  EXPECT_GT(plane.transform().localEulerAngles().z, 0);  // the nose follows the dive
  EXPECT_TRUE(RunUntilGone(plane, 10));
}

struct CrashCase {
  ENEMY_TYPE plane;
  bool parachuting;  // the walker under it is still coming down
  bool blast;
};
class PlaneCrash : public Planes, public testing::WithParamInterface<CrashCase> {};

// A falling red baron blows up on a grounded walker; a pilot, or a walker still on its
// parachute, is passed through.
TEST_P(PlaneCrash, OnlyAFallingRedBaronBlowsUpAndOnlyOnAGroundedWalker) {
  Start();
  const CrashCase& c = GetParam();
  PilotBase& plane = Plane(c.plane);
  auto& walker = dynamic_cast<JumpEnemy&>(*Enemies::NewEnemy(ENEMY_TYPE::HEAVY_INFANTRY, 1));
  walker.Appearance(true, 3);
  host.RunFrames(1);
  if (!c.parachuting) {
    walker._phase = JUMP_ENEMY_PHASE::MOVE_IN_CELL;
    walker.SetEnabled(false);  // it stands where it is put
  }
  const engine::Vec3 at = walker.GetCollider().center();
  const float r = CONST::CELL_RADIUS;
  const Orvex::Circle circle({at.x, at.y}, 0.4f * r);
  EXPECT_EQ(c.blast, plane.IsCollisionCircleEnemy(circle).isExist);
  // The whole fall: the plane dropped just above the walker.
  plane.ApplyDamage(100);
  plane._startDeathPosition = {at.x + 0.2f * r, at.y + 0.3f, 0.05f};
  plane._startDeathVelocity = {};
  const engine::Ref<PilotBase> ref(&plane);
  const float health = walker.health();
  for (int i = 0; i < 30 && ref; ++i) host.RunFrames(1);
  EXPECT_EQ(c.blast, !ref);
  EXPECT_EQ(c.blast, walker.health() < health);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaneCrash,
                         testing::Values(CrashCase{ENEMY_TYPE::PILOT, false, false},
                                         CrashCase{ENEMY_TYPE::RED_BARON, false, true},
                                         CrashCase{ENEMY_TYPE::RED_BARON, true, false}));

TEST_F(Planes, TheNoseFollowsAPathToTheLeftOnly) {
  Start();
  PilotBase& plane = Plane();
  struct Case {
    engine::Vec3 velocity;
    float degrees;
  };
  for (const Case& c : {Case{{-1, 0, 0}, 0}, Case{{-1, -1, 0}, 45}, Case{{-1, 1, 0}, -45},
                        Case{{0, -1, 0}, 90}, Case{{1, -1, 0}, 90}}) {
    plane.SetRotation(c.velocity);
    EXPECT_NEAR(c.degrees, plane.transform().localEulerAngles().z, 1e-3f);
  }
}

// --- Slowdown and the achievements.

TEST_F(Planes, ASlowedPlaneFliesAndPlaysAtHalfSpeedUntilTheSlowdownEnds) {
  Start();
  PilotBase& plane = Plane();
  auto step = [&] {
    const float x = plane.transform().position().x;
    host.RunFrames(1);
    return x - plane.transform().position().x;
  };
  const float normal = step();
  ASSERT_TRUE(plane.Slowdown(1));
  EXPECT_NEAR(normal * 0.5f, step(), 1e-5f);
  EXPECT_FLOAT_EQ(0.5f, plane.anim->State("mov")->speed);
  EXPECT_FLOAT_EQ(0.5f, plane.anim->State("at")->speed);
  host.RunFrames(60);
  EXPECT_FALSE(plane.slowed());
  EXPECT_NEAR(normal, step(), 1e-5f);
  EXPECT_FLOAT_EQ(1, plane.anim->State("mov")->speed);
}

TEST_F(Planes, APlaneKilledWhileSlowedCountsPilotSlow) {
  Start();
  auto progress = [] {
    return Kelto_Progress::GetAchievement(ACHIEVEMENT::PILOT_SLOW)->levelParam;
  };
  PilotBase& plain = Plane();
  plain.ApplyDamage(100);
  EXPECT_EQ(0, progress());
  PilotBase& slowed = Plane(ENEMY_TYPE::RED_BARON);
  ASSERT_TRUE(slowed.Slowdown(5));
  slowed.ApplyDamage(1);  // a hit that does not kill counts nothing
  EXPECT_EQ(0, progress());
  slowed.ApplyDamage(100);
  EXPECT_EQ(1, progress());
  EXPECT_FALSE(slowed.Slowdown(5));  // once it falls it cannot be slowed
  slowed.ApplyDamage(100);
  EXPECT_EQ(1, progress());
}

TEST_F(Planes, AParatrooperShotOnItsWayDownCountsDescent) {
  Start();
  PilotBase& plane = Plane();
  const int walkers = Walkers();
  while (Walkers() == walkers && host.world().time().time < 20) host.RunFrames(1);
  ASSERT_EQ(walkers + 1, Walkers());
  JumpEnemy& paratrooper = *JumpEnemy::all.front().get();
  host.RunFrames(20);
  ASSERT_TRUE(paratrooper.IsDescent());
  const int before = Kelto_Progress::GetAchievement(ACHIEVEMENT::DESCENT)->levelParam;
  paratrooper.ApplyDamage(100);
  EXPECT_EQ(before + 1, Kelto_Progress::GetAchievement(ACHIEVEMENT::DESCENT)->levelParam);
  EXPECT_EQ(PILOT_PHASE::DESCENT, plane._phase);
}

}  // namespace
