// The battle screen's free temporary-upgrade offer: a popup over the paused battle that tells
// the player which fighter the lab has raised to the top level for this battle, with a button
// to try it and one to turn it down. The battle screen opens it (`GameMenu::ShowTempUpgrade`)
// with a callback that hears the answer and resumes the battle; the back key turns it down.
//
// Its controls keep stable object names ("TempUpgradePopup", "TempUpgradeTake",
// "TempUpgradeDecline") so that scripts and the bot find them.
#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class ButtonOnlyLeft;

class TempUpgradePopup : public BaseMenu {
 public:
  // The fighter offered (an UPGRADE_ENTITY) and its own upgrade level; -1 before the first.
  int fighter = -1;
  int value = -1;
  engine::Ref<engine::Text> fighterName;
  // The fighter's picture ("portrait_sunflower" ...).
  engine::Ref<engine::Image> portrait;
  engine::Ref<ButtonOnlyLeft> takeButton;
  engine::Ref<ButtonOnlyLeft> declineButton;

  TempUpgradePopup() { popup = true; }
  // Builds the hidden popup under the battle screen's canvas.
  static TempUpgradePopup& Build(engine::Object& canvas);

  // Opens the offer for fighter `index` at its level `level`; `answered` hears whether the
  // player took it.
  void Show(int index, int level, std::function<void(bool)> answered);
  // The two buttons.
  void Answer(bool take);
  // The back key, given to the active popup first: it turns the offer down.
  void ClickBackButton() override;
  void SetActive(bool shown) override;

 private:
  std::function<void(bool)> answered_;
};
