// The shots: damage by upgrade level, flight and the field's borders, the segment and circle
// tests, ricochets, the cucumber's poison and slowdown, the corn's super cob, the pea-hit
// streak and the record of the last projectile that struck.
#include <cmath>

#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "forces/base_ammo.h"
#include "forces/corn.h"
#include "forces/corn_ammo.h"
#include "forces/cucumber_ammo.h"
#include "forces/peas.h"
#include "forces/peas_ammo.h"
#include "forces/sunflower_ammo.h"
#include "forces_battle.h"

namespace {

using engine::Vec2;

class Shots : public ForcesBattle {
 protected:
  // A shot of `kind` at a world point, thrown with `velocity`.
  template <class Shot>
  Shot& Throw(PLANT_TYPE kind, Vec2 at, Vec2 velocity) {
    engine::Object& o =
        host.world().Instantiate(forces_scene::ShotTemplate(kind, TestFigures()), nullptr, {at, 0});
    auto* shot = o.GetComponent<Shot>();
    shot->Throw(velocity);
    return *shot;
  }
  // A shot of `kind` as made now (its damage read from the wallet).
  float DamageOf(PLANT_TYPE kind) {
    engine::Object& o = host.world().Instantiate(forces_scene::ShotTemplate(kind, TestFigures()));
    const float d = o.GetComponent<BaseAmmo>()->_damage;
    host.world().DestroyImmediate(o);
    return d;
  }
  // The middle of a target's box.
  static Vec2 Middle(const TargetEnemy& t) { return t.GetCollider().center(); }
};

struct DamageRow {
  PLANT_TYPE kind;
  UPGRADE_ENTITY entity;
  float below1, from1, artifact;
};

const DamageRow kDamage[] = {
    {PLANT_TYPE::SUNFLOWER_AG, UPGRADE_ENTITY::SUNFLOWER, 0.41f, 0.61f, 0.21f},
    {PLANT_TYPE::PEAS, UPGRADE_ENTITY::PEAS, 0.61f, 0.81f, 0.21f},
    {PLANT_TYPE::CUCUMBER, UPGRADE_ENTITY::CUCUMBER, 1.51f, 2.01f, 1.01f},
    {PLANT_TYPE::CORN, UPGRADE_ENTITY::CORN, 4.1f, 6.1f, 1.01f},
};

}  // namespace

TEST_F(Shots, DamageFollowsTheUpgradeLevelAndTheArtifact) {
  LoadAndPlay("forces_line.txt");
  for (const DamageRow& row : kDamage) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    for (int level : {-1, 0, 1, 2}) {
      Upgrade::SetValue(row.entity, level);
      EXPECT_FLOAT_EQ(level < 1 ? row.below1 : row.from1, DamageOf(row.kind)) << level;
    }
  }
  Upgrade::AddDamage();
  for (const DamageRow& row : kDamage) {
    Upgrade::SetValue(row.entity, 0);
    EXPECT_FLOAT_EQ(row.below1 + row.artifact, DamageOf(row.kind));
  }
}

TEST_F(Shots, ASegmentTestStrikesAnEnemyAFastShotPassedWithinOneFrame) {
  LoadAndPlay("forces_line.txt");
  TargetEnemy& target = Target({0, 0});
  const Vec2 from = Middle(target) - Vec2(3, 0);
  Throw<SunflowerAmmo>(PLANT_TYPE::SUNFLOWER_AG, from, {600, 0});  // 10 units a frame
  EXPECT_EQ(-1, BaseAmmo::ammo);
  Frames(1);
  EXPECT_FLOAT_EQ(100 - 0.41f, target.health());
  EXPECT_EQ(3, BaseAmmo::ammo);
}

TEST_F(Shots, AShotLeavingTheFieldInTheFrameItCrossesAnEnemyStrikesNothing) {
  LoadAndPlay("forces_line.txt");
  const float border = PathClass::XToCellCenterX(13);
  TargetEnemy& target = Target({border - 0.2f, 0});
  SunflowerAmmo& seed =
      Throw<SunflowerAmmo>(PLANT_TYPE::SUNFLOWER_AG, Middle(target) - Vec2(1, 0), {120, 0});
  const engine::Ref<SunflowerAmmo> ref(&seed);
  Frames(1);
  EXPECT_FLOAT_EQ(100, target.health());
  EXPECT_FALSE(ref);
  EXPECT_EQ(-1, BaseAmmo::ammo);
}

TEST_F(Shots, WhileTheBattleIsPausedShotsNeitherMoveNorStrike) {
  LoadAndPlay("forces_line.txt");
  TargetEnemy& target = Target({2, 0});
  CucumberAmmo& shot =
      Throw<CucumberAmmo>(PLANT_TYPE::CUCUMBER, Middle(target) - Vec2(2, 0), {10, 0});
  GameLogic::Pause();
  const engine::Vec3 at = shot.transform().position();
  Seconds(1);
  EXPECT_EQ(at, shot.transform().position());
  EXPECT_FLOAT_EQ(0, shot._time);
  GameLogic::UnPause();
  Seconds(0.5f);
  EXPECT_LT(target.health(), 100);
}

TEST_F(Shots, AtTheTopUpgradeASeedRicochetsOnceSkippingTheEnemyItStruck) {
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 2);
  LoadAndPlay("forces_line.txt");
  TargetEnemy& target = Target({0, 0});
  SunflowerAmmo& seed =
      Throw<SunflowerAmmo>(PLANT_TYPE::SUNFLOWER_AG, Middle(target) - Vec2(1, 0), {20, 0});
  const engine::Ref<SunflowerAmmo> ref(&seed);
  EXPECT_FALSE(seed._second);
  Seconds(0.2f);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(seed._second);
  EXPECT_EQ(&target, seed._enemy.get());
  EXPECT_FLOAT_EQ(100 - 0.61f, target.health());  // the enemy it came from is skipped
  EXPECT_NEAR(20, seed._startVelocity.magnitude(), 1e-3f);
  EXPECT_LE(std::fabs(std::atan2(seed._startVelocity.y, seed._startVelocity.x)),
            45 * engine::mathf::kDeg2Rad + 1e-4f);
}

TEST_F(Shots, APeaRicochetStrikesAgainAtThreeQuartersOfItsDamage) {
  Upgrade::SetValue(UPGRADE_ENTITY::PEAS, 2);
  LoadAndPlay("forces_line.txt");
  TargetEnemy& first = Target({0, 0});
  // A wall of targets behind the first catches the turned pea wherever it heads.
  std::vector<TargetEnemy*> wall;
  for (int i = -4; i <= 4; ++i) wall.push_back(&Target({1.2f, i * 0.5f}));
  PeasAmmo& pea = Throw<PeasAmmo>(PLANT_TYPE::PEAS, Middle(first) - Vec2(1, 0), {15, 0});
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(100 - 0.81f, first.health());
  float second = 0;
  for (TargetEnemy* t : wall) second += 100 - t->health();
  EXPECT_NEAR(0.81f * 0.75f, second, 1e-4f);
  EXPECT_FALSE(pea.object().activeSelf());  // pooled, not destroyed
}

TEST_F(Shots, ACucumberPoisonsLongerFromTheFirstUpgradeAndSlowsAtTheTop) {
  struct Row {
    int level;
    float poison;
    bool slowed;
  };
  for (const Row& row : {Row{0, 3, false}, Row{1, 4.05f, false}, Row{2, 4.05f, true}}) {
    SCOPED_TRACE(row.level);
    Upgrade::SetValue(UPGRADE_ENTITY::CUCUMBER, row.level);
    if (!GameLogic::inGame()) LoadAndPlay("forces_line.txt");
    TargetEnemy& struck = Target({0, 0});
    TargetEnemy& near = Target({0.5f, 0});  // inside the 1.3 radii burst
    const float damage = row.level < 1 ? 1.51f : 2.01f;
    Throw<CucumberAmmo>(PLANT_TYPE::CUCUMBER, Middle(struck) - Vec2(1.5f, 0), {20, 0});
    ASSERT_TRUE(host.RunUntil([&] { return struck.health() < 100; }, 1));
    // Through the area only (and the first poison tick of the frame).
    EXPECT_NEAR(100 - damage, struck.health(), 0.02f);
    EXPECT_NEAR(100 - damage, near.health(), 0.02f);
    EXPECT_NEAR(row.poison, struck._poisonTime, 0.02f);
    EXPECT_EQ(row.slowed, struck.slowed());
    host.world().Destroy(struck.object());
    host.world().Destroy(near.object());
    Frames(1);
  }
}

TEST_F(Shots, EveryThirdCobIsSuperOnlyAtTheCornsTopUpgrade) {
  Upgrade::SetValue(UPGRADE_ENTITY::CORN, 2);
  LoadAndPlay("forces_three.txt");
  Corn& corn = dynamic_cast<Corn&>(fighter(1));
  corn._aimPosition = RightOf(1, 5);
  std::vector<bool> super;
  for (int i = 0; i < 4; ++i) {
    auto* cob = dynamic_cast<CornAmmo*>(corn.MakeShot());
    ASSERT_NE(nullptr, cob);
    super.push_back(cob->isSuper);
  }
  EXPECT_EQ((std::vector<bool>{false, false, true, true}), super);  // counted until the reload
  corn._upgradeValue = 1;
  auto* cob = dynamic_cast<CornAmmo*>(corn.MakeShot());
  EXPECT_FALSE(cob->isSuper);
}

TEST_F(Shots, ASuperCobBlastsTwiceItsDamageOverTwoAndATenthRadiiAndBurns) {
  LoadAndPlay("forces_line.txt");
  const float r = CONST::CELL_RADIUS;
  struct Row {
    bool super;
    float damage;
  };
  for (const Row& row : {Row{false, 4.1f}, Row{true, 8.2f}}) {
    SCOPED_TRACE(row.super);
    // The cob bursts at (0, R/2); a target's box starts half a radius left of its feet.
    TargetEnemy& struck = Target({0, 0});
    TargetEnemy& inNormal = Target({1.8f * r, 0});  // its box 1.3 radii away
    TargetEnemy& inSuper = Target({2.5f * r, 0});   // 2.0 radii away
    Frames(1);
    engine::Object& o = host.world().Instantiate(
        forces_scene::ShotTemplate(PLANT_TYPE::CORN, TestFigures()), nullptr, {0, 0.5f * r, 0});
    auto* cob = o.GetComponent<CornAmmo>();
    cob->isSuper = row.super;
    cob->Impact(&struck);
    EXPECT_NEAR(100 - row.damage, struck.health(), 1e-3f);
    EXPECT_NEAR(100 - row.damage, inNormal.health(), 1e-3f);
    EXPECT_EQ(row.super, inSuper.health() < 100);
    EXPECT_FLOAT_EQ(1.4f, cob->_damageRadius);  // back for the next use
    for (TargetEnemy* t : {&struck, &inNormal, &inSuper}) host.world().Destroy(t->object());
    Frames(1);
  }
}

TEST_F(Shots, FiveFirstHitsOfAPeaVolleyRaiseThePeaStreakAndAPoorVolleyClearsIt) {
  LoadAndPlay("forces_three.txt");
  auto streak = [] { return Kelto_Progress::GetAchievement(ACHIEVEMENT::PEAS_AMMO)->levelParam; };
  Peas& peas = dynamic_cast<Peas&>(fighter(0));
  peas._aimPosition = RightOf(0, 6);
  // A tall wall right of the peas takes all five.
  std::vector<TargetEnemy*> wall;
  const engine::Vec3 at = peas.transform().position();
  for (int i = -6; i <= 6; ++i) wall.push_back(&Target({at.x + 4, at.y + i * 0.3f}));
  Frames(1);
  peas.MakeShot();
  Seconds(1);
  EXPECT_EQ(5, Peas::hitCount);
  EXPECT_EQ(1, streak());
  // A volley into the sky: no hits; the next volley clears the running count.
  for (TargetEnemy* t : wall) host.world().Destroy(t->object());
  Frames(1);
  peas.MakeShot();
  Seconds(1);
  EXPECT_EQ(0, Peas::hitCount);
  peas.MakeShot();
  EXPECT_EQ(0, streak());
}
