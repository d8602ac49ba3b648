// The battle screen: the menu over the battlefield while a level is played. It shows how far
// the level has come on a progress bar with wave marks and an icon for the level's boss or
// kind, a row of carrot marks on carrot levels, the three power-up buttons with their tutorial
// highlight, the earthquake button and the pause button, and it is the hub from which the
// battle's popups open (pause, continue offer, result screen, hints, the temporary-upgrade
// offer, the power-up purchase and the new-achievement window).
//
// The battle controller owns it (`GameLogic::gameMenu`) and drives it through its facade; the
// wave spawner reports progress, wave marks and carrots the same way. The state here is what
// the bar, the marks and the buttons show; its view (`GameMenuView`) draws it.
#pragma once

#include <array>
#include <vector>

#include "battle/boss_type.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"
#include "screens/base_menu.h"

class GameMenuView;
class HintPopup;
class PauseMenu;
class WinLoseMenu;
class PowerupButton;
class TempUpgradePopup;

class GameMenu : public BaseMenu {
 public:
  // One carrot mark of a carrot level: hidden until its carrot is killed or gets through.
  struct CarrotCheck {
    engine::Vec2 anchoredPosition;  // canvas units from the row's anchor
    bool shown = false;
    int sprite = -1;  // index into the carrot pictures: 0 killed, 1 got through; -1 none yet
  };

  // The two bars: [0] the remaining bar (falls from 1 to 0), [1] the progress bar (rises).
  struct Slider {
    bool shown = true;
    float value = 0;
  };

  std::array<Slider, 2> sliders{Slider{true, 1}, Slider{true, 0}};
  // The picture every progress icon shows, by the icon table of SetBoss.
  int progressIcon = 0;
  // The wave marks of the last InitWaves: each mark's anchor along the bar (0 to 1).
  std::vector<float> _waves;
  // Where the bar is heading (1 - the reported progress) and what it shows now.
  float _progressTarget = 1;
  float _progressCurrent = 1;
  std::vector<CarrotCheck> _carrotChecks;
  int _killCarrotNumber = 0;
  // The tutorial highlight of each power-up button (its hint object shown).
  std::array<bool, 3> powerupHints{false, false, false};
  bool powerupHintBack = false;   // the dark backdrop behind a highlighted button
  bool earthQuakeButton = false;  // the earthquake button is shown
  // What the player sees of all this; made with the menu.
  engine::Ref<GameMenuView> view;
  // The tutorial hint and the temporary-upgrade offer, over the paused battle.
  engine::Ref<HintPopup> hintPopup;
  engine::Ref<TempUpgradePopup> tempUpgradePopup;
  // The power-up highlight last asked for by the tutorial; -1 for none.
  int powerupHintAsked = -1;
  // The pause screen and the end screen, on the battle screens' canvas (made with the menu).
  engine::Ref<PauseMenu> pauseMenu;
  engine::Ref<WinLoseMenu> winLoseMenu;
  // The three power-up buttons, by power-up id (made with the view).
  std::array<engine::Ref<PowerupButton>, 3> powerupButton;

  // Canvas units between two carrot marks, and their height below the row's anchor.
  static constexpr float kCarrotSpacing = 160;
  static constexpr float kCarrotDrop = 36;

  // --- Called by the battle controller and the spawner.
  // Lays out the wave marks: `waves` holds the level-clock times of the marks and, last, the
  // whole level time. The bar starts full again.
  void InitWaves(const std::vector<float>& waves);
  // The share of the level done, 0 to 1 (clamped).
  void SetProgress(float value);
  // Chooses the icon and the bar for the level's boss kind (or box points) and lays out one
  // hidden carrot mark per CARROT appearance on a carrot level.
  void SetBoss(BOSS_TYPE value);
  // Fills the next carrot mark: a carrot killed (true) or one that got through (false).
  void SetCarrotKillCount(bool kill);
  void SetEnableEarthQuake(bool value) { earthQuakeButton = value; }
  // Pauses the battle for tutorial hint `index`; closing the hint resumes it.
  void SetHint(int index);
  // Highlights power-up button `index` over a dark backdrop, gives it two free charges and
  // pauses the battle; -1 ends every highlight and resumes.
  void SetPowerupHint(int index);
  // The tutorial's call to highlight power-up button `index` (noted, then highlighted).
  void ShowPowerupHint(int index);
  // Pauses the battle for the free temporary-upgrade offer of fighter `index` (an
  // UPGRADE_ENTITY) whose real level is `value`; closing the offer resumes it.
  void ShowTempUpgrade(int index, int value);
  // The pause button, the back key and the application going to the background: pauses the
  // battle and opens the pause screen, unless a power-up highlight is showing or the continue
  // offer is open (its countdown runs with the battle in play).
  void Pause();
  // The back key and back button: pauses (through Pause) while this screen is the active menu
  // by the framework's test; the screen never closes.
  void ClickBackButton() override;
  // Shown, the power-up buttons bring their counts and states in line at once.
  void SetActive(bool value) override;
  // The hand-over to the end screen: it opens over this screen; on a win the free power-up
  // charges not spent go to the stock.
  void GameOver(bool win);
  // New achievements are queued: they are shown before the result screen.
  void ShowGotAchievement();

  // --- Bound to the controls.
  // Power-up `value` (0 airstrike, 1 untouchable, 2 first aid): a free charge first, else a
  // stored one; with neither the battle pauses for the purchase.
  void UsePowerup(int value);
  // The purchase's answer: `count` charges of power-up `value` were bought (0 for none); a
  // bought charge is used at once, and the battle resumes either way.
  void PowerupBought(int value, int count);
  void EarthQuake();

  // Builds the screen's look under its object, and the battle's own screens.
  void OnCreate() override;
  void Tick() override;

  // The icon and the bar shown for a boss kind: {icon, slider}, slider -1 for none.
  static std::array<int, 2> IconFor(BOSS_TYPE value, bool boxPointsLevel);

  // Whether a power-up highlight is showing.
  bool powerupHintShowing() const;

 private:
  void BuildScreens();
};
