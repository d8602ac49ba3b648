// The fighter base: the kinds' tuning, volleys with their costs and refunds, reloads with the
// artifact and gadgets, the reload circle and bubble, pause, hit and aim tests, the aim's
// clamp, phases without clips and the aim preview's registration.
#include <cmath>
#include <set>

#include "economy/upgrade.h"
#include "engine/anim/animation.h"
#include "engine/render/draw_list.h"
#include "forces/aim_preview.h"
#include "forces/ammo_info.h"
#include "forces/base_ammo.h"
#include "forces/corn.h"
#include "forces/cucumber.h"
#include "forces/eggplant.h"
#include "forces/peas.h"
#include "forces/sunflower_ag.h"
#include "forces_battle.h"
#include "screens/buble_text.h"
#include "screens/camera_debug.h"
#include "screens/circle_fill_mesh.h"

namespace {

using engine::Vec2;

// Adds press-and-release firing to the shared battle base. Slots are counted from 0 by place in
// the loaded scene, so the same number is a different kind in another scene: slot 0 is the peas in
// forces_three.txt and the sunflower in forces_line.txt.
class Plant : public ForcesBattle {
 protected:
  // Aims at `at` and fires: press, one frame, release.
  void Fire(int slot, Vec2 at) {
    // Choosing the slot directly makes the volley come from this fighter, whichever one was active
    // before. The frame between press and release lets the world see the press as a step of its
    // own.
    line()._activePlant = slot;
    host.PressWorld(at);
    Frames(1);
    host.ReleaseWorld(at);
    Frames(1);
  }
  template <class Kind>
  Kind& As(int slot) {
    return dynamic_cast<Kind&>(fighter(slot));
  }
};

// The tuning expected of one fighter. `period` is checked against both the first attack phase and
// each attack loop, so a volley lasts (1 + attackLoops) periods.
struct KindRow {
  int slot;  // in forces_three.txt: 0 peas, 1 corn, 2 sunflower
  int cost;
  int attackLoops, reloadLoops, clip;
  float period;
};

}  // namespace

TEST_F(Plant, EachKindHasItsTuningAndAVolleyCostsItsPrice) {
  LoadAndPlay("forces_three.txt");
  const KindRow rows[] = {
      {0, 20, 0, 4, 3, 0.13f}, {1, 200, 0, 10, 1, 0.3f}, {2, 15, 4, 4, 3, 0.13f}};
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.slot);
    BasePlant& p = fighter(row.slot);
    EXPECT_EQ(row.attackLoops, p.param.attackLoopCount);
    EXPECT_EQ(row.reloadLoops, p.param.reloadLoopCount);
    EXPECT_EQ(row.clip, p.param.ammoCount);
    EXPECT_FLOAT_EQ(row.period, p.PhaseLength(PLANT_PHASE::ATTACK));
    EXPECT_FLOAT_EQ(row.period, p.PhaseLength(PLANT_PHASE::ATTACK_LOOP));
    // The attack clip (0.1 s long) spans exactly one period.
    EXPECT_FLOAT_EQ(0.1f / row.period, p.anim->State("at")->speed);
    // Read afresh for each row, because the rows before it have already spent points from the same
    // balance.
    const int before = GameLogic::levelPoints();
    Fire(row.slot, RightOf(row.slot, 5));
    // Long enough for the sunflower's five periods (5 * 0.13 = 0.65 s), yet short of the corn's
    // 5.6 s reload. A longer wait would find the corn's clip back at 1 instead of the expected 1 -
    // 1 = 0.
    Seconds(1.2f);
    EXPECT_EQ(before - row.cost, GameLogic::levelPoints());
    EXPECT_EQ(row.clip - 1, p._ammoCount);
  }
}

TEST_F(Plant, TheFirstHitOfAVolleyRefundsItsCostOnce) {
  LoadAndPlay("forces_line.txt");
  const int before = GameLogic::levelPoints();
  // Standing half a radius below the aimed point puts the target's body, not its feet, in the path
  // of the seeds.
  TargetEnemy& target = Target(RightOf(0, 5) - Vec2(0, CONST::CELL_RADIUS * 0.5f));
  Fire(0, RightOf(0, 5));
  Seconds(1.2f);
  // All five seeds struck (0.41 each at level 0); only the first gave the 15 back.
  EXPECT_NEAR(100 - 5 * 0.41f, target.health(), 1e-3f);
  EXPECT_EQ(before, GameLogic::levelPoints());
  // Five seeds struck, but their shared volley number is listed once.
  EXPECT_EQ(std::vector<int>{1}, fighter(0)._waves);
  // A volley that misses costs its price.
  Fire(0, RightOf(0, 5) + Vec2(0, 3));
  Seconds(1.2f);
  // `before` still dates from ahead of the first volley. That one came out even (-15 + 15), so the
  // whole difference here is the price of the miss.
  EXPECT_EQ(before - 15, GameLogic::levelPoints());
}

TEST_F(Plant, AHitGivesTheVolleysCostBackOnceWithItsReason) {
  LoadAndPlay("forces_three.txt");
  struct Row {
    int slot, cost;
    const char* reason;
  };
  for (const Row& row :
       {Row{0, 20, "PEAS HIT"}, Row{1, 200, "CORN HIT"}, Row{2, 15, "SUNFLOWER HIT"}}) {
    SCOPED_TRACE(row.reason);
    EXPECT_STREQ(row.reason, fighter(row.slot).KindTuning()->hitReason);
    const int before = GameLogic::levelPoints();
    // The hits are reported directly, with no volley fired, so the balance moves by refunds alone.
    // For the peas, two hits of volley 7 add 20 once, and the hit of volley 8 brings the sum to
    // 40.
    fighter(row.slot).ImpactAmmo(7);
    fighter(row.slot).ImpactAmmo(7);
    EXPECT_EQ(before + row.cost, GameLogic::levelPoints());
    fighter(row.slot).ImpactAmmo(8);
    EXPECT_EQ(before + 2 * row.cost, GameLogic::levelPoints());
  }
}

TEST_F(Plant, ASunflowerVolleyIsFiveSeedsOneAttackPeriodApartWithOneVolleyNumber) {
  LoadAndPlay("forces_line.txt");
  Fire(0, RightOf(0, 5));
  std::vector<float> made;
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    // A seed in flight turns up in many of these scans. The set of handle indexes lets only its
    // first sighting count, which gives the time it was made to within a frame.
    for (BaseAmmo* s : host.world().FindAll<BaseAmmo>())
      if (seen.insert(s->handleId().index).second) {
        made.push_back(host.world().time().time);
        EXPECT_EQ(1, s->wave);
      }
  }
  ASSERT_EQ(5u, made.size());
  // Seeds can only appear on frame borders, so the gaps vary around the period. The tolerance of
  // 0.02 s allows for about one frame of 1/60 s.
  for (size_t i = 1; i < made.size(); ++i) EXPECT_NEAR(0.13f, made[i] - made[i - 1], 0.02f);
}

TEST_F(Plant, AnEmptyClipReloadsForTheKindsLoops) {
  LoadAndPlay("forces_three.txt");
  BasePlant& corn = fighter(1);
  // The corn has one round: the reload starts right after the volley.
  Fire(1, RightOf(1, 5));
  ASSERT_TRUE(host.RunUntil([&] { return corn.phase() == PLANT_PHASE::RELOAD_START; }, 2));
  EXPECT_EQ(0, corn._ammoCount);
  const float start = host.world().time().time;
  ASSERT_TRUE(host.RunUntil([&] { return corn.phase() == PLANT_PHASE::IDLE; }, 10));
  // Start phase, ten loops of half a second and end phase: 0.3 + 5 + 0.3 = 5.6 s.
  EXPECT_NEAR(0.3f + 0.5f * 10 + 0.3f, host.world().time().time - start, 0.05f);
  EXPECT_EQ(1, corn._ammoCount);
}

TEST_F(Plant, WithTheArtifactACornReloadsInSixLoopsASunflowerInTwoAnEggplantInOne) {
  // Granted before the scene loads, so the fighters are made with the artifact already owned. The
  // corn drops from 10 loops to 6 and the sunflower from 4 to 2.
  Upgrade::AddDamage();
  LoadAndPlay("forces_three.txt");
  EXPECT_EQ(6, fighter(1).param.reloadLoopCount);
  EXPECT_EQ(2, fighter(2).param.reloadLoopCount);
  engine::Object& o =
      host.world().Instantiate(forces_scene::PlantTemplate(PLANT_TYPE::EGGPLANT, TestFigures()));
  Frames(1);
  EXPECT_EQ(1, o.GetComponent<Eggplant>()->param.reloadLoopCount);
}

TEST_F(Plant, GadgetsAddRoundsSaveLoopsAndAddTheirLevelsDamage) {
  LoadAndPlay("forces_line.txt");
  BasePlant& cucumber = fighter(2);  // clip 2, 10 loops
  struct Row {
    int level, clip, loops;
    float damage;
  };
  // The rows build on each other, since each pass takes one more gadget for the same fighter.
  // Loops go 10, 9, 7, 7, the extra round comes only at level 3, and each level adds 0.75 damage.
  for (const Row& row : {Row{1, 2, 9, 0.75f}, Row{2, 2, 7, 1.5f}, Row{3, 3, 7, 2.25f}}) {
    SCOPED_TRACE(row.level);
    GameLogic::TakeGadget(2);
    EXPECT_EQ(row.level, cucumber.GetGadgetLevel());
    EXPECT_EQ(row.clip, cucumber.param.ammoCount);
    // The loaded rounds follow the larger clip at once: at level 3 the third round is there
    // without a reload.
    EXPECT_EQ(row.clip, cucumber._ammoCount);
    EXPECT_EQ(row.loops, cucumber.param.reloadLoopCount);
    EXPECT_FLOAT_EQ(row.damage, cucumber.GadgetDamage());
  }
  GameLogic::TakeGadget(2);  // beyond level 3: nothing
  EXPECT_EQ(3, cucumber.GetGadgetLevel());
  GameLogic::TakeGadget(1);  // an empty slot
  // A gadget's projectile carries the level's damage on top of its own.
  cucumber.Aim(RightOf(2, 5));
  BaseAmmo* shot = cucumber.MakeShot();
  ASSERT_NE(nullptr, shot);
  EXPECT_FLOAT_EQ(1.51f + 2.25f, shot->_damage);
}

TEST_F(Plant, ASunflowerWithTheArtifactAndTwoGadgetsStillReloadsOneLoop) {
  Upgrade::AddDamage();
  LoadAndPlay("forces_line.txt");
  EXPECT_EQ(2, fighter(0).param.reloadLoopCount);
  GameLogic::TakeGadget(0);
  GameLogic::TakeGadget(0);
  EXPECT_EQ(1, fighter(0).param.reloadLoopCount);  // 4 - 2 - 1 - 1 = 0 becomes 1
}

TEST_F(Plant, TheReloadCircleShowsTheShareOfTheReloadStillToRun) {
  LoadAndPlay("forces_three.txt");
  BasePlant& corn = fighter(1);
  Fire(1, RightOf(1, 5));
  ASSERT_TRUE(host.RunUntil([&] { return corn.phase() == PLANT_PHASE::RELOAD_START; }, 2));
  CircleFillMesh* circle = corn.ammoInfo->reload.get();
  ASSERT_NE(nullptr, circle);
  EXPECT_TRUE(circle->object().activeSelf());
  const float total = 0.3f + 0.5f * 10 + 0.3f;
  const float start = host.world().time().time;
  // The samples cover every phase of the reload: 0.2 falls in the start, 1.3 and 3.0 in the loops,
  // and 5.4 in the end phase, which begins at 5.3. At 3.0 the fill should be 1 - 3.0 / 5.6, about
  // 0.46.
  for (float at : {0.2f, 1.3f, 3.0f, 5.4f}) {
    // Waits only for what is left until the sample time, so rounding to whole frames does not add
    // up from one sample to the next.
    Seconds(at - (host.world().time().time - start));
    const float elapsed = host.world().time().time - start;
    EXPECT_NEAR(1 - elapsed / total, circle->fill, 0.02f) << at;
  }
  ASSERT_TRUE(host.RunUntil([&] { return corn.phase() == PLANT_PHASE::IDLE; }, 2));
  EXPECT_FALSE(circle->object().activeSelf());
}

// Found when tried as a new user: the corn (one round) showed no ammo dot when loaded.
TEST_F(Plant, EveryFighterShowsItsLoadedRoundsTheCornItsOne) {
  LoadAndPlay("forces_three.txt");
  for (int slot = 0; slot < 3; ++slot) {
    const BasePlant& plant = fighter(slot);
    ASSERT_NE(nullptr, plant.ammoInfo.get()) << slot;
    // Without this check a fighter showing no dots would pass the next one, as 0 equals 0.
    EXPECT_GE(plant.ammoInfo->shownTotal(), 1) << slot;
    EXPECT_EQ(plant.ammoInfo->shownTotal(), plant.ammoInfo->shownLoaded()) << slot;
  }
  EXPECT_EQ(1, fighter(1).ammoInfo->shownTotal());  // the corn
}

TEST_F(Plant, OnTheFirstLevelsTheReloadBubbleShowsAtTheReloadsStartAndNoSecondOne) {
  LoadAndPlay("forces_three.txt", 3);
  BasePlant& corn = fighter(1);
  Fire(1, RightOf(1, 5));
  ASSERT_TRUE(host.RunUntil([&] { return corn.phase() == PLANT_PHASE::RELOAD_LOOP; }, 2));
  ASSERT_TRUE(corn._buble);
  // Longer than the corn's whole 5.6 s reload, unlike the 2.5 of the bubble that a request brings
  // up on later levels.
  EXPECT_FLOAT_EQ(15, corn._buble->_maxTime);
  Fire(1, RightOf(1, 5));  // a request during the reload
  EXPECT_EQ(1u, host.world().FindAll<BubleText>().size());
}

TEST_F(Plant, LaterARequestDuringAReloadShowsTheShortBubbleOncePerReload) {
  LoadAndPlay("forces_three.txt", 10);
  BasePlant& corn = fighter(1);
  Fire(1, RightOf(1, 5));
  ASSERT_TRUE(host.RunUntil([&] { return corn.phase() == PLANT_PHASE::RELOAD_LOOP; }, 2));
  // At this level the reload itself brings up no bubble; only the request below does.
  EXPECT_FALSE(corn._buble);
  Fire(1, RightOf(1, 5));
  ASSERT_TRUE(corn._buble);
  EXPECT_FLOAT_EQ(2.5f, corn._buble->_maxTime);
  // Kept to compare identity: a bubble replaced by an equal one would still fail. The second
  // request comes two frames later, well before the first bubble's time is up.
  const BubleText* first = corn._buble.get();
  Fire(1, RightOf(1, 5));
  EXPECT_EQ(first, corn._buble.get());
}

TEST_F(Plant, APauseFreezesTheClipWhereItStandsAndPlayGoesOnFromThere) {
  LoadAndPlay("forces_line.txt");
  BasePlant& p = fighter(0);
  host.PressWorld(RightOf(0, 5));
  Seconds(0.1f);
  ASSERT_EQ(PLANT_PHASE::AIM_START, p.phase());
  const float phaseTime = p._time;
  const float clipTime = p.anim->State("at_start")->time;
  GameLogic::Pause();
  Seconds(1);
  EXPECT_EQ(PLANT_PHASE::AIM_START, p.phase());
  EXPECT_FLOAT_EQ(phaseTime, p._time);
  EXPECT_FALSE(p.anim->IsPlaying("at_start"));
  GameLogic::UnPause();
  Frames(1);
  EXPECT_TRUE(p.anim->IsPlaying("at_start"));
  // Exactly one frame past the stored time. A clip restarted from zero, or one that had counted
  // the paused second, would miss this.
  EXPECT_NEAR(clipTime + host.frameSeconds(), p.anim->State("at_start")->time, 1e-4f);
}

TEST_F(Plant, ThePressAreaAndTheAimRules) {
  LoadAndPlay("forces_line.txt");
  BasePlant& p = fighter(0);
  const Vec2 at = p.transform().position().xy();
  const float r = CONST::CELL_RADIUS;
  EXPECT_TRUE(p.HitTest(at));
  // The press area is not centred on the fighter: 1.4 radii to the left is still inside, while 0.8
  // to the right is already outside.
  EXPECT_TRUE(p.HitTest(at + Vec2(-1.4f * r, -0.7f * r)));
  EXPECT_FALSE(p.HitTest(at + Vec2(0.8f * r, 0)));
  struct Row {
    Vec2 offset;  // from the aim origin, the fighter + (0, R), in radii
    bool accepted;
  };
  // Measured from the aim origin, the accepted points lie 2, 2.12 and 2.33 radii away and the
  // refused ones 1.49 and 1.3. The last row shows that a point well below the origin is accepted
  // too.
  const Row rows[] = {{{2, 0}, true},
                      {{1.1f, 1}, false},
                      {{1.3f, 0}, false},
                      {{1.5f, 1.5f}, true},
                      {{1.2f, -2}, true}};
  for (const Row& row : rows) {
    // Cleared for each row, so that a refused point cannot pass as accepted through a value left
    // by the row before.
    p._aimPosition = {0, 0};
    const Vec2 point = at + Vec2(0, r) + row.offset * r;
    p.Aim(point);
    EXPECT_EQ(row.accepted, p._aimPosition == point) << row.offset.x << " " << row.offset.y;
  }
  p.Victory();
  EXPECT_FALSE(p.HitTest(at));
}

TEST_F(Plant, AnAimPointNotRightOfTheMouthIsClampedAndItsGuideEnds) {
  LoadAndPlay("forces_line.txt");
  BasePlant& p = fighter(0);
  const engine::Vec3 mouth = p.MouthPosition();
  for (Vec2 aim :
       {mouth.xy(), mouth.xy() + Vec2(-2, 0), mouth.xy() + Vec2(-1, 3), mouth.xy() + Vec2(0, -2)}) {
    // Written straight to the field, because Aim() could refuse these points and the clamp would
    // go untested.
    p._aimPosition = aim;
    const engine::Vec3 d = p.AimDirection();
    // The first aim point is the mouth itself, where the difference has zero length and plain
    // normalizing would divide by zero.
    ASSERT_TRUE(std::isfinite(d.x) && std::isfinite(d.y)) << aim.x << " " << aim.y;
    EXPECT_GT(d.x, 0);
    EXPECT_NEAR(1, d.magnitude(), 1e-4f);
    const auto dots = aim_preview::StraightDots(mouth, d, aim_preview::FieldBounds());
    EXPECT_FALSE(dots.empty());
    EXPECT_LE(dots.size(), static_cast<size_t>(aim_preview::kMaxDots));
  }
  EXPECT_TRUE(aim_preview::StraightDots(mouth, {-1, 0, 0}, aim_preview::FieldBounds()).empty());
  // The bounds are huge here, so the empty result comes from the direction having no rightward
  // part and not from a nearby border.
  EXPECT_TRUE(aim_preview::StraightDots(mouth, {0, 1, 0}, {1e9f, -1e9f, 1e9f}).empty());
}

TEST_F(Plant, WithoutClipsAFighterRestsAndAVolleyPassesInOneStep) {
  forces_scene::Figures figures = TestFigures();
  figures.sunflower = "forces_bare";
  figures.cucumber = "forces_idle_only";
  Load("forces_line.txt", 10, figures);
  RunToPlay();
  EXPECT_TRUE(host.log().Contains("NO ANIMATION: idle"));
  Seconds(2);
  for (int slot : {0, 2}) {
    EXPECT_EQ(PLANT_PHASE::IDLE, fighter(slot).phase()) << slot;
    EXPECT_EQ(fighter(slot).param.ammoCount, fighter(slot)._ammoCount) << slot;
  }
  const int before = GameLogic::levelPoints();
  Fire(0, RightOf(0, 5));
  Frames(1);
  EXPECT_EQ(before - 15, GameLogic::levelPoints());
  EXPECT_EQ(2, fighter(0)._ammoCount);
  EXPECT_EQ(PLANT_PHASE::IDLE, fighter(0).phase());
  // More than two seconds of frames have passed by now, so a report made on each idle frame would
  // have been counted many times.
  EXPECT_EQ(1, host.log().Count("NO ANIMATION: idle"));  // reported once, not every frame
}

TEST_F(Plant, AClipWithNoAttackPeriodKeepsItsOwnPace) {
  LoadAndPlay("forces_line.txt");
  engine::Object& o =
      host.world().Instantiate(forces_scene::PlantTemplate(PLANT_TYPE::EGGPLANT, TestFigures()));
  auto* eggplant = o.GetComponent<Eggplant>();
  // This kind's attack period is 0, so fitting the clip to it as for the other kinds (0.1 /
  // period) would divide by zero. The clip stays at speed 1.
  EXPECT_FLOAT_EQ(1, eggplant->anim->State("at")->speed);
  EXPECT_FLOAT_EQ(0, eggplant->PhaseLength(PLANT_PHASE::ATTACK));
  Seconds(1);
  EXPECT_EQ(PLANT_PHASE::IDLE, eggplant->phase());
}

TEST_F(Plant, LookPartsHideBelowTheirUpgradeLevels) {
  Upgrade::SetValue(UPGRADE_ENTITY::CUCUMBER, 1);
  LoadAndPlay("forces_line.txt");
  BasePlant& sunflower = fighter(0);  // level 0
  BasePlant& cucumber = fighter(2);   // level 1
  ASSERT_EQ(2u, sunflower.upgrade.size());
  // A hidden part stays in the list and is only scaled to zero. Part 0 needs level 1 and part 1
  // needs level 2, so the cucumber at level 1 shows just the first.
  EXPECT_EQ(engine::Vec3::zero(), sunflower.upgrade[0]->transform().localScale());
  EXPECT_EQ(engine::Vec3::zero(), sunflower.upgrade[1]->transform().localScale());
  EXPECT_NE(engine::Vec3::zero(), cucumber.upgrade[0]->transform().localScale());
  EXPECT_EQ(engine::Vec3::zero(), cucumber.upgrade[1]->transform().localScale());
}

TEST_F(Plant, TheAimGuideDrawsAfterTheFrameInTheAimAndLeavesWithTheFighter) {
  LoadAndPlay("forces_line.txt");
  const int registered = CameraDebug::onAfterRenderCallback.size();
  EXPECT_GE(registered, 2);
  host.PressWorld(RightOf(0, 5));
  ASSERT_TRUE(host.RunUntil([&] { return fighter(0).phase() == PLANT_PHASE::AIM_LOOP; }, 1));
  engine::DrawList list;
  // The current list is a global pointer to a local object. It is set back to null right after the
  // callbacks, so that nothing draws into the list once the test has ended.
  engine::DrawList::SetCurrent(&list);
  CameraDebug::onAfterRenderCallback.Invoke();
  engine::DrawList::SetCurrent(nullptr);
  ASSERT_EQ(1u, list.items().size());  // the cucumber idles and draws nothing
  EXPECT_EQ("AimPreview", list.items()[0].owner);
  EXPECT_GT(list.items()[0].mesh->vertices.size(), 8u);
  // A restart builds the line anew: the old fighters' guides go with them.
  GameLogic::_this->PreStartLevel(false);
  // Gives the replaced fighters a frame to go away before the callbacks run again.
  Frames(1);
  CameraDebug::onAfterRenderCallback.Invoke();
  // The new line registers as many guides as the old one did, so an equal count means the old ones
  // have left. Any that stayed would make it larger and be called for fighters that are gone.
  EXPECT_EQ(registered, CameraDebug::onAfterRenderCallback.size());
}
