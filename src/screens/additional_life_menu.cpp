#include "screens/additional_life_menu.h"

#include "battle/const.h"
#include "battle/game_logic.h"
#include "economy/application_statistics.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"

void AdditionalLifeMenu::OnCreate() {
  BaseMenu::OnCreate();
  _this = this;
}

void AdditionalLifeMenu::OnRemove() {
  if (_this.get_unchecked() == this) _this.reset();
}

void AdditionalLifeMenu::SetActive(bool value) {
  BaseMenu::SetActive(value);
  if (value) _time = 1;
}

void AdditionalLifeMenu::Tick() {
  BaseMenu::Tick();
  if (_time <= 0) return;
  _time -= time().deltaTime / CONST::ADDITIONAL_LIFE_TIME;
  timerFill = 1 - _time;
  if (_time <= 0) Lose();
}

void AdditionalLifeMenu::Lose() {
  SetActive(false);
  GameLogic::UnPause();
  GameLogic::GameOver(false);
}

void AdditionalLifeMenu::Continue() {
  SetActive(false);
  const int id = GameLogic::levelLocationNumber();
  ApplicationStatistics::ClickBuyContinue(id);
  if (Upgrade::SpendMedals(CONST::CONTINUE_PRICE)) {
    ApplicationStatistics::BoughtContinue("Shop", id);
    GameLogic::ContinueAfterGameOver();
    return;
  }
  // Too few medals: the not-enough-medals alert with its medal-pack offer would come here. No
  // alert can be shown on this platform yet, so the level ends as lost, as declining it does.
  GameLogic::Pause();
  engine::Log("not enough medals for a continue; no alert to offer a medal pack");
  GameLogic::UnPause();
  GameLogic::GameOver(false);
}
