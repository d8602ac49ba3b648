#include "app/headless_battle.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "app/bot.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "economy/discount.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/input/input.h"
#include "engine/storage/file_pref_store.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"
#include "forces/plant_control.h"

namespace {

// A battle that has not ended after an hour of game time is stopped.
constexpr float kLongestBattleSeconds = 3600;

// Points the level id at `file` in the loaded scene's level store; false for an id that
// names no level.
bool UseLevelFile(int levelId, const std::filesystem::path& file) {
  AllLevels* levels = GameLogic::_this ? GameLogic::_this->allLevels.get() : nullptr;
  if (!levels) return false;
  const std::string path = file.string();
  if (levelId < -29) {
    levels->introLevel = path;
    return true;
  }
  std::vector<std::string>* locations[] = {&levels->location1, &levels->location2,
                                           &levels->location3, &levels->location4};
  const int location = levelId / AllLevels::kLevelsPerLocation;
  const int level = levelId % AllLevels::kLevelsPerLocation;
  if (levelId < 0 || location >= AllLevels::kLocationCount) return false;
  std::vector<std::string>& list = *locations[location];
  if (level >= static_cast<int>(list.size())) list.resize(level + 1);
  list[level] = path;
  return true;
}

void OpenSaves(const std::filesystem::path& folder) {
  engine::SetPersistentDataPath(folder);
  engine::SetPrefs(std::make_unique<engine::FilePrefStore>(folder / "prefs.dat"));
  // The stores held in memory read the folder's saves afresh.
  Upgrade::Unload();
  Discount::Unload();
  Kelto_Progress::Reload();
}

std::string Seconds(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  return std::string(text, result.ptr);
}

}  // namespace

int RunHeadlessBattle(const HeadlessBattleOptions& options, std::ostream& out) {
  if (!options.dataDir.empty()) OpenSaves(options.dataDir);
  if (options.seed) engine::Random::InitState(*options.seed);
  for (const auto& [entity, level] : options.upgrades) Upgrade::SetValue(entity, level);
  if (options.bot) engine::Input::SetTouchSupported(true);

  engine::HeadlessHost host(options.frameSeconds);
  engine::World& world = host.world();
  RegisterScenes();
  GameLogic::_levelLocationNumber = options.levelId;
  world.LoadScene(std::string(kBattleSceneName));
  if (!GameLogic::inGame()) {
    engine::LogError("headless battle: the battle scene did not load");
    return 1;
  }
  if (!options.levelFile.empty() && !UseLevelFile(options.levelId, options.levelFile)) {
    engine::LogError("headless battle: no level has the id " + std::to_string(options.levelId));
    world.UnloadAll();
    return 1;
  }

  const int coinsBefore = Upgrade::GetCoins();
  Bot::Options botOptions;
  botOptions.fight = options.botFights;
  std::unique_ptr<Bot> bot = options.bot ? std::make_unique<Bot>(botOptions) : nullptr;
  const int maxFrames =
      options.frames.value_or(static_cast<int>(kLongestBattleSeconds / options.frameSeconds));
  bool started = false;
  bool ended = false;
  for (int frame = 0; frame < maxFrames && !world.quitting(); ++frame) {
    if (bot && started) bot->Step();
    world.Frame(options.frameSeconds);
    engine::Input::BeginFrame();
    const GAME_PHASE phase = GameLogic::phase();
    if (!started) {
      if (phase == GAME_PHASE::MENU) {
        // The level start refused the level (the log names the file and the fault).
        world.UnloadAll();
        return 1;
      }
      started = true;
    }
    // The hand-over to the result screen (or a comic) puts the controller back in MENU.
    if (phase == GAME_PHASE::MENU) {
      ended = true;
      break;
    }
  }
  if (bot) bot->Stop();

  const GameLogic* battle = GameLogic::_this.get();
  const bool win = battle && battle->_win;
  const char* result = ended ? (win ? "win" : "lose") : "unfinished";
  out << "result: " << result << " points=" << GameLogic::levelPoints()
      << " coins=" << Upgrade::GetCoins() - coinsBefore << " kills=" << GameLogic::killEnemyCount()
      << " seconds=" << Seconds(battle ? battle->_roundTime : 0) << "\n";

  world.Quit();
  world.UnloadAll();
  // A failed save has logged its reason; the saved file is unchanged.
  engine::Prefs().Save();
  return 0;
}
