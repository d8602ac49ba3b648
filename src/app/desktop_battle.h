// The desktop game around the battle until the menus exist: the part of the window that is not
// the battle itself. It watches the battle of the loaded scenes and, once the battle has handed
// over to its result, shows the result over the field in Chinese (won or lost, the points, the
// coins the battle paid, and the lives when none are left) with a button to play again. It
// reads the keys of the desktop: R or Enter plays the level again after its end, P or Space
// pauses and resumes, Esc (the back key) quits. A level that cannot be played is said on screen.
//
// It also keeps the battle fitted to the window: the grid is measured once, on the first size,
// and a window made narrower than that shows the whole field with bands above and below
// rather than cutting off the fighters; presses are read at the window's current size. The
// art follows the size too: a new drawing size is rasterised once it has stood still for a
// moment, so that dragging the window's edge does not redraw every picture at every step.
//
// It lives on an object kept across scene loads, made by `DesktopBattle::Start`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
class World;
}  // namespace engine

class DesktopBattle : public engine::Component {
 public:
  // Seconds a new window size has to stand before the art is drawn again at it.
  static constexpr float kArtSettleSeconds = 0.25f;

  // Makes the world ready and asks for the first scene: with a level, its battle's background
  // scene (which loads the battle on top of it); without one, the logos, which lead to the
  // menus. The grid is measured from the screen's current size, the scenes are registered,
  // and the shell is made. Answers the shell.
  static DesktopBattle& Start(engine::World& world, std::optional<int> levelId);

  // Rasterises every picture for a drawing `pixelHeight` pixels high (pixels per world unit =
  // height / 6.4) into the renderers' texture store; false when a drawing could not be read
  // (each is logged by file; the others are still made).
  static bool RasteriseArt(int pixelHeight);

  // The window's drawing size changed: the art follows once the size has settled.
  void ScreenSized(int width, int height);

  // How much taller than the field the view is on a `width` x `height` screen: 1 on a screen
  // as wide as the one the field was measured on, or wider; more on a narrower one, so that
  // the whole field stays in view (with bands above and below it).
  static float ViewStretch(int width, int height);

  // The ended battle's result is on screen.
  bool resultShown() const { return resultShown_; }
  // The battle of the level could not be started (its file is missing or broken).
  bool failed() const { return failed_; }
  // Plays the level again in the loaded battle scene when a life is left (the intro needs
  // none); false when it cannot (no battle, no life, a battle still running).
  bool Restart();
  // Pauses a battle in play, or resumes a paused one that no popup holds.
  void TogglePause();

  // Every text the shell can show, in every form (the font must have all their characters).
  static std::vector<std::string> AllTexts();

  void OnCreate() override;
  void Tick() override;

 private:
  void Build();
  // Keeps the battle camera and the menus' pixel size on the window's current size.
  void FitView();
  void ShowResult();
  void ShowFailure();
  void RefreshLives();
  void Hide();
  // Back to the menu scene (its main menu).
  void LeaveToMenus();

  engine::Ref<engine::Object> layer_;
  engine::Ref<engine::Object> restartButton_;
  engine::Ref<engine::Text> title_, points_, coins_, lives_, keys_;
  bool seenBattle_ = false;
  bool seenEnd_ = false;
  bool resultShown_ = false;
  bool failed_ = false;
  // The game came in through the logos and menus: the back key in a battle returns there.
  bool frontDoor_ = false;
  int artHeight_ = 0;
  int wantedArtHeight_ = 0;
  float wantedSince_ = 0;
};
