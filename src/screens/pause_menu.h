// The pause screen: the popup over the battle screen while the player has paused (the pause
// button, the back key, or the window losing focus during play). It resumes the battle,
// restarts the level after a confirmation and a lives check, leaves for the level map (the
// main menu from the intro) after a confirmation, opens the shop and switches the sound. It
// shows the level's caption, the lives left and the shop badge.
//
// Stable control names for scripts: "PauseResume", "PauseRestart", "PauseExit", "PauseShop",
// "PauseSound".
#pragma once

#include "economy/change_event.h"
#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class ToggleOnlyLeft;
class WaitMenu;

class PauseMenu : public BaseMenu {
 public:
  engine::Ref<WaitMenu> healthMenu;
  engine::Ref<WaitMenu> waitMenu;
  // The shop; until it is in the battle scene its button says that it is coming.
  engine::Ref<BaseMenu> shopMenu;
  engine::Ref<engine::Text> mission;
  engine::Ref<ToggleOnlyLeft> toggleSoundButton;
  engine::Ref<BaseMenu> loadingMenu;
  engine::Ref<WaitMenu> restartExitMenu;
  engine::Ref<engine::Text> shopCount;
  engine::Ref<engine::Text> livesCount;
  // The sound switch's crossed-out mark, shown while the sound is off.
  engine::Ref<engine::Object> soundOffMark;

  PauseMenu() { popup = true; }

  // --- Bound to the controls.
  void Resume();
  // Resumes (also the back key): the battle plays again and the battle screen shows.
  void ClickBackButton() override;
  // The restart button: a confirmation first.
  void Restart();
  // The restart itself, with the lives check.
  void _Restart();
  // The exit button: a confirmation first, then the map (the main menu from the intro).
  void OpenLevelSelect();
  void OpenShop();
  void ToggleSound(bool value);
  void OnChangeCoins(int value);

  // The level's caption: the mission word and the level number (the word alone on the intro).
  static std::string MissionCaption(int levelId);

  // Builds the hidden popup under the battle screens' canvas `root`.
  static PauseMenu& Build(engine::Object& root);

  void SetActive(bool value) override;
  void OnFirstFrame() override;
  void OnRemove() override;

 private:
  // The confirmation of restart or exit: caption, the texts without and with a life at stake.
  void Confirm(int captionId, int textId, int lifeTextId, bool restart);
  void ShowLives();
  ChangeEvent<int>::Id coinsListener_ = 0;
};
