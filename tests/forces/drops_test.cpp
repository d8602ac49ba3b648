// The air drops in the shipped battle scene: the drop timing, the bomb's share of the drops,
// the parachute's descent, tapping a load (the bomb's blast, the box's bonus) and the loads
// opening without effect when the battle ends, and a restart clearing them.
#include <cmath>
#include <set>

#include "battle/const.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "drops_battle.h"
#include "forces/aerobomb.h"
#include "forces/aerobox.h"
#include "forces/parachute.h"
#include "forces_battle.h"
#include "screens/camera_debug.h"
#include "screens/comics_text.h"

namespace {

using engine::Vec2;

class Drops : public DropsBattle {
 protected:
  // The battle of the quiet level with the scheduler's own drops held back.
  void PlayByHand() {
    LoadAndPlay("drops_quiet.txt");
    scheduler()._aeroBonusTime = 1000;
  }
  // A parachute of `slot` dropped by hand and placed at its first frame; its load.
  AeroBase& DropParachute(int slot) {
    world().Instantiate(*Prefabs::aero(slot), &scheduler().object(), {50, 0, 0});
    Frames(1);
    AeroBase* load = Live<AeroBase>().back();
    return *load;
  }
  // Moves a dropped parachute so that its load hangs at a world point.
  static void HangAt(AeroBase& load, Vec2 at) {
    auto* chute = load.object().parent()->GetComponent<Parachute>();
    chute->_startPosition = {at.x, at.y, chute->_startPosition.z};
    chute->_speed = 0;
  }
  TargetEnemy& Target(Vec2 at, float health) {
    const engine::Template t{"Target", [health](engine::Object& root) {
                               root.AddComponent<TargetEnemy>().startHealth = health;
                             }};
    auto* enemy = world().Instantiate(t, nullptr, {at, 0}).GetComponent<TargetEnemy>();
    enemy->_collider = enemy->_GetCollider();
    return *enemy;
  }
};

TEST_F(Drops, TheFirstDropComesAfterTheLongestIntervalOfPlayAndTheNextWithinTheInterval) {
  Load("drops_quiet.txt");
  // The drop-in of the fighters does not count.
  Seconds(1);
  EXPECT_EQ(0, Bonuses::count);
  EXPECT_FLOAT_EQ(4, scheduler()._aeroBonusTime);
  ASSERT_TRUE(host->RunUntil([] { return GameLogic::phase() == GAME_PHASE::PLAY; }, 5));
  Seconds(3.9f);
  EXPECT_EQ(0, Bonuses::count);
  Seconds(0.2f);
  EXPECT_EQ(1, Bonuses::count);
  EXPECT_EQ(1, static_cast<int>(Live<Parachute>().size()));

  // Later drops come 2 to 4 seconds apart; a pause stops the clock.
  float last = world().time().time;
  for (int drop = 2; drop <= 8; ++drop) {
    SCOPED_TRACE(drop);
    if (drop == 5) {
      GameLogic::Pause();
      Seconds(5);
      EXPECT_EQ(4, Bonuses::count);
      GameLogic::UnPause();
      last += 5;
    }
    ASSERT_TRUE(host->RunUntil([drop] { return Bonuses::count == drop; }, 6));
    const float interval = world().time().time - last;
    EXPECT_GE(interval, 2 - 0.02f);
    EXPECT_LE(interval, 4 + 0.02f);
    last = world().time().time;
  }
}

TEST_F(Drops, TheBombShareIsNormalisedAtTheLevelStartAndOnceMoreForEachDrop) {
  LoadAndPlay("drops_quiet.txt");
  struct Row {
    float aerobomb;
    float bonuses;  // the weight of the bonus kinds, all on RELOAD
    float share;    // the bomb's share of a drop
  };
  const Row rows[] = {{1, 3, 0.2f}, {0, 3, 0}, {1, 0, 1}, {3, 1, 0.75f / 1.75f}, {0, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.aerobomb);
    BonusChanses raw;
    raw.aerobomb = row.aerobomb;
    raw.reload = row.bonuses;
    raw.minTime = 2;
    raw.maxTime = 4;
    raw.Normalize();  // as the level start does
    chances() = raw;
    EXPECT_NEAR(row.share, Bonuses::GetChanses().aerobomb, 1e-6f);
  }
  struct Pick {
    float r;
    float share;
    int slot;
  };
  const Pick picks[] = {{0, 0, 1},       {0.5f, 0.2f, 1}, {0.19f, 0.2f, 0},
                        {0.2f, 0.2f, 1}, {0.99f, 1, 0},   {1, 1, 1}};
  for (const Pick& p : picks) EXPECT_EQ(p.slot, Bonuses::AeroSlot(p.r, p.share)) << p.r;
}

TEST_F(Drops, WithNoChancesNothingIsDroppedAndTheLogSaysSo) {
  LoadAndPlay("drops_quiet.txt");
  BonusChanses none;
  none.minTime = 1;
  none.maxTime = 1;
  chances() = none;
  scheduler()._aeroBonusTime = 0.5f;
  Seconds(2.6f);
  EXPECT_EQ(0, Bonuses::count);
  EXPECT_TRUE(Live<Parachute>().empty());
  EXPECT_EQ(3, host->log().Count("no need bonus"));
}

TEST_F(Drops, AParachuteSwingsDownFromAboveTheFieldAndLeavesBelowRowNine) {
  PlayByHand();
  AeroBase& load = DropParachute(1);
  auto* chute = load.object().parent()->GetComponent<Parachute>();
  const engine::Vec3 start = chute->_startPosition;
  const float column = PathClass::CellCenterXToX(start.x);
  EXPECT_FLOAT_EQ(std::round(column), column);
  EXPECT_GE(column, 4);
  EXPECT_LE(column, 9);
  EXPECT_NEAR(PathClass::YToCellCenterY(-2), start.y, 1e-4f);
  EXPECT_GE(-start.z, 7.6f);
  EXPECT_LE(-start.z, 7.8f);
  EXPECT_GE(chute->_speed, CONST::PARACHUTE_SPEED * 0.9f);
  EXPECT_LE(chute->_speed, CONST::PARACHUTE_SPEED * 1.1f);

  Seconds(1);
  const float y = chute->transform().position().y;
  EXPECT_NEAR(start.y - chute->_time * chute->_speed * CONST::CELL_SIZE.y, y, 1e-4f);
  EXPECT_NEAR(std::sin(chute->_time) * 30, chute->transform().localEulerAngles().z, 1e-3f);
  ASSERT_TRUE(host->RunUntil([] { return AeroBase::all.empty(); }, 10));
  EXPECT_TRUE(Live<Parachute>().empty());
}

TEST_F(Drops, ALoadOpensForATapWithinSixTenthsOfACellRadius) {
  PlayByHand();
  const float edge = CONST::AERO_BONUS_TAP_RADIUS * CONST::CELL_RADIUS;
  struct Row {
    float distance;  // in tap radii
    bool opens;
  };
  const Row rows[] = {{0, true}, {0.5f, true}, {0.999f, true}, {1.001f, false}, {1.5f, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.distance);
    AeroBase& load = DropParachute(0);
    HangAt(load, {0, 3 * CONST::CELL_SIZE.y});
    Frames(1);
    const Vec2 at = load.transform().position().xy();
    EXPECT_EQ(row.opens, load.HitTest(at + Vec2(row.distance * edge, 0)));
    EXPECT_EQ(row.opens, load.HitTest(at + Vec2(0, -row.distance * edge)));
    world().Destroy(*load.object().parent());
    Frames(1);
  }
  // A tap on the field opens the load under the finger.
  AeroBase& load = DropParachute(0);
  HangAt(load, {0, 3 * CONST::CELL_SIZE.y});
  Frames(1);
  Tap(load.transform().position().xy() + Vec2(0.5f * edge, 0));
  EXPECT_TRUE(AeroBase::all.empty());
}

TEST_F(Drops, ATappedBombBurnsEveryEnemyWithinThreeCellRadii) {
  PlayByHand();
  const float r = CONST::CELL_RADIUS;
  const Vec2 at{0, 2 * CONST::CELL_SIZE.y};
  TargetEnemy& near = Target(at + Vec2(2 * r, -0.5f * r), 12);
  TargetEnemy& far = Target(at + Vec2(4 * r, -0.5f * r), 12);
  AeroBase& load = DropParachute(0);
  HangAt(load, at);
  Frames(1);
  const int words = static_cast<int>(Live<ComicsText>().size());
  CameraDebug::_this->_shakeTime = 0;
  Tap(at);
  EXPECT_TRUE(AeroBase::all.empty());
  EXPECT_GT(CameraDebug::_this->_shakeTime, 0);
  EXPECT_EQ(1, near.deaths);
  EXPECT_TRUE(near.lastBurn);
  EXPECT_EQ(0, far.deaths);
  EXPECT_FLOAT_EQ(12, far.health());
  EXPECT_GT(static_cast<int>(Live<ComicsText>().size()), words);
}

TEST_F(Drops, ATappedBoxLetsABonusFallOntoTheShelfBelow) {
  PlayByHand();
  // Column 5 has one shelf below, on row 3.
  const Vec2 at{PathClass::XToCellCenterX(5), PathClass::YToCellCenterY(0)};
  AeroBase& load = DropParachute(1);
  HangAt(load, at);
  Frames(1);
  Tap(at);
  EXPECT_TRUE(AeroBase::all.empty());
  ASSERT_EQ(1u, Bonus::all.size());
  Bonus& bonus = *Bonus::all.front();
  ASSERT_TRUE(host->RunUntil([&bonus] { return !bonus._fall; }, 3));
  EXPECT_NEAR(PathClass::YToCellBottomY(3) + Bonus::Radius(), bonus.transform().position().y,
              1e-4f);
  EXPECT_NEAR(at.x, bonus.transform().position().x, 1e-4f);
}

TEST_F(Drops, WhenTheBattleEndsEveryLoadOpensWithoutEffect) {
  PlayByHand();
  const Vec2 at{0, 2 * CONST::CELL_SIZE.y};
  TargetEnemy& near = Target(at + Vec2(CONST::CELL_RADIUS, 0), 5);
  HangAt(DropParachute(0), at);
  HangAt(DropParachute(1), at + Vec2(2, 0));
  Frames(1);
  CameraDebug::_this->_shakeTime = 0;
  GameLogic::GameOver(true);
  Frames(2);
  // The bomb still shakes the camera.
  EXPECT_GT(CameraDebug::_this->_shakeTime, 0);
  EXPECT_TRUE(AeroBase::all.empty());
  EXPECT_TRUE(Live<Parachute>().empty());
  EXPECT_TRUE(Bonus::all.empty());
  EXPECT_EQ(0, near.deaths);
  EXPECT_FLOAT_EQ(5, near.health());
}

TEST_F(Drops, ARestartClearsTheDropsAndTheirCountsAndWaitsTheLongestIntervalAgain) {
  LoadAndPlay("drops_quiet.txt");
  ASSERT_TRUE(host->RunUntil([] { return Bonuses::count == 2; }, 10));
  Bonuses::canShake = true;
  Bonuses::Reload();
  Bonuses::silverCount = Bonuses::goldCount = 1;
  ASSERT_TRUE(GameLogic::_this->PreStartLevel(false));
  Frames(1);
  EXPECT_TRUE(Live<Parachute>().empty());
  EXPECT_TRUE(AeroBase::all.empty());
  EXPECT_EQ(0, Bonuses::count);
  EXPECT_EQ(0, Bonuses::silverCount + Bonuses::goldCount);
  EXPECT_FALSE(Bonuses::canShake);
  EXPECT_FALSE(Bonuses::isReload);
  EXPECT_FLOAT_EQ(4, scheduler()._aeroBonusTime);
}

}  // namespace

// Intervals that no level file can hold (the reader refuses them) still never drop on every
// frame: what is not a finite number of seconds drops nothing.
TEST_F(Drops, AnIntervalThatIsNotAFiniteTimeDropsNothingRatherThanOnEveryFrame) {
  for (float bad : {NAN, -INFINITY, -5.0f}) {
    SCOPED_TRACE(bad);
    LoadAndPlay("drops_quiet.txt");
    GameLogic::_this->curentLevel.bonusChanses.minTime = bad;
    GameLogic::_this->curentLevel.bonusChanses.maxTime = bad;
    scheduler()._aeroBonusTime = 0.001f;  // the next frame drops and draws the next interval
    Frames(2);
    const int dropped = Bonuses::count;
    Frames(30);
    EXPECT_EQ(dropped, Bonuses::count);
    EXPECT_LE(dropped, 1);
  }
}
