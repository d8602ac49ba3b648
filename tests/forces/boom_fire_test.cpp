// Blasts: kill counting with the multi-kill points and GODLIKE, the frame sheet, the picture's
// life; fire patches: their steps, damage and life.
#include "economy/kelto_progress.h"
#include "engine/render/renderable.h"
#include "forces/boom.h"
#include "forces/fire.h"
#include "forces_battle.h"

namespace {

using engine::Vec2;

class Blasts : public ForcesBattle {};

}  // namespace

TEST_F(Blasts, KillsPayTheMultiKillPointsAndFiveOrMoreCountGodlike) {
  LoadAndPlay("forces_line.txt");
  struct Row {
    int kills;
    int points;
    int godlike;
  };
  const Row rows[] = {{0, 0, 0}, {1, 0, 0}, {2, 5, 0}, {3, 10, 0}, {5, 20, 1}, {6, 20, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kills);
    Kelto_Progress::ResetParam(ACHIEVEMENT::GODLIKE);
    std::vector<TargetEnemy*> targets;
    for (int i = 0; i < row.kills; ++i) targets.push_back(&Target({0.05f * i, 0}, 1));
    TargetEnemy& survivor = Target({0, 0}, 10);
    const int before = GameLogic::levelPoints();
    int hits = -1;
    EXPECT_EQ(row.kills, Boom::MakeDamage({0, 0.3f, 0}, 2, 2, false, hits));
    EXPECT_EQ(row.kills + 1, hits);
    EXPECT_EQ(before + row.points, GameLogic::levelPoints());
    EXPECT_EQ(row.godlike, Kelto_Progress::GetAchievement(ACHIEVEMENT::GODLIKE)->levelParam);
    for (TargetEnemy* t : targets) host.world().Destroy(t->object());
    host.world().Destroy(survivor.object());
    Frames(1);
  }
}

TEST_F(Blasts, AnEnemyLeftAtExactlyNoHealthIsHitButNotKilled) {
  LoadAndPlay("forces_line.txt");
  TargetEnemy& a = Target({0, 0}, 2);
  TargetEnemy& b = Target({0.1f, 0}, 2);
  int hits = 0;
  EXPECT_EQ(0, Boom::MakeDamage({0, 0.3f, 0}, 2, 2, true, hits));
  EXPECT_EQ(2, hits);
  EXPECT_EQ(2, a.deaths + b.deaths);  // they die, yet count as no kill
  EXPECT_TRUE(a.lastBurn);
  // Dead enemies take no second hit.
  EXPECT_EQ(0, Boom::MakeDamage({0, 0.3f, 0}, 2, 2, true, hits));
  EXPECT_EQ(0, hits);
}

TEST_F(Blasts, ThePicturePlaysItsSheetOnceAndGoesAtItsEnd) {
  LoadAndPlay("forces_line.txt");
  Boom::Show({1, 1, 0}, 0.5f, 0, false, 0, false);
  ASSERT_EQ(1u, Boom::all.size());
  Boom& boom = *Boom::all[0];
  EXPECT_FLOAT_EQ(0.5f, boom.radius);
  EXPECT_FLOAT_EQ(1.2f, boom.transform().localScale().x);
  Frames(1);
  EXPECT_FLOAT_EQ(-8, boom.transform().position().z);
  // Frame k sits at column k mod 4 from the right, row k div 4 from the bottom.
  struct Row {
    int k;
    Vec2 uv0;
  };
  for (const Row& row : {Row{15, {0.25f, 0.75f}}, Row{0, {1, 0}}, Row{6, {0.5f, 0.25f}}}) {
    boom.ShowFrame(row.k);
    const auto& uv = boom._meshFilter->mesh->uv;
    EXPECT_EQ(row.uv0, uv[0]) << row.k;
    EXPECT_EQ(row.uv0 + Vec2(0, 0.25f), uv[1]) << row.k;
    EXPECT_EQ(row.uv0 - Vec2(0.25f, -0.25f), uv[2]) << row.k;
    EXPECT_EQ(row.uv0 - Vec2(0.25f, 0), uv[3]) << row.k;
  }
  const engine::Ref<Boom> ref(&boom);
  Seconds(0.7f);
  EXPECT_TRUE(ref);
  Seconds(0.1f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Boom::all.empty());
  // A negative picture shows nothing and still damages when asked.
  TargetEnemy& t = Target({0, 0}, 5);
  Boom::Show({0, 0.3f, 0}, 1, 1, true, -1, false);
  EXPECT_TRUE(Boom::all.empty());
  EXPECT_FLOAT_EQ(4, t.health());
}

TEST_F(Blasts, AFirePatchGrowsThirteenStepsDealingThePeppersDamageAndEndsAtTwentySix) {
  LoadAndPlay("forces_line.txt");
  TargetEnemy& inside = Target({0.3f, -0.3f}, 100);
  TargetEnemy& above = Target({0, 2}, 100);  // outside the row's box
  engine::Object& patch = host.world().CreateObject("fire");
  patch.transform().SetPosition({0, 0, 0});
  patch.AddComponent<engine::MeshRenderer>();
  Fire& fire = patch.AddComponent<Fire>();
  const engine::Ref<Fire> ref(&fire);
  host.RunUntil([&] { return !ref || fire._steps >= 13; }, 2);
  ASSERT_TRUE(ref);
  EXPECT_FALSE(fire._back);
  EXPECT_NEAR(100 - 4.01f, inside.health(), 1e-3f);
  EXPECT_FLOAT_EQ(100, above.health());
  host.RunUntil([&] { return !ref || fire._steps >= 14; }, 1);
  EXPECT_TRUE(fire._back);
  host.RunUntil([&] { return !ref || fire._steps >= 25; }, 2);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(100 - 4.01f, inside.health(), 1e-3f);  // no damage while dying down
  // The mesh: 15 quads, the centre drawn last.
  EXPECT_EQ(60u, fire._mesh->vertices.size());
  EXPECT_EQ(90u, fire._mesh->triangles.size());
  EXPECT_EQ(0, fire._mesh->triangles[84]);
  // Step 26 is its last: it goes in the frame of that step.
  EXPECT_EQ(25, fire._steps);
  EXPECT_TRUE(host.RunUntil([&] { return !ref; }, 0.04f));
}

TEST_F(Blasts, AFirePatchStandsStillWhileTheBattleIsPaused) {
  LoadAndPlay("forces_line.txt");
  engine::Object& patch = host.world().CreateObject("fire");
  patch.AddComponent<engine::MeshRenderer>();
  Fire& fire = patch.AddComponent<Fire>();
  Frames(3);
  const int steps = fire._steps;
  GameLogic::Pause();
  Seconds(1);
  EXPECT_EQ(steps, fire._steps);
  GameLogic::UnPause();
  Frames(2);
  EXPECT_GT(fire._steps, steps);
}
