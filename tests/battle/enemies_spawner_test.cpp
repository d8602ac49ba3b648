// The wave spawner on small appearance lists (tests/data/levels/enemies_*.txt): spawn times,
// the wait-for-death hold, the boss-health gate, wave marks, the loop list and its penalty,
// the end of wave levels and box-points levels, the ambient sounds, and the boss and carrot
// outcomes with the early end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../enemies/enemy_battle.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_level.h"
#include "battle/game_logic.h"
#include "battle/level_limits.h"
#include "battle/prefabs.h"
#include "engine/audio/audio_source.h"
#include "screens/game_menu.h"

using enemy_test::EnemyBattle;

namespace {

// A boss that stands at the right of the field with 100 health.
class TestBoss : public BaseEnemy {
 public:
  void Init() override { _health = _healthMax = 100; }
};

void AddTestBoss() {
  auto& bosses = Prefabs::_this->_bossPrefabs;
  bosses.resize(6);
  bosses[1] = {"TestBoss", [](engine::Object& root) { root.AddComponent<TestBoss>(); }};
}

class Spawner : public EnemyBattle {
 protected:
  void Start(const std::string& file, int levelId = 0, bool boss = false) {
    // Without the test's boss, no boss template at all: the spawner finds none to make.
    Load(file, levelId, [boss] {
      if (boss)
        AddTestBoss();
      else
        Prefabs::_this->_bossPrefabs.clear();
    });
    Play();
  }
  Enemies& spawner() { return *Enemies::_this; }
  GameMenu& menu() { return *GameLogic::_this->gameMenu; }
  int spawned() { return spawner()._currentAppearanceEnemy; }
  static int Walkers() { return static_cast<int>(JumpEnemy::all.size()); }
  // Frames until the spawner has taken `count` main-list entries; -1 if not within `seconds`.
  int FramesUntilSpawned(int count, float seconds) {
    for (int i = 1; i <= static_cast<int>(seconds * 60); ++i) {
      host.RunFrames(1);
      if (spawned() >= count) return i;
    }
    return -1;
  }
  void KillAllWalkers() {
    for (const auto& ref : JumpEnemy::all)
      if (JumpEnemy* w = ref.get()) w->ApplyDamage(100);
  }
};

}  // namespace

TEST_F(Spawner, TheFirstEntryComesOnTheFirstFrameOfPlayAndTheNextAfterItsDelay) {
  Start("enemies_two.txt");
  EXPECT_FLOAT_EQ(10, spawner().levelTime);
  EXPECT_EQ(0, spawned());
  host.RunFrames(1);
  EXPECT_EQ(1, spawned());
  EXPECT_EQ(1, Walkers());
  const int frames = FramesUntilSpawned(2, 6);
  EXPECT_GE(frames, 298);
  EXPECT_LE(frames, 300);
  EXPECT_EQ(2, Walkers());
  // The bar follows the level clock and is full at 10 s.
  host.RunFrames(600 - 1 - frames);
  EXPECT_NEAR(0.0f, menu()._progressTarget, 0.01f);
  EXPECT_GT(menu()._progressTarget, -1e-6f);
}

TEST_F(Spawner, TheClockStandsStillWhilePausedAndBeforePlay) {
  Load("enemies_two.txt");
  host.RunFrames(120);  // the fighters' drop-in
  EXPECT_EQ(0, spawned());
  Play();
  host.RunFrames(1);
  GameLogic::Pause();
  host.RunFrames(600);
  EXPECT_EQ(1, spawned());
  EXPECT_NEAR(1.0f / 60, spawner()._time, 1e-5f);
}

TEST_F(Spawner, AWaitForDeathEntryHoldsTheNextUntilAtMostOneEnemyIsLeft) {
  Start("enemies_wait.txt");
  ASSERT_GT(FramesUntilSpawned(2, 2), 0);
  host.RunFrames(60 * 40);  // far past the third entry's 30 s
  EXPECT_EQ(2, spawned());
  EXPECT_NEAR(spawner()._appearanceTime - 0.1f, spawner()._time, 1e-4f);  // held just short
  // One killed: once it has fallen away, one is left and the third comes at once.
  JumpEnemy::all.front()->ApplyDamage(100);
  EXPECT_EQ(2, spawned());
  const int frames = FramesUntilSpawned(3, 3);
  EXPECT_GT(frames, 30);
  EXPECT_LT(frames, 90);
}

TEST_F(Spawner, TheBossGateCallsTheNextEntryEarlyOnceTheBossIsBelowItsShare) {
  Start("enemies_gate.txt", 0, true);
  ASSERT_NE(nullptr, spawner()._boss.get());
  host.RunFrames(60 * 5);
  EXPECT_EQ(1, spawned());
  spawner()._boss->_health = 49;
  host.RunFrames(1);
  EXPECT_EQ(2, spawned());
  EXPECT_NEAR(0.49f, Enemies::bossHealthPercent(), 1e-6f);
}

TEST_F(Spawner, WithoutABossTheGateOpensAtOnce) {
  Start("enemies_gate.txt");
  EXPECT_EQ(nullptr, spawner()._boss.get());
  EXPECT_EQ(2, FramesUntilSpawned(2, 1));
  EXPECT_FLOAT_EQ(0, Enemies::bossHealthPercent());
}

TEST_F(Spawner, AWaveEntryMakesNoEnemySoundsTheAlarmAndMarksTheBar) {
  EXPECT_EQ((std::vector<float>{7, 12}),
            Enemies::WaveMarks(
                {{ENEMY_TYPE::INFANTRY, 3}, {ENEMY_TYPE::WAVE, 4}, {ENEMY_TYPE::INFANTRY, 5}}));
  Start("enemies_wave.txt");
  ASSERT_EQ(1u, menu()._waves.size());
  EXPECT_FLOAT_EQ(1 - 7.0f / 12, menu()._waves[0]);
  const int frames = FramesUntilSpawned(2, 4);
  EXPECT_NEAR(180, frames, 2);
  EXPECT_EQ(1, Walkers());
  auto* source = spawner().object().GetComponent<engine::AudioSource>();
  ASSERT_TRUE(source->clip);
  EXPECT_EQ("wave_alarm", source->clip->name);
  EXPECT_TRUE(source->isPlaying());
  // Its delay still runs: the next entry comes at 3 + 4 s.
  EXPECT_NEAR(420, frames + FramesUntilSpawned(3, 5), 2);
  EXPECT_EQ(2, Walkers());
}

struct LoopCase {
  const char* file;
  int penalty;
  int walkingBoss;  // the walking boss comes in once the main list is done
};
class LoopList : public Spawner, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopList, RunsRoundAndEachLoopSpawnCostsTwiceItsPointsExceptOnWalkingBossLevels) {
  Start(GetParam().file);
  host.RunFrames(1);  // the main list's only entry
  // Then the loop from 0 s: INFANTRY, HEAVY_INFANTRY at 1 s, WAVE at 2 s, INFANTRY at 3 s.
  host.RunFrames(60 * 3 + 30);
  EXPECT_EQ(3 + GetParam().walkingBoss, Walkers());
  EXPECT_EQ(1, spawner()._currentAppearanceLoopEnemy);
  EXPECT_EQ(CONST::START_VALUE - 3 * GetParam().penalty, GameLogic::levelPoints());
}

INSTANTIATE_TEST_SUITE_P(Levels, LoopList,
                         testing::Values(LoopCase{"enemies_loop.txt", 2 * 80, 0},
                                         LoopCase{"enemies_loop_dyson.txt", 0, 1}));

TEST_F(Spawner, ALoopWithoutDelaysSpawnsOnePassPerFrame) {
  Start("enemies_loop.txt");
  GameLogic::_this->curentLevel.enemyLoopAppearances = {{ENEMY_TYPE::INFANTRY, 0},
                                                        {ENEMY_TYPE::INFANTRY, 0}};
  host.RunFrames(1);
  for (int frame = 1; frame <= 3; ++frame) {
    host.RunFrames(1);
    EXPECT_EQ(2 * frame, Walkers()) << frame;
  }
  EXPECT_EQ(CONST::START_VALUE - 6 * 160, GameLogic::levelPoints());
  // A level file with such a loop is refused when it is read.
  const auto read = GameLevel::Parse(
      "ENEMY_APPEARANCE\nWAVE 1\nENEMY_LOOP_APPEARANCE\nINFANTRY 0\nINFANTRY 0\nBOSS_TYPE\nDEFAULT",
      "loop.txt");
  ASSERT_TRUE(std::holds_alternative<DataError>(read));
  EXPECT_EQ("deltaTime", std::get<DataError>(read).field);
}

TEST_F(Spawner, AWaveLevelIsWonOnTheFirstFrameTheFieldIsClear) {
  Start("enemies_one.txt");
  host.RunFrames(2);
  ASSERT_EQ(1, Walkers());
  KillAllWalkers();
  // The falling walker still counts until it is gone.
  host.RunFrames(10);
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  ASSERT_TRUE(host.RunUntil([] { return JumpEnemy::all.empty(); }, 3));
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  host.RunFrames(1);
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_FALSE(GameLogic::isLose());
}

TEST_F(Spawner, ABoxPointsLevelShortOfItsGoalIsLostAndAContinueStartsTheWavesAgain) {
  Start("enemies_box.txt");
  host.RunFrames(2);
  KillAllWalkers();
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::_this->_showAdditionalLife; }, 3));
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_TRUE(Enemies::gourmetEnd);
  GameLogic::ContinueAfterGameOver();
  EXPECT_FALSE(Enemies::gourmetEnd);
  EXPECT_EQ(0, spawned());
  host.RunFrames(1);
  EXPECT_EQ(1, spawned());
  EXPECT_EQ(1, Walkers());
}

struct EarlyCase {
  const char* file;
  int paid;
};
class EarlyEnd : public Spawner, public testing::WithParamInterface<EarlyCase> {};

TEST_P(EarlyEnd, PaysTheUnspawnedEntriesAndRetiresEveryEnemy) {
  Start(GetParam().file);
  host.RunFrames(1);
  ASSERT_EQ(1, Walkers());
  Enemies::StartWin();
  // The retreating walker is credited as a kill at once.
  EXPECT_EQ(1, GameLogic::killEnemyCount());
  EXPECT_EQ(CONST::START_VALUE + 80 + GetParam().paid, GameLogic::levelPoints());
  EXPECT_TRUE(JumpEnemy::all.front()->_retireStarted);
  EXPECT_FALSE(spawner().enabled());
  const float clock = spawner()._time;
  host.RunFrames(10);
  EXPECT_FLOAT_EQ(clock, spawner()._time);
}

INSTANTIATE_TEST_SUITE_P(Levels, EarlyEnd,
                         testing::Values(EarlyCase{"enemies_early.txt", 4 * 80},
                                         EarlyCase{"enemies_early_dyson.txt", 0}));

struct BossWinCase {
  const char* file;
  bool boss;
  bool wins;
};
class BossWin : public Spawner, public testing::WithParamInterface<BossWinCase> {};

TEST_P(BossWin, WinsWhenTheBossIsGoneButNeverOnSecretLevels) {
  Start(GetParam().file, 0, GetParam().boss);
  Enemies::CheckBossWin();
  EXPECT_EQ(GetParam().wins, GameLogic::isEnd());
}

INSTANTIATE_TEST_SUITE_P(Levels, BossWin,
                         testing::Values(BossWinCase{"enemies_gate.txt", true, false},
                                         BossWinCase{"enemies_gate.txt", false, true},
                                         BossWinCase{"enemies_secret.txt", false, false},
                                         BossWinCase{"enemies_quiet.txt", false, false}));

struct CarrotCase {
  std::vector<bool> kills;  // true killed, false saved, in order
  bool ended, won;
};
class Carrots : public Spawner, public testing::WithParamInterface<CarrotCase> {};

// Three carrots, two may be lost.
TEST_P(Carrots, LoseOnTheAllowedKillAndWinWhenAllAreThrough) {
  const CarrotCase& c = GetParam();
  Start("enemies_carrot.txt");
  ASSERT_EQ(3, spawner()._carrotCount);
  for (bool kill : c.kills) {
    if (kill)
      Enemies::KillCarrot();
    else
      Enemies::ReachCarrot();
  }
  EXPECT_EQ(c.ended, GameLogic::isEnd());
  EXPECT_EQ(c.won, c.ended && !GameLogic::isLose());
  // No continue offer on a carrot loss.
  EXPECT_EQ(nullptr, BaseMenu::activePopupMenu());
  std::vector<int> marks;
  for (const auto& mark : menu()._carrotChecks)
    if (mark.shown) marks.push_back(mark.sprite);
  std::vector<int> expected;
  for (bool kill : c.kills) expected.push_back(kill ? 0 : 1);
  EXPECT_EQ(expected, marks);
}

INSTANTIATE_TEST_SUITE_P(Cases, Carrots,
                         testing::Values(CarrotCase{{true}, false, false},
                                         CarrotCase{{true, true}, true, false},
                                         CarrotCase{{false, false, true}, true, true},
                                         CarrotCase{{false, true, false}, true, true}));

class SilentLevels : public Spawner, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(SilentLevels, SomeLevelsHaveNoAmbientSound) {
  const auto [levelId, heard] = GetParam();
  Load("enemies_two.txt", levelId, [] {
    for (int i = 0; i < 7; ++i)
      Enemies::_this->sounds[i] =
          std::make_shared<engine::AudioClip>(engine::AudioClip{"ambient", 2});
  });
  Play();
  host.RunFrames(2);
  auto* source = spawner().object().GetComponent<engine::AudioSource>();
  EXPECT_EQ(heard, source->isPlaying() && source->clip && source->clip->name == "ambient");
  EXPECT_GE(spawner()._soundTime, 9);
}

INSTANTIATE_TEST_SUITE_P(Levels, SilentLevels,
                         testing::Values(std::pair{0, true}, std::pair{12, false},
                                         std::pair{28, false}, std::pair{33, false},
                                         std::pair{41, false}, std::pair{13, true}));

TEST_F(Spawner, DelaysAndSpeedsThatNoLevelFileCouldHoldStillGiveAFiniteClockAndBoundedSpawns) {
  struct Case {
    float delay;
    float speedScale;
    bool nextAtOnce;  // the next entry comes on the same frame
  };
  const Case cases[] = {
      {NAN, NAN, true},         {-5, INFINITY, true}, {-INFINITY, -INFINITY, true},
      {INFINITY, 1e10f, false}, {1e30f, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << ", speed " << c.speedScale);
    Start("enemies_two.txt");
    GameLogic::_this->curentLevel.enemyAppearances = {
        {ENEMY_TYPE::INFANTRY, c.delay, 0, false, c.speedScale}, {ENEMY_TYPE::INFANTRY, 1}};
    host.RunFrames(1);
    EXPECT_EQ(c.nextAtOnce ? 2 : 1, spawned());
    EXPECT_TRUE(std::isfinite(spawner()._appearanceTime));
    EXPECT_LE(spawner()._appearanceTime, LevelLimits::kMaxSeconds + 1);
    for (const auto& ref : JumpEnemy::all) {
      const float speed = ref.get()->speedScale;
      EXPECT_GE(speed, LevelLimits::kMinSpeedScale);
      EXPECT_LE(speed, LevelLimits::kMaxSpeedScale);
    }
    host.RunFrames(5);  // the walkers' clips play at that speed without stalling the frame
    EXPECT_TRUE(std::isfinite(spawner()._time));
  }
}
