// The hot-deal popup with the fake clock: its countdown reads hours:minutes from an hour on and
// minutes:seconds under it; taking a current deal grants it once; a deal that ran out or left the
// list says so and grants nothing; the shop's sales list shows the current deals.
#include <gtest/gtest.h>

#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/image.h"
#include "screens/hot_deal_menu.h"
#include "screens/shop_sales_tab.h"
#include "screens/shop_slots.h"
#include "shop_test_support.h"

using shop_test::ShopTest;

namespace {

constexpr engine::Ticks kMinute = engine::kTicksPerMinute;

class HotDeal : public ShopTest {
 protected:
  HotDeal() {
    // The popups that Buy can lead to are linked here, so a test can tell the outcome by comparing
    // activePopupMenu with success or wait.
    menu.successMenu = &success;
    menu.waitMenu = &wait;
  }
  // The cast is needed because the host's clock is reached through a non-const member; the time is
  // only read.
  engine::Ticks Now() const { return const_cast<HotDeal*>(this)->host.clock().UtcNow(); }
  // Stores the given deals (their stored texts) and reads them as a new start would.
  void Deals(const std::vector<std::string>& texts) {
    // Deals are stored as one text joined by "|". Unload then drops the list held in memory, so
    // the next use of Discount reads the stored text and not the earlier deals.
    std::string all;
    for (const auto& t : texts) all += (all.empty() ? "" : "|") + t;
    engine::Prefs().SetString(Discount::KEY, all);
    Discount::Unload();
  }
  // The fields are split by semicolons, with the pack after a comma in the second and the expiry
  // in ticks in the third.
  std::string CoinDeal(const char* pack, engine::Ticks expiry) {
    return std::string("COINS;COINS,") + pack + ";" + std::to_string(expiry) + ";True;True";
  }
  HotDealMenu& menu = HotDealMenu::Build(canvas());
};

}  // namespace

TEST(HotDealTimer, CountsDownInHoursOrMinutes) {
  const engine::Ticks now = 1'000'000 * kMinute;
  // Both forms are two pairs of digits, so the switch at 60 minutes matters: "01:00" is one hour,
  // while 59.5 minutes reads "59:30". At or past the expiry the text stays at "00:00" and never
  // goes negative.
  const struct {
    double minutes;
    const char* shown;
  } cases[] = {{125, "02:05"}, {59.5, "59:30"}, {60, "01:00"},
               {0.5, "00:30"}, {0, "00:00"},    {-3, "00:00"}};
  for (const auto& c : cases)
    EXPECT_EQ(c.shown,
              HotDealMenu::TimerText(now + static_cast<engine::Ticks>(c.minutes * kMinute), now))
        << c.minutes;
}

TEST_F(HotDeal, ACoinDealShowsItsPackAndRunsDownWithTheClock) {
  Deals({CoinDeal("CHEST", Now() + 90 * kMinute)});
  ASSERT_EQ(1u, Discount::list().size());
  OpenShop();
  menu.Show(0, &shop, nullptr);
  EXPECT_EQ("icon_coins_chest", menu.slots[0].coinOrPowerupIcon->sprite);
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::HOT_DEALS_MONEY_3), Text(menu.slots[0].description));
  EXPECT_EQ("x62500", Text(menu.slots[2].description));
  EXPECT_EQ(Discount::prices()[6], Text(menu.price));
  // The timer text is refreshed by the frame update, so each change of the clock needs a frame
  // before the text is read.
  host.RunFrames(1);
  EXPECT_EQ("01:30", Text(menu.timer));
  host.clock().Set(Now() + 60 * kMinute);
  host.RunFrames(1);
  EXPECT_EQ("30:00", Text(menu.timer));
  // Now() is read again each time, so the steps add up: 60 + 31 = 91 minutes, one past the deal's
  // 90.
  host.clock().Set(Now() + 31 * kMinute);
  host.RunFrames(1);
  EXPECT_EQ("00:00", Text(menu.timer));
}

TEST_F(HotDeal, ACurrentDealIsGrantedOnce) {
  Deals({CoinDeal("POT", Now() + 30 * kMinute)});
  OpenShop();
  menu.Show(0, &shop, nullptr);
  menu.Buy();
  EXPECT_EQ(28000, Upgrade::GetCoins());
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_EQ(&success, BaseMenu::activePopupMenu());
  success.Confirm();
  menu.Show(0, &shop, nullptr);  // no deal 0 any more: nothing opens
  // The menu was used for a deal before, so this also checks that Buy does not grant that earlier
  // deal again.
  menu.Buy();
  EXPECT_EQ(28000, Upgrade::GetCoins());
}

TEST_F(HotDeal, ADealThatRanOutGrantsNothingAndSaysSo) {
  Deals({CoinDeal("POT", Now() + 5 * kMinute)});
  OpenShop();
  menu.Show(0, &shop, nullptr);
  host.clock().Set(Now() + 6 * kMinute);
  // No frame runs between the clock change and the purchase, so Buy has to check the expiry itself
  // and cannot lean on the countdown's update.
  menu.Buy();
  EXPECT_EQ(0, Upgrade::GetCoins());
  EXPECT_EQ(&wait, BaseMenu::activePopupMenu());
  EXPECT_EQ(MenuTexts::Get(MENU_TEXT::DEAL_GONE), Text(wait.description));
}

TEST_F(HotDeal, TheSalesListShowsTwoDealsAtMost) {
  Deals({CoinDeal("POUCH", Now() + 30 * kMinute), CoinDeal("POT", Now() + 40 * kMinute)});
  OpenShop();
  shop.OpenTab(1);
  ShopSalesTab& sales = *shop.shopSalesTab;
  ASSERT_EQ(2u, sales.dealSlots.size());
  for (size_t n = 0; n < 2; ++n) {
    ShopPlantsSlot& row = *sales.dealSlots[n];
    EXPECT_TRUE(row.object().activeSelf());
    EXPECT_EQ(ShopSalesTab::kOneLine, shop_rows::RowHeight(row.object()));
    EXPECT_EQ("-" + std::to_string(Discount::list()[n].value()) + "%", Text(row.description[2]));
  }
  EXPECT_EQ("icon_coins_stack", sales.dealSlots[1]->icons[0]->sprite);  // the pot: pack 2
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::HOT_DEALS_MONEY_2),
            Text(sales.dealSlots[1]->description[0]));
  // The pot uses price entry 5 and the text HOT_DEALS_MONEY_2, each one below the chest's entry 6
  // and HOT_DEALS_MONEY_3.
  EXPECT_EQ(Discount::prices()[5], Text(sales.dealSlots[1]->price));
}
