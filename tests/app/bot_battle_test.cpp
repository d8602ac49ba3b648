// A whole battle, headless, from the first walker to the end: with the bot playing a level of
// infantry is won, with nobody playing it is lost; both end in the controller's end phase with
// the wallet and the progress updated. On a level that opens with a tutorial hint the bot
// closes it with its button and still wins, and an idle player who only closes the hint still
// loses; the temporary-upgrade offer is answered either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "enemies/enemies_scene.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/forces_scene.h"
#include "forces/plant_control.h"

namespace {

constexpr int kLevelId = 12;  // a level with no tutorial hint
constexpr float kLevelSeconds = 180;

// The battle scene with everything a battle of infantry needs, and the pointer input.
void BuildWholeBattle(engine::Scene& scene) {
  BuildGameBattleScene(scene, FixtureBattleFigures());
}

class WholeBattle : public testing::Test {
 protected:
  void TearDown() override { GameLogic::hooks = {}; }

  void Load(int levelId = kLevelId) {
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    engine::SceneRegistry::Register(std::string(kBattleSceneName), -1, BuildWholeBattle);
    GameLogic::_levelLocationNumber = levelId;
    host.world().LoadScene(std::string(kBattleSceneName));
    ASSERT_TRUE(GameLogic::inGame());
    (*&GameLogic::_this->allLevels->location1)[levelId] = "levels/forces_bot_infantry.txt";
    coins = Upgrade::GetCoins();
    lives = Upgrade::GetLifes();
  }
  // Runs the battle to its end phase (or the time limit), the bot playing when given.
  bool Play(Bot* bot) {
    const int frames = static_cast<int>(kLevelSeconds / host.frameSeconds());
    for (int i = 0; i < frames; ++i) {
      if (bot) bot->Step();
      host.RunFrames(1);
      if (GameLogic::phase() == GAME_PHASE::PLAY && Upgrade::tempUpgrade != UPGRADE_ENTITY::ALL)
        playedUpgraded = true;
      if (GameLogic::phase() == GAME_PHASE::END_LEVEL) return true;
    }
    return false;
  }

  engine::TestHost host;
  int coins = 0;
  int lives = 0;
  // The battle went on with a temporary upgrade.
  bool playedUpgraded = false;
};

}  // namespace

TEST_F(WholeBattle, TheBotWinsALevelOfInfantry) {
  Load();
  Bot bot;
  ASSERT_TRUE(Play(&bot)) << "the battle did not end";
  EXPECT_TRUE(GameLogic::_this->_win);
  EXPECT_GT(bot.stats().volleys, 10);
  EXPECT_GT(GameLogic::killEnemyCount(), 9);
  EXPECT_GT(Upgrade::GetCoins(), coins);
  EXPECT_GT(Kelto_Progress::GetLevelPoints(kLevelId), 0);
  EXPECT_GE(Kelto_Progress::GetLevelStars(0, kLevelId), 1);
  EXPECT_EQ(lives, Upgrade::GetLifes());  // the life the play took comes back
}

TEST_F(WholeBattle, WithNobodyPlayingTheBattleIsLost) {
  Load();
  ASSERT_TRUE(Play(nullptr)) << "the battle did not end";
  EXPECT_FALSE(GameLogic::_this->_win);
  EXPECT_EQ(0, Kelto_Progress::GetLevelPoints(kLevelId));
  EXPECT_TRUE(Kelto_Progress::WasPlayed(0, kLevelId));
  EXPECT_EQ(lives - 1, Upgrade::GetLifes());
  EXPECT_EQ(coins, Upgrade::GetCoins());
}

TEST_F(WholeBattle, TheBotClosesTheOpeningHintAndWinsTheLevel) {
  Load(CONST::TUTORIAL_SUNFLOWER_LEVEL_NUMBER);
  Bot bot;
  ASSERT_TRUE(Play(&bot)) << "the battle did not end";
  EXPECT_TRUE(host.log().Contains("hint 0"));
  EXPECT_GE(bot.stats().popupPresses, 1);
  EXPECT_TRUE(GameLogic::_this->_win);
}

TEST_F(WholeBattle, AnIdlePlayerWhoClosesTheHintStillLoses) {
  Load(CONST::TUTORIAL_SUNFLOWER_LEVEL_NUMBER);
  Bot::Options idle;
  idle.fight = false;
  Bot bot(idle);
  ASSERT_TRUE(Play(&bot)) << "the battle did not end";
  EXPECT_GE(bot.stats().popupPresses, 1);
  EXPECT_EQ(0, bot.stats().volleys);
  EXPECT_FALSE(GameLogic::_this->_win);
}

TEST_F(WholeBattle, TheBotAnswersTheTemporaryUpgradeOfferEitherWay) {
  for (const bool take : {true, false}) {
    SCOPED_TRACE(take ? "taken" : "turned down");
    Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
    playedUpgraded = false;
    Load(CONST::TEMP_UPGRADE_LEVEL[0]);
    Bot::Options options;
    options.takeTempUpgrade = take;
    Bot bot(options);
    ASSERT_TRUE(Play(&bot)) << "the battle did not end";
    EXPECT_TRUE(host.log().Contains("temporary upgrade of 0 from level 0"));
    EXPECT_GE(bot.stats().popupPresses, 1);
    EXPECT_EQ(take, playedUpgraded);
    EXPECT_TRUE(GameLogic::_this->_win);
    EXPECT_EQ(UPGRADE_ENTITY::ALL, Upgrade::tempUpgrade);  // the end takes it back
  }
}
