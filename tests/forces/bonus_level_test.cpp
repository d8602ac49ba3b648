// A bonus-only level (no walkers, a drop budget): no drop after the budget, the win once the
// last load and the last bonus are gone, the progress bar over the drops, and a reload bonus
// that still runs down after the budget is spent.
#include "drops_battle.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "forces/parachute.h"
#include "screens/game_menu.h"

namespace {

class BonusLevel : public DropsBattle {};

TEST_F(BonusLevel, AfterTheThirdDropNoneComesAndTheLevelIsWonWhenAllIsGone) {
  LoadAndPlay("drops_bonus_only.txt");
  ASSERT_EQ(3, chances().totalCount);
  ASSERT_TRUE(host->RunUntil([] { return Bonuses::count == 3; }, 12));
  // The last drop is still falling: the battle goes on.
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  ASSERT_TRUE(host->RunUntil([] { return GameLogic::phase() == GAME_PHASE::END_LEVEL; }, 20));
  EXPECT_TRUE(GameLogic::_this->_win);
  EXPECT_EQ(3, Bonuses::count);
  EXPECT_TRUE(AeroBase::all.empty());
  EXPECT_TRUE(Bonus::all.empty());
}

TEST_F(BonusLevel, TheProgressBarCountsTheDropsAgainstTheBudgetAndTheLoadsFalling) {
  LoadAndPlay("drops_bonus_only.txt");
  GameMenu& menu = *GameLogic::_this->gameMenu;
  EXPECT_FLOAT_EQ(0, Bonuses::Progress());
  ASSERT_TRUE(host->RunUntil([] { return Bonuses::count == 1; }, 4));
  Frames(1);
  // One drop made and falling: 1 / (3 + 1).
  EXPECT_FLOAT_EQ(0.25f, Bonuses::Progress());
  EXPECT_FLOAT_EQ(0.75f, menu._progressTarget);
}

TEST_F(BonusLevel, AReloadBonusTakenAfterTheBudgetIsSpentStillRunsDown) {
  LoadAndPlay("drops_bonus_only.txt");
  ASSERT_TRUE(host->RunUntil([] { return Bonuses::count == 3; }, 12));
  Bonuses::Reload();
  EXPECT_TRUE(Bonuses::isReload);
  Seconds(2);
  ASSERT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_NEAR(Bonuses::kReloadSeconds - 2, scheduler()._reloatTime, 0.05f);
  EXPECT_TRUE(Bonuses::isReload);
}

TEST_F(BonusLevel, LeavingTheBattleWithTheLastDropsOnTheFieldWinsNothing) {
  LoadAndPlay("drops_bonus_only.txt");
  ASSERT_TRUE(host->RunUntil([] { return Bonuses::count == 3; }, 12));
  ASSERT_FALSE(AeroBase::all.empty() && Bonus::all.empty());
  const int coins = Upgrade::GetCoins();
  engine::SceneRegistry::Register(
      "elsewhere", -1, [](engine::Scene& scene) { scene.world().CreateObject("Nothing"); });
  world().LoadScene("elsewhere");
  Frames(2);
  EXPECT_FALSE(GameLogic::inGame());
  EXPECT_TRUE(AeroBase::all.empty());
  EXPECT_TRUE(Bonus::all.empty());
  EXPECT_EQ(0, Kelto_Progress::GetLevelPoints(kLevelId));
  EXPECT_EQ(coins, Upgrade::GetCoins());
}

}  // namespace
