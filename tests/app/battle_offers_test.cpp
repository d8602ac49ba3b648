// The battle's offers in the shipped battle scene, on a quiet fixture field: the end screen's
// shop offer after a run of wins (on next) or of losses (on the map button), whose dialog shows
// the item's picture and whose acceptance opens the battle's shop on the item's tab, its row
// folded out and scrolled to; the purchase of the lent top upgrade on a lending level, with the
// coin top-up; and a power-up button without a charge, which pauses the battle and sells two
// packs, the bought charge firing at once as play goes on.
#include <gtest/gtest.h>

#include <string>

#include "../support/fixture_figures.h"
#include "app/scenes.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "content/localized_texts.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fixture_battle.h"
#include "forces/powerup_button.h"
#include "screens/buy_powerup_menu.h"
#include "screens/coin_top_up.h"
#include "screens/level_end_offers.h"
#include "screens/proposal_menu.h"
#include "screens/scroll_list.h"
#include "screens/shop_menu.h"
#include "screens/shop_plants_tab.h"
#include "screens/shop_powerups_tab.h"
#include "screens/shop_rows.h"
#include "shop_journey_support.h"

namespace {

constexpr const char* kQuietField = "allies_quiet.txt";
// A level with no tutorial hint and no lent fighter.
constexpr int kPlainLevel = 12;
// The level that lends the sunflower its top level.
constexpr int kSunflowerLoan = 27;

void BuildBattle(engine::Scene& scene) {
  BuildGameBattleScene(scene, FixtureBattleFigures());
}

class BattleOffers : public shop_journey::Journey {
 protected:
  ~BattleOffers() override { GameLogic::hooks = {}; }

  // The battle of level `levelId` on the quiet field, in play.
  void Battle(int levelId) {
    ASSERT_TRUE(LoadFixtureBattle(host, BuildBattle, levelId, kQuietField));
    WaitForPlay();
  }
  ProposalMenu& Proposal() { return *Find<ProposalMenu>("BattleProposalMenu"); }
  ShopMenu& Shop() { return *Find<ShopMenu>("BattleShopMenu"); }
};

TEST_F(BattleOffers, AfterARunOfWinsNextOffersTheNextFightersUpgradeAndOpensTheShopAtIt) {
  Kelto_Progress::AddPoints(CONST::SHOP_OFFER_START_LEVEL, 1000);  // the eleventh level won
  Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 0);
  LevelEndOffers::setWinCount(CONST::SHOP_OFFER_WIN_COUNT - 1);
  Battle(kPlainLevel);
  // The next level brings the tomato, still at its base level.
  UseFixtureLevel(*GameLogic::_this->allLevels, kPlainLevel + 1, "battle_plain.txt");
  GameLogic::GameOver(true);
  WaitForEndScreen("WinNext");
  EXPECT_EQ(CONST::SHOP_OFFER_WIN_COUNT, LevelEndOffers::winCount());

  Tap("WinNext");
  ASSERT_EQ("BattleProposalMenu", Popup()) << Menu();
  EXPECT_EQ(0, LevelEndOffers::winCount());
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::SHOP_TIME_HEADER), Proposal().caption->text);
  // The tomato in the frame of the level the upgrade brings.
  EXPECT_EQ("icon_tomato", Proposal().picture->sprite);
  EXPECT_TRUE(Proposal().frame[0]->object().activeInHierarchy());
  EXPECT_EQ("plant_frame_1", Proposal().frame[0]->sprite);

  Tap("BattleProposalMenuOk");
  ASSERT_EQ("BattleShopMenu", Menu()) << Popup();
  const int slot = static_cast<int>(SHOP_ITEM::TOMATO_1) / 2;
  EXPECT_TRUE(Shop().shopPlantsTab->object().activeInHierarchy());
  EXPECT_FALSE(Shop().shopPowerupsTab->object().activeInHierarchy());
  EXPECT_EQ(slot, Shop().shopPlantsTab->_selectedSlot);
  EXPECT_FLOAT_EQ(LevelEndOffers::ScrollPosition(SHOP_ITEM::TOMATO_1),
                  Shop().scrollRects[0]->verticalNormalizedPosition());
}

TEST_F(BattleOffers, AfterARunOfLossesTheMapButtonOffersThePowerupAndOpensTheShopAtIt) {
  Kelto_Progress::AddPoints(CONST::SHOP_OFFER_START_LEVEL, 1000);
  Upgrade::AddSpec(2, 1 - Upgrade::GetSpec(2));  // first aid open, 1 charge: the only power-up
  LevelEndOffers::setLoseCount(CONST::SHOP_OFFER_LOSE_COUNT - 1);
  Battle(kPlainLevel);
  GameLogic::GameOver(false);  // the continue offer
  GameLogic::GameOver(false);  // the defeat
  WaitForEndScreen("LoseMap");

  Tap("LoseMap");
  ASSERT_EQ("BattleProposalMenu", Popup()) << Menu();
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::HARD_POPUP_HEADER), Proposal().caption->text);
  // A power-up shows its own picture, with no fighter frame.
  EXPECT_EQ("icon_first_aid", Proposal().picture->sprite);
  EXPECT_FALSE(Proposal().frame[0]->object().activeSelf());

  Tap("BattleProposalMenuOk");
  ASSERT_EQ("BattleShopMenu", Menu()) << Popup();
  EXPECT_TRUE(Shop().shopPowerupsTab->object().activeInHierarchy());
  EXPECT_FALSE(Shop().shopPlantsTab->object().activeInHierarchy());
  EXPECT_EQ(0, Shop().shopPowerupsTab->_selectedSlot);
  EXPECT_FLOAT_EQ(LevelEndOffers::ScrollPosition(SHOP_ITEM::FIRS_AID),
                  Shop().scrollRects[1]->verticalNormalizedPosition());
}

TEST_F(BattleOffers, OnALendingLevelNextSellsTheLentTopUpgradeWithACoinTopUp) {
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  Battle(kSunflowerLoan);
  GameLogic::GameOver(true);
  WaitForEndScreen("WinNext");
  const int coins = Upgrade::GetCoins();
  const int price = CONST::PRICE_PLANT[0] + CONST::PRICE_PLANT[8];  // to level 1, then 2
  ASSERT_LT(coins, price);

  Tap("WinNext");
  ASSERT_EQ("BattleTempUpgradeMenu", Popup()) << Menu();
  Tap("BattleTempUpgradeMenuOk");
  // Too few coins: the smallest pack that covers the difference is offered.
  const int need = price - coins;
  const int pack = coin_top_up::PackFor(need);
  ASSERT_EQ("BattleWaitMenu", Popup());
  EXPECT_EQ(coin_top_up::Question(need, pack), Find<WaitMenu>("BattleWaitMenu")->description->text);
  Tap("BattleWaitMenuOk");
  ASSERT_EQ("BattleSuccessMenu", Popup());
  EXPECT_EQ(2, Upgrade::GetStoredValue(UPGRADE_ENTITY::SUNFLOWER));
  EXPECT_EQ(coins + coin_top_up::PackCoins(pack) - price, Upgrade::GetCoins());

  // Whatever the answer, the way on is the map.
  Tap("BattleSuccessMenuOk");
  EXPECT_TRUE(Shown("LoadingMenu"));
}

TEST_F(BattleOffers, AnEmptyPowerupButtonPausesSellsTwoPacksAndTheBoughtChargeFires) {
  // The untouchability is taught and open, with no charge left.
  Kelto_Progress::AddPoints(CONST::UNTOUCHABLE_LEVEL_NUMBER, 1000);
  Upgrade::AddSpec(1, -Upgrade::GetSpec(1));
  Upgrade::AddCoins(1000);
  Battle(kPlainLevel);

  Tap("PowerupUntouchable");
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  ASSERT_EQ("BuyPowerupMenu", Popup());
  const BuyPowerupMenu& popup = *Find<BuyPowerupMenu>("BuyPowerupMenu");
  for (int i = 0; i < 2; ++i) {
    const int row = static_cast<int>(SHOP_ITEM::UNTOUCHABLE) + i;
    EXPECT_EQ(shop_rows::Price(row), popup.slots[static_cast<size_t>(i)].price->text) << i;
    EXPECT_EQ(shop_rows::Line(row, 0), popup.slots[static_cast<size_t>(i)].caption->text) << i;
  }
  EXPECT_EQ("1000", popup.coinsCount->text);

  Tap("BuyPowerup_0");
  EXPECT_EQ("", Popup());
  EXPECT_EQ(1000 - CONST::PRICE_SPEC[2], Upgrade::GetCoins());
  // The bought charge is used at once: the button's lock after a use runs, the stock is empty.
  EXPECT_EQ(0, Upgrade::GetSpec(1));
  EXPECT_GT(Find<PowerupButton>("PowerupUntouchable")->_lockTime, 0);
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
}

}  // namespace
