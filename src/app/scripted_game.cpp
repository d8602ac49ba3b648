#include "app/scripted_game.h"

#include <memory>
#include <string>

#include "app/bot.h"
#include "app/command_line.h"
#include "app/desktop_battle.h"
#include "app/desktop_main.h"
#include "app/script_runner.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/pref_store.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Lets the built-in player play while the script has it on and a battle is in play or stopped
// by one of its popups; a new battle gets a fresh bot. Called once before each frame.
class ScriptBot {
 public:
  explicit ScriptBot(ScriptRunner& runner)
      : runner_(runner), touch_(engine::Input::touchSupported()) {}
  ~ScriptBot() {
    if (bot_) bot_->Stop();
  }
  void Step() {
    const GAME_PHASE phase = GameLogic::phase();
    const bool playing =
        GameLogic::inGame() && (phase == GAME_PHASE::PLAY || phase == GAME_PHASE::PAUSE);
    if (liftRead_) {
      // The bot's last lift has had its frame: the mouse of the script is the finger again.
      engine::Input::SetTouchSupported(touch_);
      liftRead_ = false;
    }
    if (runner_.botOn() && playing) {
      if (!bot_) {
        engine::Input::SetTouchSupported(true);
        bot_ = std::make_unique<Bot>();
      }
      bot_->Step();
    } else if (bot_) {
      bot_->Stop();
      bot_.reset();
      liftRead_ = true;
    }
  }

 private:
  ScriptRunner& runner_;
  std::unique_ptr<Bot> bot_;
  bool liftRead_ = false;
  bool touch_ = false;
};

int RunHeadless(const ScriptedRun& run, ScriptRunner& runner, bool drawsArt) {
  engine::Screen::SetSize(InputScript::kWidth, InputScript::kHeight);
  if (drawsArt) DesktopBattle::RasteriseArt(InputScript::kHeight);
  engine::Input::Reset();

  engine::HeadlessHost host(kFrameSeconds);
  engine::World& world = host.world();
  // The same start as the window's.
  DesktopBattle& shell = DesktopBattle::Start(world, run.level);
  if (run.bot) runner.SetBotOn(true);
  {
    ScriptBot bot(runner);
    while (!world.quitting()) {
      if (run.frames && runner.framesRun() >= *run.frames) break;
      // Done before this boundary: the last release has had its frame.
      if (runner.done() && !run.frames) break;
      engine::Input::BeginFrame();
      if (!runner.BetweenFrames(world)) break;
      bot.Step();
      world.Frame(kFrameSeconds);
    }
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
  if (run.bot) runner.SetBotOn(true);
  ScriptBot bot(runner);
  desktop.betweenFrames = [&runner, &bot](engine::World& world) {
    if (!runner.BetweenFrames(world)) return false;
    bot.Step();
    return true;
  };
  return RunDesktopBattle(desktop);
}
