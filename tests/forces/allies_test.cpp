// The projectiles without a fighter (the allies' and the airstrike's bombs, the earthquake's
// stones), the allied planes, the frog and the flying bomb, in the shipped battle scene.
#include <cmath>

#include "allies_battle.h"
#include "battle/enemies.h"
#include "battle/node.h"
#include "battle/prefabs.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "forces/allies_scene.h"
#include "forces/boom.h"
#include "forces/fly_ammo.h"
#include "forces/good_pilot_base.h"
#include "forces/good_pilot_click.h"
#include "forces/pilot_ammo_base.h"
#include "forces/plant_control.h"
#include "forces/rock_ammo.h"
#include "screens/game_menu.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class Allies : public AlliesBattle {
 protected:
  engine::Object& Spawner() { return Enemies::_this->object(); }
  template <class T>
  T& Make(const engine::Template& t, Vec3 at) {
    // The result is dereferenced at once, so T must sit on the template's root object. The new
    // object becomes a child of the spawner.
    return *world().Instantiate(t, &Spawner(), at).template GetComponent<T>();
  }
  int killCount() { return GameLogic::killEnemyCount(); }
  float R() { return CONST::CELL_RADIUS; }
};

// --- Bombs and stones.

TEST_F(Allies, ABombFallsAtAFifthOfGravityAndGrowsToFullSizeInItsFirstSecond) {
  LoadAndPlay("allies_quiet.txt");
  const Vec3 start = PathClass::XYToCellCenter(1, -1);
  auto& bomb = Make<PilotAmmoBase>(allies_scene::BombTemplate(0), start);
  // Throwing with zero velocity leaves gravity alone to move the bomb, so the expected path needs
  // no speed term.
  bomb.Throw({0, 0});
  EXPECT_EQ(0, bomb.transform().localScale().x);  // invisible at the throw
  const float dt = host->frameSeconds();
  struct Row {
    int frames;
  };
  int done = 0;
  // The numbers are totals since the throw, so each round runs only the difference: 6, then 18,
  // then 12 frames.
  for (int frames : {6, 24, 36}) {
    Frames(frames - done);
    done = frames;
    // The fall is 0.2 * 9.81 * t * t cell heights, without the usual one half: at t = 0.5 that is
    // 0.49 cells. The expected scale grows by 0.5 a second and stops at 0.4, which it reaches at t
    // = 0.8.
    const float t = frames * dt;
    SCOPED_TRACE(t);
    EXPECT_NEAR(start.y - 0.2f * 9.81f * CONST::CELL_SIZE.y * t * t, bomb.transform().position().y,
                1e-3f);
    EXPECT_NEAR(std::min(0.4f, 0.5f * t), bomb.transform().localScale().x, 1e-4f);
  }
}

TEST_F(Allies, ABombPassesShelvesWithoutWalkersAndLeavesTheFieldBelow) {
  LoadAndPlay("allies_quiet.txt");
  // Column 4 is over both shelves of the level, which carry nobody.
  auto& bomb = Make<PilotAmmoBase>(allies_scene::BombTemplate(0), PathClass::XYToCellCenter(4, -1));
  bomb.Throw({0, 0});
  bomb.isPilot = true;
  // A missed ally's bomb changes no points by itself. The price of a drop is taken when the plane
  // is tapped, and this bomb was made without a tap.
  const int points = GameLogic::levelPoints();
  // Live also counts inactive objects, so an empty list means the bomb is really gone and not just
  // switched off.
  ASSERT_TRUE(host->RunUntil([&] { return Live<PilotAmmoBase>().empty(); }, 10));
  EXPECT_EQ(points, GameLogic::levelPoints());
}

TEST_F(Allies, AnAllysBombPaysItsDropBackAndAnAirstrikeBombPaysItsKills) {
  LoadAndPlay("allies_quiet.txt");
  const float x = PathClass::XToCellCenterX(7);
  struct Case {
    bool pilot;
    int enemies;  // standing under the bomb, each killed by it
    int paid;     // points beyond the kills' own and the multi-kill points
    int killsLeft;
  };
  // An ally's bomb with a kill returns the 75 points its drop costs and leaves the kill counted.
  // For the airstrike, three kills pay 450, which is 150 each, and the kill counter ends where it
  // began. A bomb that meets nobody changes neither.
  const Case cases[] = {{true, 1, 75, 1}, {true, 0, 0, 0}, {false, 3, 450, 0}, {false, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pilot ? "ally" : "airstrike");
    const int kills = killCount();
    // The enemies stand 0.1 apart, close enough for one blast to reach all of them, and a health
    // of 1 lets a single bomb kill each.
    for (int i = 0; i < c.enemies; ++i)
      Stand({x + 0.1f * static_cast<float>(i), PathClass::YToCellBottomY(3)}, 1);
    Frames(1);
    auto& bomb =
        Make<PilotAmmoBase>(allies_scene::BombTemplate(0), {x, PathClass::YToCellCenterY(-1), 0});
    bomb.Throw({0, 0});
    bomb.isPilot = c.pilot;
    const int points = GameLogic::levelPoints();
    ASSERT_TRUE(host->RunUntil([&] { return Live<PilotAmmoBase>().empty(); }, 10));
    // The standing enemies' kills are worth nothing; three at once add 10 multi-kill points.
    const int multi = CONST::KILL_POINTS[static_cast<size_t>(std::min(c.enemies, 5))];
    EXPECT_EQ(points + c.paid + multi, GameLogic::levelPoints());
    EXPECT_EQ(kills + c.killsLeft, killCount());
    for (StandingEnemy* e : Live<StandingEnemy>()) world().Destroy(e->object());  // the dead go
    Frames(1);
  }
}

TEST_F(Allies, AStonesHitRadiusGrowsWithItsSpeedAndOneThatMeetsNobodyLeavesWithoutABlast) {
  LoadAndPlay("allies_quiet.txt");
  struct Case {
    float speed, radius;
  };
  // The radius is proportional to the speed, 0.051875 for each unit: 8 * 0.051875 = 0.415. It is
  // read straight after the throw, so it has to be set there and not on a later frame.
  for (const Case& c : {Case{6.4f, 0.332f}, Case{8, 0.415f}, Case{9.6f, 0.498f}}) {
    auto& stone = Make<RockAmmo>(allies_scene::RockTemplate(), PathClass::XYToCellCenter(1, -1));
    stone.Throw({0, -c.speed});
    EXPECT_NEAR(c.radius, stone._radius, 1e-4f) << c.speed;
  }
  engine::LogCapture log;
  // All three stones fall in column 1, where nobody stands. The blasts are looked for only after
  // the last stone has gone.
  ASSERT_TRUE(host->RunUntil([&] { return Live<RockAmmo>().empty(); }, 5));
  EXPECT_TRUE(Live<Boom>().empty());
}

TEST_F(Allies, TheEarthquakeDropsSixStonesOverColumnsThreeToTenThatHit) {
  LoadAndPlay("allies_quiet.txt");
  std::vector<StandingEnemy*> row;
  // Two enemies stand in each of the eight columns, a quarter column to either side of the centre,
  // so a stone that falls between two centres still has somebody near it.
  for (int column = 3; column <= 10; ++column)
    for (float dx : {-0.25f, 0.25f})
      row.push_back(&Stand({PathClass::XToCellCenterX(column + dx), PathClass::YToCellBottomY(3)}));
  Bonuses::canShake = true;
  GameLogic::Earthquake();
  std::vector<Vec3> starts;
  std::vector<float> times;
  // Stones appear one after another, so the field is scanned before each frame. A stone is noted
  // when its own clock is at or near zero, and its start x serves as its identity, which keeps it
  // from being noted twice.
  for (int f = 0; f < 120; ++f) {
    for (RockAmmo* stone : Live<RockAmmo>())
      if (stone->_time == 0 || (starts.size() < 6 && stone->_time < 0.5f * host->frameSeconds()))
        if (std::none_of(starts.begin(), starts.end(),
                         [&](Vec3 s) { return s.x == stone->_startPosition.x; })) {
          starts.push_back(stone->_startPosition);
          times.push_back(world().time().time);
        }
    Frames(1);
  }
  ASSERT_EQ(6u, starts.size());
  for (size_t i = 0; i < starts.size(); ++i) {
    EXPECT_GE(starts[i].x, PathClass::XToCellCenterX(3) - 1e-4f);
    EXPECT_LE(starts[i].x, PathClass::XToCellCenterX(10) + 1e-4f);
    EXPECT_NEAR(PathClass::YToCellCenterY(-1), starts[i].y, 1e-3f);
    // The times are read once a frame, so a gap of 0.2 seconds can come out slightly long or
    // short. The tolerance covers that.
    if (i > 0) {
      EXPECT_NEAR(0.2f, times[i] - times[i - 1], 0.05f);
    }
  }
  // Each comparison adds 0 or 1. The enemies start at 100, so anything less means a hit, and at
  // least 6 of the 16 must have taken one.
  int hurt = 0;
  for (StandingEnemy* e : row) hurt += e->health() < 100;
  EXPECT_GE(hurt, 6);
}

TEST_F(Allies, TheAirstrikeButtonDropsNineBombsOverColumnsTwoToTenThatKillACrowd) {
  // The second call makes the level exactly 1 whatever it was before: it adds 1 to a level of 0
  // and nothing to a level of 1.
  prepare = [] {
    Kelto_Progress::AddPoints(23, 1000);
    Upgrade::AddSpec(0, 1 - Upgrade::GetSpec(0));
  };
  LoadAndPlay("allies_quiet.txt");
  std::vector<StandingEnemy*> crowd;
  for (int column = 2; column <= 10; ++column)
    crowd.push_back(&Stand({PathClass::XToCellCenterX(column), PathClass::YToCellBottomY(3)}, 3));
  Frames(1);
  GameMenu& menu = *GameLogic::_this->gameMenu;
  menu.UsePowerup(0);
  std::vector<float> columns;
  // The bombs fall over time, and early ones may be gone before the last appears, so their start
  // columns are gathered frame by frame. The limit of 400 frames ends the loop if fewer than nine
  // come.
  for (int f = 0; f < 400 && columns.size() < 9; ++f) {
    for (PilotAmmoBase* bomb : Live<PilotAmmoBase>()) {
      const float c = PathClass::CellCenterXToX(bomb->_startPosition.x);
      // Exact float comparison works here: a bomb's start position gives the same column each time
      // it is converted, so only a new bomb adds an entry.
      if (std::none_of(columns.begin(), columns.end(), [&](float x) { return x == c; }))
        columns.push_back(c);
    }
    Frames(1);
  }
  ASSERT_EQ(9u, columns.size());
  // Entries are in order of appearance, so this also checks that the strike runs from left to
  // right: entry 0 is column 2 and entry 8 is column 10.
  for (size_t i = 0; i < columns.size(); ++i)
    EXPECT_NEAR(2 + static_cast<float>(i), columns[i], 1e-3f);
  ASSERT_TRUE(host->RunUntil([&] { return Live<PilotAmmoBase>().empty(); }, 10));
  Seconds(1);
  // Whether the dead have left the list, left an empty reference in it or are still there with no
  // health, each counts as killed. Only a living enemy fails the test.
  EXPECT_TRUE(BaseEnemy::all.empty() ||
              std::all_of(BaseEnemy::all.begin(), BaseEnemy::all.end(),
                          [](const auto& e) { return !e || e->health() <= 0; }));
}

// --- Allied planes.

TEST_F(Allies, APlaneFliesFromItsSideAcrossTheTopAndIsRemovedPastTheFarColumn) {
  LoadAndPlay("allies_quiet.txt");
  for (bool fromLeft : {true, false}) {
    SCOPED_TRACE(fromLeft);
    auto& plane = Make<GoodPilotBase>(*Prefabs::goodPilot(0), {0, 0, 0});
    // A preset side, so that the run from the left shows Appearance overwriting it with -1.
    plane._side = 1;
    plane.Appearance(fromLeft);
    const float side = fromLeft ? -1.0f : 1.0f;
    EXPECT_EQ(side, plane._side);
    // The field is centred on x = 0, so the left start is column 12 mirrored. The same sign also
    // sets the way the plane faces, through the x scale.
    EXPECT_NEAR(side * PathClass::XToCellCenterX(12), plane.transform().position().x, 1e-4f);
    EXPECT_NEAR(PathClass::YToCellBottomY(0), plane.transform().position().y, 1e-4f);
    EXPECT_EQ(side, plane.transform().localScale().x > 0 ? 1.0f : -1.0f);
    // The speed is drawn within a fifth of 1.4 either way, from 1.12 to 1.68, so the test checks a
    // range.
    EXPECT_GE(plane._speed, 1.4f * 0.8f - 1e-4f);
    EXPECT_LE(plane._speed, 1.4f * 1.2f + 1e-4f);
    const float x0 = plane.transform().position().x;
    Frames(10);
    // The plane flies away from its own side: from the left the side is -1 and x grows, so the
    // product is negative in both runs.
    EXPECT_LT((plane.transform().position().x - x0) * side, 0);
    // The reference turns false when the plane is destroyed. The plain reference above would
    // dangle by then and must not be used after the wait.
    engine::Ref<GoodPilotBase> ref(&plane);
    ASSERT_TRUE(host->RunUntil([&] { return !ref; }, 20));
  }
}

TEST_F(Allies, APlanesTapBoxTakesOneTapThatDropsOneBombHalfACellAhead) {
  LoadAndPlay("allies_quiet.txt");
  auto& plane = Make<GoodPilotBase>(*Prefabs::goodPilot(0), {0, 0, 0});
  plane.Appearance(false);
  plane._side = 1;
  // Almost standing still, so that the position read below still holds for the hit tests and for
  // the tap.
  plane._speed = 0.01f;
  Frames(1);
  const Vec3 p = plane.transform().position();
  auto* click = plane.object().Find("Click")->GetComponent<GoodPilotClick>();
  const float r = R();
  struct Case {
    Vec2 at;
    bool hit;
  };
  // Offsets are in cell radii. The box is not symmetric: it takes points up to 0.8 above the
  // plane's position but only 0.4 below, and refuses 0.85 to the right or above and 0.45 below.
  const Case cases[] = {{{p.x, p.y}, true},
                        {{p.x + 0.8f * r, p.y + 0.8f * r}, true},
                        {{p.x - 0.8f * r, p.y - 0.4f * r}, true},
                        {{p.x + 0.85f * r, p.y}, false},
                        {{p.x, p.y - 0.45f * r}, false},
                        {{p.x, p.y + 0.85f * r}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(c.hit, click->HitTest(c.at)) << c.at.x - p.x << " " << c.at.y - p.y;
  const int points = GameLogic::levelPoints();
  Tap({p.x, p.y});
  // The drop costs 75 points at the tap, before it is known whether the bomb will hit.
  EXPECT_EQ(points - 75, GameLogic::levelPoints());
  ASSERT_EQ(1u, Live<PilotAmmoBase>().size());
  EXPECT_TRUE(Live<PilotAmmoBase>()[0]->isPilot);
  // This plane came from the right and flies left, so half a cell ahead means a smaller x. The
  // tolerance allows for its drift during the tap's two frames.
  EXPECT_NEAR(plane.transform().position().x - 0.5f * CONST::CELL_SIZE.x,
              Live<PilotAmmoBase>()[0]->_startPosition.x, 0.02f);
  EXPECT_EQ(GOOD_PILOT_PHASE::ATTACK, plane._phase);
  Tap({plane.transform().position().x, p.y});  // the second tap finds no target
  EXPECT_EQ(1u, Live<PilotAmmoBase>().size());
  Seconds(0.6f);
  EXPECT_EQ(GOOD_PILOT_PHASE::ESCAPE, plane._phase);
}

TEST_F(Allies, TheLevelsFirstAllyComesOnTheFirstFrameOfPlayFromTheLeft) {
  LoadAndPlay("allies_pilots.txt");
  // Loading stops as soon as play begins, so these two frames are all the time the spawner gets to
  // bring the plane.
  Frames(2);
  std::vector<GoodPilotBase*> planes = Live<GoodPilotBase>();
  ASSERT_EQ(1u, planes.size());
  EXPECT_EQ(-1, planes[0]->_side);
  EXPECT_FALSE(Enemies::_this->_wasntFirstGoodPilot);
}

TEST_F(Allies, TheSpawnerBringsFrogsInNeverMoreAtOnceThanTheLevelsCount) {
  LoadAndPlay("allies_frog.txt");
  size_t most = 0;
  int seen = 0;
  const Frog* last = nullptr;
  for (int f = 0; f < static_cast<int>(30 / host->frameSeconds()); ++f) {
    Frames(1);
    const std::vector<Frog*> frogs = Live<Frog>();
    most = std::max(most, frogs.size());
    // A frog counts as new when the pointer differs from the last one seen. A later frog could
    // reuse the same address and go uncounted, so this is a lower bound and is only checked to be
    // at least 2.
    if (!frogs.empty() && frogs[0] != last) {
      ++seen;
      last = frogs[0];
      EXPECT_NE(FROG_PHASE::NO, frogs[0]->_phase);  // the spawner ran its appearance step
    }
  }
  EXPECT_EQ(1u, most);
  EXPECT_GE(seen, 2);
}

// --- The frog.

TEST(FrogTarget, TheFarthestWithinTwoCellRadiiOrTheNearestBeyond) {
  struct Case {
    std::vector<float> d;  // in cell radii
    int chosen;
  };
  // The results fit one pass that keeps a candidate: while it is within 2 radii a farther one
  // replaces it, and once it is beyond 2 a nearer one does. So {1, 3, 2.5} goes from 1 to 3 and
  // ends on 2.5, while {3, 1} ends on 1. No distances give -1.
  const Case cases[] = {{{1, 1.5f}, 1}, {{1, 3, 2.5f}, 2}, {{3, 1}, 1},
                        {{}, -1},       {{2, 1}, 0},       {{0.5f, 2.5f, 4}, 1}};
  for (const Case& c : cases) EXPECT_EQ(c.chosen, Frog::ChooseTarget(c.d, 1)) << c.d.size();
}

class FrogOnField : public Allies {
 protected:
  // Instantiating alone is not enough: Appearance gives the frog its cell and starts its jump, so
  // the starting position passed here does not matter.
  Frog& NewFrog() {
    auto& frog = Make<Frog>(Enemies::_this->frogPrefab, {0, 0, 0});
    frog.Appearance();
    return frog;
  }
  void ToIdle(Frog& frog) {
    // A failed assertion returns only from this helper, not from the test that called it.
    ASSERT_TRUE(host->RunUntil([&] { return frog.idling(); }, 3));
  }
  // The frog's position is at its feet, so the point to press lies half a cell higher.
  Vec2 Middle(const Frog& frog) {
    const Vec3 p = frog.transform().position();
    return {p.x, p.y + 0.5f * CONST::CELL_SIZE.y};
  }
};

TEST_F(FrogOnField, AFrogSitsOnAFreeLowerCellAndTwoNeverShareOne) {
  LoadAndPlay("allies_quiet.txt");
  std::vector<Frog*> frogs;
  // Rows 5 and 6 with columns 3 to 10 give at most 16 cells, so 30 tries are sure to run out of
  // room. The log is captured anew each time, so the message can only come from the frog just
  // made.
  for (int i = 0; i < 30; ++i) {
    engine::LogCapture log;
    Frog& frog = NewFrog();
    if (log.Contains("FROG: No position")) break;
    frogs.push_back(&frog);
    ASSERT_TRUE(frog.node);
    EXPECT_TRUE(frog.node->y == 5 || frog.node->y == 6);
    EXPECT_GE(frog.node->x, 3);
    EXPECT_LE(frog.node->x, 10);
  }
  ASSERT_FALSE(frogs.empty());
  for (size_t i = 0; i < frogs.size(); ++i)
    for (size_t j = i + 1; j < frogs.size(); ++j) EXPECT_NE(frogs[i]->node, frogs[j]->node);
  Frames(1);
  // The frog that found no cell is not in the list and must not be counted either.
  EXPECT_EQ(static_cast<int>(frogs.size()), Frog::Count());
}

TEST_F(FrogOnField, ATapIsTakenOnlyWhileItIdlesAndAnEnemyCanBeEaten) {
  LoadAndPlay("allies_quiet.txt");
  Frog& frog = NewFrog();
  EXPECT_EQ(nullptr, frog.Press(Middle(frog)));  // jumping on
  ToIdle(frog);
  EXPECT_EQ(nullptr, frog.Press(Middle(frog)));  // nobody to eat
  Stand({PathClass::XToCellCenterX(9), PathClass::YToCellBottomY(3)});
  Frames(1);
  // The limit of 0.3 is on the squared distance: 0.6 away gives 0.36 and is refused, 0.5 gives
  // 0.25 and is taken.
  EXPECT_EQ(nullptr, frog.Press(Middle(frog) + Vec2(0.6f, 0)));  // 0.36 > 0.3 away
  EXPECT_EQ(&frog, frog.Press(Middle(frog) + Vec2(0.5f, 0)));
  EXPECT_EQ(FROG_PHASE::SPECIAL_START, frog._phase);
  EXPECT_EQ(nullptr, frog.Press(Middle(frog)));  // busy eating
}

TEST_F(FrogOnField, TheFrogEatsOneEnemyCreditsItOnceSpitsABonusAndLeaves) {
  LoadAndPlay("allies_quiet.txt");
  Frog& frog = NewFrog();
  ToIdle(frog);
  // Two figures the frog has to pass over: one already dead but still on the field, and one marked
  // as not edible. Only the enemy in column 9 is left to eat.
  auto& dead = Stand({PathClass::XToCellCenterX(2), PathClass::YToCellBottomY(3)}, 1);
  dead._health = 0;  // died, and was credited then
  dead._killReported = true;
  Stand({PathClass::XToCellCenterX(3), PathClass::YToCellBottomY(3)}, 100, true);  // a boss's
  auto& meal = Stand({PathClass::XToCellCenterX(9), PathClass::YToCellBottomY(3)});
  Frames(1);
  EXPECT_FALSE(dead.CanEat());
  const int kills = killCount();
  const Vec2 mouth = frog.mouth->transform().position().xy();
  // Measured before the press, while the meal still stands where it was put.
  const float d = (meal.GetCollider().center() - mouth).magnitude();
  ASSERT_EQ(&frog, frog.Press(Middle(frog)));
  EXPECT_TRUE(meal._isEating);
  // This clip's length is set from the distance, at 15 cell radii a second: a meal 3 radii away
  // takes 0.2 seconds.
  EXPECT_NEAR(d / 15 / R(), frog.animLength[5], 1e-4f);
  meal.ApplyDamage(1000);  // immune from the shot on
  EXPECT_EQ(100, meal.health());
  // Both the meal and later the frog are destroyed during the waits, so references watch for their
  // end.
  engine::Ref<StandingEnemy> ref(&meal);
  ASSERT_TRUE(host->RunUntil([&] { return frog._phase == FROG_PHASE::SPECIAL_LOOP; }, 2));
  EXPECT_EQ(kills, killCount());  // not yet: the kill comes at the end of the pull
  ASSERT_TRUE(host->RunUntil([&] { return !ref; }, 3));
  EXPECT_EQ(kills + 1, killCount());
  ASSERT_TRUE(host->RunUntil([&] { return !Bonus::all.empty(); }, 3));
  engine::Ref<Frog> frogRef(&frog);
  ASSERT_TRUE(host->RunUntil([&] { return !frogRef; }, 3));
  // Checked again after the frog has gone: neither the bonus nor the leaving may add a second
  // kill.
  EXPECT_EQ(kills + 1, killCount());
  EXPECT_EQ(0, Frog::Count());
}

TEST_F(FrogOnField, AVictimRemovedByOtherCodeDuringThePullIsNeitherMovedNorCredited) {
  LoadAndPlay("allies_quiet.txt");
  Frog& frog = NewFrog();
  ToIdle(frog);
  auto& meal = Stand({PathClass::XToCellCenterX(9), PathClass::YToCellBottomY(3)});
  Frames(1);
  ASSERT_EQ(&frog, frog.Press(Middle(frog)));
  const int kills = killCount();
  ASSERT_TRUE(host->RunUntil([&] { return frog._phase == FROG_PHASE::SPECIAL_LOOP; }, 2));
  // The pull has begun and the kill is not yet credited. The frog has to notice that its victim is
  // gone, finish its phases and leave without touching it.
  world().Destroy(meal.object());
  engine::Ref<Frog> frogRef(&frog);
  ASSERT_TRUE(host->RunUntil([&] { return !frogRef; }, 5));
  EXPECT_EQ(kills, killCount());
}

TEST_F(FrogOnField, AFrogWhoseClipsAreMissingStepsOnAndLeaves) {
  LoadAndPlay("allies_quiet.txt", kLevelId, 1, "allies_frog_gaps");
  Frog& frog = NewFrog();
  engine::Ref<Frog> ref(&frog);
  // A phase whose clip is missing must still end. The frog would otherwise stay on its cell and in
  // the count.
  ASSERT_TRUE(host->RunUntil([&] { return !ref; }, 10));
  EXPECT_EQ(0, Frog::Count());
}

TEST_F(FrogOnField, AFrogNeverTappedLeavesAfterItsFifthIdleClip) {
  LoadAndPlay("allies_quiet.txt");
  Frog& frog = NewFrog();
  engine::Ref<Frog> ref(&frog);
  // Jump on (0.5 s), five idle clips of 1 s, jump away (0.5 s).
  Seconds(5.8f);
  EXPECT_TRUE(ref);
  ASSERT_TRUE(host->RunUntil([&] { return !ref; }, 0.5f));
}

// --- The flying bomb.

TEST_F(Allies, AFlyingBombDriftsEvenWhilePausedAndItsDropHurtsOneEnemyOnce) {
  LoadAndPlay("allies_quiet.txt");
  auto& bomb = Make<FlyAmmo>(Enemies::_this->flyAmmoPrefab, {0, 0, 0});
  Frames(1);
  // The prefab was placed at the origin, so the bomb moves itself to its own start. The tolerance
  // covers the first frame's drift.
  EXPECT_NEAR(FlyAmmo::kStart.x, bomb.transform().position().x, 0.05f);
  GameLogic::Pause();
  const float x = bomb.transform().position().x;
  Frames(10);
  EXPECT_GT(bomb.transform().position().x, x);
  GameLogic::UnPause();
  const Vec3 p = bomb.transform().position();
  // Half the cell's width bounds the tap box on both axes, vertically too.
  const float c = 0.5f * CONST::CELL_SIZE.x;
  EXPECT_FALSE(bomb.HitTest({p.x + 1.001f * c, p.y}));
  EXPECT_FALSE(bomb.HitTest({p.x, p.y - 1.001f * c}));
  EXPECT_TRUE(bomb.HitTest({p.x + 0.9f * c, p.y}));
  // Both enemies stand within reach of the drop, so the test can show that only one is hurt.
  auto& a = Stand({p.x + 0.3f, -2.0f}, 5);
  auto& b = Stand({p.x + 0.35f, -2.0f}, 5);
  EXPECT_EQ(&bomb, bomb.Press(p.xy()));
  EXPECT_EQ(nullptr, bomb.Press(p.xy()));  // dropping already
  engine::Ref<FlyAmmo> ref(&bomb);
  ASSERT_TRUE(host->RunUntil([&] { return !ref; }, 5));
  // Of 10 health in all, exactly 1 is lost. The sum is checked because which of the two is hit
  // does not matter.
  EXPECT_EQ(9, a.health() + b.health()) << a.health() << " " << b.health();
}

}  // namespace
