/*
 * Decides what the end-of-level screen offers and carries out the upgrade purchase. CountLevelEnd
 * keeps the saved runs that PrepearShowOffer later tests and clears; the item it answers goes to
 * OpenShopOffer, which finds tab and row from the item's enum value. The purchase starts in
 * ShowTempUpgrade: a yes goes to BuyUpgrade, which turns to a coin pack when the wallet falls
 * short, and a finished purchase or a no to the offer ends in GoToMap. Level ids count through the
 * locations by thirties: id / 30 is the location, id % 30 the level in it.
 */
#include "screens/level_end_offers.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "battle/const.h"
#include "battle/game_level.h"
#include "battle/game_logic.h"
#include "battle/plant_type.h"
#include "content/localized_texts.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/device/random.h"
#include "engine/storage/pref_store.h"
#include "screens/coin_top_up.h"
#include "screens/scroll_list.h"
#include "screens/shop_menu.h"
#include "screens/shop_plants_tab.h"
#include "screens/shop_powerups_tab.h"
#include "screens/shop_rows.h"
#include "screens/success_menu.h"
#include "screens/temp_upgrade_menu.h"
#include "screens/wait_menu.h"
#include "services/kiv_adv.h"

namespace {

constexpr float kPowerupScroll[7] = {0.49f, 0.235f, 1, 0.745f, 0, 0, 0};
constexpr float kFighterScroll[9] = {1, 0.83f, 0.66f, 0.48f, 0.32f, 0.15f, 0, 0, 0};

int Level(UPGRADE_ENTITY e) {
  return Upgrade::GetValue(e, GameLogic::levelLocationNumber());
}

// The shop's slot of a wallet entity (its place in the shop's fighter order).
int ShopSlot(UPGRADE_ENTITY e) {
  const auto& order = ShopPlantsTab::adapter;
  const auto it = std::find(order.begin(), order.end(), e);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

}  // namespace

int LevelEndOffers::winCount() {
  return engine::Prefs().GetInt(kWinCountKey, 0);
}

void LevelEndOffers::setWinCount(int value) {
  engine::Prefs().SetInt(kWinCountKey, std::max(value, 0));
}

int LevelEndOffers::loseCount() {
  return engine::Prefs().GetInt(kLoseCountKey, 0);
}

void LevelEndOffers::setLoseCount(int value) {
  engine::Prefs().SetInt(kLoseCountKey, std::max(value, 0));
}

// A loss leaves the wins standing, so win, loss, win, win still counts three wins, while one win
// clears the losses.
void LevelEndOffers::CountLevelEnd(bool win, bool intro) {
  if (win) {
    setWinCount(winCount() + 1);
    setLoseCount(0);
  } else if (!intro) {
    setLoseCount(loseCount() + 1);
  }
}

SHOP_ITEM LevelEndOffers::PrepearShowOffer(bool isWin) {
  // Losses alone advance this counter, and it moves before the offer is weighed: calls take it to
  // 1, 2 and 3, and the third shows the video and starts again from 0.
  if (!isWin && ++loseCountFullScreen > 2) {
    loseCountFullScreen = 0;
    KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::Faillevel);
  }
  engine::Log("PrepearShowOffer win " + std::to_string(isWin) + " wins " +
              std::to_string(winCount()) + " losses " + std::to_string(loseCount()) +
              " level 10 won " + std::to_string(Kelto_Progress::GetLevelPoints(0, 10) > 0));
  const bool run = isWin ? winCount() >= CONST::SHOP_OFFER_WIN_COUNT
                         : loseCount() >= CONST::SHOP_OFFER_LOSE_COUNT;
  // Leaving here keeps the counters, so a run that is long enough waits until the start level is
  // won.
  if (!run || Kelto_Progress::GetLevelPoints(0, CONST::SHOP_OFFER_START_LEVEL) <= 0)
    return SHOP_ITEM::UNKNOWN;

  // After a win the next level's fighters matter, after a loss those of the level just lost. A win
  // on id 29 looks at id 30, which is location 1, level 0; id 89 stays where it is.
  int id = GameLogic::levelLocationNumber();
  if (isWin && id < 89) ++id;
  std::array<bool, static_cast<size_t>(PLANT_TYPE::TOTAL)> flags{};
  const auto level = GameLogic::GetLevel(id / 30, id % 30);
  bool anyFighter = false;
  if (const GameLevel* read = std::get_if<GameLevel>(&level))
    for (PLANT_TYPE p : read->plants)
      if (p != PLANT_TYPE::NONE && static_cast<int>(p) >= 0 &&
          static_cast<size_t>(p) < flags.size()) {
        flags[static_cast<size_t>(p)] = true;
        anyFighter = true;
      }
  // With no fighter list to go by, a win lets all fighters qualify and a loss none, which leaves
  // just the power-up and the damage artifact to offer.
  if (!anyFighter) flags.fill(isWin);
  auto flag = [&flags](PLANT_TYPE p) { return flags[static_cast<size_t>(p)]; };

  // The run is spent before an item is picked, so an UNKNOWN answer further down uses it up too.
  if (isWin)
    setWinCount(0);
  else
    setLoseCount(0);

  std::vector<SHOP_ITEM> candidates;
  // The weakest stock among the power-ups that are open: first aid, untouchable, airstrike.
  const std::pair<int, SHOP_ITEM> powerups[3] = {
      {2, SHOP_ITEM::FIRS_AID}, {1, SHOP_ITEM::UNTOUCHABLE}, {0, SHOP_ITEM::TOTAL_ANNIHILATION}};
  std::vector<SHOP_ITEM> weakest;
  int least = 0;
  for (const auto& [id2, item] : powerups) {
    const int stock = Upgrade::GetSpec(id2);
    if (stock < 0) continue;
    // A lower stock starts the list anew and an equal one joins it: stocks 3, 1, 1 leave
    // UNTOUCHABLE and TOTAL_ANNIHILATION.
    if (weakest.empty() || stock < least) {
      weakest = {item};
      least = stock;
    } else if (stock == least) {
      weakest.push_back(item);
    }
  }
  // Ties are drawn here, so the power-ups take a single place in the final draw however many are
  // equally low.
  if (!weakest.empty())
    candidates.push_back(
        weakest[static_cast<size_t>(engine::RandomIndex(static_cast<int>(weakest.size())))]);

  const int location = GameLogic::locationNumber();
  if (location > 1 && !Upgrade::IsAddDamage(GameLogic::inGame(), GameLogic::levelLocationNumber()))
    candidates.push_back(SHOP_ITEM::ADD_DAMAGE);

  struct Fighter {
    UPGRADE_ENTITY entity;
    PLANT_TYPE flag;
    SHOP_ITEM first, second;
  };
  const Fighter fighters[7] = {
      {UPGRADE_ENTITY::SUNFLOWER, PLANT_TYPE::SUNFLOWER_AG, SHOP_ITEM::SUNFLOWER_1,
       SHOP_ITEM::SUNFLOWER_2},
      {UPGRADE_ENTITY::TOMATO, PLANT_TYPE::TOMATO, SHOP_ITEM::TOMATO_1, SHOP_ITEM::TOMATO_2},
      {UPGRADE_ENTITY::PUMPKIN, PLANT_TYPE::PUMPKIN, SHOP_ITEM::PUMPKIN_1, SHOP_ITEM::PUMPKIN_2},
      {UPGRADE_ENTITY::PEAS, PLANT_TYPE::PEAS, SHOP_ITEM::PEAS_1, SHOP_ITEM::PEAS_2},
      {UPGRADE_ENTITY::CUCUMBER, PLANT_TYPE::CUCUMBER, SHOP_ITEM::CUCUMBER_1,
       SHOP_ITEM::CUCUMBER_2},
      {UPGRADE_ENTITY::CORN, PLANT_TYPE::CORN, SHOP_ITEM::CORN_1, SHOP_ITEM::CORN_2},
      {UPGRADE_ENTITY::PEPPER, PLANT_TYPE::PEPPER, SHOP_ITEM::PEPPER_1, SHOP_ITEM::PEPPER_2}};
  // The level must match exactly and the fighter be flagged, so one already at level 2 gets no
  // offer.
  auto at = [&](int k, int value) {
    return Level(fighters[k].entity) == value && flag(fighters[k].flag);
  };
  SHOP_ITEM answer = SHOP_ITEM::UNKNOWN;
  // Setting answer settles the offer in a fixed order of fighters; pushing to candidates leaves it
  // to the draw at the end.
  switch (location) {
    case 0:
      if (at(1, 0))
        answer = SHOP_ITEM::TOMATO_1;
      else if (at(2, 0))
        answer = SHOP_ITEM::PUMPKIN_1;
      break;
    // Second upgrades enter the draw when none of these three fighters is both flagged and at
    // level 0.
    case 1:
      if (at(3, 0))
        answer = SHOP_ITEM::PEAS_1;
      else if (at(4, 0))
        answer = SHOP_ITEM::CUCUMBER_1;
      else if (at(5, 0))
        answer = SHOP_ITEM::CORN_1;
      else
        for (int k : {3, 4, 5})
          if (at(k, 1)) candidates.push_back(fighters[k].second);
      break;
    case 2:
    case 3:
      for (int k = 0; k < 7; ++k)
        if (at(k, 0)) candidates.push_back(fighters[k].first);
      for (int k = 0; k < 7; ++k)
        if (at(k, 1)) candidates.push_back(fighters[k].second);
      break;
    default:
      engine::Log("PrepearShowOffer: no offer outside the locations");
      return SHOP_ITEM::UNKNOWN;
  }
  if (answer == SHOP_ITEM::UNKNOWN && !candidates.empty())
    answer =
        candidates[static_cast<size_t>(engine::RandomIndex(static_cast<int>(candidates.size())))];
  engine::Log("PrepearShowOffer answers " + std::string(EnumName(answer)));
  return answer;
}

float LevelEndOffers::ScrollPosition(SHOP_ITEM offer) {
  const int v = static_cast<int>(offer);
  if (v >= 14 && v <= 20) return kPowerupScroll[v - 14];
  // First and second upgrade share a row: values 2 and 3 both give row 1 and scroll to 0.83.
  const int k = offer == SHOP_ITEM::ADD_DAMAGE ? 8 : v / 2;
  return k >= 0 && k < 9 ? kFighterScroll[k] : 1;
}

void LevelEndOffers::OpenShopOffer(ShopMenu& shop, BaseMenu* endScreen, SHOP_ITEM offer) {
  shop.OpenWithBack(endScreen);
  const int v = static_cast<int>(offer);
  // The same split of enum values as in ScrollPosition; a change to one has to reach the other.
  if (v >= 14 && v <= 20) {
    shop.OpenTab(1);
    if (ShopPowerupsTab* tab = shop.shopPowerupsTab.get()) tab->Foldout(v - 14);
    if (ScrollList* s = shop.scrollRects[1].get())
      s->SetVerticalNormalizedPosition(ScrollPosition(offer));
  } else {
    shop.OpenTab(0);
    const int k = offer == SHOP_ITEM::ADD_DAMAGE ? 8 : v / 2;
    if (ShopPlantsTab* tab = shop.shopPlantsTab.get()) tab->Foldout(k);
    if (ScrollList* s = shop.scrollRects[0].get())
      s->SetVerticalNormalizedPosition(ScrollPosition(offer));
  }
}

std::optional<LevelEndOffers::TempOffer> LevelEndOffers::TempUpgradeOffer(int levelId) {
  const auto& levels = CONST::TEMP_UPGRADE_LEVEL;
  const auto it = std::find(levels.begin(), levels.end(), levelId);
  if (levelId < 0 || it == levels.end()) return std::nullopt;
  TempOffer offer;
  // A level's place in the table is the fighter's entity value, so the table has to keep the order
  // of UPGRADE_ENTITY.
  offer.fighter = static_cast<UPGRADE_ENTITY>(it - levels.begin());
  // The wallet's own level: the battle's loan of the top level does not count.
  offer.level = Upgrade::GetStoredValue(offer.fighter);
  if (offer.level >= 2) return std::nullopt;
  // Adds up the levels still missing, the prices lying eight to a level: fighter 2 pays entries 2
  // and 10 from level 0, but entry 10 alone from level 1. A negative level is priced like 0.
  for (int l = std::max(offer.level, 0); l <= 1; ++l)
    offer.price += CONST::PRICE_PLANT[static_cast<size_t>(l * 8 + static_cast<int>(offer.fighter))];
  return offer;
}

void LevelEndOffers::GoToMap() {
  if (goToMap) goToMap();
}

bool LevelEndOffers::ShowTempUpgrade() {
  const auto offer = TempUpgradeOffer(GameLogic::levelLocationNumber());
  TempUpgradeMenu* menu = tempUpgradeMenu.get();
  if (!offer || !menu) return false;
  // The priced offer shows its confirm button as well as the no button.
  menu->Show(static_cast<int>(offer->fighter), offer->level, std::to_string(offer->price),
             endScreen.get(), [this, fighter = offer->fighter, price = offer->price](bool yes) {
               if (yes)
                 BuyUpgrade(fighter, price);
               else
                 GoToMap();
             });
  return true;
}

// Nothing changes unless the coins are taken; then the fighter goes straight to level 2, whichever
// level it had.
bool LevelEndOffers::_BuyUpgrade(UPGRADE_ENTITY fighter, int price) {
  if (!Upgrade::SpendCoins(price)) return false;
  Upgrade::SetValue(fighter, 2);
  const int k = ShopSlot(fighter);
  const int row = 2 * k + 1;
  if (SuccessMenu* success = successMenu.get())
    success->Show(shop_rows::Line(row, 0), shop_rows::Line(row, 1), endScreen.get(),
                  SuccessMenu::SUCCESS_TYPE::PLANTS, k, [this](bool) { GoToMap(); });
  GameLogic::AfterUpgrade();
  return true;
}

void LevelEndOffers::BuyUpgrade(UPGRADE_ENTITY fighter, int price) {
  if (!_BuyUpgrade(fighter, price)) BuyPlantOrPowerup(fighter, price);
}

void LevelEndOffers::BuyPlantOrPowerup(UPGRADE_ENTITY fighter, int price) {
  const int need = price - Upgrade::GetCoins();
  const int pack = coin_top_up::PackFor(need);
  WaitMenu* wait = waitMenu.get();
  if (pack < 0 || !wait) return;
  wait->Show(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_CAPTION),
             coin_top_up::Question(need, pack), false, true, true, endScreen.get(),
             [this, fighter, price, pack](bool yes) {
               if (!yes) {
                 // Refusing the pack returns to the upgrade offer instead of leaving for the map.
                 if (TempUpgradeMenu* menu = tempUpgradeMenu.get())
                   menu->OpenWithBack(endScreen.get());
                 return;
               }
               // The coins go in before the second try, which spends from the same wallet.
               Upgrade::AddCoins(coin_top_up::PackCoins(pack));
               _BuyUpgrade(fighter, price);
             });
}
