// The end-of-level offers: the saved runs of wins and losses gate the shop offer, the offer
// suits the player's fighters and power-ups, accepting opens the shop at it, and the three
// temporary-upgrade levels offer the fighter's top level for its price, topped up with coins.
#include <gtest/gtest.h>

#include "battle/const.h"
#include "engine/storage/pref_store.h"
#include "screens/button_only_left.h"
#include "screens/level_end_offers.h"
#include "screens/scroll_list.h"
#include "screens/shop_plants_tab.h"
#include "screens/shop_powerups_tab.h"
#include "screens/temp_upgrade_menu.h"
#include "shop_test_support.h"

using shop_test::ShopTest;

namespace {

class Offers : public ShopTest {
 protected:
  // The counter is static and would carry over from one test to the next, so it is cleared both
  // before and after each.
  Offers() { LevelEndOffers::loseCountFullScreen = 0; }
  ~Offers() override { LevelEndOffers::loseCountFullScreen = 0; }
  // The level index counts from 0, so 10 is the eleventh level.
  static void EleventhWon() { Kelto_Progress::AddPoints(10, 100); }
  static void LockAllPowerups() {
    // AddSpec adds to the stored count, so this brings each power-up to -1, the locked state, from
    // any count: at 5 it adds -6.
    for (int p = 0; p < 3; ++p) Upgrade::AddSpec(p, -1 - Upgrade::GetSpec(p));
  }
};

}  // namespace

TEST_F(Offers, TheLevelEndCountsRuns) {
  // The arguments are whether the level was won and whether it was the intro. A win ends the run
  // of losses, so the loss counted here is back to 0 after the two wins below.
  LevelEndOffers::CountLevelEnd(false, false);
  LevelEndOffers::CountLevelEnd(false, true);  // the intro does not count
  EXPECT_EQ(1, LevelEndOffers::loseCount());
  LevelEndOffers::CountLevelEnd(true, false);
  LevelEndOffers::CountLevelEnd(true, false);
  EXPECT_EQ(2, LevelEndOffers::winCount());
  EXPECT_EQ(0, LevelEndOffers::loseCount());
  LevelEndOffers::setWinCount(-4);
  // A negative count is stored as 0. The default of -1 shows that the 0 was really written and is
  // not just what a missing key returns.
  EXPECT_EQ(0, engine::Prefs().GetInt(LevelEndOffers::kWinCountKey, -1));
}

TEST_F(Offers, ThreeWinsAfterTheEleventhLevelMakeAnOffer) {
  // Three wins are enough for the run itself, so the first check fails only because the eleventh
  // level is not won yet.
  LevelEndOffers::setWinCount(3);
  GameLogic::_levelLocationNumber = 1;
  SetLevel(UPGRADE_ENTITY::TOMATO, 0);
  for (int p = 0; p < 3; ++p) Upgrade::AddSpec(p, 5);
  EXPECT_EQ(SHOP_ITEM::UNKNOWN, LevelEndOffers::PrepearShowOffer(true));
  EXPECT_EQ(3, LevelEndOffers::winCount());  // the gate was not passed: kept
  EleventhWon();
  // The next level (id 2) brings the tomato, still at level 0: it is offered whatever the
  // power-ups.
  for (int i = 0; i < 5; ++i) {
    // A check that passes the gate sets the run back to 0, so it has to be filled again for each
    // round. The repeats show that the tomato is the steady answer and not a lucky draw.
    LevelEndOffers::setWinCount(3);
    EXPECT_EQ(SHOP_ITEM::TOMATO_1, LevelEndOffers::PrepearShowOffer(true));
    EXPECT_EQ(0, LevelEndOffers::winCount());
  }
}

TEST_F(Offers, TheWeakestOpenPowerupIsTheCandidate) {
  EleventhWon();
  GameLogic::_levelLocationNumber = 40;  // the second location
  // Level 2 is a fighter's top level, so no fighter has anything left to offer and the choice
  // falls to the power-ups.
  for (UPGRADE_ENTITY e : ShopPlantsTab::adapter) SetLevel(e, 2);
  LockAllPowerups();
  // The counts start from the locked -1, so adding 3 gives 2 and adding 6 gives 5. First aid and
  // untouchable tie as the weakest, and the airstrike must not come up.
  Upgrade::AddSpec(2, 3);  // first aid 2
  Upgrade::AddSpec(1, 3);  // untouchable 2
  Upgrade::AddSpec(0, 6);  // airstrike 5
  int firstAid = 0, untouchable = 0;
  // Either of the tied power-ups may be chosen, so many rounds are needed to see both. If they are
  // equally likely, the chance that one of them stays away for all 40 is about 2 in 2^40.
  for (int i = 0; i < 40; ++i) {
    LevelEndOffers::setLoseCount(2);
    const SHOP_ITEM offer = LevelEndOffers::PrepearShowOffer(false);
    ASSERT_TRUE(offer == SHOP_ITEM::FIRS_AID || offer == SHOP_ITEM::UNTOUCHABLE) << EnumName(offer);
    (offer == SHOP_ITEM::FIRS_AID ? firstAid : untouchable) += 1;
  }
  EXPECT_GT(firstAid, 0);
  EXPECT_GT(untouchable, 0);
  // Locked power-ups are never offered: with all locked there is nothing.
  LockAllPowerups();
  // The run is filled again so that UNKNOWN can only come from the lack of candidates and not from
  // a closed gate.
  LevelEndOffers::setLoseCount(2);
  EXPECT_EQ(SHOP_ITEM::UNKNOWN, LevelEndOffers::PrepearShowOffer(false));
}

TEST_F(Offers, EveryThirdCheckAfterALossCountsForTheVideo) {
  for (int i = 1; i <= 3; ++i) LevelEndOffers::PrepearShowOffer(false);
  EXPECT_EQ(0, LevelEndOffers::loseCountFullScreen);
  LevelEndOffers::PrepearShowOffer(false);
  EXPECT_EQ(1, LevelEndOffers::loseCountFullScreen);
}

TEST_F(Offers, ScrollPositionsOfTheOffers) {
  // The positions lie in 0..1 and are the values that OpenShopOffer gives to the tab's scroll
  // list, as the next test checks.
  const struct {
    SHOP_ITEM offer;
    float position;
  } cases[] = {{SHOP_ITEM::FIRS_AID, 0.49f}, {SHOP_ITEM::UNTOUCHABLE, 1},
               {SHOP_ITEM::PACK, 0},         {SHOP_ITEM::SUNFLOWER_2, 1},
               {SHOP_ITEM::PEAS_1, 0.48f},   {SHOP_ITEM::ADD_DAMAGE, 0}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(c.position, LevelEndOffers::ScrollPosition(c.offer)) << EnumName(c.offer);
}

TEST_F(Offers, AcceptingOpensTheShopFoldedOutAtTheOffer) {
  for (UPGRADE_ENTITY e : ShopPlantsTab::adapter) SetLevel(e, 0);
  LevelEndOffers::OpenShopOffer(shop, &screen, SHOP_ITEM::ADD_DAMAGE);
  host.RunFrames(1);
  EXPECT_EQ(&shop, BaseMenu::activeMenu());
  EXPECT_EQ(0, shop.shownTab());
  EXPECT_EQ(8, shop.shopPlantsTab->_selectedSlot);
  EXPECT_FLOAT_EQ(0, shop.scrollRects[0]->verticalNormalizedPosition());
  // The shop is already open at the first tab here, so this call has to switch the tab, the
  // selected slot and the scroll position on its own.
  LevelEndOffers::OpenShopOffer(shop, &screen, SHOP_ITEM::UNTOUCHABLEx3);
  EXPECT_EQ(1, shop.shownTab());
  EXPECT_EQ(3, shop.shopPowerupsTab->_selectedSlot);
  EXPECT_FLOAT_EQ(0.745f, shop.scrollRects[1]->verticalNormalizedPosition());
}

TEST_F(Offers, TheTemporaryUpgradeLevelsOfferTheTopLevel) {
  // The price depends on how far the fighter is from the top: the sunflower costs 11500 from level
  // 0 and 9500 from level 1, and at level 2 there is nothing to sell. Level 26 is not one of the
  // offer levels, so even a fighter at level 0 gets no offer there.
  const struct {
    int levelId;
    UPGRADE_ENTITY fighter;
    int level;
    int price;  // 0: no offer
  } cases[] = {{27, UPGRADE_ENTITY::SUNFLOWER, 0, 11500}, {27, UPGRADE_ENTITY::SUNFLOWER, 1, 9500},
               {27, UPGRADE_ENTITY::SUNFLOWER, 2, 0},     {38, UPGRADE_ENTITY::CUCUMBER, 0, 14500},
               {75, UPGRADE_ENTITY::CORN, 1, 10500},      {26, UPGRADE_ENTITY::SUNFLOWER, 0, 0}};
  for (const auto& c : cases) {
    // Joins the level id and the fighter's level into one number for failure messages: 27 and 1
    // give 271.
    SCOPED_TRACE(c.levelId * 10 + c.level);
    SetLevel(c.fighter, c.level);
    const auto offer = LevelEndOffers::TempUpgradeOffer(c.levelId);
    ASSERT_EQ(c.price > 0, offer.has_value());
    if (offer) {
      EXPECT_EQ(c.fighter, offer->fighter);
      EXPECT_EQ(c.price, offer->price);
    }
  }
}

TEST_F(Offers, TheTopUpBuysTheTemporaryUpgradeAtOnce) {
  TempUpgradeMenu& temp = TempUpgradeMenu::Build(canvas());
  LevelEndOffers offers;
  offers.endScreen = &screen;
  offers.waitMenu = &wait;
  offers.successMenu = &success;
  offers.tempUpgradeMenu = &temp;
  int toMap = 0;
  offers.goToMap = [&toMap] { ++toMap; };
  GameLogic::_levelLocationNumber = 27;
  SetLevel(UPGRADE_ENTITY::SUNFLOWER, 0);
  // The sunflower costs 11500 from level 0, so 3000 coins leave 8500 missing. Confirming the offer
  // therefore leads to the wait popup and not straight to the purchase.
  Coins(3000);
  ASSERT_TRUE(offers.ShowTempUpgrade());
  EXPECT_EQ(&temp, BaseMenu::activePopupMenu());
  EXPECT_TRUE(temp.okButton->object().activeSelf());  // the priced offer can be taken
  temp.Confirm();
  EXPECT_EQ(&wait, BaseMenu::activePopupMenu());
  EXPECT_NE(std::string::npos, wait.description->text.find("8500"));
  // The wait popup names both the missing 8500 and the 10500 coins of the top-up that covers it.
  EXPECT_NE(std::string::npos, wait.description->text.find("10500"));
  wait.Confirm();
  // One confirmation both adds the coins and buys the upgrade: 3000 + 10500 - 11500 = 2000.
  EXPECT_EQ(2000, Upgrade::GetCoins());
  EXPECT_EQ(2, Upgrade::GetStoredValue(UPGRADE_ENTITY::SUNFLOWER));
  EXPECT_EQ(&success, BaseMenu::activePopupMenu());
  // The way to the map goes through goToMap, and only one call is expected over the whole
  // purchase.
  success.Confirm();
  EXPECT_EQ(1, toMap);
}
