// The offers the end-of-level screen makes before the player goes on. A shop offer: after a run
// of three wins or two losses (counted in the preference store across runs), once the eleventh
// level is won, one shop item that suits the player (the next level's fighters not yet
// upgraded, the weakest power-up stock, the damage artifact) is proposed; accepting opens the
// shop folded out and scrolled at it. A temporary-upgrade purchase: on the three levels where
// the battle lent a fighter its top level, the top level is offered for good, with a coin pack
// when the coins fall short.
//
// The end-of-level screen owns one and gives it its dialogs and the shop; the counters and the
// offer choice are static so the battle's level end and the tests reach them without a screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/shop_item.h"
#include "economy/upgrade_entity.h"
#include "engine/core/handle.h"

class BaseMenu;
class ShopMenu;
class SuccessMenu;
class TempUpgradeMenu;
class WaitMenu;

class LevelEndOffers {
 public:
  static constexpr const char* kWinCountKey = "_WinCount_";
  static constexpr const char* kLoseCountKey = "_LoseCount_";
  // Offer checks made as after a loss in this run of the game (every third shows a video).
  static inline int loseCountFullScreen = 0;

  // The saved runs; a value of 0 or below is stored as 0.
  static int winCount();
  static void setWinCount(int value);
  static int loseCount();
  static void setLoseCount(int value);
  // The level end's count: a win adds one win and ends the run of losses; a loss outside the
  // intro adds one loss.
  static void CountLevelEnd(bool win, bool intro);

  // The shop item to offer now, or UNKNOWN for none (see the class comment).
  static SHOP_ITEM PrepearShowOffer(bool isWin);
  // The shop's vertical list position at which an offer's row shows (1 the top).
  static float ScrollPosition(SHOP_ITEM offer);
  // Opens `shop` over `endScreen` on the offer's tab, its row folded out and scrolled to.
  static void OpenShopOffer(ShopMenu& shop, BaseMenu* endScreen, SHOP_ITEM offer);

  // The temporary-upgrade offer of level `levelId`: the fighter and the price of its top level;
  // none when the level lends none or the fighter has it already.
  struct TempOffer {
    UPGRADE_ENTITY fighter = UPGRADE_ENTITY::ALL;
    int level = 0;
    int price = 0;
  };
  static std::optional<TempOffer> TempUpgradeOffer(int levelId);

  // --- The end screen's dialogs, set by its owner.
  engine::Ref<BaseMenu> endScreen;
  engine::Ref<WaitMenu> waitMenu;
  engine::Ref<SuccessMenu> successMenu;
  engine::Ref<TempUpgradeMenu> tempUpgradeMenu;
  // The end screen's way to the map, after the upgrade bought or declined.
  std::function<void()> goToMap;

  // Shows the temporary-upgrade offer of the current level; false when there is none.
  bool ShowTempUpgrade();
  void BuyUpgrade(UPGRADE_ENTITY fighter, int price);
  bool _BuyUpgrade(UPGRADE_ENTITY fighter, int price);

 private:
  void BuyPlantOrPowerup(UPGRADE_ENTITY fighter, int price);
  void GoToMap();
};
