// The end of a battle with the wallet and progress store (in memory, on the test host's fake
// clock): the coin and point sums of a win, the lives a battle costs or gives back, the
// hand-over to the result screen or a comic, and the connector's login.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "../enemies/enemy_battle.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/level_end.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/scene.h"
#include "engine/render/renderable.h"
#include "engine/storage/pref_store.h"
#include "forces/fertilizer.h"
#include "services/requests_server.h"

using enemy_test::EnemyBattle;

namespace {

// Shares the quiet battle setup between the reward, life and hand-over tests, with two bags of
// three points each that stay full unless a test damages them.
class End : public EnemyBattle {
 protected:
  void Start(int levelId = 0) {
    Load("enemies_quiet.txt", levelId);
    QuietSpawner();
    Play();
    MakeBags();
    host.RunFrames(1);
  }
  // Two calls are needed on a normal level because the first defeat only opens the continue offer.
  // On the intro the first call already ends the battle.
  void Lose() {
    GameLogic::GameOver(false);  // the offer
    GameLogic::GameOver(false);  // declined
  }
};

}  // namespace

struct CoinsCase {
  const char* name;
  int levelId;
  int storedPoints;  // the level's best before this win; 0 none
  bool doubleCoins;
  int picked;  // coins picked up in the battle
  int coins;   // what the win adds to the wallet
  bool needMove;
};

class WinCoins : public End, public testing::WithParamInterface<CoinsCase> {};

TEST_P(WinCoins, PayThePickedCoinsTheBagsAndTheLevel) {
  const CoinsCase& c = GetParam();
  // The best score must be stored before the battle ends, because a stored score is what makes the
  // win count as a replay with its smaller pay.
  if (c.storedPoints > 0) Kelto_Progress::AddPoints(c.levelId, c.storedPoints);
  Upgrade::setDoubleCoins(c.doubleCoins);
  Start(c.levelId);
  // The division drops any remainder, so picked has to be a multiple of COINS_SILVER for the
  // expected sum to match.
  for (int i = 0; i < c.picked / CONST::COINS_SILVER; ++i)
    GameLogic::TakeBonus(BONUS_TYPE::COIN_SILVER);
  // Read after the pickups, yet the expected gain still includes them: picked coins reach the
  // wallet only with the win.
  const int before = Upgrade::GetCoins();
  const int score = GameLogic::levelPoints();
  GameLogic::GameOver(true);
  EXPECT_EQ(before + c.coins, Upgrade::GetCoins());
  EXPECT_EQ(c.coins, LevelEnd::lastCoins);
  EXPECT_EQ(c.needMove, LevelEnd::needMove);
  // The bags' 6 points are in the score before it is stored as the level's best.
  EXPECT_EQ(score + 6000, GameLogic::levelPoints());
  // The better score is kept. A stored 5000 is beaten by the bags' 6000 alone, while a stored
  // 90000 stays as it is.
  EXPECT_EQ(std::max(score + 6000, c.storedPoints), Kelto_Progress::GetLevelPoints(c.levelId));
}

// The first win pays 30 + 60 + 360 = 450, and doubling applies to the whole sum, picked coins
// included, which gives 900. The replays pay 37 and 17, and needMove is true only for the first
// wins.
INSTANTIATE_TEST_SUITE_P(
    Wins, WinCoins,
    testing::Values(
        // First win of level 0: picked + 6 x 10 + 360.
        CoinsCase{"first", 0, 0, false, 30, 30 + 60 + 360, true},
        CoinsCase{"first_double", 0, 0, true, 30, 2 * (30 + 60 + 360), true},
        // A replay: picked + 6 x 2 + 5.
        CoinsCase{"replay", 0, 5000, false, 20, 20 + 12 + 5, false},
        CoinsCase{"replay_better_stored", 0, 90000, false, 0, 12 + 5, false},
        // Later locations pay more: level 35 (location 1, level 5) first time, 6 x 25 + 350.
        CoinsCase{"location_two", 35, 0, false, 0, 150 + 350, true}),
    [](const testing::TestParamInfo<CoinsCase>& info) { return std::string(info.param.name); });

TEST_F(End, TheUpgradeTutorialLevelTopsTheWalletUpToTheFirstUpgradeFirst) {
  // Brings the wallet to exactly 500 whatever it held before. That must not exceed PRICE_PLANT[0],
  // or there would be nothing to top up.
  Upgrade::AddCoins(500 - Upgrade::GetCoins());
  // The top-up is meant for a player who does not yet own this upgrade, so the test makes sure of
  // that first.
  ASSERT_LE(Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER, 4), 0);
  Start(CONST::TUTORIAL_UPGRADE_LEVEL_NUMBER);
  GameLogic::GameOver(true);
  // The top-up comes before the pay. In the other order the level's 60 + 360 coins would be
  // swallowed by it and the wallet would end at the bare price.
  EXPECT_EQ(CONST::PRICE_PLANT[0] + 6 * 10 + 360, Upgrade::GetCoins());
}

TEST_F(End, ALossPaysNothingAndStoresNoPoints) {
  Start();
  const int coins = Upgrade::GetCoins();
  Lose();
  EXPECT_EQ(coins, Upgrade::GetCoins());
  EXPECT_EQ(0, LevelEnd::lastCoins);
  EXPECT_EQ(0, Kelto_Progress::GetLevelPoints(0));
  // Counted once, although Lose calls GameOver twice.
  EXPECT_EQ(1, LevelEnd::loseCount);
}

// lifeChange is the net result from the start of the battle to its end, so a life taken and then
// given back shows as 0.
struct LifeCase {
  const char* name;
  int levelId;
  bool win;
  float playSeconds;
  int lifeChange;
};

class Lives : public End, public testing::WithParamInterface<LifeCase> {};

TEST_P(Lives, ABattleCostsALifeWhenLostOrLongAndAWinGivesItBack) {
  const LifeCase& c = GetParam();
  Start(c.levelId);
  const int lives = Upgrade::GetLifes();
  // 11 seconds are 660 frames, past the ten-second mark where play takes a life; 5 seconds are 300
  // frames and stay below it.
  host.RunFrames(static_cast<int>(c.playSeconds * 60));
  if (c.win)
    GameLogic::GameOver(true);
  else
    Lose();
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_EQ(lives + c.lifeChange, Upgrade::GetLifes());
}

// A loss after ten seconds costs one life, not two, because the play timer has already taken it.
// The intro cases change nothing, even when the battle is lost.
INSTANTIATE_TEST_SUITE_P(
    Battles, Lives,
    testing::Values(LifeCase{"win_after_ten_seconds", 0, true, 11, 0},
                    LifeCase{"win_within_ten_seconds", 0, true, 5, 0},
                    LifeCase{"loss_within_ten_seconds", 0, false, 5, -1},
                    LifeCase{"loss_after_ten_seconds", 0, false, 11, -1},
                    LifeCase{"intro_win_after_ten_seconds", -31, true, 11, 0},
                    LifeCase{"intro_loss_within_ten_seconds", -31, false, 5, 0}),
    [](const testing::TestParamInfo<LifeCase>& info) { return std::string(info.param.name); });

// Looks at the middle state that the table of net changes cannot show: the life is gone after 11
// seconds and comes back with the win, exactly once.
TEST_F(End, TheWinReturnsTheLifeThePlayTimerTook) {
  Start();
  const int lives = Upgrade::GetLifes();
  host.RunFrames(11 * 60);
  EXPECT_EQ(lives - 1, Upgrade::GetLifes());
  GameLogic::GameOver(true);
  EXPECT_EQ(lives, Upgrade::GetLifes());
  EXPECT_EQ(1, host.log().Count("UnSpendLife"));
}

struct HandOverCase {
  const char* name;
  int levelId;
  bool win;
  float after;        // seconds from the end to the hand-over
  const char* log;    // what the hand-over shows ("" none)
  const char* scene;  // the comic it loads ("" none)
};

class HandOver : public End, public testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, ComesFourSecondsAfterAWinOrTheIntroAndAtOnceAfterALoss) {
  const HandOverCase& c = GetParam();
  bool comicLoaded = false;
  for (const char* comic : {"04_intro", "05_final"}) {
    const std::string name = comic;
    // Stub loaders stand in for the comics, and the flag is set only by the one the case expects.
    // The flag is captured by reference, so these loaders are usable only while this test runs;
    // name and case are copied.
    engine::SceneRegistry::Register(name, -1, [&comicLoaded, name, c](engine::Scene&) {
      if (name == c.scene) comicLoaded = true;
    });
  }
  Start(c.levelId);
  engine::Object& fade = world().CreateObject("Fade");
  fade.AddComponent<engine::SpriteRenderer>();
  fade.SetActive(false);
  // Hooked up after Start, since the battle object it is attached to exists only once the level is
  // loaded. The overlay begins inactive so the test can see the intro's end switch it on.
  GameLogic::_this->fade = &fade;
  if (c.win)
    GameLogic::GameOver(true);
  else
    Lose();
  // Adding 0.5 rounds to the nearest frame: 4 seconds give 240. A loss gives 0, which skips the
  // waiting block below.
  const int frames = static_cast<int>(c.after * 60 + 0.5f);
  if (frames > 2) {
    host.RunFrames(frames / 2);
    if (std::string(c.scene) == "04_intro") {
      // The black overlay fades in at a quarter per second.
      EXPECT_TRUE(fade.activeSelf());
      // Halfway through the 4 seconds the overlay has faded for 2, so its alpha is 0.25 x 2 = 0.5.
      EXPECT_NEAR(0.25f * c.after / 2,
                  fade.GetComponent<engine::SpriteRenderer>()->material.color.a, 0.02f);
    }
    // 240 - 120 - 1 = 119 more frames make 239, one before the hand-over, so the phase must still
    // be END_LEVEL. The two frames after the block carry it past 240.
    host.RunFrames(frames - frames / 2 - 1);
    EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  }
  host.RunFrames(2);
  EXPECT_EQ(GAME_PHASE::MENU, GameLogic::phase());
  // An empty log text means a comic takes the place of the result screen, so no GameOver line of
  // either result may appear.
  if (std::string(c.log).empty()) {
    EXPECT_EQ(0, host.log().Count("GameMenu GameOver"));
  } else {
    EXPECT_EQ(1, host.log().Count(c.log));
  }
  host.RunFrames(3);  // a background load
  EXPECT_EQ(std::string(c.scene).size() > 0, comicLoaded);
  // Only the end of the intro sets this stored flag; the other endings leave it at 0.
  EXPECT_EQ(std::string(c.scene) == "04_intro" ? 1 : 0, engine::Prefs().GetInt("was_intro"));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, HandOver,
    testing::Values(HandOverCase{"loss", 0, false, 0, "GameMenu GameOver False", ""},
                    HandOverCase{"win", 0, true, 4, "GameMenu GameOver True", ""},
                    HandOverCase{"last_location_win", 95, true, 4, "", "05_final"},
                    HandOverCase{"last_location_loss", 95, false, 0, "GameMenu GameOver False", ""},
                    HandOverCase{"intro_loss", -31, false, 4, "", "04_intro"},
                    HandOverCase{"intro_win", -31, true, 4, "", "04_intro"}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

TEST_F(End, NewAchievementsAreShownBeforeTheResultScreen) {
  Start();
  GameLogic::GameOver(true);
  // Added after the win but before the four seconds are up, so it is already waiting when the
  // hand-over happens.
  Kelto_Progress::newAchievements.push_back(ACHIEVEMENT::POISON);
  host.RunFrames(4 * 60 + 2);
  EXPECT_EQ(1, host.log().Count("GameMenu ShowGotAchievement"));
  // Until the new-achievement window is part of the battle, the end screen follows at once.
  const auto& lines = host.log().lines();
  const auto shown = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("GameMenu ShowGotAchievement") != std::string::npos;
  });
  const auto over = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("GameMenu GameOver True") != std::string::npos;
  });
  // Both searches give the position of the first matching line, so the smaller one was written
  // earlier.
  EXPECT_LT(shown - lines.begin(), over - lines.begin());
}

TEST_F(End, TheConnectorLogsInAtTheEndOfEveryBattleButTheIntro) {
  Start(-31);
  GameLogic::GameOver(true);
  RequestsServer* connector = RequestsServer::Instance();
  ASSERT_NE(nullptr, connector);
  EXPECT_EQ(RequestsServer::STATE::OFFLINE, connector->state());
  int told = 0;
  // Subscribed after the intro battle, so the count covers only the second battle.
  connector->onChangeState.Subscribe([&](RequestsServer::STATE) { ++told; });
  // The same scene restarted on level 0.
  GameLogic::_levelLocationNumber = 0;
  // The level number and the file must both be in place before PreStartLevel, which reads the
  // level to play from them.
  GameLogic::_this->allLevels->location1[0] = "levels/enemies_quiet.txt";
  ASSERT_TRUE(GameLogic::_this->PreStartLevel(false));
  Play();
  GameLogic::GameOver(true);
  EXPECT_EQ(RequestsServer::STATE::CONNECTING, connector->state());
  EXPECT_EQ(1, told);
}

TEST(Connector, ALoginMovesFromOfflineToConnectingOnce) {
  engine::TestHost host;
  RequestsServer* connector = RequestsServer::Instance();
  ASSERT_NE(nullptr, connector);
  EXPECT_EQ(RequestsServer::STATE::OFFLINE, connector->state());
  std::vector<RequestsServer::STATE> told;
  connector->onChangeState.Subscribe([&](RequestsServer::STATE s) { told.push_back(s); });
  connector->Login(false, false);
  // A second login with other arguments, while the connector is already CONNECTING, neither
  // changes the state nor tells the subscribers again.
  connector->Login(true, true);
  EXPECT_EQ(RequestsServer::STATE::CONNECTING, connector->state());
  EXPECT_EQ((std::vector<RequestsServer::STATE>{RequestsServer::STATE::CONNECTING}), told);
  EXPECT_EQ("CONNECTING", EnumName(connector->state()));
  // It survives a change of scene.
  engine::SceneRegistry::Register("other", -1, [](engine::Scene&) {});
  host.world().LoadScene("other");
  host.RunFrames(1);
  // The same pointer after the load shows that the connector was kept and not built anew.
  EXPECT_EQ(connector, RequestsServer::Instance());
}
