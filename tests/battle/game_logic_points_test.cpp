// Points, kills, bonuses and gadgets during a battle (headless battle scene): the score never
// falls below 0, kill points by exact class, the box-point goal, bonuses and the links to the
// fighter line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "engine/backend/headless/test_host.h"
#include "engine/storage/paths.h"
#include "screens/game_menu.h"

namespace {

// Stand-ins named like the enemy classes: the kill table goes by the exact class.
struct Infantry {
  virtual ~Infantry() = default;
};
// Derived from a class that scores, so that a lookup which also accepted base classes would give
// it points.
struct VeteranInfantry : Infantry {};
struct GorillaEnemy {};
struct Carrot {};
struct KingBoss {};
struct Scarecrow {};

class Points : public testing::Test {
 protected:
  void SetUp() override { Start(0, "battle_plain.txt"); }
  // The hooks outlive a test and capture its locals, so they are dropped here, which also happens
  // after a failed assertion.
  void TearDown() override { GameLogic::hooks = {}; }

  // The order matters: the level id is set before the scene loads, and the level file is replaced
  // after loading, when the controller and its level list exist, but before the first frame, which
  // starts the level.
  void Start(int levelId, const std::string& file) {
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    RegisterBattleScene();
    GameLogic::_levelLocationNumber = levelId;
    host.world().LoadScene(std::string(kBattleSceneName));
    AllLevels& levels = *GameLogic::_this->allLevels;
    levels.location1[levelId] = "levels/" + file;
    host.RunFrames(1);  // the level start
    GameLogic::StartLevel();
    // A failure here returns only from Start, but as it is fatal and happens during SetUp,
    // GoogleTest skips the test body.
    ASSERT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  }

  engine::TestHost host;
};

// One call and the running score expected after it, not a change counted from the start.
struct Step {
  int value;
  int score;
};

}  // namespace

TEST_F(Points, TheScoreNeverFallsBelowZero) {
  // A battle opens with 18000 points, which the first step shows by adding nothing. The part of a
  // loss below 0 is forgotten: -50000 leaves 0, so the next 100 gives 100, and -101 then gives 0
  // instead of -1.
  const std::vector<Step> steps{{0, 18000}, {-65, 17935}, {65, 18000}, {-50000, 0},
                                {100, 100}, {-101, 0},    {0, 0}};
  for (const Step& step : steps) {
    GameLogic::AddPoints(step.value, "TOMATO SHOT");
    EXPECT_EQ(step.score, GameLogic::levelPoints()) << "after " << step.value;
  }
}

TEST_F(Points, KillsScoreByTheirExactClass) {
  struct Kill {
    std::string name;
    int points;
    // A view is enough because the reasons are string literals, which live as long as the program.
    std::string_view reason;
  };
  const std::vector<Kill> kills{
      {"Infantry", 80, "KILL INFANTRY"},
      {"HeavyInfantry", 80, "KILL HEAVY INFANTRY"},
      {"Kamikaze", 167, "KILL KAMIKAZE"},
      {"Gravedigger", 160, "KILL GRAVEDIGGER"},
      {"SeniorGravedigger", 210, "KILL SENIOR_GRAVEDIGGER"},
      {"PlateEnemy", 50, "KILL PLATE"},
      {"Pyrotechnist", 268, "KILL PYROTECHNIST"},
      {"PyrotechnistRocket", 50, "KILL ROCKET"},
      {"Shuffler", 387, "KILL SHUFFLER"},
      {"Pilot", 117, "KILL PILOT"},
      {"RedBaron", 170, "KILL RED BARON"},
      {"Elusive", 217, "KILL ELUSIVE"},
      {"Intelligent", 178, "KILL INTELLIGENT"},
      {"SturdyFellow", 268, "KILL STURDLY FELLOW"},
      {"GorillaEnemy", 0, ""},
      {"Captain", 4000, "KILL CAPTAIN"},
      {"Dracula", 5000, "KILL DRACULA"},
      {"Zombopoleon", 6000, "KILL ZOMBOPOLEON"},
      {"Dyson", 5500, "KILL DYSON"},
      {"KingBoss", 7000, "KILL KING"},
      {"BossPlant", 500, "KILL PLANT BOX"},
      {"Carrot", -100, "KILL CARROT"},
      {"CarrotBox", -100, "KILL CARROT"},
      {"JumpEnemy", 0, ""},
  };
  int counted = 0;
  for (const Kill& kill : kills) {
    // Taking the score before each kill checks every row by itself. The score starts high enough
    // for the -100 of the carrots to be taken in full, clear of the limit at 0.
    const int before = GameLogic::levelPoints();
    GameLogic::DeathEnemy(kill.name);
    ++counted;
    EXPECT_EQ(before + kill.points, GameLogic::levelPoints()) << kill.name;
    // The reason is looked up separately from the kill, and classes worth 0 points have an empty
    // one.
    EXPECT_EQ(kill.reason, GameLogic::KillPointsOf(kill.name).reason) << kill.name;
    EXPECT_TRUE(host.log().Contains("DeathEnemy " + kill.name));
  }
  EXPECT_EQ(counted, GameLogic::killEnemyCount());  // every class counts as a kill
}

TEST_F(Points, KillsByTypeMatchTheClassItselfNotItsBase) {
  // This overload takes the type itself, so the expected scores build on each other: 18000 + 80 =
  // 18080, unchanged by the next three kills, then -100 and +7000 give 24980.
  GameLogic::DeathEnemy(typeid(Infantry));
  EXPECT_EQ(18080, GameLogic::levelPoints());
  GameLogic::DeathEnemy(typeid(VeteranInfantry));  // a subclass earns nothing here
  GameLogic::DeathEnemy(typeid(GorillaEnemy));     // the gorilla scores itself
  GameLogic::DeathEnemy(typeid(Scarecrow));        // an unlisted class
  EXPECT_EQ(18080, GameLogic::levelPoints());
  GameLogic::DeathEnemy(typeid(Carrot));
  GameLogic::DeathEnemy(typeid(KingBoss));
  EXPECT_EQ(18080 - 100 + 7000, GameLogic::levelPoints());
  // All six calls count as kills, including the three that earned nothing.
  EXPECT_EQ(6, GameLogic::killEnemyCount());
  EXPECT_TRUE(host.log().Contains("DeathEnemy VeteranInfantry"));

  GameLogic::DeKillEnemy(2);  // an allied bomb's kills are taken off again
  EXPECT_EQ(4, GameLogic::killEnemyCount());
}

TEST_F(Points, BoxPointsOnALevelWithoutABoxGoalNeverWinIt) {
  GameLogic::AddBoxPoints(5);
  GameLogic::AddBoxPoints(500);
  // The points still add up without a goal, 5 + 500 = 505; they just do not end the battle.
  EXPECT_FLOAT_EQ(505, GameLogic::currentBoxPoints());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
}

// A plain test without the fixture, because each case needs a battle of its own: a win ends the
// battle, and box points would carry over into the next case.
TEST(BoxGoal, IsWonExactlyWhenTheGoalIsReached) {
  struct Case {
    std::vector<float> added;
    float total;
    bool won;
  };
  // A win needs the total to reach 20: 10 + 9.5 stops at 19.5 and the last 0.5 wins. In the third
  // case 5 - 10 is held at 0, so the final 5 gives 5 and not 0. A total above the goal is kept, as
  // 25 shows.
  const std::vector<Case> cases{
      {{5, 5, 5}, 15, false},
      {{-10}, 0, false},             // never below 0
      {{5, -10, 5}, 5, false},       // the clamp loses the part below 0
      {{10, 9.5f, 0.5f}, 20, true},  // the last fraction that was needed
      {{25}, 25, true},
  };
  for (const Case& c : cases) {
    engine::TestHost host;
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    RegisterBattleScene();
    // Same order as in Points::Start: the id before loading, the level file between loading and
    // the first frame.
    GameLogic::_levelLocationNumber = 7;
    host.world().LoadScene(std::string(kBattleSceneName));
    GameLogic::_this->allLevels->location1[7] = "levels/battle_box.txt";
    host.RunFrames(1);
    GameLogic::StartLevel();
    // The cases are worked out for a goal of 20, so a changed level file stops the test here.
    ASSERT_FLOAT_EQ(20, GameLogic::boxPoints());
    for (float value : c.added) GameLogic::AddBoxPoints(value);
    EXPECT_FLOAT_EQ(c.total, GameLogic::currentBoxPoints());
    EXPECT_EQ(c.won, GameLogic::isEnd());
    // Ending alone would also fit a defeat, so a win is told by ended and not lost together.
    EXPECT_EQ(c.won, GameLogic::isEnd() && !GameLogic::isLose());
    if (c.won) {
      EXPECT_FLOAT_EQ(0, GameLogic::_this->gameMenu->_progressTarget);  // the bar shows it done
    }
  }
}

TEST_F(Points, BonusesByKind) {
  // The hooks write into one list, so the comparison checks their order as well as which of them
  // ran.
  std::vector<std::string> calls;
  GameLogic::hooks.reload = [&] { calls.push_back("reload"); };
  GameLogic::hooks.restoreHealth = [&] {
    calls.push_back("health");
    return 1;
  };
  GameLogic::hooks.freezeAll = [&] { calls.push_back("freeze"); };
  GameLogic::hooks.slowdownAll = [&] {
    calls.push_back("slow");
    return 4;
  };
  GameLogic::hooks.poisonAll = [&] { calls.push_back("poison"); };
  GameLogic::hooks.enableShake = [&] { calls.push_back("shake"); };

  // AEROBOMB and TOTAL are part of the run but add no entry to the list, so seven bonuses leave
  // five calls.
  for (BONUS_TYPE type :
       {BONUS_TYPE::RELOAD, BONUS_TYPE::HEALTH, BONUS_TYPE::FROZE, BONUS_TYPE::SLOW,
        BONUS_TYPE::POISON, BONUS_TYPE::AEROBOMB, BONUS_TYPE::TOTAL})
    GameLogic::TakeBonus(type);
  EXPECT_EQ((std::vector<std::string>{"reload", "health", "freeze", "slow", "poison"}), calls);
  EXPECT_EQ(0, GameLogic::coinsCoins());
  EXPECT_EQ(18000, GameLogic::levelPoints());  // bonuses themselves score nothing

  GameLogic::TakeBonus(BONUS_TYPE::COIN_GOLD);
  GameLogic::TakeBonus(BONUS_TYPE::COIN_GOLD);
  GameLogic::TakeBonus(BONUS_TYPE::COIN_SILVER);
  // Coins add up over several bonuses: two gold and one silver make 50 together.
  EXPECT_EQ(50, GameLogic::coinsCoins());

  GameMenu& menu = *GameLogic::_this->gameMenu;
  // Checked before the bonus too, so that the later check proves the bonus itself switched the
  // button on.
  EXPECT_FALSE(menu.earthQuakeButton);
  GameLogic::TakeBonus(BONUS_TYPE::EARTHQUAKE);
  EXPECT_EQ("shake", calls.back());
  EXPECT_TRUE(menu.earthQuakeButton);
}

TEST_F(Points, GadgetsAndSpecialAttacksGoToTheFighterLine) {
  std::vector<std::string> calls;
  // An empty hook has to be answered with false here, since calling an empty std::function would
  // throw.
  EXPECT_FALSE(GameLogic::CanAnnihilation());  // nothing registered yet
  GameLogic::hooks.takeGadget = [&](int index) {
    calls.push_back("gadget " + std::to_string(index));
  };
  GameLogic::hooks.annihilation = [&] { calls.push_back("annihilation"); };
  GameLogic::hooks.canAnnihilation = [] { return true; };
  GameLogic::hooks.earthquake = [&] { calls.push_back("earthquake"); };
  GameLogic::hooks.quake = [&] { calls.push_back("quake"); };
  GameLogic::hooks.afterUpgrade = [&] { calls.push_back("after upgrade"); };

  // With a battle running the commands reach their hooks, one call for each, in the order given,
  // and the gadget index 3 arrives unchanged.
  GameLogic::TakeGadget(3);
  GameLogic::Annihilation();
  GameLogic::Earthquake();
  GameLogic::Quake();
  GameLogic::AfterUpgrade();
  EXPECT_TRUE(GameLogic::CanAnnihilation());
  EXPECT_EQ((std::vector<std::string>{"gadget 3", "annihilation", "earthquake", "quake",
                                      "after upgrade"}),
            calls);
}
