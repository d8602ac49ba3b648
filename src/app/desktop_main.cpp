/*
 * Runs a battle on a DesktopBattle shell in two ways: in a window, where engine::RunWindowed owns
 * the loop, and headless for a set number of frames that end in one PNG. Either way the art is
 * rasterised for the screen height before DesktopBattle::Start, and a named scene is loaded after
 * it. The headless run sets the screen size itself, while the window run waits for the first size
 * callback.
 */
#include "app/desktop_main.h"

#include <memory>

#include "app/bot.h"
#include "app/desktop_battle.h"
#include "engine/audio/clip_library.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/paths.h"

namespace {

constexpr int kExitFailed = 1;
constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

bool LoadGameSounds() {
  return engine::ClipLibrary::shared().LoadFolder(engine::DataRoot() / "sounds");
}

int RunDesktopBattle(const DesktopRun& run) {
  LoadGameSounds();
  engine::World world;
  engine::Ref<DesktopBattle> shell;
  engine::WindowOptions options;
  options.fullscreen = run.fullscreen;
  options.softwareRenderer = run.softwareRenderer;
  options.sound = run.sound;
  options.maxFrames = run.maxFrames;
  // Left unset when the caller gave none, since calling an empty std::function throws.
  if (run.betweenFrames)
    options.betweenFrames = [&world, &run] { return run.betweenFrames(world); };
  // The first size comes before the first frame: the art is drawn for it and the battle is
  // set up on a measured screen; later sizes redraw the art once they settle.
  options.onScreenSize = [&world, &shell, levelId = run.levelId, scene = run.scene](int width,
                                                                                    int height) {
    // `shell` doubles as the first-call flag: while it is null the battle is still to be started.
    if (DesktopBattle* s = shell.get()) {
      s->ScreenSized(width, height);
      return;
    }
    DesktopBattle::RasteriseArt(height);
    shell = &DesktopBattle::Start(world, levelId);
    if (!scene.empty()) world.LoadScene(scene);
  };
  const int code = engine::RunWindowed(world, options);
  // A level that could not be played ends the game with 1, as --help says.
  const bool failed = shell.get() && shell->failed();
  world.Quit();
  world.UnloadAll();
  // A failing code from the window is kept; the shell's failure only replaces a 0.
  return code == 0 && failed ? kExitFailed : code;
}

int ScreenshotBattle(const BattleScreenshot& shot) {
  engine::Screen::SetSize(shot.width, shot.height);
  DesktopBattle::RasteriseArt(shot.height);
  if (shot.bot) engine::Input::SetTouchSupported(true);

  engine::HeadlessHost host(kFrameSeconds);
  engine::World& world = host.world();
  DesktopBattle& shell = DesktopBattle::Start(world, shot.levelId);
  if (!shot.scene.empty()) world.LoadScene(shot.scene);
  std::unique_ptr<Bot> bot = shot.bot ? std::make_unique<Bot>() : nullptr;
  // At least one frame runs, even for 0 or less; 180 frames are 3 seconds of game time.
  for (int frame = 0; frame < std::max(1, shot.frames) && !world.quitting(); ++frame) {
    if (bot) bot->Step();
    world.Frame(kFrameSeconds);
    engine::Input::BeginFrame();
  }
  if (bot) bot->Stop();
  // `shell` is a plain reference into the world, so it is asked before UnloadAll.
  const bool failed = shell.failed();
  const bool written = engine::RenderScreenshot(world, shot.file, shot.width, shot.height);
  world.Quit();
  world.UnloadAll();
  return written && !failed ? 0 : kExitFailed;
}
