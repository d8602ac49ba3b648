/*
 * Keeps the state that the battle HUD draws and turns calls from the battle and the controls into
 * pauses, popups and power-up effects. InitWaves and SetBoss set the bar, marks and icon up for a
 * level; after that SetProgress moves a target and Tick glides the shown value towards it. The
 * hint, upgrade offer and purchase calls pause the battle before they open a popup, and the
 * popup's answer resumes it. UsePowerup spends a charge, applies the effect and clears the
 * tutorial highlight; after a purchase it is entered a second time.
 */
#include "screens/game_menu.h"

#include <algorithm>
#include <string>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/enemy_appearance.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "battle/tutorial_hints.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "forces/powerup_button.h"
#include "screens/achievements_new_window.h"
#include "screens/additional_life_menu.h"
#include "screens/battle_popup_look.h"
#include "screens/buy_powerup_menu.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/game_menu_view.h"
#include "screens/hint_popup.h"
#include "screens/loading_menu.h"
#include "screens/pause_menu.h"
#include "screens/proposal_menu.h"
#include "screens/shop_menu.h"
#include "screens/success_menu.h"
#include "screens/temp_upgrade_menu.h"
#include "screens/temp_upgrade_popup.h"
#include "screens/wait_menu.h"
#include "screens/win_lose_menu.h"

namespace {

constexpr float kBarSpeed = 0.1f;  // share of the bar per second
constexpr int kEndCanvasOrder = 60;

}  // namespace

// The last entry is the divisor and gets no mark of its own. Times {30, 60, 120} give marks at
// 0.75 and 0.5, the values the falling bar has at those moments. An empty list gives no marks, and
// a total of 0 or less puts them all at 1, which avoids the division.
void GameMenu::InitWaves(const std::vector<float>& waves) {
  _waves.clear();
  if (!waves.empty()) {
    const float last = waves.back();
    for (size_t i = 0; i + 1 < waves.size(); ++i)
      _waves.push_back(last > 0 ? 1 - waves[i] / last : 1);
  }
  _progressTarget = _progressCurrent = 1;
  for (const auto& ref : powerupButton)
    if (PowerupButton* button = ref.get()) button->Reset();
}

void GameMenu::SetProgress(float value) {
  // Stored inverted, since the bar shows what remains: a reported 0.25 becomes a target of 0.75.
  // The shown value is left to Tick, so the bar glides and does not jump.
  _progressTarget = 1 - std::clamp(value, 0.0f, 1.0f);
}

// The second number is an index into `sliders`: bosses and box levels use the falling bar 0, a
// plain level the rising bar 1.
std::array<int, 2> GameMenu::IconFor(BOSS_TYPE value, bool boxPointsLevel) {
  switch (value) {
    case BOSS_TYPE::NONE:
      return boxPointsLevel ? std::array<int, 2>{7, 0} : std::array<int, 2>{13, 1};
    case BOSS_TYPE::DEFAULT:
      return {14, 0};
    case BOSS_TYPE::TOMATO:
      return {12, 0};
    case BOSS_TYPE::CORN:
      return {11, 0};
    case BOSS_TYPE::EGGPLANT:
      return {10, 0};
    case BOSS_TYPE::ZOMBOPOLEON:
      return {1, 0};
    case BOSS_TYPE::DYSON:
      return {8, 0};
    case BOSS_TYPE::KING:
      return {6, 0};
    case BOSS_TYPE::PUMPKIN:
      return {3, 0};
    case BOSS_TYPE::CUCUMBER:
      return {2, 0};
    case BOSS_TYPE::PEPPER:
      return {4, 0};
    case BOSS_TYPE::PEAS:
      return {16, 0};
    case BOSS_TYPE::FROGGY:
      return {5, 0};
    case BOSS_TYPE::DRACULA:
      return {9, 0};
    case BOSS_TYPE::SECRET:
      return {13, 0};
  }
  // Reached for a value outside the listed kinds: icon 0, which the view draws as no emblem, and
  // no bar.
  return {0, -1};
}

// Reads the level's box points, carrot count, appearances and location from GameLogic, so these
// must be those of the new level before the call. Both bars are switched off first and the later
// steps override the earlier ones: table, carrot level, intro.
void GameMenu::SetBoss(BOSS_TYPE value) {
  sliders[0].shown = sliders[1].shown = false;
  const auto [icon, slider] = IconFor(value, GameLogic::boxPoints() > 0);
  progressIcon = icon;
  if (slider >= 0) sliders[slider].shown = true;

  _carrotChecks.clear();
  _killCarrotNumber = 0;
  if (GameLogic::carrotKillCount() > 0) {
    // The rising bar gives way to the carrot row. The falling bar stays if the table chose it, so
    // a carrot level with a boss shows both.
    sliders[1].shown = false;
    int count = 0;
    if (const auto* appearances = GameLogic::enemyAppearances())
      count = static_cast<int>(std::count_if(
          appearances->begin(), appearances->end(),
          [](const EnemyAppearance& a) { return a.enemyType == ENEMY_TYPE::CARROT; }));
    // The marks run leftward from the row's point: k = 2 lies at (-320, -36). Without an
    // appearance list the count stays 0 and no mark is made.
    for (int k = 0; k < count; ++k)
      _carrotChecks.push_back({engine::Vec2(-kCarrotSpacing * k, -kCarrotDrop), false, -1});
  }
  // The intro shows no bar at all.
  if (GameLogic::levelLocationNumber() == -31) sliders[0].shown = sliders[1].shown = false;
}

void GameMenu::SetCarrotKillCount(bool kill) {
  // Reports beyond the last mark are dropped, as are those on a level without carrots, where the
  // list is empty.
  if (_killCarrotNumber < 0 || _killCarrotNumber >= static_cast<int>(_carrotChecks.size())) return;
  CarrotCheck& mark = _carrotChecks[_killCarrotNumber];
  mark.shown = true;
  mark.sprite = kill ? 0 : 1;
  ++_killCarrotNumber;
}

void GameMenu::SetHint(int index) {
  GameLogic::Pause();
  engine::Log("hint " + std::to_string(index));
  if (HintPopup* popup = hintPopup.get()) popup->Show(index, [] { GameLogic::UnPause(); });
}

bool GameMenu::powerupHintShowing() const {
  return std::any_of(powerupHints.begin(), powerupHints.end(), [](bool shown) { return shown; });
}

// A negative index ends the highlights and resumes the battle even if none was showing, which is
// why UsePowerup can call it after every use. Highlights add up: a second index does not clear the
// first.
void GameMenu::SetPowerupHint(int index) {
  if (index < 0) {
    powerupHintBack = false;
    powerupHints.fill(false);
    for (const auto& ref : powerupButton)
      if (PowerupButton* button = ref.get())
        if (engine::Object* hint = button->hint.get()) hint->SetActive(false);
    GameLogic::UnPause();
    return;
  }
  // Tested before anything is set, so an index past the third button neither shows the backdrop
  // nor pauses the battle.
  if (index >= static_cast<int>(powerupHints.size())) return;
  powerupHintBack = true;
  powerupHints[index] = true;
  if (PowerupButton* button = powerupButton[static_cast<size_t>(index)].get()) {
    if (engine::Object* hint = button->hint.get()) hint->SetActive(true);
    // The free charge goes to the button itself, so UsePowerup can take it through UseExtra
    // without touching the player's stock.
    button->AddExtra();
  }
  GameLogic::Pause();
}

void GameMenu::ShowPowerupHint(int index) {
  powerupHintAsked = index;
  engine::Log("powerup hint " + std::to_string(index));
  SetPowerupHint(index);
}

void GameMenu::ShowTempUpgrade(int index, int value) {
  GameLogic::Pause();
  engine::Log("temporary upgrade " + std::to_string(index) + " from " + std::to_string(value));
  if (TempUpgradePopup* popup = tempUpgradePopup.get())
    popup->Show(index, value, [](bool take) {
      // The answer is passed on before the battle resumes, so play does not continue ahead of the
      // player's choice.
      TutorialHints::AnswerTempUpgrade(take);
      GameLogic::UnPause();
    });
}

void GameMenu::Pause() {
  if (powerupHintShowing()) return;
  const GameLogic* battle = GameLogic::_this.get();
  if (battle && battle->_showAdditionalLife) return;
  // Beyond the highlight and the continue offer, a battle in a phase other than PLAY is left
  // alone: no pause call and no pause screen.
  if (GameLogic::phase() != GAME_PHASE::PLAY) return;
  GameLogic::Pause();
  if (PauseMenu* menu = pauseMenu.get()) menu->OpenWithBack(this);
}

void GameMenu::SetActive(bool value) {
  BaseMenu::SetActive(value);
  if (!value) return;
  for (const auto& ref : powerupButton)
    if (PowerupButton* button = ref.get()) button->Tick();
}

void GameMenu::ClickBackButton() {
  // If this menu counts as a popup it must be the active one; otherwise no popup may be open and
  // it must be the active menu. A popup over the battle therefore keeps the back key from also
  // opening the pause screen.
  const bool acts =
      popup ? activePopupMenu() == this : activePopupMenu() == nullptr && activeMenu() == this;
  if (acts) Pause();
}

void GameMenu::GameOver(bool win) {
  engine::Log(std::string("GameMenu GameOver ") + (win ? "True" : "False"));
  if (WinLoseMenu* end = winLoseMenu.get()) end->OpenWithBack(this);
  if (win)
    for (const auto& ref : powerupButton)
      if (PowerupButton* button = ref.get()) button->WinLevel();
}

void GameMenu::ShowGotAchievement() {
  // The new-achievement window comes with the achievements screens; until it does the end
  // screen follows at once.
  engine::Log("GameMenu ShowGotAchievement");
  AchievementsNewWindow* window = achievementsNewWindow.get();
  // The window hands over to the result once its queue is shown; with nothing to show (or no
  // window) the result comes at once, so a level end never stops here.
  if (window && !Kelto_Progress::newAchievements.empty())
    window->Show(this);
  else
    GameOver(!GameLogic::isLose());
}

void GameMenu::UsePowerup(int value) {
  if (value < 0 || value > 2) return;
  PowerupButton* button = powerupButton[static_cast<size_t>(value)].get();
  // UseExtra comes first and its success skips UseSpec through the short circuit, so one use never
  // costs both a free and a stored charge.
  const bool free = button && button->UseExtra();
  if (!free && !Upgrade::UseSpec(value, GameLogic::levelLocationNumber())) {
    // No charge: the purchase popup takes over with the battle paused; a bought charge is
    // used at once, and play goes on either way.
    GameLogic::Pause();
    if (BuyPowerupMenu* buy = buyPowerupMenu.get())
      buy->Show(value, this, [self = engine::Ref<GameMenu>(this), value](bool bought) {
        // The answer can come after this menu is gone, so the Ref is tested before the power-up or
        // the battle is touched.
        GameMenu* menu = self.get();
        if (!menu) return;
        if (bought) menu->UsePowerup(value);
        GameLogic::UnPause();
      });
    return;
  }
  switch (value) {
    case 0:
      GameLogic::Annihilation();
      break;
    case 1: {
      // An unset hook counts as nobody slowed: the award is then 0 points, but the bonus, the
      // untouchable state and the button's lock still take effect. First aid below treats its hook
      // the same way.
      const int slowed = GameLogic::hooks.slowdownAll ? GameLogic::hooks.slowdownAll() : 0;
      GameLogic::AddPoints(slowed * CONST::SLOWDOWN_POINTS, "SLOWDOWN ENEMIES");
      GameLogic::TakeBonus(BONUS_TYPE::FROZE);
      Enemies::Untouchable();
      if (button) button->SetLockTime();
      break;
    }
    case 2: {
      const int restored = GameLogic::hooks.restoreHealth ? GameLogic::hooks.restoreHealth() : 0;
      GameLogic::AddPoints(restored * CONST::FIRST_AID_POINTS, "RESTORE HEALTH");
      break;
    }
  }
  // Reached once a charge is spent and its effect applied; the purchase branch returns earlier. It
  // removes the tutorial highlight and resumes a battle that was paused for it.
  SetPowerupHint(-1);
}

void GameMenu::PowerupBought(int value, int count) {
  if (value >= 0 && value <= 2 && count > 0) {
    // The charges go into stock first, so that UsePowerup finds one and does not open the purchase
    // again. An invalid id or a count of 0 skips both and just resumes.
    Upgrade::BuySpec(value, count);
    UsePowerup(value);
  }
  GameLogic::UnPause();
}

void GameMenu::EarthQuake() {
  GameLogic::Earthquake();
}

void GameMenu::OnCreate() {
  BaseMenu::OnCreate();
  // The view comes first: the two popups below and parts of BuildScreens are built under its
  // object.
  view = &GameMenuView::Build(*this);
  hintPopup = &HintPopup::Build(view->object());
  tempUpgradePopup = &TempUpgradePopup::Build(view->object());
  BuildScreens();
}

// Creates the screens and links them by hand. The pause and end screens share one loading screen
// and the same wait and lives dialogs, so a change to one of these shows in both.
void GameMenu::BuildScreens() {
  engine::Object& root = battle_popup_look::ScreensCanvas(world());
  LoadingMenu& loading = LoadingMenu::Build(root);
  WaitMenu& wait = WaitMenu::Build(root, "BattleWaitMenu");
  WaitMenu& lives = WaitMenu::Build(root, "BattleLivesMenu");
  WaitMenu& confirm = WaitMenu::Build(root, "RestartExitMenu");
  PauseMenu& pause = PauseMenu::Build(root);
  pause.loadingMenu = &loading;
  pause.waitMenu = &wait;
  pause.healthMenu = &lives;
  pause.restartExitMenu = &confirm;
  pauseMenu = &pause;
  WinLoseMenu& end = WinLoseMenu::Build(root);
  end.loadingMenu = &loading;
  end.waitMenu = &wait;
  end.healthMenu = &lives;
  winLoseMenu = &end;
  // The end screen's offers: the shop-offer dialog, and the top-upgrade purchase with its
  // success message; its way on after them is the map.
  ProposalMenu& proposal = ProposalMenu::Build(root, "BattleProposalMenu");
  TempUpgradeMenu& buyTop = TempUpgradeMenu::Build(root, "BattleTempUpgradeMenu");
  SuccessMenu& bought = SuccessMenu::Build(root, "BattleSuccessMenu");
  end.proposalMenu = &proposal;
  end.proposalSprites = ProposalMenu::ItemSprites();
  end.offers.endScreen = &end;
  end.offers.waitMenu = &wait;
  end.offers.successMenu = &bought;
  end.offers.tempUpgradeMenu = &buyTop;
  end.offers.goToMap = [ref = engine::Ref<WinLoseMenu>(&end)] {
    if (WinLoseMenu* menu = ref.get()) menu->GoToMap();
  };
  // The dialogs are drawn over the screens that open them.
  for (engine::Object* dialog : {&wait.object(), &lives.object(), &confirm.object(),
                                 &proposal.object(), &buyTop.object(), &bought.object()})
    dialog->SetAsLastSibling();
  buyPowerupMenu = &BuyPowerupMenu::Build(view->object());
  buyPowerupMenu->waitMenu = &WaitMenu::Build(view->object(), "BuyPowerupWaitMenu");
  // The level's end hides this screen before the new-achievement window shows: the window
  // has a canvas of its own beside it.
  engine::Object& endCanvas = world().CreateObject("BattleEndCanvas", nullptr, &object().scene());
  // Drawn over the battle and the result shown after it: the window comes first.
  endCanvas.AddComponent<engine::Canvas>().sortingOrder = kEndCanvasOrder;
  endCanvas.AddComponent<CanvasScalerTQ>();
  endCanvas.AddComponent<engine::GraphicRaycaster>();
  // The battle's own shop, for the pause and end-of-level screens, with its dialogs over it.
  shopMenu = &ShopMenu::Build(endCanvas, "BattleShopMenu");
  shopMenu->waitMenu = &WaitMenu::Build(endCanvas, "BattleShopWaitMenu");
  shopMenu->successMenu = &SuccessMenu::Build(endCanvas, "BattleShopSuccessMenu");
  achievementsNewWindow = &AchievementsNewWindow::Build(endCanvas);
  achievementsNewWindow->waitMenu = &WaitMenu::Build(endCanvas, "BattleEndWaitMenu");
  // The pause and end screens open the battle's own shop.
  pause.shopMenu = shopMenu.get();
  end.shopMenu = shopMenu.get();
}

void GameMenu::Tick() {
  BaseMenu::Tick();
  const float step = kBarSpeed * time().deltaTime;
  // Clamping the remaining distance to one step moves the bar either way without overshoot. From 1
  // to a target of 0.75 with a frame of 0.5 s, the step is 0.05 and the bar shows 0.95; the whole
  // way takes 2.5 s.
  _progressCurrent -= std::clamp(_progressCurrent - _progressTarget, -step, step);
  sliders[0].value = _progressCurrent;
  sliders[1].value = 1 - _progressCurrent;
  // Keys 5, 6 and 7 press the three power-up buttons on a desktop.
  const engine::Key keys[3] = {engine::Key::Alpha5, engine::Key::Alpha6, engine::Key::Alpha7};
  for (size_t i = 0; i < 3; ++i) {
    if (!engine::Input::GetKeyDown(keys[i])) continue;
    const PowerupButton* p = powerupButton[i].get();
    engine::Button* b = p ? p->button.get() : nullptr;
    // The key fires the button's own click listeners, so it does what a tap does. It does not pass
    // through the pointer handling, hence the explicit test that the button is interactable.
    if (b && b->IsInteractable()) b->onClick.Invoke();
  }
}
