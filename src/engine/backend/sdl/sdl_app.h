// The desktop host: a resizable window (1280x720 to start; F11 or Alt+Enter for full screen)
// drawn by the GPU through SDL's renderer where the machine has a GPU, or by our own rasteriser
// (PixelDevice) into the window's pixels where it has none or that is asked for, the sound device,
// and the loop that feeds input, runs the world's frames at its target frame rate (60 by default)
// and draws them.
//
// Losing the window's focus pauses the app (`World::SetAppPaused(true)`), getting it back
// resumes it; closing the window quits the world. Nothing here includes SDL, so the app can
// call it freely; SDL itself is opened when the window opens, so a run without one never
// loads it.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_input.h"
#include "engine/render/frame_renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class ClipLibrary;
class PixelDevice;
class RasterDevice;
class SdlAudioDevice;
struct SdlFunctions;
class SdlRasterizer;
class SdlText;
class World;

struct WindowOptions {
  std::string title = "Marrowfall";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Draw with our own rasteriser even where there is a GPU (also when the environment sets
  // MARROWFALL_SOFTWARE_RENDERER=1 or MARROWFALL_RENDERER=software; MARROWFALL_RENDERER=gpu
  // asks for the GPU renderer where none is seen).
  bool softwareRenderer = false;
  bool sound = true;
  // Stop after this many frames (0: until the player quits).
  int maxFrames = 0;
  // The clips the sound device plays (the shared library when none is given).
  ClipLibrary* clips = nullptr;
  // Called with the drawing size in pixels before the first frame and whenever it changes, so
  // the art can rasterise its pictures at the size the screen needs.
  std::function<void(int width, int height)> onScreenSize;
  // Called before each frame, after the window's events were read: timed input (a script)
  // goes in here. Answering false ends the run.
  std::function<bool()> betweenFrames;
};

// Exit code of a run that could not open its window.
inline constexpr int kExitNoWindow = 3;

class SdlApp {
 public:
  SdlApp(World& world, WindowOptions options);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // Opens the window, the renderer and the sound; false when there is no window to be had.
  bool Open();
  // Runs frames until the world quits (or `maxFrames` have run); answers the exit code.
  int Run();

  SDL_Window* window() const { return window_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  bool fullscreen() const;
  void ToggleFullscreen();

 private:
  // The sound device opens on a thread of its own; the audio step lets it join once it is open.
  void StartAudio();
  void StepAudio();
  bool MakeRenderer(bool gpu);
  void DropRenderer();
  void HandleEvent(const union SDL_Event& event);
  void FollowSize();
  void DrawFrame();

  World& world_;
  WindowOptions options_;
  const SdlFunctions* sdl_ = nullptr;  // opened with the window
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // the GPU's, when it draws
  PixelDevice* own_ = nullptr;        // our own rasteriser, when it draws
  bool videoStarted_ = false;
  bool paused_ = false;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  std::unique_ptr<RasterDevice> device_;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<SdlRasterizer> rasterizer_;
  std::unique_ptr<SdlAudioDevice> audio_;
  std::future<bool> audioOpening_;  // valid while the device opens
  FrameRenderer frame_;
  SdlInput input_;
};

// Opens the window and runs the world until it quits; answers the exit code.
int RunWindowed(World& world, const WindowOptions& options = {});

}  // namespace engine
