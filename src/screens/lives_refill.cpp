/*
 * Chains two questions for a player without lives: a dialog that spends medals, then an alert that
 * offers more of them when the balance is too small. Offer hands the dialog a callback, and the
 * result of SpendMedals in it chooses between refilling at once and showing the alert. The
 * caller's `then` is carried through both stages.
 */
#include "screens/lives_refill.h"

#include <utility>

#include "battle/const.h"
#include "content/localized_texts.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "screens/level_select_menu.h"
#include "screens/wait_menu.h"
#include "services/tq_alerts.h"

namespace lives_refill {

namespace {

const std::string& Text(TEXT_ID id) {
  return LocalizedTexts::GetValue(id);
}

}  // namespace

void Offer(WaitMenu& dialog, BaseMenu& owner, std::function<void()> then, const std::string& who) {
  dialog.Show(Text(TEXT_ID::BUY_LIFE_CAPTION), Text(TEXT_ID::BUY_LIFE_TEXT), false, true, true,
              &owner, [then = std::move(then), who](bool yes) {
                if (!yes) return;
                if (Upgrade::SpendMedals(LevelSelectMenu::kRefillMedals)) {
                  Upgrade::SetMaxLifes();
                  then();
                  return;
                }
                const SHOW_ERROR shown = TQAlerts::Show(
                    Text(TEXT_ID::NOT_ENOUGH_MEDAL_CAPTION), Text(TEXT_ID::NOT_ENOUGH_MEDAL_TEXT),
                    {Text(TEXT_ID::CANCEL), Text(TEXT_ID::BUY_BUTTON)}, [then](int index) {
                      // The index follows the order of the labels passed above: 0 is CANCEL, 1 is
                      // BUY_BUTTON. If a pack held 100 medals and a refill cost 30, the balance
                      // would grow by 70.
                      if (index == 1) {
                        // The smallest medal pack is credited; the refill takes its share of it.
                        Upgrade::AddMedals(CONST::MEDAL_PRICE[0] - LevelSelectMenu::kRefillMedals);
                        Upgrade::SetMaxLifes();
                      }
                      then();
                    });
                engine::Log(who + " medals alert " + std::string(EnumName(shown)));
              });
}

}  // namespace lives_refill
