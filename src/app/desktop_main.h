// The desktop game until the menus exist: the SDL window opened straight into a battle, and
// the headless screenshot of a battle frame drawn with the software renderer.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class World;
}

// Frames a battle screenshot runs when none are asked for: the fighters have landed by then.
inline constexpr int kScreenshotDefaultFrames = 180;

struct DesktopRun {
  // The battle to open; none: the logos and the menus.
  std::optional<int> levelId;
  bool fullscreen = false;
  bool softwareRenderer = false;
  bool sound = true;
  int maxFrames = 0;  // 0: until the player quits
  // A developer's test or sample scene to open instead of the logos (empty: none).
  std::string scene;
  // Called before each frame (a script's input); answering false ends the run.
  std::function<bool(engine::World&)> betweenFrames;
};

struct BattleScreenshot {
  std::filesystem::path file;
  // The battle to draw; none: the game from its logos on (the menus, after about 300 frames).
  std::optional<int> levelId;
  // The frame drawn: the last of this many frames of a headless run (at least 1).
  int frames = kScreenshotDefaultFrames;
  // The built-in player plays the battle meanwhile.
  bool bot = false;
  // A developer's scene (a comic, a test scene) to draw instead (empty: none).
  std::string scene;
  int width = 1280;
  int height = 720;
};

// Loads data/sounds into the shared clip library; false when a recipe was broken (each one is
// logged by file, line and field; the others still load).
bool LoadGameSounds();

// Opens the window on the logos (or the battle of `run.levelId`): the art is rasterised for the
// window's size (and again when it changes), the sounds are loaded, the location's background scene
// loads the battle on top of it. Answers the exit code (0 when the player quit).
int RunDesktopBattle(const DesktopRun& run);

// Runs the battle headless and writes its last frame as a PNG; answers 0, or 1 when the level
// cannot be played or the file cannot be written (the log says why).
int ScreenshotBattle(const BattleScreenshot& shot);
