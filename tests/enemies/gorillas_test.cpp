// The gorillas and the walking boss in the shipped battle scene, on a hand-built field: the
// gorillas' move loops by speed scale, the liana's swing and the rope's slide, the landing and
// the strike on one bag (the big one drumming first), the hop to the lower bag or off the field,
// no hits once a gorilla has struck, the liana cut by a rockfall stone (CUT_LIANE) and the
// points given once at a retreat; Dyson's step time from the level's boss speed, its special
// after every walk to a new cell, its six rests and long shake after a jump, death or retreat
// by level id with the win only once it has left, and the frog that cannot eat it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "battle/shelf.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/dyson.h"
#include "enemies/gorilla_enemy.h"
#include "enemies/liana.h"
#include "enemy_battle.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "forces/allies_scene.h"
#include "forces/base_ammo.h"
#include "forces/fertilizer.h"
#include "forces/frog.h"
#include "forces/rock_ammo.h"
#include "screens/camera_debug.h"

using enemy_test::EnemyBattle;
using GPHASE = GORILLA_PHASE;
using PHASE = JUMP_ENEMY_PHASE;

namespace {

constexpr int kRetireLevel = 74;  // location 2, level 14
constexpr int kDieLevel = 114;    // location 3, level 24

enemies_scene::Figures Figures() {
  enemies_scene::Figures f = enemy_test::TestFigures();
  f.gorillas.gorilla = "gorillas_small";
  f.gorillas.gorillaBig = "gorillas_big";
  f.gorillas.dyson = "gorillas_dyson";
  return f;
}

class Gorillas : public EnemyBattle {
 protected:
  void SetUp() override {
    ResetAllProgress();
    Start(0);
  }
  void TearDown() override {
    EnemyBattle::TearDown();
    ResetAllProgress();
  }
  void Start(int levelId) {
    Load("enemies_quiet.txt", levelId,
         [] { enemies_scene::FillPrefabs(*Prefabs::_this, Figures()); });
    QuietSpawner();
    Play();
    MakeBags();
    host.RunFrames(1);
  }
  GorillaEnemy& Gorilla(ENEMY_TYPE type, float speed = 1) {
    BaseEnemy* enemy = Enemies::NewEnemy(type, true, speed);
    EXPECT_NE(nullptr, enemy);
    enemy->Appearance();
    return *dynamic_cast<GorillaEnemy*>(enemy);
  }
  // Runs until the gorilla enters `phase` or is gone; answers it, or none when gone.
  GorillaEnemy* RunTo(engine::Ref<GorillaEnemy> g, GPHASE phase, float seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && g && g->_phase != phase; ++i)
      host.RunFrames(1);
    return g.get();
  }
  static int BagHealth() { return Fertilizer::GetCount(); }
  static void EmptyBag(int index) {
    if (Fertilizer* bag = Fertilizer::At(index)) bag->ApplyDamage(bag->_health);
  }
  static float Near(engine::Vec3 a, engine::Vec3 b) { return (a.xy() - b.xy()).magnitude(); }
};

// --- Gorillas.

TEST_F(Gorillas, MoveLoopsFollowTheSpeedScaleRoundedToTheEvenNeighbourAndAtLeastOne) {
  struct Case {
    ENEMY_TYPE type;
    float speed;
    int loops;
  } cases[] = {{ENEMY_TYPE::GORILLA, 1, 4},     {ENEMY_TYPE::GORILLA, 2, 2},
               {ENEMY_TYPE::GORILLA, 1.6f, 2},  {ENEMY_TYPE::GORILLA, 8, 1},
               {ENEMY_TYPE::GORILLA_BIG, 1, 3}, {ENEMY_TYPE::GORILLA_BIG, 2, 2},
               {ENEMY_TYPE::GORILLA_BIG, 6, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.speed);
    GorillaEnemy& g = Gorilla(c.type, c.speed);
    EXPECT_EQ(c.type == ENEMY_TYPE::GORILLA_BIG, g.isBig());
    EXPECT_EQ(c.loops, g._moveLoopTotalCount);
    EXPECT_FLOAT_EQ(c.type == ENEMY_TYPE::GORILLA_BIG ? 10 : 9, g.health());
    world().Destroy(g.object());
    host.RunFrames(1);
  }
}

TEST_F(Gorillas, TheSmallOneSwingsOnItsLianaAndTheBigOneSlidesDownItsRope) {
  const float r = CONST::CELL_RADIUS;
  const float h = CONST::CELL_SIZE.y;
  engine::Ref<GorillaEnemy> small(&Gorilla(ENEMY_TYPE::GORILLA));
  engine::Ref<Liana> liana = small->liana;
  host.RunFrames(1);
  // At the start of the swing: 60 degrees out, ten cell radii from the pivot.
  const float phi = std::numbers::pi_v<float> / 3;
  const engine::Vec3 swingStart = PathClass::XYToCellBottom(5, 4) +
                                  engine::Vec3(std::sin(phi), 1 - std::cos(phi), 0) * (10 * r);
  EXPECT_LT(Near(small->transform().position(), swingStart), 0.1f * r);
  EXPECT_NEAR(60, small->transform().localEulerAngles().z, 1);
  // On its liana it is hit in a box one cell radius wide and 1.8 high above its feet.
  EXPECT_NEAR(1.0f * r, small->GetCollider().width(), 1e-4f);
  EXPECT_NEAR(1.8f * r, small->GetCollider().height(), 1e-4f);
  // The swing ends on column 5, row 4, where it lets go of its liana, which flies off for 1.2 s.
  ASSERT_TRUE(RunTo(small, GPHASE::JUMP_START));
  EXPECT_LT(Near(small->_startPosition, PathClass::XYToCellBottom(5, 4)), 0.1f * r);
  ASSERT_TRUE(liana);
  EXPECT_FALSE(small->liana);
  EXPECT_TRUE(liana->enabled());
  EXPECT_NE(&small->object(), liana->object().parent());
  const engine::Vec3 letGo = liana->transform().position();
  host.RunFrames(30);
  ASSERT_TRUE(liana);
  EXPECT_LT(liana->transform().position().x, letGo.x);
  EXPECT_GT(liana->transform().position().y, letGo.y);
  host.RunFrames(45);
  EXPECT_FALSE(liana);

  engine::Ref<GorillaEnemy> big(&Gorilla(ENEMY_TYPE::GORILLA_BIG));
  host.RunFrames(1);
  EXPECT_LT(Near(big->transform().position(),
                 PathClass::XYToCellBottom(3, 4) + engine::Vec3(0, 6 * h, 0)),
            0.1f * h);
  engine::Ref<Liana> rope = big->liana;
  ASSERT_TRUE(RunTo(big, GPHASE::JUMP_START));
  EXPECT_LT(Near(big->_startPosition, PathClass::XYToCellBottom(3, 4)), 0.1f * h);
  // Once it lets go it is hit in a smaller box, and its rope shoots straight up.
  host.RunFrames(1);
  EXPECT_NEAR(0.8f * r, big->GetCollider().width(), 1e-4f);
  EXPECT_NEAR(1.2f * r, big->GetCollider().height(), 1e-4f);
  ASSERT_TRUE(rope);
  const engine::Vec3 released = rope->transform().position();
  host.RunFrames(30);
  ASSERT_TRUE(rope);
  EXPECT_NEAR(released.x, rope->transform().position().x, 1e-4f);
  EXPECT_GT(rope->transform().position().y, released.y + r);
}

TEST_F(Gorillas, ALandingShakesTheCameraAndEachGorillaHitsOneBagOnceAndHopsOff) {
  for (ENEMY_TYPE type : {ENEMY_TYPE::GORILLA, ENEMY_TYPE::GORILLA_BIG}) {
    SCOPED_TRACE(static_cast<int>(type));
    const int before = BagHealth();
    engine::Ref<GorillaEnemy> g(&Gorilla(type));
    ASSERT_TRUE(RunTo(g, GPHASE::JUMP_END));
    EXPECT_LT(Near(g->transform().position(), PathClass::XYToCellBottom(2.25f, 4)), 0.05f);
    ASSERT_TRUE(CameraDebug::_this);
    EXPECT_NEAR(0.5f, CameraDebug::_this->_shakeTime, 0.05f);
    if (type == ENEMY_TYPE::GORILLA_BIG) {
      ASSERT_TRUE(RunTo(g, GPHASE::SPECIAL_LOOP));
      // Five drum loops before the blow.
      int frames = 0;
      while (g && g->_phase == GPHASE::SPECIAL_LOOP) {
        host.RunFrames(1);
        ++frames;
      }
      EXPECT_NEAR(5 * 0.36f, frames / 60.0f, 0.05f);
    }
    ASSERT_TRUE(RunTo(g, GPHASE::ATTACK_END));
    EXPECT_EQ(before - 1, BagHealth());
    EXPECT_FALSE(g->CanCollide());  // it has struck: no more hits
    ASSERT_TRUE(RunTo(g, GPHASE::CHANGE));
    EXPECT_EQ(GorillaEnemy::kLeave, g->_target);
    EXPECT_FALSE(RunTo(g, GPHASE::ALL));  // hopped off the bottom and removed
    EXPECT_EQ(before - 1, BagHealth());
  }
}

TEST_F(Gorillas, WithOnlyTheLowerBagItHopsThereAndWithNoneItLeavesWithoutStriking) {
  EmptyBag(0);
  engine::Ref<GorillaEnemy> g(&Gorilla(ENEMY_TYPE::GORILLA));
  ASSERT_TRUE(RunTo(g, GPHASE::CHANGE));
  EXPECT_EQ(1, g->_target);
  ASSERT_TRUE(RunTo(g, GPHASE::ATTACK_START));
  EXPECT_LT(Near(g->transform().position(), PathClass::XYToCellBottom(2.25f, 6)), 0.05f);
  ASSERT_TRUE(RunTo(g, GPHASE::ATTACK_END));
  EXPECT_EQ(2, BagHealth());
  EXPECT_FALSE(RunTo(g, GPHASE::ALL));

  EmptyBag(1);
  engine::Ref<GorillaEnemy> none(&Gorilla(ENEMY_TYPE::GORILLA));
  bool struck = false;
  for (int i = 0; i < 30 * 60 && none; ++i) {
    host.RunFrames(1);
    if (none && (none->_phase == GPHASE::ATTACK_START || none->_phase == GPHASE::SPECIAL_START))
      struck = true;
  }
  EXPECT_FALSE(none);
  EXPECT_FALSE(struck);
}

TEST_F(Gorillas, ARockfallStoneThatKillsAGorillaOnItsLianaCutsIt) {
  GorillaEnemy& g = Gorilla(ENEMY_TYPE::GORILLA);
  host.RunFrames(30);
  ASSERT_EQ(GPHASE::MOVE, g._phase);
  engine::Ref<Liana> liana = g.liana;
  g._health = 1;
  // A stone of the shipped rockfall, dropped right onto it.
  const engine::Vec3 above =
      g.transform().position() + engine::Vec3(0, 1.2f * CONST::CELL_RADIUS, 0);
  engine::Object& stone = world().Instantiate(allies_scene::RockTemplate(), nullptr, above);
  stone.GetComponent<RockAmmo>()->Throw({0, -8});
  for (int i = 0; i < 30 && g.health() > 0; ++i) host.RunFrames(1);
  EXPECT_EQ(GorillaEnemy::kRockfallAmmoId, BaseAmmo::ammo);
  EXPECT_EQ(GPHASE::DEATH_START_2, g._phase);
  ASSERT_TRUE(liana);
  EXPECT_TRUE(liana->enabled());
  EXPECT_EQ(1, Kelto_Progress::GetAchievement(ACHIEVEMENT::CUT_LIANE)->levelParam);

  // Killed by another projectile, or once it has let go, nothing is counted.
  GorillaEnemy& shot = Gorilla(ENEMY_TYPE::GORILLA);
  host.RunFrames(5);
  BaseAmmo::ammo = 3;
  shot.ApplyDamage(100);
  EXPECT_EQ(GPHASE::DEATH_START_2, shot._phase);
  engine::Ref<GorillaEnemy> landed(&Gorilla(ENEMY_TYPE::GORILLA));
  ASSERT_TRUE(RunTo(landed, GPHASE::JUMP_END));
  BaseAmmo::ammo = GorillaEnemy::kRockfallAmmoId;
  landed->ApplyDamage(100);
  EXPECT_EQ(GPHASE::DEATH_START, landed->_phase);
  EXPECT_EQ(1, Kelto_Progress::GetAchievement(ACHIEVEMENT::CUT_LIANE)->levelParam);
}

TEST_F(Gorillas, AFallenGorillaIsRemovedBelowTheField) {
  engine::Ref<GorillaEnemy> g(&Gorilla(ENEMY_TYPE::GORILLA_BIG));
  host.RunFrames(10);
  const int points = GameLogic::levelPoints();
  g->ApplyDamage(100);
  EXPECT_EQ(points + CONST::BIG_GORILLA_DEATH_POINTS, GameLogic::levelPoints());
  EXPECT_FALSE(g->CanCollide());
  for (int i = 0; i < 10 * 60 && g; ++i) host.RunFrames(1);
  EXPECT_FALSE(g);
}

TEST_F(Gorillas, ARetreatAtTheWinGivesTheGorillasPointsOnceAndItLeavesAtItsNextDecision) {
  engine::Ref<GorillaEnemy> g(&Gorilla(ENEMY_TYPE::GORILLA));
  engine::Ref<GorillaEnemy> dead(&Gorilla(ENEMY_TYPE::GORILLA_BIG));
  host.RunFrames(10);
  dead->ApplyDamage(100);
  const int points = GameLogic::levelPoints();
  Enemies::StartWin();
  g->StartRetire();  // a second call changes nothing
  EXPECT_EQ(points + CONST::GORILLA_DEATH_POINTS, GameLogic::levelPoints());
  ASSERT_TRUE(RunTo(g, GPHASE::JUMP_END));
  ASSERT_TRUE(RunTo(g, GPHASE::CHANGE));
  EXPECT_EQ(GorillaEnemy::kLeave, g->_target);
  EXPECT_EQ(6, BagHealth());
}

TEST_F(Gorillas, TheFrogMayTakeAGorillaOnlyBeforeItStrikes) {
  engine::Ref<GorillaEnemy> g(&Gorilla(ENEMY_TYPE::GORILLA));
  host.RunFrames(5);
  EXPECT_TRUE(g->CanEat());
  ASSERT_TRUE(RunTo(g, GPHASE::ATTACK_START));
  EXPECT_FALSE(g->CanEat());
}

// --- The walking boss.

class WalkingBoss : public Gorillas {
 protected:
  void SetUp() override { ResetAllProgress(); }
  Dyson& MakeDyson(float bossSpeed = 0) {
    GameLogic::_this->curentLevel.bossSpeed = bossSpeed;
    BaseEnemy* enemy = Enemies::NewEnemy(static_cast<ENEMY_TYPE>(DYSON_TEMPLATE_SLOT), true, 1);
    EXPECT_NE(nullptr, enemy);
    enemy->Appearance();
    host.RunFrames(1);
    return *dynamic_cast<Dyson*>(enemy);
  }
};

TEST_F(WalkingBoss, EachWalkingStepTakesOneOverTheLevelsBossSpeed) {
  Start(kRetireLevel);
  struct Case {
    float bossSpeed;
    float seconds;
  } cases[] = {{0.2f, 5}, {0, 10}, {0.5f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bossSpeed);
    Dyson& boss = MakeDyson(c.bossSpeed);
    EXPECT_FLOAT_EQ(c.seconds, boss.Length(JUMP_ENEMY_ANIM::MOVE));
    EXPECT_FLOAT_EQ(CONST::DYSON_HEALTH, boss.health());
    EXPECT_TRUE(boss.notEdible);
    world().Destroy(boss.object());
    host.RunFrames(1);
  }
}

TEST_F(WalkingBoss, ItMakesItsSpecialAfterEveryWalkAndRestsSixLoopsAfterALandingShake) {
  Start(kRetireLevel);
  enemy_test::Graph graph = enemy_test::BuildGraph();
  Dyson& boss = MakeDyson(2);
  // (12,4) -> (11,4) -> (10,4): two walks, each followed by the special; then the jump to (8,5).
  const auto trace = enemy_test::Trace(host, boss, 60, PHASE::LAND_END);
  int specials = 0;
  for (const auto& s : trace) specials += s.phase == PHASE::SPECIAL_START;
  EXPECT_EQ(2, specials);
  ASSERT_EQ(PHASE::LAND_END, boss._phase);
  EXPECT_EQ(graph.b8, boss._currentNode);
  ASSERT_TRUE(CameraDebug::_this);
  EXPECT_GT(CameraDebug::_this->_shakeTime, 1.2f);
  const auto rest = enemy_test::Trace(host, boss, 20, PHASE::MOVE_IN_CELL);
  ASSERT_FALSE(rest.empty());
  EXPECT_EQ(PHASE::MOVE_IN_CELL, rest.back().phase);
  EXPECT_NEAR(6 * 0.8f, rest.back().at, 0.05f);
}

TEST_F(WalkingBoss, OutOfHealthItDiesOrTurnsBackByLevelAndTheWinComesWhenItHasLeft) {
  struct Case {
    int levelId;
    bool dies;
  } cases[] = {{kDieLevel, true}, {kRetireLevel, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    Start(c.levelId);
    enemy_test::BuildGraph();
    engine::Ref<Dyson> boss(&MakeDyson(0.5f));
    host.RunFrames(30);
    const int points = GameLogic::levelPoints();
    boss->ApplyDamage(1000);
    EXPECT_EQ(points + CONST::DYSON_CAPTAIN_DEATH_POINTS, GameLogic::levelPoints());
    EXPECT_TRUE(boss->_retireStarted || c.dies);
    EXPECT_EQ(c.dies, boss->_phase == PHASE::DEATH_START);
    if (!c.dies) {
      // It walks on at its natural pace: the clip's own length.
      EXPECT_FLOAT_EQ(1.0f, boss->Length(JUMP_ENEMY_ANIM::MOVE));
    }
    EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
    PHASE last = boss->_phase;
    for (int i = 0; i < 20 * 60 && boss; ++i) {
      host.RunFrames(1);
      if (boss) last = boss->_phase;
    }
    EXPECT_FALSE(boss);
    EXPECT_EQ(c.dies ? PHASE::DEATH_LOOP : PHASE::ESCAPE, last);
    EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
    EXPECT_TRUE(GameLogic::_this->_win);
  }
}

TEST_F(WalkingBoss, CarrotBombsAndTheFrogLeaveItBe) {
  Start(kRetireLevel);
  enemy_test::BuildGraph();
  GameLogic::_this->curentLevel.bossType = BOSS_TYPE::DYSON;
  Dyson& boss = MakeDyson(0.5f);
  Enemies::_this->_boss = &boss;
  Enemies::ApplyDamageBoss(5.1f);
  EXPECT_FLOAT_EQ(CONST::DYSON_HEALTH, boss.health());
  // A frog on the field finds nothing to eat while Dyson is the only enemy.
  Frog& frog =
      *world().Instantiate(allies_scene::FrogTemplate(), nullptr, {0, 0, 0}).GetComponent<Frog>();
  host.RunFrames(1);
  EXPECT_FALSE(boss.CanEat());
  EXPECT_FALSE(frog.StartSpecial());
  EXPECT_FALSE(boss._isEating);
}

}  // namespace
