/*
 * Keeps two labels equal to the wallet. The first frame shows the current amounts and subscribes
 * to later changes; OnRemove ends both subscriptions.
 */
#include "screens/currency_menu.h"

#include <string>

#include "economy/upgrade.h"
#include "engine/ui/text.h"
#include "screens/menu_look.h"

void CurrencyMenu::OnFirstFrame() {
  // The subscriptions belong to Upgrade rather than to this menu, so the callbacks go through a
  // Ref instead of the bare pointer.
  const engine::Ref<CurrencyMenu> self(this);
  OnChangeCoins(Upgrade::GetCoins());
  coinsListener_ = Upgrade::onChangeCoins.Subscribe([self](int value) {
    if (CurrencyMenu* menu = self.get()) menu->OnChangeCoins(value);
  });
  OnChangeMedals(Upgrade::GetMedals());
  medalsListener_ = Upgrade::onChangeMedals.Subscribe([self](int value) {
    if (CurrencyMenu* menu = self.get()) menu->OnChangeMedals(value);
  });
}

void CurrencyMenu::OnRemove() {
  // An id of 0 means not subscribed, which is the case when the menu is removed before its first
  // frame.
  if (coinsListener_) Upgrade::onChangeCoins.Unsubscribe(coinsListener_);
  if (medalsListener_) Upgrade::onChangeMedals.Unsubscribe(medalsListener_);
  coinsListener_ = medalsListener_ = 0;
}

void CurrencyMenu::OnChangeCoins(int value) {
  if (engine::Text* t = coinsCount.get()) t->text = std::to_string(value);
}

void CurrencyMenu::OnChangeMedals(int value) {
  if (engine::Text* t = medalsCount.get()) t->text = std::to_string(value);
}

void CurrencyMenu::BuildCounters(engine::Object& parent) {
  using ui_look::Place;
  // The offsets of the two counters differ by 380 and each is 340 wide, which leaves a gap of 40.
  coinsCount = &menu_look::Counter(parent, "Coins",
                                   Place::At({1, 1}, {1, 1}, {-420, -40}, {340, 100}), "icon_coin");
  medalsCount = &menu_look::Counter(
      parent, "Medals", Place::At({1, 1}, {1, 1}, {-40, -40}, {340, 100}), "icon_medal");
}
