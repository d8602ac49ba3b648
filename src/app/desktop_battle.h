// The desktop window around the game: the part of the window that is not a screen of the game
// itself. The battle's own screens (pause, continue, end) do everything a player does in a
// battle; this only says, in the player's words, when a level cannot be played (its file is
// missing or broken: the log names it), and then the back key (Esc) ends the game, which
// exits with 1.
//
// It also keeps the battle fitted to the window: the grid is measured once, on the first size,
// and a window made narrower than that shows the whole field with bands above and below
// rather than cutting off the fighters; presses are read at the window's current size. The
// art follows the size too: a new drawing size is rasterised once it has stood still for a
// moment, so that dragging the window's edge does not redraw every picture at every step.
// And a scene that is gone takes its pictures with it: a while after the scenes change, the
// art's textures not drawn since are dropped (made again should they be shown again).
//
// It lives on an object kept across scene loads, made by `DesktopBattle::Start`.
#pragma once

#include <cstdint>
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
  // Seconds after the scenes change before the pictures not drawn since are dropped.
  static constexpr float kArtDropSeconds = 2;

  // Makes the world ready and asks for the first scene: with a level, its battle's background
  // scene (which loads the battle on top of it); without one, the logos, which lead to the
  // menus. The grid is measured from the screen's current size, the scenes are registered,
  // and the shell is made. Answers the shell.
  static DesktopBattle& Start(engine::World& world, std::optional<int> levelId);

  // Makes the pictures for a drawing `pixelHeight` pixels high (pixels per world unit =
  // height / 6.4) for the renderers' texture store, each when it is first drawn (a drawing
  // that cannot be read is logged by file then); false for a height of 0 or less.
  static bool RasteriseArt(int pixelHeight);

  // The window's drawing size changed: the art follows once the size has settled.
  void ScreenSized(int width, int height);

  // How much taller than the field the view is on a `width` x `height` screen: 1 on a screen
  // as wide as the one the field was measured on, or wider; more on a narrower one, so that
  // the whole field stays in view (with bands above and below it).
  static float ViewStretch(int width, int height);

  // The battle of the level could not be started (its file is missing or broken).
  bool failed() const { return failed_; }
  // The message of a level that cannot be played is on screen.
  bool failureShown() const;

  // Every text the shell can show (the font must have all their characters).
  static std::vector<std::string> AllTexts();

  void OnCreate() override;
  void Tick() override;

 private:
  void Build();
  // Keeps the battle camera and the menus' pixel size on the window's current size.
  void FitView();
  void ShowFailure();
  void DropUnusedArt();

  engine::Ref<engine::Object> layer_;
  engine::Ref<engine::Text> title_, hint_;
  bool seenBattle_ = false;
  bool failed_ = false;
  int artHeight_ = 0;
  int wantedArtHeight_ = 0;
  float wantedSince_ = 0;
  // The scenes loaded (in their order), and since when (in the texture store's frames and in
  // seconds) while the pictures they do not draw wait to be dropped.
  std::vector<std::string> scenes_;
  std::uint64_t scenesSinceFrame_ = 0;
  float scenesSince_ = 0;
  bool dropDue_ = false;
};
