/*
 * Wires the main menu's controls to their actions and keeps its two live displays, the sound mark
 * and the shop badge, in step with the game's state. Build creates the objects and connects the
 * buttons to methods; OnFirstFrame reads the current sound and coin state and subscribes to coin
 * changes until OnRemove. Play chooses between the intro, the level map and a battle. The dialogs
 * share one WaitMenu, so a later message takes the place of an earlier one, which the gift-code
 * flow relies on. References to other menus are checked before use, as the caller sets them after
 * Build.
 */
#include "screens/main_menu.h"

#include <algorithm>

#include "battle/game_logic.h"
#include "battle/level_end.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/back_scale.h"
#include "screens/button_only_left.h"
#include "screens/exit_menu.h"
#include "screens/menu_look.h"
#include "screens/sound_music.h"
#include "screens/text_prompt_menu.h"
#include "screens/toggle_only_left.h"
#include "screens/wait_menu.h"
#include "services/ad_manager.h"
#include "services/kiv_adv.h"
#include "services/requests_server.h"

using engine::Object;
using ui_look::Place;

namespace {

// Level ids run from 0 to 89, 30 to a location: id / 30 is the location and id % 30 the level in
// it.
constexpr int kLevelCount = 90;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

}  // namespace

void MainMenu::OnCreate() {
  BaseMenu::OnCreate();
  if (Object* button = exitButton.get()) button->SetActive(true);
}

void MainMenu::OnFirstFrame() {
  // Set without notifying, so that showing the stored state does not come back through
  // ToggleSound; the mark is therefore updated separately below.
  if (ToggleOnlyLeft* toggle = toggleSoundButton.get())
    toggle->SetIsOnWithoutNotify(SoundMusic::isOnSound());
  ShowSoundState();
  // The event reports later changes, so the badge is filled once by hand with the present balance.
  OnChangeCoins(Upgrade::GetCoins());
  // The listener holds a reference it checks before use rather than a bare pointer to this menu.
  coinsListener_ = Upgrade::onChangeCoins.Subscribe([self = engine::Ref<MainMenu>(this)](int v) {
    if (MainMenu* menu = self.get()) menu->OnChangeCoins(v);
  });
}

void MainMenu::OnRemove() {
  // Id 0 stands for no subscription, so removal before the first frame has nothing to undo.
  if (coinsListener_) Upgrade::onChangeCoins.Unsubscribe(coinsListener_);
  coinsListener_ = 0;
}

// Adds the two counts for a balance of `value`: two specs and one plant show "3". The badge is
// found as the parent of the count text, so the text must stay directly under it.
void MainMenu::OnChangeCoins(int value) {
  const int n = Upgrade::GetShopEnabledSpecCount(value) +
                Upgrade::GetShopEnabledPlantCount(value, GameLogic::inGame(),
                                                  GameLogic::levelLocationNumber());
  engine::Text* count = shopCount.get();
  if (!count) return;
  if (Object* badge = count->object().parent()) badge->SetActive(n > 0);
  count->text = std::to_string(n);
}

// Both conditions must hold: a stored flag of 1 or points on the first level is enough to skip the
// intro. A missing flag reads as 0.
bool MainMenu::IntroDue() {
  return engine::Prefs().GetInt(LevelEnd::kWasIntroKey, 0) != 1 &&
         Kelto_Progress::GetLevelPoints(0, 0) <= 0;
}

int MainMenu::FurthestLevel() {
  // The first id without points wins, even if later levels have some. Id 34 is looked up as
  // location 1, level 4.
  for (int id = 0; id < kLevelCount; ++id)
    if (Kelto_Progress::GetLevelPoints(id / 30, id % 30) <= 0) return id;
  return kLevelCount - 1;
}

// After the intro the start advert is requested, then the map opens; without a map the battle of
// FurthestLevel starts directly.
void MainMenu::Play() {
  if (!IntroDue()) {
    KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::Start);
    if (BaseMenu* map = levelMap.get())
      map->Open();
    else
      StartBattle(FurthestLevel());
    return;
  }
  // Must come before the scene name is chosen below, because SceneNameFor is given the number read
  // back from GameLogic.
  GameLogic::SetLevelLocationNumber(-1, -1);
  if (BaseMenu* loading = loadingMenu.get()) loading->Open();
  world().LoadSceneAsync(BackScale::SceneNameFor(GameLogic::levelLocationNumber()));
}

void MainMenu::StartBattle(int levelId) {
  // The level goes first and the location second, the reverse of GetLevelPoints: id 34 is passed
  // as (4, 1).
  GameLogic::SetLevelLocationNumber(levelId % 30, levelId / 30);
  // Opened before the load is requested, so the loading screen covers the wait.
  if (BaseMenu* loading = loadingMenu.get()) loading->Open();
  world().LoadSceneAsync(BackScale::SceneNameFor(levelId));
}

void MainMenu::ShowComing(const std::string& caption) {
  WaitMenu* wait = waitMenu.get();
  if (!wait) return;
  wait->Show(caption + " · " + MenuTexts::Get(MENU_TEXT::COMING_CAPTION),
             MenuTexts::Get(MENU_TEXT::COMING_TEXT), false, true, false, this, nullptr);
}

void MainMenu::OpenShop() {
  ShowComing(LocalizedTexts::GetValue(TEXT_ID::SHOP_HEADER));
}

void MainMenu::OpenSocial() {
  // The friends' scores need the score server: without one the game says it plays offline.
  WaitMenu* wait = waitMenu.get();
  if (wait && RequestsServer::offline()) {
    wait->Show(LocalizedTexts::GetValue(TEXT_ID::ACHIEV_HEADER), RequestsServer::OfflineNotice(),
               false, true, false, this, nullptr);
    return;
  }
  ShowComing(LocalizedTexts::GetValue(TEXT_ID::ACHIEV_HEADER));
}

void MainMenu::ToggleSound(bool value) {
  // Writes the setting when it differs; the mark is refreshed either way.
  if (value != SoundMusic::isOnSound()) SoundMusic::SetIsOnSound(value);
  ShowSoundState();
}

void MainMenu::ShowSoundState() {
  if (Object* mark = soundOffMark.get()) mark->SetActive(!SoundMusic::isOnSound());
}

void MainMenu::EnterPromoCode() {
  WaitMenu* wait = waitMenu.get();
  // The busy box goes up before the prompt, so the paths out of the prompt have to replace it;
  // they do so through ReedemError.
  if (wait)
    wait->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_WAIT),
               LocalizedTexts::GetValue(TEXT_ID::PROC_REQUEST), true, false, false, this, nullptr);
  TextPromptMenu* prompt = promptMenu.get();
  if (!prompt) {
    // No prompt to type into: the busy box must not stay up with no way out.
    ReedemError(MenuTexts::Get(MENU_TEXT::PROMO_EMPTY));
    return;
  }
  // Both callbacks are set before Show, so the prompt has somewhere to send its answer from the
  // moment it is visible.
  prompt->onFinishedWithText = [self = engine::Ref<MainMenu>(this)](const std::string& code) {
    if (MainMenu* menu = self.get()) menu->PromptFinishedWithTextEvent(code);
  };
  prompt->onCancelled = [self = engine::Ref<MainMenu>(this)] {
    if (MainMenu* menu = self.get()) menu->PromptCancelledEvent();
  };
  prompt->Show(MenuTexts::Get(MENU_TEXT::PROMO_TITLE), MenuTexts::Get(MENU_TEXT::PROMO_MESSAGE),
               MenuTexts::Get(MENU_TEXT::PROMO_HINT), "", this);
}

void MainMenu::PromptFinishedWithTextEvent(const std::string& code) {
  if (code.empty()) {
    ReedemError(MenuTexts::Get(MENU_TEXT::PROMO_EMPTY));
    return;
  }
  // This edition gives out no gift codes: every code is unknown, and the player is told so
  // rather than left in front of a box that closes without a word.
  engine::Log("MainMenu gift code not known: " + code);
  ReedemError(MenuTexts::Get(MENU_TEXT::PROMO_UNKNOWN));
}

void MainMenu::PromptCancelledEvent() {
  // Cancelling is handled as an empty code, which shows the PROMO_EMPTY message and so also
  // replaces the busy box.
  PromptFinishedWithTextEvent("");
}

void MainMenu::ReedemError(const std::string& error) {
  WaitMenu* wait = waitMenu.get();
  if (!wait) return;
  // The busy box becomes the message, so answering it leaves nothing behind.
  wait->Show(MenuTexts::Get(MENU_TEXT::PROMO_TITLE), error, false, true, false, this,
             [self = engine::Ref<WaitMenu>(wait)](bool) {
               // The box may already be hidden when the answer arrives, so it is closed here if it
               // is still active.
               if (WaitMenu* w = self.get(); w && w->object().activeSelf()) w->SetActive(false);
             });
}

void MainMenu::ExitPrompt() {
  // The publisher's host runs its own exit flow where it has one; ours is the exit question.
  const engine::Ref<MainMenu> self(this);
  // Holds a checked reference because the handler is given to ADManager, which may keep it longer
  // than this menu exists.
  auto ask = [self] {
    if (MainMenu* menu = self.get())
      if (ExitMenu* exit = menu->exitMenu.get()) exit->Ask(menu);
  };
  ADManager* bridge = ADManager::_instance.get();
  if (!bridge) {
    ask();
    return;
  }
  // The handler has to be registered before exitGame, which may need it to ask the question.
  ADManager::SetExitHandler(ask);
  bridge->exitGame();
}

void MainMenu::ClickBackButton() {
  ExitPrompt();
}

MainMenu& MainMenu::Build(Object& root) {
  Object& self = ui_look::Node(root, "MainMenu", Place::Fill());
  auto& menu = self.AddComponent<MainMenu>();
  // The button listeners capture this reference and do nothing once the menu is gone.
  const engine::Ref<MainMenu> ref(&menu);

  // Twice as wide as high, the picture keeps its shape and is cut at the sides.
  engine::Image& background = menu_look::Picture(
      self, "Background", Place::At(kCentre, kCentre, {0, 0}, {2560, 1280}), "menu_background");
  background.color = {1, 1, 1, 1};
  menu.logoimg =
      &menu_look::Picture(self, "Logo", Place::At({0.5f, 1}, {0.5f, 1}, {0, -10}, {1000, 500}),
                          "logo_game")
           .object();
  // The name on the logo's banner.
  ui_look::Label(*menu.logoimg.get(), "Title",
                 Place::At({0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {900, 160}), "MARROWFALL", 120);

  ButtonOnlyLeft& play = menu_look::CaptionButton(
      self, "PlayButton", Place::At(kCentre, kCentre, {0, -130}, {620, 210}), menu_look::kGreen,
      LocalizedTexts::GetValue(TEXT_ID::PLAY_BUTTON), 110);
  play.onClick.AddListener([ref] {
    if (MainMenu* m = ref.get()) m->Play();
  });

  ButtonOnlyLeft& shop = menu_look::CaptionButton(
      self, "ShopButton", Place::At(kCentre, kCentre, {-440, -390}, {400, 160}), menu_look::kOrange,
      LocalizedTexts::GetValue(TEXT_ID::SHOP_HEADER), 72);
  shop.onClick.AddListener([ref] {
    if (MainMenu* m = ref.get()) m->OpenShop();
  });
  engine::Image& badge =
      ui_look::Panel(shop.object(), "Badge", Place::At({1, 1}, {0.5f, 0.5f}, {-20, -20}, {90, 90}),
                     menu_look::kRed, 45, true);
  // The badge overlaps the button's corner; it takes no pointer hits of its own.
  badge.raycastTarget = false;
  menu.shopCount = &ui_look::Label(badge.object(), "Count", Place::Fill(), "0", 52);

  ButtonOnlyLeft& achievements = menu_look::CaptionButton(
      self, "AchievementsButton", Place::At(kCentre, kCentre, {440, -390}, {400, 160}),
      menu_look::kBlue, LocalizedTexts::GetValue(TEXT_ID::ACHIEV_HEADER), 72);
  achievements.onClick.AddListener([ref] {
    if (MainMenu* m = ref.get()) m->OpenSocial();
  });

  // The corner buttons: sound, gift code, exit.
  engine::Image& soundRim =
      ui_look::Panel(self, "SoundToggle", Place::At({0, 0}, {0, 0}, {40, 40}, {150, 150}),
                     ui_look::Darker(menu_look::kBlue), 75, true);
  // The face is inset by 7, so its corner radius is the rim's 75 less 7, which is 68, and the
  // border keeps an even width.
  engine::Image& soundFace =
      ui_look::Panel(soundRim.object(), "Face", Place::Fill(7), menu_look::kBlue, 68);
  soundFace.topColor = ui_look::Lighter(menu_look::kBlue);
  soundFace.raycastTarget = false;
  menu_look::Picture(soundRim.object(), "Speaker", Place::Fill(22), "icon_speaker");
  menu.soundOffMark =
      &menu_look::Picture(soundRim.object(), "Off", Place::Fill(22), "icon_sound_off").object();
  engine::Image& on = menu_look::Picture(soundRim.object(), "On", Place::Fill(22), "icon_sound_on");
  auto& toggle = soundRim.object().AddComponent<ToggleOnlyLeft>();
  toggle.targetGraphic = &soundFace;
  // The toggle is given the "On" picture; the "Off" mark is switched by ShowSoundState.
  toggle.graphic = &on;
  toggle.onValueChanged.AddListener([ref](bool value) {
    if (MainMenu* m = ref.get()) m->ToggleSound(value);
  });
  menu.toggleSoundButton = &toggle;

  // The x of 220 is the sound button's 40 plus its width of 150 and a gap of 30.
  ButtonOnlyLeft& promo = ui_look::RoundButton(
      self, "PromoButton", Place::At({0, 0}, {0, 0}, {220, 40}, {150, 150}), menu_look::kGold, 75);
  menu_look::Picture(promo.object(), "Icon", Place::Fill(22), "icon_gift");
  promo.onClick.AddListener([ref] {
    if (MainMenu* m = ref.get()) m->EnterPromoCode();
  });

  ButtonOnlyLeft& exit = ui_look::RoundButton(
      self, "ExitButton", Place::At({1, 0}, {1, 0}, {-40, 40}, {150, 150}), menu_look::kRed, 75);
  menu_look::Picture(exit.object(), "Icon", Place::Fill(26), "icon_exit");
  exit.onClick.AddListener([ref] {
    if (MainMenu* m = ref.get()) m->ExitPrompt();
  });
  menu.exitButton = &exit.object();

  self.SetActive(false);
  return menu;
}
