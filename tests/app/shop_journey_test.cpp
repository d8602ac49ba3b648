// The shop in the shipped game, played as a player would, headless: a won level that reached an
// achievement shows the new-achievement window before its result; back on the level map its
// shop button opens the shop, where the sunflower is upgraded (with a coin top-up when the
// coins fall short); the next battle's sunflower shoots with the upgraded damage. After a run of
// losses the end screen proposes a shop item, and declining it goes on to the map.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/desktop_battle.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "content/localization_kelto.h"
#include "content/localized_texts.h"
#include "economy/kelto_progress.h"
#include "economy/shop_desc.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/text.h"
#include "forces/ammo_tuning.h"
#include "forces/base_plant.h"
#include "screens/level_end_offers.h"
#include "screens/level_select_menu.h"
#include "screens/menu_controller.h"
#include "screens/wait_menu.h"
#include "shop_journey_support.h"

namespace {

class ShopJourney : public shop_journey::Journey {
 public:
  // From the map: level 0's briefing, its battle, its opening hint closed, play.
  void PlayLevelZero() {
    Tap("Level_0");
    Tap("BriefingPlay");
    ASSERT_TRUE(host.RunUntil([] { return GameLogic::inGame(); }, 10));
    ASSERT_TRUE(host.RunUntil([] { return GameLogic::phase() == GAME_PHASE::PAUSE; }, 10));
    host.RunFrames(20);
    Tap("HintClose");
    ASSERT_TRUE(host.RunUntil([] { return GameLogic::phase() == GAME_PHASE::PLAY; }, 10));
  }
  const BasePlant* Sunflower() {
    for (const BasePlant* p : host.world().FindAll<BasePlant>())
      if (p->upgradeEntity == UPGRADE_ENTITY::SUNFLOWER) return p;
    return nullptr;
  }
};

}  // namespace

TEST_F(ShopJourney, WinUpgradeTheSunflowerInTheShopAndPlayAgain) {
  engine::Prefs().SetInt("was_intro", 1);
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  ASSERT_NO_FATAL_FAILURE(OpenTheMap());
  PlayLevelZero();
  ASSERT_NE(nullptr, Sunflower());
  EXPECT_FLOAT_EQ(CONST::SUNFLOWER_DAMAGE,
                  ammo_tuning::Damage(UPGRADE_ENTITY::SUNFLOWER, CONST::SUNFLOWER_DAMAGE,
                                      CONST::SUNFLOWER_DAMAGE_2, 0));

  // The level reaches an achievement and is won: the window shows it before the result.
  Kelto_Progress::UnlockAchievement(ACHIEVEMENT::BONUS);
  GameLogic::GameOver(true);
  ASSERT_TRUE(host.RunUntil([this] { return Popup() == "AchievementsNewWindow"; }, 10));
  host.RunFrames(20);
  Tap("AchievementNewClose");
  EXPECT_EQ("", Popup());
  EXPECT_GT(Kelto_Progress::GetLevelPoints(0, 0), 0);

  // Back to the map, and from its shop button to the shop.
  host.TapKey(engine::Key::Back);
  ASSERT_TRUE(host.RunUntil([this] { return Menu() == "LevelSelectMenu"; }, 15))
      << Menu() << " / " << Popup() << " ingame " << GameLogic::inGame();
  host.RunFrames(20);
  const int coins = Upgrade::GetCoins();
  Tap("MapShop");
  ASSERT_EQ("ShopMenu", Menu()) << Popup();
  Tap("ShopTab_0");
  Tap("ShopPlantFold_0");
  Tap("ShopPlantBuy_0");
  if (coins < CONST::PRICE_PLANT[0]) {
    ASSERT_EQ("WaitMenu", Popup());  // the top-up: the 5000-coin pack
    Tap("WaitMenuOk");
  }
  ASSERT_EQ("SuccessMenu", Popup()) << coins << " " << Upgrade::GetCoins();
  Tap("SuccessMenuOk");
  EXPECT_EQ(1, Upgrade::GetStoredValue(UPGRADE_ENTITY::SUNFLOWER));
  EXPECT_EQ(coins < 2000 ? coins + 5000 - 2000 : coins - 2000, Upgrade::GetCoins());
  host.TapKey(engine::Key::Back);
  host.RunFrames(20);
  ASSERT_EQ("LevelSelectMenu", Menu());
  // The avatar's walk to the next level, held while the shop was open, ends on level 1's
  // briefing: closed, to play level 0 again.
  ASSERT_TRUE(
      host.RunUntil([this] { return !LevelSelectMenu::needMove && Popup() == "BriefingMenu"; }, 10))
      << Popup();
  host.TapKey(engine::Key::Back);
  host.RunFrames(20);
  ASSERT_EQ("", Popup());

  // Played again: the sunflower is upgraded and its shots carry the upgraded damage.
  PlayLevelZero();
  const BasePlant* sunflower = Sunflower();
  ASSERT_NE(nullptr, sunflower);
  EXPECT_EQ(1, sunflower->_upgradeValue);
  EXPECT_FLOAT_EQ(CONST::SUNFLOWER_DAMAGE_2,
                  ammo_tuning::Damage(UPGRADE_ENTITY::SUNFLOWER, CONST::SUNFLOWER_DAMAGE,
                                      CONST::SUNFLOWER_DAMAGE_2, 0));
}

TEST_F(ShopJourney, AfterARunOfLossesTheEndScreenOffersAShopItemAndDecliningGoesToTheMap) {
  engine::Prefs().SetInt("was_intro", 1);
  Kelto_Progress::AddPoints(CONST::SHOP_OFFER_START_LEVEL, 1000);  // the eleventh level won
  Upgrade::AddSpec(2, 1 - Upgrade::GetSpec(2));                    // first aid open, 1 charge
  LevelEndOffers::setLoseCount(CONST::SHOP_OFFER_LOSE_COUNT - 1);  // one loss of the run so far
  ASSERT_NO_FATAL_FAILURE(OpenTheMap());
  PlayLevelZero();

  // The continue offer at the first defeat, then the defeat itself: the second loss of the run.
  GameLogic::GameOver(false);
  GameLogic::GameOver(false);
  EXPECT_EQ(CONST::SHOP_OFFER_LOSE_COUNT, LevelEndOffers::loseCount());
  ASSERT_TRUE(host.RunUntil(
      [this] {
        engine::Object* map = host.world().FindObject("LoseMap");
        return map && map->activeInHierarchy() && Popup() == "";
      },
      10))
      << Menu() << " / " << Popup();
  host.RunFrames(20);

  Tap("LoseMap");
  ASSERT_EQ("BattleProposalMenu", Popup()) << Menu();
  EXPECT_EQ(0, LevelEndOffers::loseCount());
  // The words after a loss, naming the first aid (the only power-up open).
  const WaitMenu* dialog = host.world().FindObject("BattleProposalMenu")->GetComponent<WaitMenu>();
  ASSERT_NE(nullptr, dialog);
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::HARD_POPUP_HEADER), dialog->caption->text);
  EXPECT_NE(std::string::npos,
            dialog->description->text.find(
                ShopDesc::Get(SHOP_ITEM::FIRS_AID).offerName.In(Localization_Kelto::language())));

  Tap("BattleProposalMenuNo");
  ASSERT_TRUE(host.RunUntil([this] { return Menu() == "LevelSelectMenu"; }, 15))
      << Menu() << " / " << Popup() << " ingame " << GameLogic::inGame();
  EXPECT_FALSE(GameLogic::inGame());
}
