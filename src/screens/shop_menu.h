// The shop: the full-screen menu where coins are spent. Its fighter tab sells the fighters'
// upgrades, the fertilizer (every fighter to the top level) and the damage artifact; its
// power-up tab the power-up charges and the pack, and it credits coin packs, medal packs and
// double coins on the press (this edition has no payment step), pays the free rewards, and
// lists the sales with the current hot deals. When the coins fall short of a price it offers
// the smallest coin pack that covers the difference. Each tab button wears a badge with the
// number of its offers the coins can buy; the counters follow the wallet.
//
// It is opened with `OpenWithBack` by the main menu, the level map, the pause screen and the
// end-of-level screen (which may pick a tab, fold out a row and scroll to it). The menu scene
// and the battle scene each hold one.
//
// Stable control names for scripts: "ShopBack", "ShopTab_0", "ShopTab_1", the fighter rows'
// fold controls "ShopPlantFold_0".."_8" and buy buttons "ShopPlantBuy_0".."_8", the power-up
// rows' "ShopPowerupFold_0".."_6" and "ShopPowerupBuy_0".."_6", "ShopCoinsBuy_0".."_4",
// "ShopMedalsBuy_0".."_2", "ShopFreeVideo", "ShopLike", "ShopFollow", "ShopDoubleBuy",
// "ShopUpgradeAllBuy", "ShopPackBuy", "ShopDeal_0", "ShopDeal_1".
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "screens/currency_menu.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class ScrollList;
class ShopCoinsTab;
class ShopMedalsTab;
class ShopPlantsTab;
class ShopPowerupsTab;
class ShopSalesTab;
class SuccessMenu;
class WaitMenu;

class ShopMenu : public CurrencyMenu {
 public:
  struct TabList {
    std::vector<engine::Ref<engine::Object>> list;
  };
  enum class BUY_TYPE : int { COINS = 0, MEDALS = 1, COINS_DOUBLE = 2, RESTORE = 3 };

  // The coins the like and the follow rewards pay.
  static constexpr int kSocialReward = 400;

  // Per tab (0 fighters, 1 power-ups) the objects shown while it is selected.
  std::vector<TabList> tabObjects;
  engine::Ref<WaitMenu> waitMenu;
  engine::Ref<SuccessMenu> successMenu;
  // The badge numbers; each badge is its label's parent.
  engine::Ref<engine::Text> powerupCount;
  engine::Ref<engine::Text> upgradeCount;
  engine::Ref<ShopPlantsTab> shopPlantsTab;
  engine::Ref<ShopPowerupsTab> shopPowerupsTab;
  engine::Ref<ShopCoinsTab> shopCoinsTab;
  engine::Ref<ShopMedalsTab> shopMedalsTab;
  engine::Ref<ShopCoinsTab> shopFreeCoinsTab;
  engine::Ref<ShopSalesTab> shopSalesTab;
  // 0 the fighter list's scroll view, 1 the power-up tab's.
  std::array<engine::Ref<ScrollList>, 2> scrollRects;
  // The tutorial pointer after the fifth mission; none in this edition's shop.
  engine::Ref<engine::Object> hint;
  // Opens the hot-deal popup for deal `index` of the sales list, over the shop.
  std::function<void(int)> openDeal;

  void SetActive(bool value) override;
  void OnChangeCoins(int value) override;

  // --- The controls' actions.
  void OpenTab(int index);
  void BuyPlant(int value);
  void BuyPowerup(int value);
  void BuyCoins(int value);
  void BuyMedals(int value);
  void BuyDoubleCoins();
  void Restore();
  void GetFreeCoins();
  void FreeCoins();
  void FreeMedals();
  void LikeFB();
  void FollowTW();
  // Wipes the wallet and the whole preference store. No control of the player's screens
  // calls it: a press must never lose the player's progress.
  void ResetProgress();
  void SetupSalesTabButton() {}

  // Buying with coins; false, and nothing changes, when the coins fall short.
  bool _BuyPlant(int value);
  bool _BuyPowerup(int value);
  // The price of fighter item `value` (0..8) now.
  static int PlantPrice(int value);
  // The tab the shop is shown at when it is hidden or opened without a choice.
  static int DefaultTab(int coins);
  // The badges' counts for `coins`: the power-up offers (by the list's own locks) and the
  // fighter items.
  static int EnabledPowerupCount(int coins);
  static int EnabledPlantCount(int coins);
  // The tab selected now (0 or 1).
  int shownTab() const { return shownTab_; }

  static ShopMenu& Build(engine::Object& root, const std::string& name = "ShopMenu");

 private:
  void BuyPlantOrPowerup(int value, int price, int backTab, std::function<bool(int)> buyFunc);
  void Buy(int value, BUY_TYPE type);
  void ShowSuccess(int row, int type, int value, int backTab);
  // The message that a free reward's service is not there in this edition.
  void ShowUnavailable();
  void RefreshLists();
  int shownTab_ = 0;
};
