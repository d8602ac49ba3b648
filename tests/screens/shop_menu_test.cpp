// The shop as a player meets it: its badges count what the coins can buy, its lists lock and
// grey what cannot be bought yet, every purchase changes the wallet as its price says, the
// coin top-up offers the smallest pack that covers the shortfall, and the like and follow rows
// say the service is not there instead of waiting.
#include <gtest/gtest.h>

#include "battle/const.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/image.h"
#include "screens/button_only_left.h"
#include "screens/coin_top_up.h"
#include "screens/shop_coins_tab.h"
#include "screens/shop_plants_tab.h"
#include "screens/shop_powerups_tab.h"
#include "screens/shop_rows.h"
#include "screens/shop_sales_tab.h"
#include "screens/shop_slots.h"
#include "shop_test_support.h"

using shop_test::ShopTest;

namespace {

// Drives the built shop over the static wallet, progress and preferences, and checks what its
// rows, badges and dialogs show afterwards. A test usually sets levels, progress or coins, opens
// the shop, calls a buy or tab method, then reads the texts, the active popup and the wallet. That
// state is shared by the cases inside a test, so loops either reset it or compare with values read
// just before a purchase. Prices, unlock missions and pack sizes are written out as numbers, so a
// change to the economy has to be repeated here.
std::string AvailableFrom(const std::string& mission) {
  return shop_rows::Replace(LocalizedTexts::GetValue(TEXT_ID::AVAILABLE_FROM), "#", mission);
}

ShopPlantsSlot& PlantRow(ShopMenu& shop, int k) {
  return *shop.shopPlantsTab->slots[static_cast<size_t>(k)];
}

ShopPowerupsSlot& PowerupRow(ShopMenu& shop, int k) {
  return *shop.shopPowerupsTab->slots[static_cast<size_t>(k)];
}

}  // namespace

// The cases sit on the edges of the packs, and a pack still covers a shortfall equal to its size:
// 5000 gives pack 0 and 5001 gives pack 1. Above 140000 no single pack is enough and the answer is
// -1.
TEST(CoinTopUp, TheSmallestPackThatCoversTheShortfall) {
  const struct {
    int shortfall, pack;
  } cases[] = {{1, 0},     {5000, 0},  {5001, 1},  {9000, 1},   {10500, 1},
               {28000, 2}, {28001, 3}, {62500, 3}, {140000, 4}, {140001, -1}};
  for (const auto& c : cases) EXPECT_EQ(c.pack, coin_top_up::PackFor(c.shortfall)) << c.shortfall;
}

TEST_F(ShopTest, TheTopUpQuestionNamesTheShortfallAndThePack) {
  const std::string q = coin_top_up::Question(9000, 1);
  EXPECT_NE(std::string::npos, q.find("9000"));
  EXPECT_NE(std::string::npos, q.find("10500"));
  EXPECT_LT(q.find("9000"), q.find("10500"));
}

// The fighters' badge also counts rows past the seven fighters. At 6000 coins each of the seven
// can be raised. At 75000 the count is 8, not 9, although rows 7 and 8 cost 62500 and 75000, so
// one of those two stays out of it.
TEST_F(ShopTest, BadgesCountWhatTheCoinsBuy) {
  // Every fighter met at level 0, every power-up open.
  for (UPGRADE_ENTITY e : ShopPlantsTab::adapter) SetLevel(e, 0);
  // A stock of 5 gets -5, and a locked one, held as -1, gets 1, so no power-up is left at the
  // locked value.
  for (int p = 0; p < 3; ++p) Upgrade::AddSpec(p, -Upgrade::GetSpec(p));
  const struct {
    int coins, powerups, fighters;
  } cases[] = {{0, 0, 0},    {199, 0, 0},  {200, 1, 0},  {275, 2, 0},  {900, 6, 0},
               {2000, 6, 1}, {2999, 7, 2}, {6000, 7, 7}, {75000, 7, 8}};
  // The shop is opened once, before the wallet is filled, so the badges have to follow each later
  // change of the coins by themselves.
  OpenShop();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    Coins(c.coins);
    EXPECT_EQ(std::to_string(c.powerups), Text(shop.powerupCount));
    // The number sits inside a badge object. At zero the text still reads "0", and it is the
    // parent that is hidden.
    EXPECT_EQ(c.powerups > 0, Shown(shop.powerupCount->object().parent()));
    EXPECT_EQ(std::to_string(c.fighters), Text(shop.upgradeCount));
    EXPECT_EQ(c.fighters > 0, Shown(shop.upgradeCount->object().parent()));
  }
}

TEST_F(ShopTest, FightersNotMetYetNameTheirMissionAndAreGrey) {
  OpenShop();
  const char* missions[] = {"1", "3", "7", "32", "36", "39", "62"};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    ShopPlantsSlot& row = PlantRow(shop, k);
    EXPECT_EQ(AvailableFrom(missions[k]), Text(row.description[0]));
    // Each fighter owns two neighbouring shop items, its first raise at 2 * k and its second at 2
    // * k + 1. For k = 3 the caption is that of item 6. A fighter not yet met shows its first
    // raise.
    EXPECT_EQ(shop_rows::Line(2 * k, 0), Text(row.caption));
    EXPECT_FALSE(row.button->interactable());
    EXPECT_FALSE(Shown(&row.foldout->object()));
    EXPECT_FALSE(Shown(&row.soldOut->object()));
  }
  // At the top level: the second raise, greyed, sold out.
  SetLevel(UPGRADE_ENTITY::SUNFLOWER, 2);
  // The level was changed behind the open shop, so the list is activated again to fill its rows
  // from the new value.
  shop.shopPlantsTab->OnActivate();
  EXPECT_EQ(shop_rows::Line(SHOP_ITEM::SUNFLOWER_2, 0), Text(PlantRow(shop, 0).caption));
  EXPECT_FALSE(PlantRow(shop, 0).button->interactable());
  EXPECT_TRUE(Shown(&PlantRow(shop, 0).soldOut->object()));
}

TEST_F(ShopTest, PowerupOffersUnlockAtTheirMissions) {
  struct Case {
    int levelWon;  // a level of the first location given points; -1 none
    int playing;   // the level id being played
    bool firstAid, untouchable, airstrike, pack;
  };
  // Levels count from 0 and the missions in the texts from 1: level 16 opens first aid, which the
  // row announces as mission 17. Each offer looks at its own level, not at the furthest one won,
  // so points on level 23 open the airstrike and leave first aid locked. No case opens all three
  // kinds, and the pack stays locked in each.
  const Case cases[] = {{-1, 0, false, false, false, false},
                        {-1, 12, false, true, false, false},
                        {16, 0, true, false, false, false},
                        {23, 12, false, true, true, false}};
  for (const Case& c : cases) {
    // Packs both inputs into one number for the failure message: level 23 won while playing 12
    // reads 2312.
    SCOPED_TRACE(c.levelWon * 100 + c.playing);
    // The store is emptied before the wallet and the progress are dropped from memory. In the
    // other order a reload would bring back the points of the previous case.
    engine::Prefs().DeleteAll();
    Upgrade::Unload();
    Kelto_Progress::Reload();
    if (c.levelWon >= 0) Kelto_Progress::AddPoints(c.levelWon, 100);
    GameLogic::_levelLocationNumber = c.playing;
    EXPECT_EQ(!c.firstAid, ShopPowerupsTab::Locked(0));
    EXPECT_EQ(!c.firstAid, ShopPowerupsTab::Locked(1));
    EXPECT_EQ(!c.untouchable, ShopPowerupsTab::Locked(2));
    EXPECT_EQ(!c.airstrike, ShopPowerupsTab::Locked(5));
    EXPECT_EQ(!c.pack, ShopPowerupsTab::Locked(6));
  }
  engine::Prefs().DeleteAll();
  Upgrade::Unload();
  Kelto_Progress::Reload();
  // The last case leaves level 12 being played, which would open the untouchable offer and take
  // away the mission text expected on row 3.
  GameLogic::_levelLocationNumber = 0;
  OpenShop();
  shop.OpenTab(1);
  EXPECT_EQ(AvailableFrom("17"), Text(PowerupRow(shop, 0).description[0]));
  EXPECT_EQ(AvailableFrom("13"), Text(PowerupRow(shop, 3).description[0]));
  EXPECT_EQ(AvailableFrom("24"), Text(PowerupRow(shop, 4).description[0]));
}

TEST_F(ShopTest, PricesFollowTheFightersLevels) {
  const struct {
    int item, level, price;
  } cases[] = {{0, 0, 2000}, {0, 1, 9500},  {1, 0, 2200},  {2, 0, 3500}, {3, 1, 9500},
               {5, 0, 5000}, {6, 1, 11000}, {7, 0, 62500}, {8, 0, 75000}};
  for (const auto& c : cases) {
    // Items 7 and 8 are not raises of a single fighter, so they have no level to set, and their
    // price is read as it stands.
    if (c.item < 7) SetLevel(ShopPlantsTab::adapter[static_cast<size_t>(c.item)], c.level);
    EXPECT_EQ(c.price, ShopMenu::PlantPrice(c.item)) << c.item;
  }
}

TEST_F(ShopTest, OneRowFoldsOutAtATime) {
  for (UPGRADE_ENTITY e : ShopPlantsTab::adapter) SetLevel(e, 0);
  OpenShop();
  ShopPlantsTab& list = *shop.shopPlantsTab;
  auto height = [&](int k) { return shop_rows::RowHeight(PlantRow(shop, k).object()); };
  // Rows are placed downwards with negative y, so the sign is turned to get a distance from the
  // top of the list.
  auto top = [&](int k) {
    return -PlantRow(shop, k).object().GetComponent<engine::RectTransform>()->anchoredPosition.y;
  };
  EXPECT_EQ(ShopPlantsTab::kFolded, height(0));
  EXPECT_FALSE(Shown(PlantRow(shop, 0).toDisable[0].get()));
  list.Foldout(0);
  EXPECT_EQ(ShopPlantsTab::kUnfolded, height(0));
  EXPECT_TRUE(Shown(PlantRow(shop, 0).toDisable[0].get()));
  EXPECT_EQ("shop_fold_open", PlantRow(shop, 0).foldout->sprite);
  // The next row has to move down by the new height of the row above it plus the gap of 8, or the
  // unfolded details would lie under it.
  EXPECT_EQ(ShopPlantsTab::kUnfolded + 8, top(1));
  list.Foldout(2);  // another row: the first folds back
  EXPECT_EQ(ShopPlantsTab::kFolded, height(0));
  EXPECT_EQ(ShopPlantsTab::kUnfolded, height(2));
  list.Foldout(2);  // the same row again: folded back
  // -1 stands for no row folded out.
  EXPECT_EQ(-1, list._selectedSlot);
  // Each of the nine rows takes its folded height and a gap of 8, with 8 more once for the whole
  // list. For a folded height h that makes 9h + 80.
  const float rows = 9 * (ShopPlantsTab::kFolded + 8) + 8;
  EXPECT_EQ(rows, list.content->sizeDelta.y);
}

TEST_F(ShopTest, TabsAndTheTabChosenOnHiding) {
  OpenShop();
  // The numbers 5, 3, 2 and 1 all land on tab 1, so callers may pass the higher ones and shownTab
  // still answers 1.
  for (int tab : {5, 3, 2, 1}) {
    shop.OpenTab(tab);
    EXPECT_EQ(1, shop.shownTab()) << tab;
    EXPECT_TRUE(Shown(&shop.shopPowerupsTab->object()));
    EXPECT_FALSE(Shown(&shop.shopPlantsTab->object()));
  }
  shop.OpenTab(0);
  EXPECT_TRUE(Shown(&shop.shopPlantsTab->object()));
  // 1000 coins, no fighter to buy and an open power-up: the power-up tab.
  Upgrade::AddSpec(1, 1);
  Coins(1000);
  EXPECT_EQ(1, ShopMenu::DefaultTab(1000));
  // A fighter that has been met at level 0 costs 2000, so with 2000 coins the fighters' tab wins
  // over the power-up that is still open.
  SetLevel(UPGRADE_ENTITY::SUNFLOWER, 0);
  EXPECT_EQ(0, ShopMenu::DefaultTab(2000));
  // Takes the stock to -1, the locked value, whatever it was: from 1 it adds -2. With nothing
  // affordable on either side, the choice falls back to tab 0.
  Upgrade::AddSpec(1, -Upgrade::GetSpec(1) - 1);
  EXPECT_EQ(0, ShopMenu::DefaultTab(1000));
}

TEST_F(ShopTest, BuyingAFighterSpendsItsPriceAndShowsItsRow) {
  SetLevel(UPGRADE_ENTITY::SUNFLOWER, 0);
  Coins(2000);
  OpenShop();
  shop.BuyPlant(0);
  EXPECT_EQ(0, Upgrade::GetCoins());
  EXPECT_EQ(1, Upgrade::GetStoredValue(UPGRADE_ENTITY::SUNFLOWER));
  EXPECT_EQ(&success, BaseMenu::activePopupMenu());
  EXPECT_EQ(shop_rows::Line(SHOP_ITEM::SUNFLOWER_1, 0), Text(success.caption));
  EXPECT_EQ(shop_rows::Line(SHOP_ITEM::SUNFLOWER_1, 1), Text(success.description));
  // Confirming the success dialog leads back to the fighters' tab, where the row already offers
  // the second raise.
  success.Confirm();
  EXPECT_EQ(0, shop.shownTab());
  EXPECT_EQ(shop_rows::Line(SHOP_ITEM::SUNFLOWER_2, 0), Text(PlantRow(shop, 0).caption));
}

TEST_F(ShopTest, TooFewCoinsOffersAPackThatThenBuys) {
  SetLevel(UPGRADE_ENTITY::TOMATO, 1);
  Coins(1000);
  OpenShop();
  shop.BuyPlant(1);  // 10000 coins
  EXPECT_EQ(&wait, BaseMenu::activePopupMenu());
  // The price of 10000 less the 1000 held leaves 9000 short, and pack 1 with its 10500 coins is
  // the smallest that covers it.
  EXPECT_EQ(coin_top_up::Question(9000, 1), Text(wait.description));
  EXPECT_EQ(1000, Upgrade::GetCoins());
  // One confirmation both credits the pack and completes the purchase that was waiting: 1000 +
  // 10500 - 10000 = 1500.
  wait.Confirm();
  EXPECT_EQ(1500, Upgrade::GetCoins());
  EXPECT_EQ(2, Upgrade::GetStoredValue(UPGRADE_ENTITY::TOMATO));
  EXPECT_EQ(&success, BaseMenu::activePopupMenu());
  // Declined: nothing changes. Beyond the largest pack: no question at all.
  success.Confirm();
  SetLevel(UPGRADE_ENTITY::PEAS, 0);
  Coins(0);
  shop.BuyPlant(3);
  wait.ClickBackButton();
  EXPECT_EQ(0, Upgrade::GetCoins());
  EXPECT_EQ(0, Upgrade::GetStoredValue(UPGRADE_ENTITY::PEAS));
  EXPECT_EQ(nullptr, BaseMenu::activePopupMenu());
}

TEST_F(ShopTest, PurchasesChangeTheWalletAsPriced) {
  for (int p = 0; p < 3; ++p) Upgrade::AddSpec(p, -Upgrade::GetSpec(p));
  // The coins are absolute amounts before and after the purchase, while the medals and the three
  // charges are what the purchase adds. First aid, for example, takes 500 to 225 at a price of
  // 275.
  struct Case {
    const char* name;
    std::function<void(ShopMenu&)> buy;
    int coinsBefore, coinsAfter, medals, firstAid, untouchable, airstrike;
    bool doubleCoins;
  };
  const Case cases[] = {
      {"first aid", [](ShopMenu& s) { s.BuyPowerup(0); }, 500, 225, 0, 1, 0, 0, false},
      {"untouchable x3", [](ShopMenu& s) { s.BuyPowerup(3); }, 499, 0, 0, 0, 3, 0, false},
      {"airstrike x3", [](ShopMenu& s) { s.BuyPowerup(5); }, 900, 1, 0, 0, 0, 3, false},
      {"pack", [](ShopMenu& s) { s.BuyPowerup(6); }, 2999, 0, 0, 5, 5, 5, false},
      {"coin pack 2", [](ShopMenu& s) { s.BuyCoins(2); }, 10, 28010, 0, 0, 0, 0, false},
      {"medal pack 1", [](ShopMenu& s) { s.BuyMedals(1); }, 0, 0, 15, 0, 0, 0, false},
      {"double coins", [](ShopMenu& s) { s.BuyDoubleCoins(); }, 0, 0, 0, 0, 0, 0, true},
      {"artifact", [](ShopMenu& s) { s.BuyPlant(8); }, 75000, 0, 0, 0, 0, 0, false}};
  OpenShop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Coins(c.coinsBefore);
    // Medals and charges are not reset between cases, so they are read just before buying. First
    // aid stands at 1 when the pack comes and at 6 after it.
    const int medals = Upgrade::GetMedals();
    int charges[3];
    for (int p = 0; p < 3; ++p) charges[p] = Upgrade::GetSpec(p);
    c.buy(shop);
    EXPECT_EQ(c.coinsAfter, Upgrade::GetCoins());
    EXPECT_EQ(medals + c.medals, Upgrade::GetMedals());
    EXPECT_EQ(charges[2] + c.firstAid, Upgrade::GetSpec(2));
    EXPECT_EQ(charges[1] + c.untouchable, Upgrade::GetSpec(1));
    EXPECT_EQ(charges[0] + c.airstrike, Upgrade::GetSpec(0));
    // The switch stays on once bought, so a false in the table means "not checked here". The
    // artifact case runs after it with double coins already active.
    if (c.doubleCoins) {
      EXPECT_TRUE(Upgrade::doubleCoins());
    }
    EXPECT_EQ(&success, BaseMenu::activePopupMenu());
    success.Confirm();
  }
  // The wallet was written through: a new start reads the same.
  const int coins = Upgrade::GetCoins();
  Upgrade::Unload();
  EXPECT_EQ(coins, Upgrade::GetCoins());
  EXPECT_TRUE(Upgrade::doubleCoins());
  EXPECT_TRUE(Upgrade::IsAddDamage(false, 0));
}

TEST_F(ShopTest, AChargeBoughtWhileStillLockedArrives) {
  // The mission of first aid is won, but the wallet still holds it locked at -1.
  Kelto_Progress::AddPoints(16, 100);
  ASSERT_EQ(-1, Upgrade::GetSpec(2));
  ASSERT_FALSE(ShopPowerupsTab::Locked(1));
  Coins(699);
  OpenShop();
  shop.BuyPowerup(1);
  // Adding 3 to the stored -1 would give 2. The player paid for three charges, so a locked stock
  // has to count as empty.
  EXPECT_EQ(3, Upgrade::GetSpec(2));
  EXPECT_EQ(0, Upgrade::GetCoins());
}

TEST_F(ShopTest, TheFertilizerLiftsEveryFighterAndTheSalesFollow) {
  Kelto_Progress::AddPoints(2, 100);
  for (UPGRADE_ENTITY e : ShopPlantsTab::adapter) SetLevel(e, 0);
  Coins(62500);
  OpenShop();
  shop.OpenTab(1);
  ShopPowerupsSlot& allRow = *shop.shopSalesTab->slots[1];
  EXPECT_TRUE(Shown(&allRow.object()));
  shop.BuyPlant(7);
  for (UPGRADE_ENTITY e : ShopPlantsTab::adapter) EXPECT_EQ(2, Upgrade::GetStoredValue(e));
  EXPECT_FALSE(Shown(&allRow.object()));
  // Asks for the mark's own switch instead of Shown, because the fighters' list is hidden while
  // the power-up tab is open and nothing inside it counts as active in the hierarchy.
  EXPECT_TRUE(PlantRow(shop, 7).soldOut->object().activeSelf());
}

TEST_F(ShopTest, RowsWithFewerDetailLinesReadThemAsEmpty) {
  Kelto_Progress::AddPoints(2, 100);
  OpenShop();
  // The Chinese fertilizer row has two detail lines, double coins one; a list reading three
  // shows the missing ones empty.
  shop.shopPlantsTab->OnActivate();
  ASSERT_EQ("", shop_rows::Line(SHOP_ITEM::UPGRADE_ALL, 3));
  EXPECT_NE("", Text(PlantRow(shop, 7).description[1]));
  EXPECT_EQ("", Text(PlantRow(shop, 7).description[2]));
  EXPECT_EQ("", shop_rows::Line(SHOP_ITEM::DOUBLE, 2));
  shop.OpenTab(1);
  EXPECT_EQ("", Text(shop.shopSalesTab->slots[0]->description[1]));
}

TEST_F(ShopTest, LikeAndFollowSayTheServiceIsNotThere) {
  OpenShop();
  for (int press = 0; press < 2; ++press) {
    if (press == 0)
      shop.LikeFB();
    else
      shop.FollowTW();
    EXPECT_EQ(&wait, BaseMenu::activePopupMenu());
    EXPECT_EQ(MenuTexts::Get(MENU_TEXT::SERVICE_UNAVAILABLE), Text(wait.description));
    // The dialog must have buttons, since no answer will come that could close it for the player.
    EXPECT_TRUE(wait.hasButtons());
    wait.Confirm();
  }
  EXPECT_EQ(0, Upgrade::GetCoins());
  EXPECT_FALSE(engine::Prefs().HasKey(ShopCoinsTab::kLikeKey));
  EXPECT_FALSE(engine::Prefs().HasKey(ShopCoinsTab::kFollowKey));
  // A free video when none is ready: said, nothing paid.
  shop.GetFreeCoins();
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::ADS_NO_DATA), Text(wait.description));
}

TEST_F(ShopTest, NoControlOfTheShopResetsTheProgress) {
  Coins(5000);
  Kelto_Progress::AddPoints(3, 500);
  OpenShop();
  // The click event is fired directly, without a pointer, and the search is asked for inactive
  // objects too, so that the buttons of hidden tabs are pressed as well.
  for (auto* button : shop.object().GetComponentsInChildren<ButtonOnlyLeft>(true)) {
    button->onClick.Invoke();
    // Answering one popup can bring up another, so this repeats until none is left. A wait dialog
    // with buttons is first declined and is confirmed only if that leaves it open. Others are just
    // switched off.
    while (BaseMenu* popup = BaseMenu::activePopupMenu()) {
      if (auto* w = dynamic_cast<WaitMenu*>(popup); w && w->hasButtons()) {
        w->ClickBackButton();
        if (BaseMenu::activePopupMenu() == popup) w->Confirm();
      } else {
        popup->SetActive(false);
      }
    }
    // A press may have closed the shop itself, and the next button needs it open again.
    if (!shop.object().activeSelf()) OpenShop();
  }
  EXPECT_EQ(500, Kelto_Progress::GetLevelPoints(3));
}
