// The battle's power-up purchase popup: its two offers, the purchase with coins, the top-up
// when the coins fall short, and the one answer it gives the battle screen.
#include <gtest/gtest.h>

#include <vector>

#include "screens/buy_powerup_menu.h"
#include "screens/coin_top_up.h"
#include "shop_test_support.h"

using shop_test::ShopTest;

namespace {

// Drives the power-up purchase popup from Show to its answer and checks the wallet, the stock and
// the recorded answers. Show passes a callback that appends to answers, so a repeated answer would
// appear as an extra element. When coins fall short, Buy leads to the wait dialog, whose
// confirmation or refusal completes the purchase attempt.
class BuyPowerup : public ShopTest {
 protected:
  BuyPowerup() {
    popup.waitMenu = &wait;
    // Adding the negated stock brings it to zero, so the counts expected later come from the
    // purchase alone.
    for (int p = 0; p < 3; ++p) Upgrade::AddSpec(p, -Upgrade::GetSpec(p));
  }
  void Show(int powerup) {
    popup.Show(powerup, &screen, [this](bool bought) { answers.push_back(bought); });
  }
  BuyPowerupMenu& popup = BuyPowerupMenu::Build(canvas());
  std::vector<bool> answers;
};

}  // namespace

TEST_F(BuyPowerup, ShowsTheTwoOffersOfThePowerup) {
  const struct {
    int powerup;
    const char* single;
    const char* triple;
  } cases[] = {{0, "350", "899"}, {1, "200", "499"}, {2, "275", "699"}};
  Coins(1234);
  for (const auto& c : cases) {
    Show(c.powerup);
    // The offers run in reverse order: power-up 0 gives start index 2 and price row 18, power-up 2
    // gives index 0 and row 14.
    EXPECT_EQ(2 - c.powerup, popup._startIndex);
    EXPECT_EQ(shop_rows::Price(14 + 2 * popup._startIndex), Text(popup.slots[0].price));
    EXPECT_EQ("1234", Text(popup.coinsCount));
    popup.ClickBackButton();
  }
  EXPECT_EQ((std::vector<bool>{false, false, false}), answers);
}

TEST_F(BuyPowerup, FirstAidWithEnoughCoinsBuysAtOnce) {
  Coins(500);
  Show(2);
  popup.Buy(0);
  EXPECT_EQ(225, Upgrade::GetCoins());
  EXPECT_EQ(1, Upgrade::GetSpec(2));
  EXPECT_FALSE(popup.object().activeSelf());
  EXPECT_EQ(std::vector<bool>{true}, answers);
}

TEST_F(BuyPowerup, TheTopUpCreditsThePackAndBuys) {
  Coins(0);
  Show(1);
  popup.Buy(1);  // 499 coins short
  EXPECT_EQ(&wait, BaseMenu::activePopupMenu());
  EXPECT_EQ(coin_top_up::Question(499, 0), Text(wait.description));
  wait.Confirm();
  // The pack is credited before the price is taken: 5000 - 499 = 4501.
  EXPECT_EQ(4501, Upgrade::GetCoins());
  EXPECT_EQ(3, Upgrade::GetSpec(1));
  EXPECT_EQ(std::vector<bool>{true}, answers);
}

TEST_F(BuyPowerup, DecliningTheTopUpAnswersFalseOnce) {
  Coins(0);
  Show(0);
  popup.Buy(0);
  wait.ClickBackButton();
  EXPECT_EQ(std::vector<bool>{false}, answers);
  EXPECT_FALSE(popup.object().activeSelf());
  EXPECT_EQ(0, Upgrade::GetCoins());
}
