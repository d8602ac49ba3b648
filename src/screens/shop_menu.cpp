/*
 * Runs the shop's purchases, rewards, tabs and badges over the wallet and levels kept in Upgrade.
 * A press calls BuyPlant or BuyPowerup, which tries the underscore version first; if only coins
 * are missing, BuyPlantOrPowerup offers a coin pack and tries again after a yes. A completed
 * purchase ends in ShowSuccess, whose closing callback returns to a tab. The badges are recounted
 * in OnChangeCoins. Callbacks hold a Ref to the shop, because they may run after it is gone.
 */
#include "screens/shop_menu.h"

#include <algorithm>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/text.h"
#include "screens/coin_top_up.h"
#include "screens/shop_coins_tab.h"
#include "screens/shop_plants_tab.h"
#include "screens/shop_powerups_tab.h"
#include "screens/shop_rows.h"
#include "screens/shop_sales_tab.h"
#include "screens/success_menu.h"
#include "screens/wait_menu.h"
#include "services/ad_manager.h"
#include "services/kiv_adv.h"

namespace {

void AfterUpgrade() {
  // The fighters of a loaded battle read their upgrades again; nothing without a battle.
  if (GameLogic::hooks.afterUpgrade) GameLogic::hooks.afterUpgrade();
}

// The badge itself is the label's parent, so a count of 0 hides the whole badge and not just the
// number.
void SetBadge(const engine::Ref<engine::Text>& label, int count) {
  engine::Text* t = label.get();
  if (!t) return;
  if (engine::Object* badge = t->object().parent()) badge->SetActive(count > 0);
  t->text = std::to_string(count);
}

}  // namespace

// Each offer is compared with the full sum of coins, so the count says how many could be bought
// singly, not together.
int ShopMenu::EnabledPowerupCount(int coins) {
  int count = 0;
  for (int k = 0; k < ShopPowerupsTab::kSlotCount; ++k)
    if (!ShopPowerupsTab::Locked(k) && coins >= CONST::PRICE_SPEC[static_cast<size_t>(k)]) ++count;
  return count;
}

int ShopMenu::EnabledPlantCount(int coins) {
  return Upgrade::GetShopEnabledPlantCount(coins, GameLogic::inGame(),
                                           GameLogic::levelLocationNumber());
}

// The power-up tab is chosen only when no fighter item can be bought and at least one power-up
// offer can. With nothing in reach the fighter tab opens.
int ShopMenu::DefaultTab(int coins) {
  return EnabledPlantCount(coins) >= 1 || EnabledPowerupCount(coins) == 0 ? 0 : 1;
}

// Without a hint, both showing and hiding select the default tab, so a caller that wants another
// one must call OpenTab afterwards. With a hint, showing leaves the tab as it was.
void ShopMenu::SetActive(bool value) {
  BaseMenu::SetActive(value);
  if (value && hint) {
    hint->SetActive(GameLogic::levelLocationNumber() == 4 &&
                    Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER, 4) <= 0 && GameLogic::isEnd() &&
                    !GameLogic::isLose());
    return;
  }
  OpenTab(DefaultTab(Upgrade::GetCoins()));
}

void ShopMenu::OpenTab(int index) {
  // Callers also pass 2, 3 and 5 as the tab to return to; the clamp turns all of these into 1, the
  // power-up tab.
  index = std::clamp(index, 0, 1);
  shownTab_ = index;
  for (size_t t = 0; t < tabObjects.size(); ++t) {
    if (static_cast<int>(t) == index) continue;
    for (const auto& o : tabObjects[t].list) shop_rows::SetShown(o, false);
  }
  if (static_cast<size_t>(index) < tabObjects.size())
    for (const auto& o : tabObjects[static_cast<size_t>(index)].list) shop_rows::SetShown(o, true);
}

void ShopMenu::OnChangeCoins(int value) {
  CurrencyMenu::OnChangeCoins(value);
  SetBadge(powerupCount, EnabledPowerupCount(value));
  SetBadge(upgradeCount, EnabledPlantCount(value));
}

// The price table has eight columns per level. Column e holds a fighter's price, so fighter 2 at
// level 1 reads entry 10; item 7 reads entry 7 and item 8 entry 15. Levels outside 0 to 1 are
// priced as the nearest one, so a price alone does not mean the item can be bought. An unknown
// item costs 0.
int ShopMenu::PlantPrice(int value) {
  if (value >= 0 && value < 7) {
    const UPGRADE_ENTITY e = ShopPlantsTab::adapter[static_cast<size_t>(value)];
    const int v = std::clamp(Upgrade::GetValue(e, GameLogic::levelLocationNumber()), 0, 1);
    return CONST::PRICE_PLANT[static_cast<size_t>(v * 8 + static_cast<int>(e))];
  }
  if (value == 7 || value == 8) return CONST::PRICE_PLANT[static_cast<size_t>(value * 8 - 49)];
  return 0;
}

// Without a success dialog the shop goes to `backTab` at once; with one, it waits until the dialog
// closes.
void ShopMenu::ShowSuccess(int row, int type, int value, int backTab) {
  SuccessMenu* success = successMenu.get();
  if (!success) {
    OpenTab(backTab);
    return;
  }
  const engine::Ref<ShopMenu> self(this);
  success->Show(shop_rows::Line(row, 0), shop_rows::Line(row, 1), this,
                static_cast<SuccessMenu::SUCCESS_TYPE>(type), value, [self, backTab](bool) {
                  if (ShopMenu* shop = self.get()) shop->OpenTab(backTab);
                });
}

// The tests and the payment come before any change, so a false return has granted nothing.
bool ShopMenu::_BuyPlant(int value) {
  const int levelId = GameLogic::levelLocationNumber();
  int row = 0;
  int backTab = 0;
  if (value >= 0 && value < 7) {
    const UPGRADE_ENTITY e = ShopPlantsTab::adapter[static_cast<size_t>(value)];
    const int v = Upgrade::GetValue(e, levelId);
    // A fighter not met yet or at its top level has nothing to buy.
    if (v < 0 || v > 1) return false;
    // The price depends on the current level, so it must be paid before SetValue raises that
    // level.
    if (!Upgrade::SpendCoins(PlantPrice(value))) return false;
    Upgrade::SetValue(e, v + 1);
    if (ShopPlantsTab* tab = shopPlantsTab.get()) tab->OnActivate();
    // Each fighter has two text rows: fighter 3 going from level 1 to 2 uses row 7.
    row = 2 * value + std::clamp(v, 0, 1);
  } else if (value == 7 || value == 8) {
    if (!Upgrade::SpendCoins(PlantPrice(value))) return false;
    if (value == 7) {
      // Sets all seven to the top level, whatever level each has now.
      for (int e = 0; e < 7; ++e) Upgrade::SetValue(static_cast<UPGRADE_ENTITY>(e), 2);
      if (ShopSalesTab* tab = shopSalesTab.get()) tab->OnActivate();
      if (ShopPlantsTab* tab = shopPlantsTab.get()) tab->OnActivate();
      backTab = 5;
    } else {
      Upgrade::AddDamage();
      if (ShopPlantsTab* tab = shopPlantsTab.get()) tab->OnActivate();
    }
    // Item 7 uses text row 26 and item 8 row 27.
    row = value + 19;
  } else {
    return false;
  }
  engine::Log("ShopMenu bought fighter item " + std::to_string(value));
  ShowSuccess(row, static_cast<int>(SuccessMenu::SUCCESS_TYPE::PLANTS), value, backTab);
  // The battle reads the upgrades again here, so this has to follow the new values.
  AfterUpgrade();
  return true;
}

// A false from _BuyPlant has several causes. The tests after it are repeated to leave just the
// shortage of coins, so no pack is offered for an item that cannot be bought.
void ShopMenu::BuyPlant(int value) {
  if (_BuyPlant(value)) return;
  if (value < 0 || value > 8) return;
  if (value < 7) {
    const int v = Upgrade::GetValue(ShopPlantsTab::adapter[static_cast<size_t>(value)],
                                    GameLogic::levelLocationNumber());
    if (v < 0 || v > 1) return;
  }
  const engine::Ref<ShopMenu> self(this);
  // The retry calls _BuyPlant and not BuyPlant, so a second failure does not open another offer.
  BuyPlantOrPowerup(value, PlantPrice(value), value == 7 ? 5 : 0, [self](int v) {
    ShopMenu* shop = self.get();
    return shop && shop->_BuyPlant(v);
  });
}

bool ShopMenu::_BuyPowerup(int value) {
  if (value < 0 || value >= ShopPowerupsTab::kSlotCount) return false;
  if (ShopPowerupsTab::Locked(value)) return false;
  if (!Upgrade::SpendCoins(CONST::PRICE_SPEC[static_cast<size_t>(value)])) return false;
  for (int p = 0; p < 3; ++p) {
    // The table holds seven offers for each power-up in turn: offer 6 reads entries 6, 13 and 20,
    // one for each kind.
    const int count = CONST::POWERUP_ADD_COUNT[static_cast<size_t>(value + 7 * p)];
    // Every charge paid for arrives, also on a power-up still locked.
    if (count > 0) Upgrade::BuySpec(p, count);
  }
  engine::Log("ShopMenu bought power-up offer " + std::to_string(value));
  ShowSuccess(14 + value, static_cast<int>(SuccessMenu::SUCCESS_TYPE::POWERUPS), value,
              value == 6 ? 5 : 1);
  return true;
}

void ShopMenu::BuyPowerup(int value) {
  if (_BuyPowerup(value)) return;
  if (value < 0 || value >= ShopPowerupsTab::kSlotCount || ShopPowerupsTab::Locked(value)) return;
  const engine::Ref<ShopMenu> self(this);
  BuyPlantOrPowerup(value, CONST::PRICE_SPEC[static_cast<size_t>(value)], value == 6 ? 5 : 1,
                    [self](int v) {
                      ShopMenu* shop = self.get();
                      return shop && shop->_BuyPowerup(v);
                    });
}

// With a price of 500 and 320 coins the shortfall is 180, and PackFor picks the pack for it. When
// it returns a negative number, or there is no dialog, nothing happens.
void ShopMenu::BuyPlantOrPowerup(int value, int price, int backTab,
                                 std::function<bool(int)> buyFunc) {
  const int shortfall = price - Upgrade::GetCoins();
  const int pack = coin_top_up::PackFor(shortfall);
  WaitMenu* wait = waitMenu.get();
  if (pack < 0 || !wait) return;
  const engine::Ref<ShopMenu> self(this);
  wait->Show(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_CAPTION),
             coin_top_up::Question(shortfall, pack), false, true, true, this,
             [self, value, backTab, pack, buyFunc = std::move(buyFunc)](bool yes) {
               ShopMenu* shop = self.get();
               if (!shop) return;
               // The tab is opened for either answer, so a refusal also leaves the player where
               // the item is sold.
               shop->OpenTab(backTab);
               if (!yes) return;
               // The pack must be credited before the purchase is tried again, or the same
               // shortage would stop it.
               Upgrade::AddCoins(coin_top_up::PackCoins(pack));
               buyFunc(value);
             });
}

// An index outside its price table returns before anything is credited. Text rows start at 21 for
// coins and 31 for medals, so medal pack 2 shows row 33.
void ShopMenu::Buy(int value, BUY_TYPE type) {
  switch (type) {
    case BUY_TYPE::COINS:
      if (value < 0 || value > 4) return;
      Upgrade::AddCoins(CONST::PRICE_COINS[static_cast<size_t>(value)]);
      ShowSuccess(21 + value, static_cast<int>(SuccessMenu::SUCCESS_TYPE::COINS), value, 2);
      break;
    case BUY_TYPE::MEDALS:
      if (value < 0 || value > 2) return;
      Upgrade::AddMedals(CONST::MEDAL_PRICE[static_cast<size_t>(value)]);
      ShowSuccess(31 + value, static_cast<int>(SuccessMenu::SUCCESS_TYPE::MEDALS), value, 3);
      break;
    case BUY_TYPE::COINS_DOUBLE:
      Upgrade::setDoubleCoins(true);
      if (ShopSalesTab* tab = shopSalesTab.get()) tab->OnActivate();
      ShowSuccess(static_cast<int>(SHOP_ITEM::DOUBLE),
                  static_cast<int>(SuccessMenu::SUCCESS_TYPE::COINS), 5, 2);
      break;
    case BUY_TYPE::RESTORE:
      break;
  }
}

void ShopMenu::BuyCoins(int value) {
  Buy(value, BUY_TYPE::COINS);
}

void ShopMenu::BuyMedals(int value) {
  Buy(value, BUY_TYPE::MEDALS);
}

void ShopMenu::BuyDoubleCoins() {
  Buy(0, BUY_TYPE::COINS_DOUBLE);
}

void ShopMenu::Restore() {
  Upgrade::setDoubleCoins(true);
  ShowSuccess(static_cast<int>(SHOP_ITEM::RESTORE),
              static_cast<int>(SuccessMenu::SUCCESS_TYPE::COINS), 5, 2);
}

void ShopMenu::GetFreeCoins() {
  WaitMenu* wait = waitMenu.get();
  const engine::Ref<WaitMenu> waitRef(wait);
  // The hook is static and may outlive this shop's dialog, so it keeps a Ref and does nothing once
  // the dialog is gone. It is set before the readiness test, ahead of any advert.
  KIV_ADV::_waitmenu = [waitRef](const std::string& caption, const std::string& text) {
    if (WaitMenu* w = waitRef.get()) w->Show(caption, text, false, true, false, nullptr, nullptr);
  };
  if (!KIV_ADV::IsReady()) {
    if (wait)
      wait->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL),
                 LocalizedTexts::GetValue(TEXT_ID::ADS_NO_DATA), false, true, false, this, nullptr);
    return;
  }
  KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::FreeCoins_shop);
}

// The coins are added in the callback passed to the bridge, not on the press; without a bridge
// nothing happens.
void ShopMenu::FreeCoins() {
  if (ADManager* bridge = ADManager::_instance.get())
    bridge->showVideo([] { Upgrade::AddCoins(KIV_ADV::kRewardCoins); }, nullptr);
}

void ShopMenu::FreeMedals() {
  if (ADManager* bridge = ADManager::_instance.get())
    bridge->showVideo([] { Upgrade::AddMedals(1); }, nullptr);
}

void ShopMenu::ShowUnavailable() {
  if (WaitMenu* wait = waitMenu.get())
    wait->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL),
               MenuTexts::Get(MENU_TEXT::SERVICE_UNAVAILABLE), false, true, false, this, nullptr);
}

void ShopMenu::LikeFB() {
  // The social network is not reached from this edition: its check would answer false, so
  // the player is told at once and nothing is paid or left waiting.
  engine::Log("ShopMenu like: the social network is not available");
  ShowUnavailable();
}

void ShopMenu::FollowTW() {
  engine::Log("ShopMenu follow: the microblog is not available");
  ShowUnavailable();
}

void ShopMenu::RefreshLists() {
  if (ShopPlantsTab* t = shopPlantsTab.get()) t->OnActivate();
  if (ShopPowerupsTab* t = shopPowerupsTab.get()) t->OnActivate();
  if (ShopCoinsTab* t = shopCoinsTab.get()) t->OnActivate();
  if (ShopMedalsTab* t = shopMedalsTab.get()) t->OnActivate();
  if (ShopSalesTab* t = shopSalesTab.get()) t->OnActivate();
}

// The lists are refilled last so that they show the wiped state.
void ShopMenu::ResetProgress() {
  Upgrade::Reset();
  engine::Prefs().DeleteAll();
  RefreshLists();
}
