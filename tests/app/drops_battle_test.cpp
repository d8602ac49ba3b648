// Whole battles with the drops, headless, on several seeds: the bot picks up the coin drops of
// a level and ends it with more coins than the same level without drops, and taps air bombs
// over the walkers; a bonus-only level is won once its budget is spent; with nobody playing, a
// level with drops is still lost.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/aero_base.h"
#include "forces/bonus.h"
#include "forces/bonuses.h"

namespace {

constexpr int kLevelId = 12;  // a level with no tutorial hint
constexpr float kLevelSeconds = 180;
constexpr std::uint32_t kSeeds[] = {1, 7, 23};

struct Outcome {
  bool ended = false;
  bool won = false;
  int coins = 0;  // coins the battle added to the wallet
  int taps = 0;   // presses the bot gave to tappable elements
};

class DropsWholeBattle : public testing::Test {
 protected:
  void TearDown() override { Reset(); }
  static void Reset() {
    GameLogic::hooks = {};
    Bonuses::count = Bonuses::goldCount = Bonuses::silverCount = 0;
    Bonuses::canShake = Bonuses::isReload = false;
    AeroBase::all.clear();
    Bonus::all.clear();
  }

  // Plays the fixture level `file` to its end (or the time limit) on a fresh host.
  static Outcome Play(const std::string& file, std::uint32_t seed, bool withBot) {
    Reset();
    engine::TestHostOptions options;
    options.seed = seed;
    engine::TestHost host(options);
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    engine::SceneRegistry::Register(std::string(kBattleSceneName), -1, [](engine::Scene& scene) {
      BuildGameBattleScene(scene, FixtureBattleFigures());
    });
    GameLogic::_levelLocationNumber = kLevelId;
    host.world().LoadScene(std::string(kBattleSceneName));
    EXPECT_TRUE(GameLogic::inGame());
    GameLogic::_this->allLevels->location1[kLevelId] = "levels/" + file;
    const int coins = Upgrade::GetCoins();
    std::unique_ptr<Bot> bot = withBot ? std::make_unique<Bot>() : nullptr;
    Outcome outcome;
    const int frames = static_cast<int>(kLevelSeconds / host.frameSeconds());
    for (int i = 0; i < frames && !outcome.ended; ++i) {
      if (bot) bot->Step();
      host.RunFrames(1);
      outcome.ended = GameLogic::phase() == GAME_PHASE::END_LEVEL;
    }
    outcome.won = outcome.ended && GameLogic::_this->_win;
    outcome.coins = Upgrade::GetCoins() - coins;
    outcome.taps = bot ? bot->stats().elementTaps : 0;
    return outcome;
  }
};

TEST_F(DropsWholeBattle, TheBotPicksUpCoinDropsAndEndsRicherThanWithoutThem) {
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Outcome with = Play("drops_coins.txt", seed, true);
    const Outcome without = Play("drops_coins_twin.txt", seed, true);
    ASSERT_TRUE(with.won);
    ASSERT_TRUE(without.won);
    EXPECT_GT(with.taps, 0);
    EXPECT_GT(with.coins, without.coins);
  }
}

TEST_F(DropsWholeBattle, TheBotBombsTheWalkersFromTheSky) {
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Outcome played = Play("drops_bombs.txt", seed, true);
    EXPECT_TRUE(played.won);
    EXPECT_GT(played.taps, 0);
  }
}

TEST_F(DropsWholeBattle, ABonusOnlyLevelIsWonWhenItsBudgetIsSpent) {
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Outcome played = Play("drops_bonus_only.txt", seed, true);
    EXPECT_TRUE(played.won);
    EXPECT_EQ(3, Bonuses::count);
  }
}

TEST_F(DropsWholeBattle, WithNobodyPlayingALevelWithDropsIsStillLost) {
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Outcome idle = Play("drops_coins.txt", seed, false);
    EXPECT_TRUE(idle.ended);
    EXPECT_FALSE(idle.won);
    EXPECT_EQ(0, idle.coins);
  }
}

}  // namespace
