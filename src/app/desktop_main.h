// The desktop game until the battle screen exists: a placeholder scene (sky, field, a line of
// Chinese text and the battle tune) in the SDL window, and its headless screenshot. It shows the
// whole desktop path working: window, renderer, text, sound and input.
#pragma once

#include <string>

namespace engine {
class World;
}

struct DesktopRun {
  bool fullscreen = false;
  bool softwareRenderer = false;
  bool sound = true;
  int maxFrames = 0;  // 0: until the player quits
};

// Loads data/sounds into the shared clip library; false when a recipe was broken (each one is
// logged by file, line and field; the others still load).
bool LoadGameSounds();

// Builds the placeholder scene in the world's active scene.
void BuildPlaceholderScene(engine::World& world);

// Opens the window on the placeholder scene; answers the exit code.
int RunDesktopPlaceholder(const DesktopRun& run);

// Runs the placeholder scene headless for `frames` frames and writes the last one as a PNG;
// answers the exit code.
int ScreenshotPlaceholder(const std::string& file, int frames, int width = 1280, int height = 720);
