// The main menu, the first menu of the menu scene: play, the shop and the achievements, the
// sound switch, the gift-code prompt and the way out. Play starts the intro on a first run
// (no "was_intro" and no points on the first level); after that it opens the level map. The shop
// and achievements buttons open those screens (with the main menu to come back to). The shop
// button wears a badge with how many shop offers the player's coins can buy.
//
// The back key (with no popup open: a popup takes the press first) asks whether to quit.
// Every control has a stable object name for scripts: "PlayButton", "ShopButton",
// "AchievementsButton", "SoundToggle", "PromoButton", "ExitButton".
#pragma once

#include <string>

#include "economy/change_event.h"
#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class ExitMenu;
class TextPromptMenu;
class ToggleOnlyLeft;
class WaitMenu;

class MainMenu : public BaseMenu {
 public:
  engine::Ref<engine::Object> logoimg;
  engine::Ref<BaseMenu> loadingMenu;
  // The level map Play opens once the intro is behind.
  engine::Ref<BaseMenu> levelMap;
  engine::Ref<ToggleOnlyLeft> toggleSoundButton;
  // The cross over the speaker while the sound is off.
  engine::Ref<engine::Object> soundOffMark;
  engine::Ref<ExitMenu> exitMenu;
  engine::Ref<engine::Object> exitButton;
  // The count inside the shop button's badge (its parent object).
  engine::Ref<engine::Text> shopCount;
  engine::Ref<WaitMenu> waitMenu;
  // The text prompt the gift code is typed into.
  engine::Ref<TextPromptMenu> promptMenu;
  // The shop and the achievements screen; without them their buttons say they are coming.
  engine::Ref<BaseMenu> shopMenu;
  engine::Ref<BaseMenu> achievementsMenu;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnRemove() override;

  // --- The controls' actions.
  void Play();
  void OpenShop();
  // The achievements screen.
  void OpenSocial();
  void ToggleSound(bool value);
  void EnterPromoCode();
  void ExitPrompt();
  // The back key: the exit question.
  void ClickBackButton() override;

  // The shop badge: shown with the number of offers `value` coins buy, hidden at none.
  void OnChangeCoins(int value);

  // --- The gift-code prompt's answers.
  void PromptFinishedWithTextEvent(const std::string& code);
  void PromptCancelledEvent();
  // Tells `error` in a message; the busy box is gone once it is answered.
  void ReedemError(const std::string& error);

  // Whether Play starts the intro: the intro has not been played and the first level has no
  // points.
  static bool IntroDue();
  // The battle Play opens while the level map is not built: the first level without points
  // (the one the player is on), the last level once all have points.
  static int FurthestLevel();
  // Loads the battle of `levelId` behind the loading screen.
  void StartBattle(int levelId);

  // Builds the hidden main menu under the menu scene's root; its dialogs are built by the
  // caller and given afterwards.
  static MainMenu& Build(engine::Object& root);

 private:
  void ShowComing(const std::string& caption);
  void ShowSoundState();
  ChangeEvent<int>::Id coinsListener_ = 0;
  // The offline notice of the achievements button has been shown since the menus came.
  bool offlineTold_ = false;
};
