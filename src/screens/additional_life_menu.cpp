/*
 * Runs a timed offer that settles a lost level: it either continues for medals or ends. Showing
 * the menu restarts the countdown, Tick drains it, and both the give-up button and an expired
 * countdown go through Lose. Continue hides the menu first, then either pays at once or leaves the
 * decision to an alert whose answer arrives later through a callback. The battle is paused only
 * for that alert, so the branches that follow the pause release it before they resume or end the
 * level.
 */
#include "screens/additional_life_menu.h"

#include "battle/const.h"
#include "battle/game_logic.h"
#include "content/battle_screen_texts.h"
#include "content/localized_texts.h"
#include "economy/application_statistics.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/battle_popup_look.h"
#include "screens/button_only_left.h"
#include "screens/menu_look.h"
#include "screens/ui_look.h"
#include "services/tq_alerts.h"

using ui_look::Place;

void AdditionalLifeMenu::OnCreate() {
  BaseMenu::OnCreate();
  _this = this;
}

void AdditionalLifeMenu::OnRemove() {
  // The shared reference is cleared only while it still points here, so removing an old menu
  // cannot erase a newer one that has registered since.
  if (_this.get_unchecked() == this) _this.reset();
}

void AdditionalLifeMenu::SetActive(bool value) {
  BaseMenu::SetActive(value);
  // Each showing starts from a full countdown; hiding leaves `_time` as it was.
  if (value) _time = 1;
}

void AdditionalLifeMenu::Tick() {
  BaseMenu::Tick();
  if (_time <= 0) return;
  // Dividing by the duration turns seconds into a share: with a three second countdown, a frame of
  // 0.3 s takes 0.1 off.
  _time -= time().deltaTime / CONST::ADDITIONAL_LIFE_TIME;
  timerFill = 1 - _time;
  // The last frame can overshoot: `_time` at -0.02 makes `timerFill` 1.02, which is drawn as 1.
  if (engine::Image* picture = timer.get()) picture->fillAmount = std::min(timerFill, 1.0f);
  // `_time` is now zero or below, so the early return above keeps a later Tick from calling Lose
  // again until the menu is shown anew.
  if (_time <= 0) Lose();
}

void AdditionalLifeMenu::Lose() {
  SetActive(false);
  GameLogic::UnPause();
  GameLogic::GameOver(false);
}

void AdditionalLifeMenu::Continue() {
  SetActive(false);
  // Read once up front, so the statistics of the click and of a later purchase name the same
  // level.
  const int id = GameLogic::levelLocationNumber();
  ApplicationStatistics::ClickBuyContinue(id);
  if (Upgrade::SpendMedals(CONST::CONTINUE_PRICE)) {
    ApplicationStatistics::BoughtContinue("Shop", id);
    GameLogic::ContinueAfterGameOver();
    return;
  }
  GameLogic::Pause();
  // The answer captures only `id`, by value, and calls static functions, so it does not depend on
  // this menu still existing when the player responds.
  const SHOW_ERROR shown = TQAlerts::Show(
      LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_CAPTION),
      LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_TEXT),
      {LocalizedTexts::GetValue(TEXT_ID::CANCEL), LocalizedTexts::GetValue(TEXT_ID::BUY_BUTTON)},
      [id](int index) {
        // The index follows the order of the button captions: 0 is cancel, 1 is buy. Any value
        // other than 1 counts as declining.
        if (index == 1) {
          // The smallest medal pack is credited; the continue takes one of it.
          Upgrade::AddMedals(CONST::MEDAL_PRICE[0]);
          Upgrade::SpendMedals(CONST::CONTINUE_PRICE);
          ApplicationStatistics::BoughtContinue("Shop", id);
          GameLogic::UnPause();
          GameLogic::ContinueAfterGameOver();
          return;
        }
        GameLogic::UnPause();
        GameLogic::GameOver(false);
      });
  engine::Log("AdditionalLifeMenu medals alert " + std::string(EnumName(shown)));
  if (shown != SHOW_ERROR::OK) {
    // No alert came up, so no answer will come: the level ends as lost rather than staying
    // paused with nothing to press.
    GameLogic::UnPause();
    GameLogic::GameOver(false);
  }
}

AdditionalLifeMenu& AdditionalLifeMenu::Build(engine::World& world) {
  constexpr engine::Vec2 kCentre{0.5f, 0.5f};
  engine::Object& root = battle_popup_look::ScreensCanvas(world);
  engine::Object& self = ui_look::Node(root, "AdditionalLifeMenu", Place::Fill());
  auto& menu = self.AddComponent<AdditionalLifeMenu>();
  engine::Object& window = menu_look::PopupWindow(self, {1000, 860});
  menu.popupScale.emplace_back(&window);
  // The listeners hold a handle instead of a raw pointer, so a click after the menu is gone finds
  // nothing and is ignored.
  engine::Ref<AdditionalLifeMenu> ref(&menu);

  menu_look::InkLabel(window, "Caption", Place::At({0.5f, 1}, kCentre, {0, -120}, {860, 120}),
                      LocalizedTexts::GetValue(TEXT_ID::CONTINUE_GAME), 76);
  menu_look::Picture(window, "TimerBack", Place::At(kCentre, kCentre, {0, 70}, {300, 300}),
                     "timer_ring_back");
  engine::Image& ring = menu_look::Picture(
      window, "Timer", Place::At(kCentre, kCentre, {0, 70}, {300, 300}), "timer_ring");
  ring.type = engine::Image::Type::Filled;
  ring.fillMethod = engine::Image::FillMethod::Radial360;
  ring.fillOrigin = 2;
  ring.fillAmount = 0;
  menu.timer = &ring;
  menu_look::Picture(window, "Medal", Place::At(kCentre, kCentre, {0, 70}, {170, 170}),
                     "icon_medal");

  ButtonOnlyLeft& go = menu_look::CaptionButton(
      window, "LifeContinue", Place::At({0.5f, 0}, kCentre, {150, 150}, {520, 150}),
      menu_look::kGreen, BattleScreenTexts::Get(BATTLE_TEXT::CONTINUE_PRICE), 54);
  go.onClick.AddListener([ref] {
    if (AdditionalLifeMenu* m = ref.get()) m->Continue();
  });
  ButtonOnlyLeft& giveUp = menu_look::CaptionButton(
      window, "LifeGiveUp", Place::At({0.5f, 0}, kCentre, {-300, 150}, {300, 130}), menu_look::kRed,
      BattleScreenTexts::Get(BATTLE_TEXT::GIVE_UP), 54);
  giveUp.onClick.AddListener([ref] {
    if (AdditionalLifeMenu* m = ref.get()) m->Lose();
  });
  // Hidden through the object, not through the menu's own SetActive, so the record of the active
  // popup is not touched.
  self.SetActive(false);
  return menu;
}
