// The base of every screen and popup of the game. The first menu made in the process measures
// the screen once (`Init`): how many world units one pixel spans, and the battlefield's grid
// metrics in `CONST` (cell size, cell radius, character scale, steepest aiming angle), which
// the battle reads from then on.
//
// At most one full-screen menu and one popup are active at a time: showing a menu hides the
// one of its kind that was active. `Open` shows a menu; a full-screen menu first closes the
// active menu and popup, a popup scales in over 0.25 s. `OpenWithBack` also remembers the menu
// to show again when this one is closed by the back rule (`ClickBackButton`: the screens' back
// controls and the device back key). A press of the back key reaches one menu only: the active
// popup when there is one, else the active full-screen menu; the menu under a popup never
// hears the press that closed the popup.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace engine {
class Object;
}

class BaseMenu : public engine::Component {
 public:
  // True: a popup shown over the full-screen menu; false: a full-screen menu.
  bool popup = false;
  // Scale-in timer of a popup, from 1 down to 0 (0 when not scaling).
  float _popupTime = 0;
  // The objects whose scale runs the popup scale-in.
  std::vector<engine::Ref<engine::Object>> popupScale;
  // The menu to show when this one is closed by the back rule; set by OpenWithBack, cleared
  // when used.
  engine::Ref<BaseMenu> _backMenu;
  // The fixed fallback of the back rule when `_backMenu` is none.
  engine::Ref<BaseMenu> backMenu;

  // Runs the one-time measurement; every menu's creation passes through here.
  void OnCreate() override;
  // The device back key and the popup scale-in.
  void Tick() override;

  // Shows this menu with no menu to return to.
  void Open();
  // Shows this menu and remembers `back` as the menu the back rule returns to.
  virtual void OpenWithBack(BaseMenu* back);
  // The back rule: an active popup, or the active full-screen menu while no popup is active,
  // hides itself and shows its back menu again; any other menu does nothing.
  virtual void ClickBackButton();
  // Plays the shared button-click sound.
  static void ClickButton();
  // Shows or hides the menu and keeps the records of the active menu and popup.
  virtual void SetActive(bool value);
  // Hides the active full-screen menu and the active popup.
  static void CloseOpened();

  static BaseMenu* activeMenu() { return _activeMenu.get(); }
  static BaseMenu* activePopupMenu() { return _activePopupMenu.get(); }
  // A menu whose scene is gone reads as none.
  static inline engine::Ref<BaseMenu> _activeMenu;
  static inline engine::Ref<BaseMenu> _activePopupMenu;

  // The pop curve of a popup's scale-in for a phase u from 0 to 1: from 0 through about 1.099
  // to exactly 1.
  static float PopScale(float u);

  // The one-time start of the menus: the first call measures the screen (engine::Screen),
  // writes the grid metrics into CONST and initialises the saved progress; later calls do
  // nothing, whatever the screen does.
  static void Init();

  // Screen size in pixels, landscape: x is the longer side.
  static inline engine::Vec2 _dimentions{0, 0};
  // _dimentions.x / _dimentions.y.
  static inline float ratio = 0;
  // World units per screen pixel: the shorter side of the screen spans 6.4 world units.
  static inline float pixelSize = 0;
  static inline bool _inited = false;
  // The frame whose back-key press a menu has already taken (-1: none yet).
  static inline int _backKeyFrame = -1;

 private:
  // Writes the grid metrics of the current screen into CONST.
  static void MeasureScreen();
  // Gives the scale-in start to every `popupScale` object.
  void ResetPopupScale();
};
