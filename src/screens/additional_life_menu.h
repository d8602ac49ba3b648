// The continue offer: the popup the battle controller opens when a level is lost (not on the
// intro, not on the walking boss's levels). For three seconds the player may continue for one
// medal; declining, or letting the time run out, ends the level as lost. The battle is not
// paused while the countdown runs; the pause stays shut while the offer is open. With too few
// medals the medal-pack alert comes over the paused battle; declining it ends the level, and
// so does an alert that cannot be shown (another one still waits), so that the battle never
// stays paused with nothing on screen.
//
// Stable control names for scripts: "LifeContinue", "LifeGiveUp".
#pragma once

#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Image;
class Object;
class World;
}  // namespace engine

class AdditionalLifeMenu : public BaseMenu {
 public:
  // What the countdown picture shows: its fill amount, growing from 0 to 1.
  float timerFill = 0;
  // The countdown picture (its fill follows `timerFill`).
  engine::Ref<engine::Image> timer;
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

  // Builds the hidden offer on the battle screens' canvas of `world`.
  static AdditionalLifeMenu& Build(engine::World& world);
};
