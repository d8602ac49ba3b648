// The continue offer: the popup the battle controller opens when a level is lost for the first
// time in an attempt (not on the intro, not on the walking boss's levels). For three seconds
// the player may continue for one medal; declining, or letting the time run out, ends the level
// as lost. The battle is not paused while the countdown runs. Its look (the timer picture, the
// price, the buttons) comes with the battle screens; this is its countdown and its answers.
#pragma once

#include "engine/core/handle.h"
#include "screens/base_menu.h"

class AdditionalLifeMenu : public BaseMenu {
 public:
  // What the countdown picture shows: its fill amount, growing from 0 to 1.
  float timerFill = 0;
  // The share of the countdown left: 1 when shown, falling to 0.
  float _time = 0;

  // The offer of the loaded battle scene; none without one.
  static inline engine::Ref<AdditionalLifeMenu> _this;

  AdditionalLifeMenu() { popup = true; }
  void OnCreate() override;
  void OnRemove() override;
  void Tick() override;
  void SetActive(bool value) override;

  // The continue button: one medal continues the level.
  void Continue();
  // The decline button.
  void Lose();
  // The back key cannot dismiss the offer.
  void ClickBackButton() override {}
};
