/*
 * Runs the pause popup: `Build` makes the controls, whose listeners call the public methods, and
 * those act on the battle, the sound setting or another menu. Restart and exit share `Confirm`,
 * which shows a box and carries on later in its callback; restart then goes through `_Restart`,
 * which may first have to offer lives. Links to other menus are weak references that may be empty,
 * so they are tested before use. Lives and caption are read again at each activation, while the
 * shop badge follows the coin event from the first frame until removal.
 */
#include "screens/pause_menu.h"

#include <string>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "content/battle_screen_texts.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/battle_popup_look.h"
#include "screens/button_only_left.h"
#include "screens/level_select_menu.h"
#include "screens/lives_refill.h"
#include "screens/menu_controller.h"
#include "screens/menu_look.h"
#include "screens/sound_music.h"
#include "screens/toggle_only_left.h"
#include "screens/ui_look.h"
#include "screens/wait_menu.h"

using engine::Object;
using engine::Vec2;
using ui_look::Place;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// Shares its name with `engine::Text`, which is why the label type is written with its namespace
// throughout.
const std::string& Text(TEXT_ID id) {
  return LocalizedTexts::GetValue(id);
}

}  // namespace

// Takes the header's first line; without a line break `find` gives `npos` and the whole header is
// kept. Level ids count from 0, so id 4 appends "5", while a negative id appends nothing. No space
// is added between word and number.
std::string PauseMenu::MissionCaption(int levelId) {
  const std::string& header = Text(TEXT_ID::WIN_LOSE_HEADER);
  std::string caption = header.substr(0, header.find('\n'));
  if (levelId >= 0) caption += std::to_string(levelId + 1);
  return caption;
}

void PauseMenu::SetActive(bool value) {
  BaseMenu::SetActive(value);
  // The labels are filled after the base call and just on showing, so a reopened popup has current
  // values.
  if (value) ShowLives();
}

void PauseMenu::OnFirstFrame() {
  // Set without notifying, so that bringing the switch in line with the stored setting does not
  // run `ToggleSound`.
  if (ToggleOnlyLeft* toggle = toggleSoundButton.get())
    toggle->SetIsOnWithoutNotify(SoundMusic::isOnSound());
  if (Object* mark = soundOffMark.get()) mark->SetActive(!SoundMusic::isOnSound());
  if (engine::Text* t = mission.get()) t->text = MissionCaption(GameLogic::levelLocationNumber());
  // The badge is filled once by hand, since the subscription below serves later changes.
  OnChangeCoins(Upgrade::GetCoins());
  // The listener holds a `Ref` rather than `this`, so a call that comes after the menu is gone
  // does nothing.
  coinsListener_ = Upgrade::onChangeCoins.Subscribe([self = engine::Ref<PauseMenu>(this)](int v) {
    if (PauseMenu* menu = self.get()) menu->OnChangeCoins(v);
  });
}

void PauseMenu::OnRemove() {
  // An id of 0 means that no listener is registered, as when the menu is removed before its first
  // frame.
  if (coinsListener_) Upgrade::onChangeCoins.Unsubscribe(coinsListener_);
  coinsListener_ = 0;
}

void PauseMenu::OnChangeCoins(int value) {
  // Adds up the specs and plants that the shop enables for `value` coins; the plant count also
  // depends on the battle state and the level.
  const int n = Upgrade::GetShopEnabledSpecCount(value) +
                Upgrade::GetShopEnabledPlantCount(value, GameLogic::inGame(),
                                                  GameLogic::levelLocationNumber());
  engine::Text* count = shopCount.get();
  if (!count) return;
  // The badge is found as the label's parent, so the label must stay a direct child of it. With a
  // count of 0 the badge is hidden, though its text is still updated.
  if (Object* badge = count->object().parent()) badge->SetActive(n > 0);
  count->text = std::to_string(n);
}

void PauseMenu::ShowLives() {
  engine::Text* t = livesCount.get();
  if (!t) return;
  // Hides the heart together with the number by switching the label's parent, because the intro
  // costs no life.
  if (engine::Object* row = t->object().parent()) row->SetActive(!GameLogic::IsIntro());
  t->text = std::to_string(Upgrade::GetLifes());
  if (engine::Text* m = mission.get()) m->text = MissionCaption(GameLogic::levelLocationNumber());
}

void PauseMenu::Resume() {
  ClickBackButton();
}

void PauseMenu::ClickBackButton() {
  // The battle may run on only if this menu is the one in front. As a popup it must be the active
  // popup; otherwise no popup may be open and it must be the active menu. With another dialog on
  // top, the base call still happens but the battle stays paused.
  const bool front =
      popup ? activePopupMenu() == this : activePopupMenu() == nullptr && activeMenu() == this;
  if (front) GameLogic::UnPause();
  BaseMenu::ClickBackButton();
}

void PauseMenu::ToggleSound(bool value) {
  // Writes the setting only when it differs; the mark then follows the stored setting rather than
  // `value`.
  if (value != SoundMusic::isOnSound()) SoundMusic::SetIsOnSound(value);
  if (Object* mark = soundOffMark.get()) mark->SetActive(!SoundMusic::isOnSound());
}

void PauseMenu::OpenShop() {
  // The shop is looked up by name at the first press and kept in `shopMenu`. If none is found, the
  // next press searches again and the player gets the "coming" message instead.
  if (!shopMenu.get()) shopMenu = battle_popup_look::FindMenu(world(), "ShopMenu");
  if (BaseMenu* shop = shopMenu.get()) {
    shop->OpenWithBack(this);
    return;
  }
  if (WaitMenu* wait = waitMenu.get())
    wait->Show(Text(TEXT_ID::SHOP_HEADER) + " · " + MenuTexts::Get(MENU_TEXT::COMING_CAPTION),
               MenuTexts::Get(MENU_TEXT::COMING_TEXT), false, true, false, this, nullptr);
}

// The ids travel as plain integers, so the header can do without the `TEXT_ID` type; they are cast
// back here. Without a box nothing happens, and the restart or exit does not go ahead unconfirmed.
void PauseMenu::Confirm(int captionId, int textId, int lifeTextId, bool restart) {
  WaitMenu* box = restartExitMenu.get();
  if (!box) return;
  // Read once, so the text chosen here and the alignment set below agree.
  const bool spent = GameLogic::lifeSpent();
  box->Show(Text(static_cast<TEXT_ID>(captionId)),
            Text(static_cast<TEXT_ID>(spent ? lifeTextId : textId)), spent, true, true, this,
            [self = engine::Ref<PauseMenu>(this), restart](bool yes) {
              PauseMenu* menu = self.get();
              if (!menu || !yes) return;
              if (restart) {
                menu->_Restart();
                return;
              }
              if (BaseMenu* loading = menu->loadingMenu.get()) loading->Open();
              // Set before the load starts, because this static value tells the menu scene which
              // menu to show first: 0 is the main menu, which level number -31 leads to, and other
              // levels go to the map.
              MenuController::startMenuIndex =
                  GameLogic::levelLocationNumber() == -31 ? 0 : LevelSelectMenu::kMenuIndex;
              menu->world().LoadSceneAsync(MenuController::kSceneName);
            });
  // The box is reused, so the alignment is set for both cases; otherwise the left alignment of the
  // life text would stay on for the next message.
  if (engine::Text* d = box->description.get())
    d->alignment = spent ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
}

void PauseMenu::Restart() {
  Confirm(static_cast<int>(TEXT_ID::POPUP_RESTART_HEADER), static_cast<int>(TEXT_ID::POPUP_RESTART),
          static_cast<int>(TEXT_ID::POPUP_RESTART_LIFE), true);
}

void PauseMenu::OpenLevelSelect() {
  Confirm(static_cast<int>(TEXT_ID::POPUP_EXIT2MAIN_HEADER),
          static_cast<int>(TEXT_ID::POPUP_EXIT2MAIN),
          static_cast<int>(TEXT_ID::POPUP_EXIT2MAIN_LIFE), false);
}

void PauseMenu::_Restart() {
  // The intro costs no life.
  if (Upgrade::GetLifes() > 0 || GameLogic::IsIntro()) {
    // The level is prepared first, and then the popup closes the way the back button does, which
    // also ends the pause if this menu is in front.
    if (GameLogic* battle = GameLogic::_this.get()) battle->PreStartLevel(false);
    ClickBackButton();
    return;
  }
  WaitMenu* lives = healthMenu.get();
  if (!lives) return;
  // With no lives left the pause menu stays open while lives are offered. The callback enters
  // `_Restart` again, so the count is checked anew and a still empty stock leads to another offer.
  lives_refill::Offer(
      *lives, *this,
      [self = engine::Ref<PauseMenu>(this)] {
        if (PauseMenu* menu = self.get()) menu->_Restart();
      },
      "PauseMenu");
}

// --- The look.

PauseMenu& PauseMenu::Build(Object& root) {
  // Builds the tree and the links to its own controls. `healthMenu`, `waitMenu`, `shopMenu`,
  // `loadingMenu` and `restartExitMenu` are left empty for the caller to fill; without
  // `restartExitMenu` the restart and exit buttons do nothing.
  Object& self = ui_look::Node(root, "PauseMenu", Place::Fill());
  auto& menu = self.AddComponent<PauseMenu>();
  Object& window = menu_look::PopupWindow(self, {1100, 1000});
  // Registers the window alone for the popup scaling, so the dim backdrop beside it keeps covering
  // the screen.
  menu.popupScale.push_back(&window);
  engine::Ref<PauseMenu> ref(&menu);

  // The ribbon is 150 high and centred 10 below the window's top edge, so it rises 65 above the
  // window.
  engine::Image& ribbon =
      ui_look::Panel(window, "Ribbon", Place::At({0.5f, 1}, kCentre, {0, -10}, {640, 150}),
                     menu_look::kOrange, 50, true);
  ribbon.topColor = ui_look::Lighter(menu_look::kOrange);
  ribbon.raycastTarget = false;
  ui_look::Label(ribbon.object(), "Title", Place::Fill(), Text(TEXT_ID::PAUSE), 84);
  engine::Text& mission = menu_look::InkLabel(
      window, "Mission", Place::At({0.5f, 1}, kCentre, {0, -170}, {900, 100}), "", 64);
  menu.mission = &mission;

  Object& lives =
      ui_look::Node(window, "Lives", Place::At({0.5f, 1}, kCentre, {0, -270}, {400, 90}));
  menu_look::Picture(lives, "Heart", Place::At({0, 0.5f}, kCentre, {60, 0}, {84, 84}),
                     "icon_heart");
  // The label stretches over the row less 120 on the left: in the 400 wide row it starts at 120,
  // clear of the heart, which ends at 102.
  engine::Text& livesCount = menu_look::InkLabel(
      lives, "Count", Place{{0, 0}, {1, 1}, kCentre, {60, 0}, {-120, 0}}, "", 60);
  livesCount.alignment = engine::TextAnchor::MiddleLeft;
  menu.livesCount = &livesCount;

  ButtonOnlyLeft& resume = menu_look::CaptionButton(
      window, "PauseResume", Place::At(kCentre, kCentre, {0, 20}, {640, 170}), menu_look::kGreen,
      BattleScreenTexts::Get(BATTLE_TEXT::RESUME), 76);
  resume.onClick.AddListener([ref] {
    if (PauseMenu* m = ref.get()) m->Resume();
  });
  // Restart spans -320 to -20 and exit 20 to 320, so the pair lines up with the 640 wide resume
  // button above and leaves a gap of 40.
  ButtonOnlyLeft& restart = menu_look::CaptionButton(
      window, "PauseRestart", Place::At(kCentre, kCentre, {-170, -180}, {300, 140}),
      menu_look::kOrange, BattleScreenTexts::Get(BATTLE_TEXT::RESTART), 60);
  restart.onClick.AddListener([ref] {
    if (PauseMenu* m = ref.get()) m->Restart();
  });
  ButtonOnlyLeft& exit = menu_look::CaptionButton(
      window, "PauseExit", Place::At(kCentre, kCentre, {170, -180}, {300, 140}), menu_look::kBlue,
      BattleScreenTexts::Get(BATTLE_TEXT::TO_MAP), 60);
  exit.onClick.AddListener([ref] {
    if (PauseMenu* m = ref.get()) m->OpenLevelSelect();
  });

  ButtonOnlyLeft& shop = menu_look::CaptionButton(
      window, "PauseShop", Place::At(kCentre, kCentre, {-120, -360}, {340, 130}), menu_look::kGold,
      BattleScreenTexts::Get(BATTLE_TEXT::SHOP), 60);
  shop.onClick.AddListener([ref] {
    if (PauseMenu* m = ref.get()) m->OpenShop();
  });
  engine::Image& badge =
      ui_look::Panel(shop.object(), "Badge", Place::At({1, 1}, kCentre, {-10, -10}, {76, 76}),
                     menu_look::kRed, 38, true);
  badge.raycastTarget = false;
  // `OnChangeCoins` hides the badge through this label's parent, so keep the label directly under
  // it.
  menu.shopCount = &ui_look::Label(badge.object(), "Count", Place::Fill(), "0", 46);

  // The sound switch, as on the main menu.
  engine::Image& soundRim =
      ui_look::Panel(window, "PauseSound", Place::At(kCentre, kCentre, {200, -360}, {140, 140}),
                     ui_look::Darker(menu_look::kBlue), 70, true);
  engine::Image& soundFace =
      ui_look::Panel(soundRim.object(), "Face", Place::Fill(7), menu_look::kBlue, 64);
  soundFace.topColor = ui_look::Lighter(menu_look::kBlue);
  soundFace.raycastTarget = false;
  menu_look::Picture(soundRim.object(), "Speaker", Place::Fill(20), "icon_speaker");
  menu.soundOffMark =
      &menu_look::Picture(soundRim.object(), "Off", Place::Fill(20), "icon_sound_off").object();
  engine::Image& on = menu_look::Picture(soundRim.object(), "On", Place::Fill(20), "icon_sound_on");
  auto& toggle = soundRim.object().AddComponent<ToggleOnlyLeft>();
  toggle.targetGraphic = &soundFace;
  // The toggle is given the "On" picture as its graphic, while the "Off" mark is switched by hand
  // in `OnFirstFrame` and `ToggleSound`.
  toggle.graphic = &on;
  toggle.onValueChanged.AddListener([ref](bool value) {
    if (PauseMenu* m = ref.get()) m->ToggleSound(value);
  });
  menu.toggleSoundButton = &toggle;

  self.SetActive(false);
  return menu;
}
