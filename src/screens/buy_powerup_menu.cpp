/*
 * Sells the two offers of one power-up out of six offers numbered in pairs. Show stores the chosen
 * pair in _startIndex and the buy buttons add their slot to it, so texts, prices, pictures and
 * charges are all found from the same offer number. A press first tries to pay with the coins at
 * hand; if that fails, the wait menu offers a coin pack, and a yes adds its coins and tries again.
 * The callback given to Show hears true after a purchase and false on closing.
 */
#include "screens/buy_powerup_menu.h"

#include "battle/const.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/battle_popup_look.h"
#include "screens/button_only_left.h"
#include "screens/coin_top_up.h"
#include "screens/menu_look.h"
#include "screens/shop_rows.h"
#include "screens/wait_menu.h"

using ui_look::Place;

void BuyPowerupMenu::Show(int powerup, BaseMenu* backMenu, std::function<void(bool)> callback) {
  OpenWithBack(backMenu);
  _callback = std::move(callback);
  // The pairs run opposite to the power-up ids: id 2 gives _startIndex 0 and offers 0 and 1, id 0
  // gives 2 and offers 4 and 5. The clamp keeps other ids within these pairs.
  _startIndex = 2 - std::clamp(powerup, 0, 2);
  for (int i = 0; i < 2; ++i) {
    const int k = 2 * _startIndex + i;
    Slot& slot = slots[static_cast<size_t>(i)];
    shop_rows::SetText(slot.caption, shop_rows::Line(14 + k, 0));
    shop_rows::SetText(slot.description, shop_rows::Line(14 + k, 1));
    shop_rows::SetText(slot.price, shop_rows::Price(14 + k));
    if (k < static_cast<int>(powerupSprites.size()))
      shop_rows::SetSprite(slot.icon, powerupSprites[static_cast<size_t>(k)]);
  }
  shop_rows::SetText(coinsCount, std::to_string(Upgrade::GetCoins()));
}

void BuyPowerupMenu::Buy(int value) {
  // Both parts are bounded, so the offer stays within 0 to 5: slot 1 with _startIndex 2 gives 5.
  // BuyPowerup relies on this when it indexes the price table.
  BuyPowerup(std::clamp(value, 0, 1) + 2 * _startIndex);
}

void BuyPowerupMenu::BuyPowerup(int k) {
  if (!_BuyPowerup(k)) BuyPlantOrPowerup(k, CONST::PRICE_SPEC[static_cast<size_t>(k)]);
}

bool BuyPowerupMenu::_BuyPowerup(int k) {
  if (k < 0 || k > 5) return false;
  // Paying comes first: when SpendCoins refuses, no charge has been added, and the false sends
  // BuyPowerup on to the top-up question.
  if (!Upgrade::SpendCoins(CONST::PRICE_SPEC[static_cast<size_t>(k)])) return false;
  for (int p = 0; p < 3; ++p) {
    // Each charge kind p has its own run of seven entries: offer 1 reads entries 1, 8 and 15.
    const int count = CONST::POWERUP_ADD_COUNT[static_cast<size_t>(k + 7 * p)];
    if (count > 0) Upgrade::BuySpec(p, count);
  }
  engine::Log("BuyPowerupMenu bought offer " + std::to_string(k));
  if (_callback) {
    // The base version closes the popup without going through this class's override, which would
    // answer false before the true below.
    BaseMenu::ClickBackButton();
    _callback(true);
  }
  return true;
}

void BuyPowerupMenu::ClickBackButton() {
  BaseMenu::ClickBackButton();
  if (_callback) _callback(false);
}

void BuyPowerupMenu::BuyPlantOrPowerup(int k, int price) {
  const int shortfall = price - Upgrade::GetCoins();
  const int pack = coin_top_up::PackFor(shortfall);
  WaitMenu* wait = waitMenu.get();
  // With no pack to offer or no wait menu set, the press changes nothing and the popup stays open.
  if (pack < 0 || !wait) return;
  // The popup may be gone by the time the answer comes, so the lambda holds a Ref and checks it.
  const engine::Ref<BuyPowerupMenu> self(this);
  wait->Show(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_CAPTION),
             coin_top_up::Question(shortfall, pack), false, true, true, this,
             [self, k, pack](bool yes) {
               BuyPowerupMenu* menu = self.get();
               if (!menu) return;
               if (!yes) {
                 // The question closed and the popup is back: closing it answers false once.
                 if (menu->_callback) menu->ClickBackButton();
                 return;
               }
               Upgrade::AddCoins(coin_top_up::PackCoins(pack));
               // Calls _BuyPowerup directly, so a second failure ends here instead of opening the
               // question again.
               menu->_BuyPowerup(k);
             });
}

BuyPowerupMenu& BuyPowerupMenu::Build(engine::Object& canvas, const std::string& name) {
  engine::Object& root = battle_popup_look::Backdrop(canvas, name);
  auto& menu = root.AddComponent<BuyPowerupMenu>();
  const engine::Ref<BuyPowerupMenu> ref(&menu);
  engine::Image& sheet =
      battle_popup_look::Sheet(menu, "Sheet", 0, {1500, 900}, menu_look::kParchment);
  battle_popup_look::Ribbon(sheet, "Ribbon", 1000, menu_look::kOrange,
                            LocalizedTexts::GetValue(TEXT_ID::CHARGES_POPUP_HEADER));
  for (int i = 0; i < 2; ++i) {
    const float x = -350.0f + 700 * i;
    engine::Image& card = ui_look::Panel(sheet.object(), "Offer_" + std::to_string(i),
                                         Place::At({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 30}, {620, 560}),
                                         shop_rows::kBackColors[0], 40, true);
    card.raycastTarget = false;
    Slot& slot = menu.slots[static_cast<size_t>(i)];
    slot.icon = &menu_look::Picture(card.object(), "Icon",
                                    Place::At({0.5f, 1}, {0.5f, 1}, {0, -30}, {190, 190}), "");
    slot.caption = &menu_look::InkLabel(
        card.object(), "Caption", Place::At({0.5f, 1}, {0.5f, 1}, {0, -230}, {580, 80}), "", 56);
    slot.description =
        &menu_look::InkLabel(card.object(), "Description",
                             Place::At({0.5f, 1}, {0.5f, 1}, {0, -320}, {580, 90}), "", 40);
    ButtonOnlyLeft& buy = menu_look::CaptionButton(
        card.object(), "BuyPowerup_" + std::to_string(i),
        Place::At({0.5f, 0}, {0.5f, 0}, {0, 30}, {400, 120}), menu_look::kGreen, "", 56);
    slot.price = buy.object().Find("Caption")->GetComponent<engine::Text>();
    // i is the slot, not the offer: Buy adds _startIndex at the press, so the same two buttons
    // serve all three power-ups.
    buy.onClick.AddListener([ref, i] {
      if (BuyPowerupMenu* m = ref.get()) m->Buy(i);
    });
  }
  menu.coinsCount = &menu_look::Counter(
      sheet.object(), "Coins", Place::At({0.5f, 0}, {0.5f, 0}, {0, 50}, {380, 100}), "icon_coin");
  ButtonOnlyLeft& close = ui_look::RoundButton(
      sheet.object(), "BuyPowerupClose", Place::At({1, 1}, {0.5f, 0.5f}, {-20, -20}, {130, 130}),
      menu_look::kRed, 65);
  menu_look::Picture(close.object(), "Icon", Place::Fill(24), "icon_exit");
  close.onClick.AddListener([ref] {
    if (BuyPowerupMenu* m = ref.get()) m->ClickBackButton();
  });
  // Show indexes this list by offer number, so the order must keep matching the price table and
  // the text rows.
  menu.powerupSprites = {"icon_first_aid",      "shop_first_aid_x3", "icon_untouchable",
                         "shop_untouchable_x3", "icon_airstrike",    "shop_airstrike_x3"};
  root.SetActive(false);
  return menu;
}
