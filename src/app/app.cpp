/*
 * Turns the command line into one run and its exit code. RunMarrowfall tries the requests in a
 * fixed order and the first match returns, so a script wins over a screenshot, and both win over a
 * headless level. Usage errors, help, version and the two data tools are answered before the save
 * folder is touched. The modes that play come after the random seed is set and OpenSaves has
 * succeeded; with no other mode asked for, the game opens on the desktop.
 */
#include "app/app.h"
#include "screens/comic_scene.h"
#include "services/sample_scenes.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_tools.h"
#include "app/desktop_main.h"
#include "app/headless_battle.h"
#include "app/run_saves.h"
#include "app/scenes.h"
#include "app/scripted_game.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/core/log.h"
#include "engine/device/random.h"
#include "engine/storage/file_pref_store.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"
#include "services/platform_services.h"

namespace {

constexpr int kDefaultHeadlessFrames = 600;

// Points the game at its save folder and opens the saved preferences there, once the install
// is known to be sound. False (the reason printed) when it is not.
bool OpenSaves(const CommandLine& cl) {
  if (!cl.dataDir.empty()) engine::SetPersistentDataPath(cl.dataDir);
  if (!RunSaves::CheckInstall(std::cerr)) return false;
  // The path is read here, so the override from the command line has to be set above, or the
  // preferences would open in the default folder.
  engine::SetPrefs(
      std::make_unique<engine::FilePrefStore>(engine::PersistentDataPath() / "prefs.dat"));
  return true;
}

int RunHeadless(const CommandLine& cl) {
  engine::HeadlessHost host;
  RegisterScenes();
  PlatformServices::Install(host.world());
  // The scenes have to be registered by now, since both branches load one of them, by index or by
  // name.
  if (cl.scene.empty())
    host.world().LoadScene(kStartSceneIndex);
  else
    host.world().LoadScene(cl.scene);
  host.RunFrames(cl.frames.value_or(kDefaultHeadlessFrames));
  host.world().Quit();
  host.world().UnloadAll();
  return RunSaves::ExitCode(kExitOk, std::cerr);
}

}  // namespace

int RunMarrowfall(int argc, char** argv) {
  std::string error;
  const auto cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!cl) {
    std::cerr << "marrowfall: " << error << "\n";
    return kExitUsage;
  }
  engine::SetLogVerbose(cl->verbose);
  if (cl->help) {
    std::cout << UsageText();
    return kExitOk;
  }
  if (cl->version) {
    std::cout << "marrowfall " << MF_VERSION << "\n";
    return kExitOk;
  }
  const bool comic = cl->scene == comic_scene::kIntroScene || cl->scene == comic_scene::kFinalScene;
  if (!cl->scene.empty() && !sample_scenes::Exists(cl->scene) && !comic) {
    std::cerr << "marrowfall: unknown scene '" << cl->scene << "' (see --help)\n";
    return kExitUsage;
  }
  // Both data tools return before OpenSaves, so they run without checking the install or opening
  // the preferences.
  if (!cl->formatLevel.empty()) return FormatLevelCommand(cl->formatLevel, std::cout, std::cerr);
  if (cl->checkData) return CheckDataCommand(engine::DataRoot(), std::cout, std::cerr);
  // Seeded before any mode starts, so a given seed covers the scene load too. The argument of
  // value_or is evaluated either way: the random device is read even when its number is not used.
  engine::Random::InitState(cl->seed.value_or(static_cast<unsigned>(std::random_device{}())));
  if (!OpenSaves(*cl)) return kExitDataErrors;
  if (!cl->script.empty()) {
    return RunSaves::ExitCode(
        RunScriptedGame({cl->script, cl->headless, cl->level, cl->frames, cl->bot}, std::cout,
                        std::cerr),
        std::cerr);
  }
  if (!cl->screenshot.empty()) {
    BattleScreenshot shot;
    shot.file = cl->screenshot;
    shot.levelId = cl->level;
    shot.frames = cl->frames.value_or(kScreenshotDefaultFrames);
    shot.bot = cl->bot;
    shot.scene = cl->scene;
    return ScreenshotBattle(shot);
  }
  if (cl->headless && cl->level) {
    HeadlessBattleOptions battle;
    battle.levelId = *cl->level;
    battle.frames = cl->frames;
    // An idle run still has a bot, but one told not to fight. With both options given idle wins:
    // the bot is on and botFights is false.
    battle.bot = cl->bot || cl->idle;
    battle.botFights = !cl->idle;
    // A level file of the command line is read where it lies, not in the data folder.
    if (!cl->levelFile.empty()) battle.levelFile = std::filesystem::absolute(cl->levelFile);
    battle.upgrades = cl->upgrades;
    return RunSaves::ExitCode(RunHeadlessBattle(battle, std::cout), std::cerr);
  }
  if (cl->headless) return RunHeadless(*cl);
  DesktopRun run;
  run.levelId = cl->level;
  run.scene = cl->scene;
  run.maxFrames = cl->frames.value_or(0);
  return RunSaves::ExitCode(RunDesktopBattle(run), std::cerr);
}
