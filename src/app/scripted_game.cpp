#include "app/scripted_game.h"

#include <string>

#include "app/command_line.h"
#include "app/desktop_battle.h"
#include "app/desktop_main.h"
#include "app/script_runner.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/pref_store.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

int RunHeadless(const ScriptedRun& run, ScriptRunner& runner, bool drawsArt) {
  engine::Screen::SetSize(InputScript::kWidth, InputScript::kHeight);
  if (drawsArt) DesktopBattle::RasteriseArt(InputScript::kHeight);
  engine::Input::Reset();

  engine::HeadlessHost host(kFrameSeconds);
  engine::World& world = host.world();
  // The same start as the window's.
  DesktopBattle& shell = DesktopBattle::Start(world, run.level);
  while (!world.quitting()) {
    if (run.frames && runner.framesRun() >= *run.frames) break;
    // Done before this boundary: the last release has had its frame.
    if (runner.done() && !run.frames) break;
    engine::Input::BeginFrame();
    if (!runner.BetweenFrames(world)) break;
    world.Frame(kFrameSeconds);
  }
  const bool failed = shell.failed();
  world.Quit();
  world.UnloadAll();
  engine::Prefs().Save();
  return failed ? kExitDataErrors : kExitOk;
}

}  // namespace

int RunScriptedGame(const ScriptedRun& run, std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<InputScript> script = InputScript::Load(run.script, error);
  if (!script) {
    err << error << "\n";
    return kExitUsage;
  }
  const bool drawsArt = script->takesShots();
  ScriptRunner runner(std::move(*script), out, err);
  if (run.headless) return RunHeadless(run, runner, drawsArt);

  DesktopRun desktop;
  desktop.levelId = run.level;
  desktop.maxFrames = run.frames.value_or(0);
  desktop.betweenFrames = [&runner](engine::World& world) { return runner.BetweenFrames(world); };
  return RunDesktopBattle(desktop);
}
