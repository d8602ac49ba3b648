// The bosses on their test levels (tests/data/levels/boss_*.txt): health from the boss rules
// or the level, placement and hit box, the killing hit that wins (once, with the bar, the
// retreat of every enemy and the SMASHED word), the speech bubble only at a health-gated entry,
// carrot bombs through the spawner, and the cage: its pictures and sparks by health, and the
// prisoner freed at the break.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/boss_plant.h"
#include "enemies/cage_shards.h"
#include "enemies/default_boss.h"
#include "enemy_battle.h"
#include "engine/anim/animation.h"
#include "engine/render/renderable.h"
#include "forces/base_plant.h"
#include "forces/effect_burst.h"
#include "forces/forces_scene.h"
#include "screens/buble_text.h"
#include "screens/comics_text.h"
#include "screens/game_menu.h"

using enemy_test::EnemyBattle;

namespace {

class Boss : public EnemyBattle {
 protected:
  // A won boss level reaches its achievement: every test starts and ends at a first run's.
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    EnemyBattle::TearDown();
    ResetAllProgress();
  }
  // The level in play, its boss past its first frame.
  void Start(const std::string& file, int levelId = 0, bool prisoners = false) {
    Load(file, levelId, [prisoners] {
      if (!prisoners) return;
      forces_scene::Figures figures;
      figures.corn = figures.eggplant = "forces_plant";
      auto& plants = Prefabs::_this->_plantPrefabs;
      plants.resize(static_cast<size_t>(PLANT_TYPE::TOTAL));
      for (PLANT_TYPE kind : {PLANT_TYPE::CORN, PLANT_TYPE::EGGPLANT})
        plants[static_cast<size_t>(kind)] = forces_scene::PlantTemplate(kind, figures);
    });
    Play();
    host.RunFrames(1);
  }
  BaseEnemy& boss() { return *Enemies::_this->_boss.get(); }
  template <class T>
  T& bossAs() {
    return *dynamic_cast<T*>(&boss());
  }
  template <class T>
  int Count() {
    return static_cast<int>(world().FindAll<T>().size());
  }
  int Words(COMICS_TEXT word) {
    int n = 0;
    for (ComicsText* c : world().FindAll<ComicsText>())
      if (c->type == word) ++n;
    return n;
  }
  float Bar() { return 1 - GameLogic::_this->gameMenu->_progressTarget; }
  // The progress of the boss achievements, TOMATO to DRACULA.
  static std::vector<float> Progresses() {
    std::vector<float> out;
    for (int a = 0; a <= static_cast<int>(ACHIEVEMENT::DRACULA); ++a)
      out.push_back(Kelto_Progress::GetAchievementProgress(static_cast<ACHIEVEMENT>(a)));
    return out;
  }
};

struct HealthCase {
  const char* file;
  int levelId;
  bool cage;
  float health;
};
class BossHealth : public Boss, public testing::WithParamInterface<HealthCase> {};

TEST_P(BossHealth, ComesFromTheLevelOrTheBossRules) {
  const HealthCase& c = GetParam();
  Start(c.file, c.levelId);
  ASSERT_TRUE(Enemies::_this->_boss);
  EXPECT_EQ(c.cage, dynamic_cast<BossPlant*>(&boss()) != nullptr);
  EXPECT_FLOAT_EQ(c.health, boss().health());
  EXPECT_FLOAT_EQ(c.health, boss().healthMax());
  // Placed at the right edge on row 4, scaled to the characters' size.
  const engine::Vec3 p = boss().transform().position();
  EXPECT_FLOAT_EQ(PathClass::XToCellCenterX(10.75f), p.x);
  EXPECT_FLOAT_EQ(PathClass::YToCellBottomY(4), p.y);
  EXPECT_FLOAT_EQ(CONST::CHARACTER_SIZE_MULTIPLIER, boss().transform().localScale().y);
  const float r = CONST::CELL_RADIUS;
  const Orvex::Box box = boss().GetCollider();
  EXPECT_NEAR(p.x - (c.cage ? 0.65f : 0.5f) * r, box.start().x, 1e-4f);
  EXPECT_NEAR(p.y + (c.cage ? 1.5f : 1.6f) * r, box.end().y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Levels, BossHealth,
                         testing::Values(HealthCase{"boss_default.txt", 29, false, 60},
                                         HealthCase{"boss_default_plain.txt", 9, false, 190},
                                         HealthCase{"boss_cage.txt", 37, true, 100},
                                         HealthCase{"boss_cage_tomato.txt", 1, true, 18},
                                         HealthCase{"boss_cage_eggplant.txt", 17, true, 100},
                                         HealthCase{"boss_cage_froggy.txt", 64, true, 110}));

struct FallCase {
  int levelId;
  float bar;
  const char* clip;
};
class BossFall : public Boss, public testing::WithParamInterface<FallCase> {};

TEST_P(BossFall, TheKillingHitWinsOnceWithTheBarAndTheRetreatOfEveryEnemy) {
  Start("boss_default.txt", GetParam().levelId);
  host.RunFrames(4 * 60);  // two infantry are in
  ASSERT_EQ(2u, JumpEnemy::all.size());
  JumpEnemy& walker = *JumpEnemy::all.front().get();
  boss().ApplyDamage(59);
  EXPECT_FALSE(GameLogic::isEnd());
  const int before = GameLogic::levelPoints();
  boss().ApplyDamage(1);  // exactly 0 left: the killing hit
  EXPECT_TRUE(walker._retireStarted);
  EXPECT_FALSE(Enemies::_this->enabled());
  EXPECT_FLOAT_EQ(GetParam().bar, Bar());
  EXPECT_EQ(1, Words(COMICS_TEXT::SMASHED));
  // The boss's 4000, the two walkers' retreat and the two unspawned entries are paid.
  EXPECT_EQ(before + CONST::CAPTAIN_DEATH_POINTS + 2 * 80 + 2 * 80, GameLogic::levelPoints());
  EXPECT_TRUE(boss().anim->IsPlaying(GetParam().clip));
  // A second hit changes nothing.
  const int after = GameLogic::levelPoints();
  boss().ApplyDamage(5);
  EXPECT_EQ(after, GameLogic::levelPoints());
  EXPECT_EQ(1, Words(COMICS_TEXT::SMASHED));
  // The captain's fall is watched to its end; then the battle is won.
  const float clip = boss().anim->ClipLength(GetParam().clip);
  host.RunFrames(static_cast<int>(clip * 60) - 2);
  EXPECT_FALSE(GameLogic::isEnd());
  host.RunFrames(3);
  EXPECT_TRUE(GameLogic::isEnd());
  EXPECT_TRUE(GameLogic::_this->_win);
}

// Location 0 level 29 is fought to the death; level 9 is a retreat, whose bar stops at 0.65.
INSTANTIATE_TEST_SUITE_P(Levels, BossFall,
                         testing::Values(FallCase{29, 1, "death"}, FallCase{9, 0.65f, "retire"}));

TEST_F(Boss, AfterTheBattleOnlyADeathBlowStillHurts) {
  Start("boss_default.txt", 29);
  GameLogic::ForceLose();
  ASSERT_TRUE(GameLogic::isEnd());
  boss().ApplyDamage(50);
  EXPECT_FLOAT_EQ(60, boss().health());
  boss().ApplyDamage(Enemies::DEATH_DAMAGE);
  EXPECT_LE(boss().health(), 0);
}

TEST_F(Boss, NeitherBurnsNorRetreatsNorIsEaten) {
  Start("boss_default.txt", 29);
  boss().ApplyDamage(10, true);
  EXPECT_FLOAT_EQ(50, boss().health());
  boss().StartRetire();
  EXPECT_FALSE(boss()._retireStarted);
  EXPECT_FALSE(boss().CanEat());
  const Node gate(11, 4, nullptr), other(10, 4, nullptr);
  EXPECT_TRUE(boss().PumpkinCollide(gate));
  EXPECT_FALSE(boss().PumpkinCollide(other));
}

TEST_F(Boss, CarrotBombsReachTheBossThroughTheSpawner) {
  Start("boss_default.txt", 29);
  Enemies::ApplyDamageBoss(5.1f);
  EXPECT_FLOAT_EQ(60 - 5.1f, boss().health());
}

// The second entry holds the next until the boss is below half; passing it makes the boss talk.
TEST_F(Boss, SpeaksOnlyWhenTheSpawnerPassesAHealthGatedEntry) {
  Start("boss_default.txt", 29);
  host.RunFrames(4 * 60);
  ASSERT_EQ(2, Enemies::_this->_currentAppearanceEnemy);
  EXPECT_EQ(0, Count<BubleText>());
  boss().ApplyDamage(20);  // 2/3 left: the gate stays shut
  host.RunFrames(30);
  EXPECT_EQ(2, Enemies::_this->_currentAppearanceEnemy);
  EXPECT_EQ(0, Count<BubleText>());
  boss().ApplyDamage(15);  // below half
  host.RunFrames(1);
  EXPECT_EQ(3, Enemies::_this->_currentAppearanceEnemy);
  EXPECT_EQ(1, Count<BubleText>());
  // The next entries carry no gate: no more bubbles.
  host.RunFrames(5 * 60);
  EXPECT_EQ(4, Enemies::_this->_currentAppearanceEnemy);
  EXPECT_GE(1, Count<BubleText>());
}

// The fourth bubble speaks English, which this edition never shows.
TEST_F(Boss, AComplaintIsOneOfTheFirstThreeBubbles) {
  Start("boss_default.txt", 29);
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) bossAs<DefaultBoss>().HaveProblem();
  for (BubleText* bubble : world().FindAll<BubleText>()) seen.insert(bubble->object().name());
  EXPECT_EQ(40, Count<BubleText>());
  EXPECT_EQ((std::set<std::string>{"BubleText0", "BubleText1", "BubleText2"}), seen);
  // It stands above the boss for 2.5 s.
  const BubleText& one = *world().FindFirst<BubleText>();
  EXPECT_FLOAT_EQ(2.5f, one._maxTime);
  EXPECT_NEAR(boss().transform().position().y + 1, one.transform().position().y, 1e-4f);
}

TEST_F(Boss, ACageNeverSpeaks) {
  Start("boss_cage.txt", 37);
  host.RunFrames(8 * 60);
  ASSERT_EQ(3, Enemies::_this->_currentAppearanceEnemy);
  boss().ApplyDamage(60);
  host.RunFrames(1);
  EXPECT_EQ(4, Enemies::_this->_currentAppearanceEnemy);
  EXPECT_EQ(0, Count<BubleText>());
}

// --- The cage.

engine::Vec2 CageCell(BossPlant& cage) {
  return cage.cageMat->material.textureOffset;
}

struct CageHit {
  std::vector<float> hits;  // damage in shares of the full health
  int pictures, sparks, bursts;
  engine::Vec2 cell;
};
class CageHits : public Boss, public testing::WithParamInterface<CageHit> {};

TEST_P(CageHits, CrackAndSparkByHealthAtMostOneStepEachPerHit) {
  Start("boss_cage.txt", 37);
  auto& cage = bossAs<BossPlant>();
  EXPECT_EQ(BossPlant::kWhole, CageCell(cage));
  for (float share : GetParam().hits) cage.ApplyDamage(share * cage.healthMax());
  EXPECT_EQ(GetParam().pictures, cage._dmg);
  EXPECT_EQ(GetParam().sparks, cage._dmgEffect);
  EXPECT_EQ(GetParam().bursts, Count<EffectBurst>());
  EXPECT_EQ(GetParam().bursts, Words(COMICS_TEXT::CLINK));
  EXPECT_EQ(GetParam().cell, CageCell(cage));
}

INSTANTIATE_TEST_SUITE_P(Cases, CageHits,
                         testing::Values(
                             // The first hit on a full cage always sparks.
                             CageHit{{0.01f}, 0, 1, 1, BossPlant::kWhole},
                             // Full to below 0.66: one burst, one picture step, one spark step.
                             CageHit{{0.4f}, 1, 1, 1, BossPlant::kCracked},
                             // Then to 0.2: the picture and the sparks step once more (one burst).
                             CageHit{{0.4f, 0.4f}, 2, 2, 2, BossPlant::kBroken},
                             // Small hits walk the spark thresholds one by one.
                             CageHit{{0.1f, 0.1f, 0.1f}, 0, 2, 2, BossPlant::kWhole}));

TEST_F(Boss, OnATomatoLevelTheFirstHitCracksTheCage) {
  Start("boss_cage_tomato.txt", 1);
  auto& cage = bossAs<BossPlant>();
  cage.ApplyDamage(1);
  EXPECT_EQ(1, cage._dmg);
  EXPECT_EQ(BossPlant::kCracked, CageCell(cage));
}

TEST_F(Boss, BreakingTheCageFreesTheFighterAndWinsAtOnceWithoutSmashed) {
  Start("boss_cage.txt", 37, true);
  auto& cage = bossAs<BossPlant>();
  auto* prisoner = dynamic_cast<BasePlant*>(cage._plant.get());
  ASSERT_NE(nullptr, prisoner);
  EXPECT_EQ(&cage.object(), prisoner->object().parent());
  EXPECT_FLOAT_EQ(-0.5f, prisoner->transform().localScale().x);
  EXPECT_FALSE(cage.freed());
  const int before = GameLogic::levelPoints();
  cage.ApplyDamage(cage.healthMax());
  EXPECT_TRUE(cage.freed());
  EXPECT_TRUE(GameLogic::isEnd());
  EXPECT_TRUE(GameLogic::_this->_win);
  EXPECT_FALSE(cage.cage->activeSelf());
  EXPECT_TRUE(cage.plinth->activeSelf());
  EXPECT_EQ(PLANT_PHASE::VICTORY, prisoner->phase());
  EXPECT_FLOAT_EQ(-0.8f, prisoner->transform().localScale().x);
  EXPECT_EQ(0, Words(COMICS_TEXT::SMASHED));
  EXPECT_EQ(1, Count<CageShards>());
  EXPECT_FLOAT_EQ(1, Bar());
  // The cage's 500, the walker's retreat and the three unspawned entries.
  EXPECT_EQ(before + CONST::PLANT_DEATH_POINTS + 80 + 3 * 80, GameLogic::levelPoints());
}

TEST_F(Boss, TheFreedEggplantStepsOutAtItsOwnSize) {
  Start("boss_cage_eggplant.txt", 17, true);
  auto* eggplant = dynamic_cast<BasePlant*>(bossAs<BossPlant>()._plant.get());
  ASSERT_NE(nullptr, eggplant);
  boss().ApplyDamage(1000);
  EXPECT_EQ(engine::Vec3(0.17f, 0, 0.3f), eggplant->transform().localPosition());
  EXPECT_FLOAT_EQ(0.8f, eggplant->transform().localScale().x);
}

TEST_F(Boss, TheFrogInItsCageCheersWhenFreed) {
  Start("boss_cage_froggy.txt", 64);
  auto* frog = dynamic_cast<engine::Animation*>(bossAs<BossPlant>()._plant.get());
  ASSERT_NE(nullptr, frog);
  EXPECT_EQ(engine::Vec3(-0.01f, 0.2f, 0.3f), frog->transform().localPosition());
  boss().ApplyDamage(1000);
  EXPECT_TRUE(frog->IsPlaying("victory"));
  EXPECT_EQ(engine::Vec3(-0.01f, 0, 0.3f), frog->transform().localPosition());
}

// --- What a boss's fall reports.

struct ReachCase {
  const char* file;
  int levelId;
  ACHIEVEMENT achievement;  // NO: none
};
class BossAchievement : public Boss, public testing::WithParamInterface<ReachCase> {};

// The boss achievements: a cage of the tomato, pumpkin, cucumber or corn broken, the big zombie
// beaten where it must die. A retreat or another cage reaches none.
TEST_P(BossAchievement, BeatingTheBossReachesItsAchievementWhenTheLevelIsWon) {
  const ReachCase& c = GetParam();
  Start(c.file, c.levelId);
  const std::vector<float> before = Progresses();
  boss().ApplyDamage(boss().healthMax());
  host.RunFrames(2 * 60);  // the captain's fall clip
  ASSERT_TRUE(GameLogic::_this->_win);
  const std::vector<float> after = Progresses();
  for (int a = 0; a <= static_cast<int>(ACHIEVEMENT::DRACULA); ++a)
    EXPECT_FLOAT_EQ(a == static_cast<int>(c.achievement) ? 100 : before[a], after[a]) << a;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BossAchievement,
    testing::Values(ReachCase{"boss_cage_tomato.txt", 1, ACHIEVEMENT::TOMATO},
                    ReachCase{"boss_cage_pumpkin.txt", 5, ACHIEVEMENT::PUMPKIN},
                    ReachCase{"boss_cage_cucumber.txt", 34, ACHIEVEMENT::CUCUMBER},
                    ReachCase{"boss_cage.txt", 37, ACHIEVEMENT::CORN},
                    ReachCase{"boss_default.txt", 29, ACHIEVEMENT::CAPTAIN},
                    ReachCase{"boss_default.txt", 9, ACHIEVEMENT::NO},
                    ReachCase{"boss_cage_eggplant.txt", 17, ACHIEVEMENT::NO},
                    ReachCase{"boss_cage_froggy.txt", 64, ACHIEVEMENT::NO}));

}  // namespace
