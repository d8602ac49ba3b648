// The battle controller's facade with no battle scene loaded: the level id and its parts, and
// the neutral answers that let menus and leftover objects call it freely.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "battle/const.h"
#include "battle/game_logic.h"

namespace {

// The inputs come first, then the answers expected once they are set. The rows below fill the
// fields by position, so the order here must match them.
struct IdCase {
  int level, location;
  int id, locationNumber, levelNumber;
  bool intro;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of IdCase. A failing case is then printed by its id.
void PrintTo(const IdCase& c, std::ostream* out) {
  *out << "id " << c.id;
}

class LevelId : public testing::TestWithParam<IdCase> {};

}  // namespace

TEST_P(LevelId, SplitsTruncatingTowardsZero) {
  const IdCase& c = GetParam();
  // The id is static state, so it is written here before its parts are read back.
  GameLogic::SetLevelLocationNumber(c.level, c.location);
  EXPECT_EQ(c.id, GameLogic::levelLocationNumber());
  EXPECT_EQ(c.locationNumber, GameLogic::locationNumber());
  EXPECT_EQ(c.levelNumber, GameLogic::levelNumber());
  EXPECT_EQ(c.intro, GameLogic::IsIntro());
}

// In these rows the id is level + 30 * location: {4, 2} gives 64, which splits back into 64 / 30 =
// 2 and 64 % 30 = 4. The last row does not come back as it went in: 1 - 30 = -29, which C++
// division splits into location 0 and level -29, so it is no intro. Intro is true just where the
// location read back is negative.
INSTANTIATE_TEST_SUITE_P(
    Ids, LevelId,
    testing::Values(IdCase{0, 0, 0, 0, 0, false}, IdCase{29, 0, 29, 0, 29, false},
                    IdCase{4, 2, 64, 2, 4, false}, IdCase{29, 3, 119, 3, 29, false},
                    IdCase{-1, -1, -31, -1, -1, true}, IdCase{-1, 0, -1, 0, -1, false},
                    IdCase{0, -1, -30, -1, 0, true}, IdCase{1, -1, -29, 0, -29, false}));

TEST(GameLogicWithoutBattle, AnswersNeutrally) {
  // The neutral answers hold only without a battle, so a scene that is still loaded stops the test
  // here.
  ASSERT_FALSE(GameLogic::inGame());
  // Paused and starting answer true while ended and lost answer false, so a caller that polls them
  // sees a halted battle and not a finished one.
  EXPECT_TRUE(GameLogic::isPause());
  EXPECT_TRUE(GameLogic::isStartingLevel());
  EXPECT_FALSE(GameLogic::isEnd());
  EXPECT_FALSE(GameLogic::isLose());
  EXPECT_FALSE(GameLogic::lifeSpent());
  EXPECT_EQ(BOSS_TYPE::NONE, GameLogic::bossType());
  EXPECT_EQ(nullptr, GameLogic::bonusChanses());
  EXPECT_EQ(nullptr, GameLogic::descentParameter());
  EXPECT_EQ(nullptr, GameLogic::kamikazeParameter());
  EXPECT_EQ(nullptr, GameLogic::goodPilotParameter());
  EXPECT_EQ(nullptr, GameLogic::frogParameter());
  EXPECT_EQ(nullptr, GameLogic::enemyAppearances());
  EXPECT_EQ(nullptr, GameLogic::enemyLoopAppearances());
  EXPECT_EQ(nullptr, GameLogic::shelfPositions());
  EXPECT_EQ(nullptr, GameLogic::shelfStuffs());
  EXPECT_EQ(nullptr, GameLogic::battleFog());
  EXPECT_EQ(0, GameLogic::carrotKillCount());
  EXPECT_FLOAT_EQ(0, GameLogic::boxPoints());
  EXPECT_FLOAT_EQ(0, GameLogic::currentBoxPoints());
  EXPECT_FLOAT_EQ(0.1f, GameLogic::dysonSpeed());
  EXPECT_FLOAT_EQ(CONST::BOSS_HEALTH(BOSS_TYPE::TOMATO),
                  GameLogic::GetBossHealth(BOSS_TYPE::TOMATO));
  EXPECT_FLOAT_EQ(190, GameLogic::GetBossHealth(BOSS_TYPE::SECRET));
  EXPECT_FALSE(GameLogic::CanAnnihilation());
  // GetLevel answers with a variant, and without a scene it holds the error alternative.
  EXPECT_TRUE(std::holds_alternative<DataError>(GameLogic::GetLevel(0, 0)));
}

TEST(GameLogicWithoutBattle, CommandsDoNothing) {
  int called = 0;
  // The hooks are static and capture a local by reference, so they have to be cleared before this
  // test returns.
  GameLogic::hooks.annihilation = [&] { ++called; };
  GameLogic::hooks.earthquake = [&] { ++called; };
  GameLogic::hooks.quake = [&] { ++called; };
  GameLogic::hooks.takeGadget = [&](int) { ++called; };
  GameLogic::hooks.afterUpgrade = [&] { ++called; };
  GameLogic::hooks.reload = [&] { ++called; };

  GameLogic::Pause();
  GameLogic::UnPause();
  GameLogic::TogglePause();
  GameLogic::StartLevel();
  GameLogic::GameOver(true);
  GameLogic::AddPoints(500, "KILL PLATE");
  GameLogic::DeathEnemy("Infantry");
  GameLogic::DeKillEnemy(3);
  GameLogic::AddBoxPoints(50);
  GameLogic::TakeBonus(BONUS_TYPE::RELOAD);
  GameLogic::TakeGadget(2);
  GameLogic::Annihilation();
  GameLogic::Earthquake();
  GameLogic::Quake();
  GameLogic::AfterUpgrade();
  GameLogic::SetProgress(0.5f);
  GameLogic::InitWaves({10, 20});
  GameLogic::SetCarrotKillCount(true);
  GameLogic::SetEnableEarthQuake(true);
  GameLogic::SetHint(3);

  // Each of the six hooks has its command in the list above, so one forwarded call would already
  // make this 1.
  EXPECT_EQ(0, called);
  EXPECT_FALSE(GameLogic::inGame());
  EXPECT_EQ(GAME_PHASE::MENU, GameLogic::phase());
  EXPECT_EQ(0, GameLogic::levelPoints());
  EXPECT_EQ(0, GameLogic::killEnemyCount());
  GameLogic::hooks = {};
}
