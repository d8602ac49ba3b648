// The enemy base through a walker: the damage rule and its half-health look, damage after the
// end, the three effects and the power-ups that spread them, poison's achievement, the single
// kill report, and the lists that forget their members when they are removed.
#include <gtest/gtest.h>

#include <vector>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "economy/kelto_progress.h"
#include "enemies/enemy_depth_sort.h"
#include "enemies/enemy_effect.h"
#include "enemies/heavy_infantry.h"
#include "enemy_battle.h"

using enemy_test::EnemyBattle;

namespace {

// A running battle in which the spawner adds nothing of its own: after two Walker calls the enemy
// lists hold exactly two. Counts of kills, points and affected enemies in the tests rely on this.
class Enemy : public EnemyBattle {
 protected:
  void SetUp() override {
    Load("enemies_quiet.txt");
    QuietSpawner();
    Play();
    enemy_test::BuildGraph();
  }
  // Spawns a heavy infantry and runs one frame, so that tests meet it after its first update. The
  // reference is good only until the object is destroyed.
  HeavyInfantry& Walker() {
    HeavyInfantry& w = Spawn<HeavyInfantry>(ENEMY_TYPE::HEAVY_INFANTRY);
    host.RunFrames(1);
    return w;
  }
  // The step count an achievement has reached, used to see the poison streak grow and break.
  static int Level(ACHIEVEMENT a) { return Kelto_Progress::GetAchievement(a)->levelParam; }
};

}  // namespace

TEST_F(Enemy, TheHalfHealthLookComesOnceWhenAHitCrossesHalf) {
  struct Case {
    std::vector<float> hits;
    float lookOffset;  // 0.25 per change of look
    bool dead;
  };
  // Heavy infantry: 3.5 health, half at 1.75.
  const Case cases[] = {
      {{2}, 0.25f, false},         {{1, 1}, 0.25f, false}, {{1.75f}, 0.25f, false},
      {{2, 1}, 0.25f, false},      {{4}, 0, true},         {{2, 2}, 0.25f, true},
      {{1, 1, 1, 1}, 0.25f, true},
  };
  for (const Case& c : cases) {
    HeavyInfantry& w = Walker();
    for (float hit : c.hits) w.ApplyDamage(hit);
    EXPECT_FLOAT_EQ(c.lookOffset, w.smr->textureOffset.x) << c.hits.size() << " " << c.hits[0];
    EXPECT_EQ(c.dead, w.health() <= 0) << c.hits.size() << " " << c.hits[0];
    // Removes the walker at once, so the next case starts without it.
    world().DestroyImmediate(w.object());
  }
}

TEST_F(Enemy, AfterTheEndOnlyTheDeathDamageHurts) {
  HeavyInfantry& w = Walker();
  GameLogic::GameOver(true);
  ASSERT_TRUE(GameLogic::isEnd());
  // 9999 is far above the 3.5 health, so an unchanged value shows that the hit was refused, not
  // merely survived.
  w.ApplyDamage(9999);
  EXPECT_FLOAT_EQ(3.5f, w.health());
  w.ApplyDamage(Enemies::DEATH_DAMAGE);
  EXPECT_LE(w.health(), 0);
}

TEST_F(Enemy, FreezeEndsASlowdownAndASlowdownIsRefusedWhileFrozen) {
  HeavyInfantry& slowed = Walker();
  HeavyInfantry& frozen = Walker();
  ASSERT_TRUE(slowed.Slowdown(3));
  EXPECT_TRUE(slowed.slowdownObject->activeSelf());
  ASSERT_TRUE(frozen.Freeze(2));

  // The return value counts the enemies that took the effect, here one of two.
  EXPECT_EQ(1, BaseEnemy::SlowdownAll());    // the frozen one refuses
  // SlowdownAll brings 6 seconds against the 3 already running, and the larger value is kept
  // instead of the sum.
  EXPECT_FLOAT_EQ(6, slowed._slowdownTime);  // the longer time wins
  EXPECT_FALSE(frozen.slowed());

  // A freeze is accepted over a slowdown and over another freeze. It ends the slowdown, and the 2
  // seconds of the frozen walker grow to 8.
  EXPECT_EQ(2, BaseEnemy::FreezeAll());
  EXPECT_FALSE(slowed.slowed());
  EXPECT_FALSE(slowed.slowdownObject->activeSelf());
  EXPECT_FLOAT_EQ(8, slowed._freezeTime);
  EXPECT_TRUE(slowed.freezeObject->isPlaying());
  EXPECT_FLOAT_EQ(8, frozen._freezeTime);

  EXPECT_EQ(0, BaseEnemy::SlowdownAll());
  EXPECT_FALSE(slowed.Slowdown(0));
}

TEST_F(Enemy, EffectsCountDownInFrameTimeWhileTheWalkerClockStandsStill) {
  HeavyInfantry& w = Walker();
  const float clock = w._time;
  ASSERT_TRUE(w.Freeze(1));
  // The coefficient is the walker's speed factor; at 0 its own clock no longer advances, so the
  // freeze has to run on frame time or it would never end.
  EXPECT_FLOAT_EQ(0, w.GetCoef());
  // 30 frames at 60 a second take half of the one-second freeze.
  host.RunFrames(30);
  EXPECT_FLOAT_EQ(clock, w._time);
  EXPECT_NEAR(0.5f, w._freezeTime, 1e-4f);
  // 31 rather than 30, so that 61 frames in all pass the full second and rounding can't leave a
  // remnant.
  host.RunFrames(31);
  EXPECT_FALSE(w.frozen());
  EXPECT_TRUE(w.freezeDestroyObject->isPlaying());  // the ice breaks
  // The clock is compared one frame after the thaw, when the walker has had a frame at normal
  // speed.
  host.RunFrames(1);
  EXPECT_GT(w._time, clock);
}

TEST_F(Enemy, TheLongerPoisonWinsAndAKillByPoisonCountsItsAchievement) {
  HeavyInfantry& w = Walker();
  w.Poison(3);
  w.Poison(5);
  EXPECT_FLOAT_EQ(5, w._poisonTime);
  // The times are not added up: 3 then 5 gives 5, and a later 2 leaves it there.
  w.Poison(2);
  EXPECT_FLOAT_EQ(5, w._poisonTime);
  EXPECT_TRUE(w.poisonEmitter->emitting());

  // 0.51 health per second: from 0.2 health the poison kills within half a second.
  w._health = 0.2f;
  // Half a second of poison takes 0.51 * 0.5 = 0.255 health, more than the 0.2 left.
  host.RunFrames(30);
  EXPECT_LE(w.health(), 0);
  EXPECT_EQ(1, Level(ACHIEVEMENT::POISON));
  EXPECT_FALSE(BaseEnemy::poisonAch);

  // Any other kill while the battle runs breaks the streak.
  HeavyInfantry& other = Walker();
  // 10 is more than the full 3.5 health, so this is a kill by plain damage and sets the count from
  // 1 back to 0.
  other.ApplyDamage(10);
  EXPECT_EQ(0, Level(ACHIEVEMENT::POISON));
}

TEST_F(Enemy, AKillIsReportedOnceWhateverEndsTheEnemy) {
  struct Case {
    const char* name;
    void (*end)(HeavyInfantry&);
  };
  // The cases pair up the ways an enemy can end: damage, burning, retreat and its own death. The
  // second call of a pair reaches an enemy that is already ending and must not be counted or paid
  // again.
  const Case cases[] = {
      {"two blasts",
       [](HeavyInfantry& w) {
         w.ApplyDamage(5);
         w.ApplyDamage(5);
       }},
      {"burn then blast",
       [](HeavyInfantry& w) {
         w.ApplyDamage(5, true);
         w.ApplyDamage(10000);
       }},
      {"kill then retire",
       [](HeavyInfantry& w) {
         w.ApplyDamage(5);
         w.StartRetire();
       }},
      {"retire then kill",
       [](HeavyInfantry& w) {
         w.StartRetire();
         w.ApplyDamage(5);
       }},
      {"retire twice",
       [](HeavyInfantry& w) {
         w.StartRetire();
         w.StartRetire();
       }},
      {"own death twice",
       [](HeavyInfantry& w) {
         w.StartDeath(false);
         w.StartDeath(true);
       }},
      {"kill then own death",
       [](HeavyInfantry& w) {
         w.ApplyDamage(5);
         w.StartDeath(false);
       }},
  };
  int kills = 0;
  for (const Case& c : cases) {
    HeavyInfantry& w = Walker();
    c.end(w);
    // The enemies of earlier cases are not removed here, so a late second report from one of them
    // would show up in the running totals.
    host.RunFrames(2);
    ++kills;
    EXPECT_EQ(kills, GameLogic::killEnemyCount()) << c.name;
    // A retreat pays the same 80 points as a kill. After all seven cases the level stands 560
    // above its starting value.
    EXPECT_EQ(CONST::START_VALUE + 80 * kills, GameLogic::levelPoints()) << c.name;
  }
  EXPECT_EQ(kills, host.log().Count("DeathEnemy HeavyInfantry"));
}

TEST_F(Enemy, ABeingEatenEnemyTakesNoDamageAndStopsItsPhaseButNotItsEffects) {
  HeavyInfantry& w = Walker();
  ASSERT_TRUE(w.CanEat());
  w.Poison(5);
  w.StartEat();
  EXPECT_FALSE(w.CanEat());
  EXPECT_FALSE(w.CanCollide());
  // Kept to show later that being eaten holds the walker in the phase it was in.
  const auto phase = w._phase;
  const float poison = w._poisonTime;
  w.ApplyDamage(100);
  EXPECT_FLOAT_EQ(3.5f, w.health());
  // 200 frames are about 3.3 seconds, so the 5-second poison is still counting down when it is
  // compared.
  host.RunFrames(200);
  EXPECT_EQ(phase, w._phase);
  EXPECT_LT(w._poisonTime, poison);
}

TEST_F(Enemy, AMissingClipIsLoggedAndLeavesNoCurrentClip) {
  HeavyInfantry& w = Walker();
  // The walker has no clip for this animation. The call then gives 0 and sets the current clip to
  // -1, so a caller must not expect a length above 0.
  EXPECT_FLOAT_EQ(0, w.PlayAnim(static_cast<int>(JUMP_ENEMY_ANIM::SPECIAL_START), 0));
  EXPECT_EQ(-1, w._currentAnim);
  EXPECT_TRUE(host.log().Contains("NO ANIMATION: spc_start"));
}

TEST_F(Enemy, ARestartLeavesNoEnemyInAnyList) {
  Walker();
  Walker();
  // The same two walkers stand in both static lists, so each list has to forget them separately. A
  // list that didn't would keep pointing at removed enemies in the next level.
  ASSERT_EQ(2u, BaseEnemy::all.size());
  ASSERT_EQ(2u, JumpEnemy::all.size());
  ASSERT_TRUE(GameLogic::_this->PreStartLevel(false));
  host.RunFrames(1);
  EXPECT_TRUE(BaseEnemy::all.empty());
  EXPECT_TRUE(JumpEnemy::all.empty());
}

TEST_F(Enemy, ASceneChangeLeavesNoEnemyOrBagInAnyList) {
  MakeBags();
  HeavyInfantry& w = Walker();
  // The walker is entered in both depth lists, so that the handles checked after the scene change
  // once had something to point at.
  EnemyDepthSort::AddItem(&w);
  EnemyDepthSort::AddFly(&w.object());
  // The new scene is built empty, so whatever is still found in a list must come from the old one.
  engine::SceneRegistry::Register("elsewhere", -1, [](engine::Scene&) {});
  world().LoadScene("elsewhere");
  host.RunFrames(1);
  EXPECT_FALSE(GameLogic::inGame());
  EXPECT_TRUE(BaseEnemy::all.empty());
  EXPECT_TRUE(JumpEnemy::all.empty());
  EXPECT_TRUE(Fertilizer::all.empty());
  EXPECT_EQ(nullptr, Enemies::_this.get());
  // The depth lists hold handles: what was removed reads as none.
  for (const auto& item : EnemyDepthSort::enemyItems()) EXPECT_FALSE(item);
  // The static calls must still work with no battle loaded and report 0.
  EXPECT_EQ(0, Fertilizer::GetCount());
  EXPECT_EQ(0, BaseEnemy::FreezeAll());
}
