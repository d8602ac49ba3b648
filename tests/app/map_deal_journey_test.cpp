// A hot deal met on the level map in the shipped game, headless: the first win that makes a deal
// (the fourteenth) ends on the end screen; back on the map the avatar walks to the next level,
// and at the end of the walk the deal starts and its popup shows with its countdown, the map's
// deal icon beside the shop. Closing the popup opens the next level's briefing; the icon opens
// the deal again, and taking it grants it and takes the icon away. The map's shop button counts
// the offers the coins can buy.
#include <gtest/gtest.h>

#include <optional>

#include "app/desktop_battle.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "economy/discount.h"
#include "engine/input/input.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hot_deal_menu.h"
#include "screens/level_select_menu.h"
#include "screens/shop_menu.h"
#include "shop_journey_support.h"

namespace {

class MapDealJourney : public shop_journey::Journey {};

TEST_F(MapDealJourney, TheDealOfAWinShowsAfterTheWalkAndItsCloseOpensTheNextBriefing) {
  engine::Prefs().SetInt("was_intro", 1);
  // Thirteen first wins so far: the next one makes a deal.
  engine::Prefs().SetInt(Discount::WIN_COUNT_KEY, CONST::DISCOUNT_TRIGGER_UNIQUE_WIN - 1);
  ASSERT_NO_FATAL_FAILURE(OpenTheMap());
  EXPECT_FALSE(Shown("MapDeal_0"));

  Tap("Level_0");
  Tap("BriefingPlay");
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::inGame(); }, 10));
  WaitForPlay();
  GameLogic::GameOver(true);
  WaitForEndScreen("WinMap");
  ASSERT_EQ(1u, Discount::list().size());
  EXPECT_FALSE(Discount::list()[0].started());

  Tap("WinMap");
  ASSERT_TRUE(host.RunUntil([this] { return Menu() == "LevelSelectMenu"; }, 15)) << Popup();
  // The walk runs first, with no popup over it.
  EXPECT_TRUE(LevelSelectMenu::needMove);
  EXPECT_EQ("", Popup());
  ASSERT_TRUE(host.RunUntil([this] { return Popup() == "HotDealMenu"; }, 5)) << Popup();
  EXPECT_FALSE(LevelSelectMenu::needMove);
  ASSERT_EQ(1u, Discount::list().size());
  const Discount deal = Discount::list()[0];
  EXPECT_TRUE(deal.started());
  EXPECT_FALSE(Discount::isNew());
  host.RunFrames(20);  // the popup's scale-in
  const HotDealMenu& popup = *Find<HotDealMenu>("HotDealMenu");
  EXPECT_EQ(HotDealMenu::TimerText(deal.expired(), host.clock().UtcNow()), popup.timer->text);
  EXPECT_NE("00:00", popup.timer->text);
  // The map's icon of the deal, by its kind; no second one.
  const LevelSelectMenu& map = *Find<LevelSelectMenu>("LevelSelectMenu");
  EXPECT_TRUE(Shown("MapDeal_0"));
  EXPECT_FALSE(Shown("MapDeal_1"));
  EXPECT_EQ(map.buttonIconSprites[static_cast<size_t>(deal.type())], map.buttonIcons[0]->sprite);
  // The shop button's badge counts as the shop does.
  const int offers = ShopMenu::EnabledPowerupCount(Upgrade::GetCoins()) +
                     ShopMenu::EnabledPlantCount(Upgrade::GetCoins());
  EXPECT_EQ(std::to_string(offers), map.shopCount->text);
  EXPECT_EQ(offers > 0, map.shopCount->object().parent()->activeSelf());

  // Closed: the next level's briefing.
  Tap("HotDealClose");
  EXPECT_EQ("BriefingMenu", Popup());
  EXPECT_EQ(1, GameLogic::levelLocationNumber());
  host.TapKey(engine::Key::Back);
  host.RunFrames(20);
  EXPECT_EQ("", Popup());

  // The icon opens the deal again; taking it grants it and the icon goes.
  Tap("MapDeal_0");
  ASSERT_EQ("HotDealMenu", Popup());
  Tap("HotDealBuy");
  EXPECT_EQ("SuccessMenu", Popup());
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_FALSE(Shown("MapDeal_0"));
}

}  // namespace
