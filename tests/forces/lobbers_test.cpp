// The lobbing fighters and the pumpkin: the lob through the aim point, the tomato's blast and
// slowdown, the pepper's fire patch, the pumpkin's choice of cell, its flight, its wait, its
// burst and its super landings, and the achievements they feed.
#include <algorithm>
#include <cmath>
#include <memory>

#include "art/figure_renderer.h"
#include "battle/shelf.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/anim/animation.h"
#include "forces/boom.h"
#include "forces/fire.h"
#include "forces/lob_shot.h"
#include "forces/pepper.h"
#include "forces/pepper_ammo.h"
#include "forces/pumpkin.h"
#include "forces/tomato.h"
#include "forces/tomato_ammo.h"
#include "forces_battle.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A target that stands on one shelf cell: the pumpkin waiting there feels it.
class CellEnemy : public TargetEnemy {
 public:
  // The -1 defaults match no cell counted from 0, so a target that was not given a cell sets off
  // no pumpkin.
  int column = -1;
  int row = -1;
  // Compares whole cells and ignores the collider, so a test decides by column and row alone
  // whether the waiting pumpkin feels this enemy.
  bool PumpkinCollide(const Node& node) override { return node.x == column && node.y == row; }
};

// Shared ground for the lobber tests. They mostly drive the fighters by writing their aim or phase
// fields and then calling MakeShot, Shot or NextPhase, which skips the input and the waiting a
// played battle would need.
class Lobbers : public ForcesBattle {
 protected:
  // Achievement counts are kept outside the battle scene, so the ones read here are put to zero
  // before each test.
  void SetUp() override {
    for (ACHIEVEMENT a : {ACHIEVEMENT::RED_PUMPKIN, ACHIEVEMENT::GODLIKE, ACHIEVEMENT::PEAS_AMMO})
      Kelto_Progress::ResetParam(a);
  }
  // Some tests replace the static shelf list, which outlives the scene; it is emptied here so the
  // next test starts without these shelves.
  void TearDown() override {
    Shelf::Clear();
    ForcesBattle::TearDown();
  }

  // The level file puts the tomato in slot 0, the pumpkin in slot 1 and the pepper in slot 2. A
  // cast to a reference throws if a slot holds another kind, so a changed level fails at once.
  Tomato& tomato() { return dynamic_cast<Tomato&>(fighter(0)); }
  Pumpkin& pumpkin() { return dynamic_cast<Pumpkin&>(fighter(1)); }
  Pepper& pepper() { return dynamic_cast<Pepper&>(fighter(2)); }

  // Makes a shot with no fighter behind it, at a chosen point and velocity, so a test controls the
  // flight without going through an aim or MakeShot.
  template <class Shot>
  Shot& Throw(PLANT_TYPE kind, Vec2 at, Vec2 velocity) {
    engine::Object& o =
        host.world().Instantiate(forces_scene::ShotTemplate(kind, TestFigures()), nullptr, {at, 0});
    auto* shot = o.GetComponent<Shot>();
    shot->Throw(velocity);
    return *shot;
  }
  CellEnemy& OnCell(int column, int row, float health = 100) {
    const engine::Template t{"CellTarget", [=](engine::Object& root) {
                               auto& e = root.AddComponent<CellEnemy>();
                               e.startHealth = health;
                               e.column = column;
                               e.row = row;
                             }};
    // Rows count downwards, so half a row past the centre is the cell's lower edge, which is where
    // a target's feet stand.
    const Vec3 at = PathClass::XYToCellCenter(static_cast<float>(column), row + 0.5f);
    auto* enemy = host.world().Instantiate(t, nullptr, at).GetComponent<CellEnemy>();
    // The box is set at once, so a blast or a query made before the enemy's first frame already
    // finds it.
    enemy->_collider = enemy->_GetCollider();
    return *enemy;
  }
  static int Param(ACHIEVEMENT a) { return Kelto_Progress::GetAchievement(a)->levelParam; }
  static Vec2 Middle(const TargetEnemy& t) { return t.GetCollider().center(); }
  // Runs the pumpkin until it is in `phase` (at most `seconds`).
  bool UntilPhase(PLANT_PHASE phase, float seconds = 10) {
    // Gives false when the time runs out, so callers assert it; otherwise a stuck phase would go
    // on to misleading checks.
    return host.RunUntil([&] { return pumpkin().phase() == phase; }, seconds);
  }
};

}  // namespace

// --- The lob.

TEST_F(Lobbers, ALobFromEitherLobberPassesThroughItsAimPoint) {
  LoadAndPlay("forces_lobbers.txt");
  struct Row {
    Vec2 d;  // aim point - mouth
  };
  // The casts to the common base give both pointers one type, which the braced list needs.
  for (LobFighter* lobber :
       {static_cast<LobFighter*>(&tomato()), static_cast<LobFighter*>(&pepper())})
    for (const Row& row : {Row{{4, 0}}, Row{{3, 1.5f}}, Row{{6, -2}}}) {
      // One number tells the rows apart: (3, 1.5) gives 18 and (6, -2) gives -14.
      SCOPED_TRACE(row.d.x + 10 * row.d.y);
      lobber->_aimPosition = lobber->MouthPosition().xy() + row.d;
      BaseAmmo* shot = lobber->MakeShot();
      ASSERT_NE(nullptr, shot);
      const Vec3 v = shot->_startVelocity;
      EXPECT_EQ(*lob_shot::GetVelocity(row.d, CONST::GRAVITY.y), v);
      // The speed along x is constant, so this is when the shot is level with the aim point: 4 /
      // 5.8291 is about 0.686 s for the first row.
      const float t = row.d.x / v.x;
      // Moves the shot to that moment in one step, so the check does not depend on the frame
      // length or on what the shot might meet on the way.
      shot->UpdatePosition(t);
      EXPECT_NEAR(lobber->_aimPosition.x, shot->transform().position().x, 1e-3f);
      EXPECT_NEAR(lobber->_aimPosition.y, shot->transform().position().y, 1e-3f);
      host.world().Destroy(shot->object());
      Frames(1);
    }
  // The worked numbers: four units ahead at the mouth's height is a 30-degree lob.
  tomato()._aimPosition = tomato().MouthPosition().xy() + Vec2(4, 0);
  EXPECT_NEAR(5.8291f, tomato().GetVelocity().x, 1e-3f);
  EXPECT_NEAR(3.3655f, tomato().GetVelocity().y, 1e-3f);
  // An aim point on or behind the mouth has no lob through it: the throw goes one cell radius
  // ahead at that height instead of leaving with no defined velocity.
  tomato()._aimPosition = tomato().MouthPosition().xy() + Vec2(-1, 0.5f);
  const Vec3 v = tomato().GetVelocity();
  // Only the distance ahead is replaced: the offset (-1, 0.5) becomes (CELL_RADIUS, 0.5), so the
  // height aimed at is kept.
  EXPECT_EQ(*lob_shot::GetVelocity({CONST::CELL_RADIUS, 0.5f}, CONST::GRAVITY.y), v);
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0);
}

TEST_F(Lobbers, TheLobbersAimSixClipLengthsWithTheClipAtAThirdOfItsPace) {
  LoadAndPlay("forces_lobbers.txt");
  for (BasePlant* lobber :
       {static_cast<BasePlant*>(&tomato()), static_cast<BasePlant*>(&pepper())}) {
    const engine::AnimationState* clip = lobber->anim->State("aim_loop");
    ASSERT_NE(nullptr, clip);
    EXPECT_FLOAT_EQ(6 * clip->length(), lobber->PhaseLength(PLANT_PHASE::AIM_LOOP));
    // At a third of its pace one run of the clip lasts three clip lengths, so the six of the phase
    // are two whole runs. Changing one of the two numbers alone would cut the clip off partway.
    EXPECT_FLOAT_EQ(1.0f / 3, clip->speed);
  }
  EXPECT_EQ(2, tomato().param.ammoCount);
  EXPECT_EQ(10, tomato().param.reloadLoopCount);
  EXPECT_EQ(11, pepper().param.reloadLoopCount);
}

TEST_F(Lobbers, TheThrownTomatoLeavesTheMouthUntilTheReloadLoop) {
  LoadAndPlay("forces_lobbers.txt");
  auto* drawing = tomato().GetComponent<FigureRenderer>();
  struct Row {
    PLANT_PHASE from, to;
    bool hidden;
  };
  // The rows run in order on one tomato: the second checks that the part hidden by the first stays
  // hidden, and the third that entering the reload loop shows it again.
  const Row rows[] = {{PLANT_PHASE::ATTACK_LOOP, PLANT_PHASE::ATTACK_END, true},
                      {PLANT_PHASE::ATTACK_END, PLANT_PHASE::RELOAD_START, true},
                      {PLANT_PHASE::RELOAD_START, PLANT_PHASE::RELOAD_LOOP, false},
                      {PLANT_PHASE::RELOAD_END, PLANT_PHASE::IDLE, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.to));
    tomato()._phase = row.from;
    // With no ammo left, the end of the attack must lead to the reload and not to another throw.
    tomato()._ammoCount = 0;
    tomato().NextPhase(false);
    ASSERT_EQ(row.to, tomato().phase());
    EXPECT_EQ(row.hidden, drawing->IsPartHidden(Tomato::kHeldPart));
  }
}

// --- The tomato and the pepper.

TEST_F(Lobbers, ATomatoBurstsOnTheFirstEnemyThroughTheAreaAndSlowsAtTheTop) {
  struct Row {
    int level;
    float damage;
    bool slowed;
  };
  for (const Row& row : {Row{0, 2.01f, false}, Row{1, 3.01f, false}, Row{2, 3.01f, true}}) {
    SCOPED_TRACE(row.level);
    // Set before the throw because the damage and the slowdown follow the upgrade. The battle is
    // loaded for the first row only; the later rows raise the level while it is running.
    Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, row.level);
    if (!GameLogic::inGame()) LoadAndPlay("forces_lobbers.txt");
    const float r = CONST::CELL_RADIUS;
    TargetEnemy& struck = Target({0, 0});
    TargetEnemy& near = Target({0.6f * r, 0});  // its box within the 1.2 radii
    TargetEnemy& far = Target({4 * r, 0});
    Frames(1);
    // Thrown from 1.5 units to the left at 6 units a second, it reaches the target's middle in
    // about 0.25 s, having dropped only some 0.06 units, so it strikes the box.
    Throw<TomatoAmmo>(PLANT_TYPE::TOMATO, Middle(struck) - Vec2(1.5f, 0), {6, 1});
    ASSERT_TRUE(host.RunUntil([&] { return struck.health() < 100; }, 2));
    EXPECT_NEAR(100 - row.damage, struck.health(), 1e-4f);  // no extra direct hit
    EXPECT_NEAR(100 - row.damage, near.health(), 1e-4f);
    EXPECT_FLOAT_EQ(100, far.health());
    EXPECT_EQ(row.slowed, struck.slowed());
    EXPECT_EQ(row.slowed, near.slowed());
    EXPECT_FALSE(far.slowed());
    // The next row places its targets on the same points, so these must be gone or the counts of
    // who was hit would mix.
    for (TargetEnemy* t : {&struck, &near, &far}) host.world().Destroy(t->object());
    Frames(1);
  }
}

TEST_F(Lobbers, ATomatoThatMeetsNoEnemyFallsThroughTheShelvesWithoutABlastOrARefund) {
  LoadAndPlay("forces_lobbers.txt");
  const int before = GameLogic::levelPoints();
  tomato()._aimPosition = tomato().MouthPosition().xy() + Vec2(5, -1);
  // The reference turns empty when the shot is destroyed, which is what ends the loop below; a
  // plain pointer would be left dangling.
  const engine::Ref<BaseAmmo> shot(tomato().MakeShot(true));
  ASSERT_TRUE(shot);
  // A paid throw takes its price of 65 points as it is made, not when it lands.
  EXPECT_EQ(before - 65, GameLogic::levelPoints());
  float lowest = 100;
  while (shot) {
    lowest = std::min(lowest, shot->transform().position().y);
    Frames(1);
    // Asked after each frame, so even a blast that is gone again before the shot ends would be
    // noticed.
    ASSERT_TRUE(Boom::all.empty());
  }
  EXPECT_LT(lowest, PathClass::YToCellCenterY(8));  // below every shelf
  EXPECT_EQ(before - 65, GameLogic::levelPoints());
}

TEST_F(Lobbers, APepperStrikesNothingItselfAndLeavesItsFirePatchWhereItStruck) {
  LoadAndPlay("forces_lobbers.txt");
  TargetEnemy& struck = Target({0, 0});
  Frames(1);
  const int before = GameLogic::levelPoints();
  pepper()._aimPosition = Middle(struck);
  const engine::Ref<BaseAmmo> shot(pepper().MakeShot(true));
  ASSERT_TRUE(shot);
  EXPECT_EQ(before - 100, GameLogic::levelPoints());
  Vec3 last;
  while (shot) {
    // Stored before the frame runs, because the position cannot be read once the shot has burst.
    last = shot->transform().position();
    Frames(1);
  }
  Fire* fire = host.world().FindFirst<Fire>(true);
  ASSERT_NE(nullptr, fire);
  EXPECT_EQ(before, GameLogic::levelPoints());  // the first hit gave the volley back
  // Where the pepper was in its last frame, give or take that frame's flight.
  EXPECT_LT((fire->transform().position().xy() - last.xy()).magnitude(), 0.3f);
  // The patch does its damage over time, so the target's health is read only after it has burned
  // for a while.
  Seconds(0.5f);
  EXPECT_LT(struck.health(), 100);  // the patch burns the enemy in it
}

// --- The pumpkin's choice of cell.

TEST_F(Lobbers, ThePumpkinChoosesTheNearestShelfCellInColumnsTwoToEleven) {
  LoadAndPlay("forces_lobbers.txt");
  Shelf::Clear();
  // Each shelf is given by first column, row and length: columns 0 to 3 of row 3, 5 to 7 of row 5
  // and 10 to 13 of row 1. The first and last reach beyond the columns allowed, so the limits are
  // tested.
  Shelf::all = {Shelf::Create(0, 3, 4, false), Shelf::Create(5, 5, 3, false),
                Shelf::Create(10, 1, 4, false)};
  struct Row {
    Vec2 press;
    int column, row;
  };
  // Gives the middle of a cell's lower edge, not its centre.
  const auto cell = [](float c, float r) { return PathClass::XYToCellCenter(c, r + 0.5f).xy(); };
  const Row rows[] = {
      {cell(0, 3), 2, 3},                                       // columns 0 and 1 are never chosen
      {cell(12.5f, 1), 11, 1},                                  // nor 12 and on
      {cell(6, 5) + Vec2(0, -2), 6, 5},                         // straight below the shelf
      {{PathClass::XToCellCenterX(5.5f), cell(5, 5).y}, 5, 5},  // a tie keeps the first found
  };
  Pumpkin& p = pumpkin();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.column * 10 + row.row);
    p.Aim(row.press);
    ASSERT_TRUE(p._node);
    EXPECT_EQ(row.column, p._node->x);
    EXPECT_EQ(row.row, p._node->y);
    // The arrow at the cell's centre; the landing 0.15 cell heights lower.
    const float centreY = PathClass::YToCellCenterY(static_cast<float>(row.row));
    EXPECT_TRUE(p.arrow->activeSelf());
    EXPECT_NEAR(PathClass::XToCellCenterX(static_cast<float>(row.column)),
                p.arrow->transform().position().x, 1e-5f);
    EXPECT_NEAR(centreY, p.arrow->transform().position().y, 1e-5f);
    EXPECT_NEAR(centreY - 0.15f * CONST::CELL_SIZE.y, p._targetPosition.y, 1e-5f);
  }
}

TEST_F(Lobbers, WithNoShelfCellThePumpkinHasNoTargetAndItsShotCostsNothing) {
  LoadAndPlay("forces_lobbers.txt");
  Shelf::Clear();
  // These shelves cover columns 0 to 1 and 12 to 14, so there are cells but none in the allowed
  // columns 2 to 11.
  Shelf::all = {Shelf::Create(0, 3, 2, false), Shelf::Create(12, 4, 3, false)};
  Pumpkin& p = pumpkin();
  const int before = GameLogic::levelPoints();
  p.Aim({0, 0});
  // A zero target stands for no target, which is why the shot below neither starts a jump nor
  // takes points.
  EXPECT_EQ(Vec3::zero(), p._targetPosition);
  EXPECT_FALSE(p.arrow->activeSelf());
  p.Shot();
  // A jump begun late would show within these frames.
  Frames(2);
  EXPECT_EQ(PLANT_PHASE::IDLE, p.phase());
  EXPECT_EQ(before, GameLogic::levelPoints());
}

// --- The jump.

TEST_F(Lobbers, TheFlightLastsTwoClipLengthsPerCellRadiusAndRisesWithItsLength) {
  LoadAndPlay("forces_lobbers.txt");
  Pumpkin& p = pumpkin();
  const float clip = p.anim->State("aim_loop")->length();
  struct Row {
    int column, row;  // a cell of the level's shelves
  };
  std::vector<float> flights;
  for (const Row& row : {Row{6, 5}, Row{9, 3}}) {
    SCOPED_TRACE(row.column);
    ASSERT_TRUE(UntilPhase(PLANT_PHASE::IDLE));
    p.Aim(PathClass::XYToCellCenter(static_cast<float>(row.column), row.row + 0.5f).xy());
    const Vec3 home = p._startPosition, target = p._targetPosition;
    const int before = GameLogic::levelPoints();
    p.Shot();
    EXPECT_EQ(before - 200, GameLogic::levelPoints());
    const float flight = p.FlightTime();
    // Two clip lengths for each cell radius of distance: a jump of ten radii lasts twenty clip
    // lengths.
    EXPECT_NEAR(2 * clip * (target - home).magnitude() / CONST::CELL_RADIUS, flight, 1e-4f);
    flights.push_back(flight);
    // The highest point over the straight line, met at mid-flight: 2.5 cell heights a second.
    ASSERT_TRUE(UntilPhase(PLANT_PHASE::AIM_LOOP));
    float apex = 0;
    while (p.phase() == PLANT_PHASE::AIM_LOOP) {
      // The share of the flight done, from 0 to 1. The same share along the straight line from
      // home to target gives the height to subtract, so the apex measures the arc alone even when
      // the target is higher or lower than home.
      const float s = p._time / flight;
      const Vec3 line = home * (1 - s) + target * s;
      apex = std::max(apex, p.transform().position().y - line.y);
      EXPECT_NEAR(home.z - 7, p.transform().position().z, 1e-4f);
      Frames(1);
    }
    // A flight of 2 s would rise five cell heights. Frames sample the arc and may step over its
    // very top, hence the two per cent allowed.
    EXPECT_NEAR(2.5f * CONST::CELL_SIZE.y * flight, apex, 0.02f * apex);
    EXPECT_EQ(PLANT_PHASE::ATTACK, p.phase());
    EXPECT_EQ(target + Vec3(0, 0, -7), p.transform().position());
    p.Victory();  // back home at once, for the next row
    // Leaving the victory phase by hand and clearing the target lets NextPhase bring the pumpkin
    // back to idle, which the next row waits for before it aims.
    p._phase = PLANT_PHASE::NO;
    p._targetPosition = Vec3::zero();
    p.NextPhase(false);
  }
  EXPECT_GT(flights[1], flights[0]);
}

TEST_F(Lobbers, WithNoEnemyNearThePumpkinBurstsAfterEightWaitsAndPaysForItsJump) {
  LoadAndPlay("forces_lobbers.txt");
  Pumpkin& p = pumpkin();
  const int before = GameLogic::levelPoints();
  p.Aim(PathClass::XYToCellCenter(6, 5.5f).xy());
  p.Shot();
  ASSERT_TRUE(UntilPhase(PLANT_PHASE::ATTACK_LOOP));
  // Timed from the start of the first wait, so the landing phase before it is not counted.
  const float landed = host.world().time().time;
  ASSERT_TRUE(UntilPhase(PLANT_PHASE::RELOAD_START));
  const float wait = host.world().time().time - landed;
  // Phases change only on frame boundaries, so a few frames of slack are allowed on the sum of
  // eight waits and the burst.
  EXPECT_NEAR(8 * p.PhaseLength(PLANT_PHASE::ATTACK_LOOP) + p.PhaseLength(PLANT_PHASE::ATTACK_END),
              wait, 3 * host.frameSeconds());
  // The burst struck nobody, so the 200 points of the jump are not given back.
  EXPECT_EQ(before - 200, GameLogic::levelPoints());
  EXPECT_EQ(p._startPosition, p.transform().position());  // back in the line, reloading
  EXPECT_EQ(CONST::PUMPKIN_VISIBLE_COUNT, p._visibleCount);
  ASSERT_TRUE(UntilPhase(PLANT_PHASE::IDLE, 30));
}

TEST_F(Lobbers, AnEnemyOnItsCellSetsThePumpkinOffAndTheHitGivesTheJumpBack) {
  LoadAndPlay("forces_lobbers.txt");
  Pumpkin& p = pumpkin();
  // With 3 health it dies of one ordinary burst: 3 - 4.01 leaves it below zero.
  CellEnemy& walker = OnCell(7, 5, 3);
  Frames(1);
  const int before = GameLogic::levelPoints();
  p.Aim(PathClass::XYToCellCenter(7, 5.5f).xy());
  p.Shot();
  ASSERT_TRUE(UntilPhase(PLANT_PHASE::ATTACK));
  const float landed = host.world().time().time;
  ASSERT_TRUE(UntilPhase(PLANT_PHASE::RELOAD_START, 2));
  // No waiting on the shelf: the landing, then the burst.
  EXPECT_NEAR(p.PhaseLength(PLANT_PHASE::ATTACK) + p.PhaseLength(PLANT_PHASE::ATTACK_END),
              host.world().time().time - landed, 3 * host.frameSeconds());
  EXPECT_LT(walker.health(), 0);  // 4.01 at level 0, burning
  EXPECT_TRUE(walker.lastBurn);
  EXPECT_EQ(before, GameLogic::levelPoints());  // -200 for the jump, +200 for the hit
}

TEST_F(Lobbers, ThePumpkinsAimAndJumpWaitForItsHomeAndItsReload) {
  LoadAndPlay("forces_lobbers.txt");
  Pumpkin& p = pumpkin();
  const Vec3 home = p.transform().position();
  p.Aim(PathClass::XYToCellCenter(6, 5.5f).xy());
  p.Shot();
  ASSERT_TRUE(UntilPhase(PLANT_PHASE::AIM_LOOP));
  // Selected at its place in the line while away; an aim mid-jump changes nothing.
  EXPECT_TRUE(p.HitTest(home.xy()));
  // Copied before the second aim, so the comparison shows that the cell chosen for the running
  // jump was kept.
  const auto node = p._node;
  p.Aim(PathClass::XYToCellCenter(9, 3.5f).xy());
  EXPECT_EQ(node, p._node);
  // A forced reload does not cut a jump short.
  p.StartReload();
  EXPECT_EQ(PLANT_PHASE::AIM_LOOP, p.phase());
  // The end of the battle brings it home at once.
  p.Victory();
  EXPECT_EQ(PLANT_PHASE::VICTORY, p.phase());
  EXPECT_EQ(home, p.transform().position());
}

// --- Super landings.

TEST_F(Lobbers, EveryThirdLandingIsSuperWhenTheLandingBeforeFoundTheTopUpgrade) {
  LoadAndPlay("forces_lobbers.txt");
  Pumpkin& p = pumpkin();
  // This test forces bursts without a jump, so it sets the place in the line to which the pumpkin
  // returns after each one.
  p._startPosition = p.transform().position();
  // Landings are counted from creation; the level is read at the landing before a super one.
  struct Row {
    int levelAtLanding;
    bool super;  // this landing's burst
  };
  // The third landing is super because the second found level 2; the sixth is not, because the
  // fifth found level 1; the ninth is again, by the eighth. The level at the super landing itself
  // decides nothing for it.
  const Row rows[] = {{2, false}, {2, false}, {2, true},  {1, false}, {1, false},
                      {1, false}, {2, false}, {2, false}, {2, true}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i + 1);
    // Read before this landing's burst, since the landing before has already settled it.
    EXPECT_EQ(rows[i].super, p._isSuper);
    p._upgradeValue = rows[i].levelAtLanding;
    // Starting from the last attack phase makes NextPhase burst at once, without the jump and the
    // eight waits.
    p._phase = PLANT_PHASE::ATTACK_END;
    p.NextPhase(false);
    EXPECT_EQ(PLANT_PHASE::RELOAD_START, p.phase());
  }
}

TEST_F(Lobbers, ASuperBurstBlastsTwiceTheDamageWiderAndFourKillsCountTowardsRedPumpkin) {
  LoadAndPlay("forces_lobbers.txt");
  Pumpkin& p = pumpkin();
  const float r = CONST::CELL_RADIUS;
  struct Row {
    bool super;
    int kills;
    int redPumpkin;
  };
  // Four kills by an ordinary burst and three by a super one count nothing; only the super burst
  // with four does. The two strong targets survive, so they do not add to the kills.
  for (const Row& row : {Row{false, 4, 0}, Row{true, 3, 0}, Row{true, 4, 1}}) {
    SCOPED_TRACE(row.kills + (row.super ? 10 : 0));
    Kelto_Progress::ResetParam(ACHIEVEMENT::RED_PUMPKIN);
    const Vec2 at = PathClass::XYToCellCenter(6, 5.5f).xy();
    std::vector<TargetEnemy*> weak;
    for (int i = 0; i < row.kills; ++i) weak.push_back(&Target(at + Vec2(0.05f * i, 0), 1));
    TargetEnemy& strong = Target(at, 100);
    TargetEnemy& wide = Target(at + Vec2(2.3f * r, 0), 100);  // only the super area reaches it
    Frames(1);
    // The burst is centred on the pumpkin, so it is put on the targets' cell by hand in place of a
    // jump.
    p.transform().SetPosition({at, 0});
    p._isSuper = row.super;
    p._phase = PLANT_PHASE::ATTACK_END;
    p.NextPhase(false);
    // The super burst does 2 x 4.01 = 8.02.
    const float damage = row.super ? 8.02f : 4.01f;
    EXPECT_NEAR(100 - damage, strong.health(), 1e-4f);
    EXPECT_EQ(row.super, wide.health() < 100);
    EXPECT_EQ(row.redPumpkin, Param(ACHIEVEMENT::RED_PUMPKIN));
    for (TargetEnemy* t : weak) host.world().Destroy(t->object());
    host.world().Destroy(strong.object());
    host.world().Destroy(wide.object());
    Frames(1);
  }
}

// --- What the lobbers feed of the achievements.

TEST_F(Lobbers, ATomatoBlastKillingFiveCountsGodlikeAndALobEndsThePeaStreak) {
  LoadAndPlay("forces_lobbers.txt");
  // Starts a streak of one, so the drop to zero below can come only from the pepper's shot.
  Kelto_Progress::IncParam(ACHIEVEMENT::PEAS_AMMO);
  ASSERT_EQ(1, Param(ACHIEVEMENT::PEAS_AMMO));
  pepper()._aimPosition = RightOf(2, 5);
  // Making the shot already ends the streak. It is destroyed at once so that it cannot strike the
  // targets of the second half.
  host.world().Destroy(pepper().MakeShot()->object());
  EXPECT_EQ(0, Param(ACHIEVEMENT::PEAS_AMMO));

  std::vector<TargetEnemy*> five;
  // All five stand within 0.2 units and have 1 health, so a single tomato blast kills them
  // together.
  for (int i = 0; i < 5; ++i) five.push_back(&Target({0.05f * i, 0}, 1));
  Frames(1);
  Throw<TomatoAmmo>(PLANT_TYPE::TOMATO, Middle(*five[0]) - Vec2(1.5f, 0), {6, 1});
  ASSERT_TRUE(host.RunUntil([&] { return five[0]->health() < 1; }, 2));
  // The count goes up once for the blast, not once for each of the five kills.
  EXPECT_EQ(1, Param(ACHIEVEMENT::GODLIKE));
}

TEST_F(Lobbers, ThePumpkinsGadgetDamageAndGlowStandOverIt) {
  LoadAndPlay("forces_lobbers.txt");
  Pumpkin& p = pumpkin();
  // Taken before the first gadget, because each level's bonus is measured from this value.
  const float base = p.BurstDamage();
  for (int level = 1; level <= 3; ++level) {
    p.TakeGadget();
    // The bonuses replace one another and do not add up: at level 3 the damage is the base plus
    // the third entry alone.
    EXPECT_NEAR(base + CONST::PUMPKIN_SECRET_ADD_DAMAGE[level - 1], p.BurstDamage(), 1e-5f);
    ASSERT_TRUE(p.glow);
    // The height is relative to the pumpkin, so the glow stays over it in a jump. It is checked at
    // each level, in case a new gadget brings a new glow.
    EXPECT_FLOAT_EQ(0.2f, p.glow->transform().localPosition().y);
  }
}
