// Every level the game ships, played headless by the bot once (seed 1) at the fighter levels of
// the upgrade table, as the level tests play them: the time the whole campaign takes, and how
// many of its battles the bot won.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_battle.h"
#include "app/upgrade_table.h"
#include "battle/all_levels.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace {

UpgradeTable ShippedTable() {
  auto read = UpgradeTable::Read(MF_SOURCE_DATA_DIR);
  return std::holds_alternative<UpgradeTable>(read) ? std::get<UpgradeTable>(read) : UpgradeTable();
}

void BM_CampaignPlayedByTheBot(benchmark::State& state) {
  engine::SetLogEcho(false);
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  const std::vector<int> ids = AllLevels::WrittenLevelIds(MF_SOURCE_DATA_DIR);
  const UpgradeTable table = ShippedTable();
  const std::filesystem::path saves =
      std::filesystem::temp_directory_path() / "marrowfall-bench-campaign";
  int wins = 0;
  for (auto _ : state) {
    wins = 0;
    for (int id : ids) {
      std::filesystem::remove_all(saves);
      std::filesystem::create_directories(saves);
      HeadlessBattleOptions options;
      options.levelId = id;
      options.bot = true;
      options.seed = 1;
      options.dataDir = saves;
      options.upgrades = table.For(id);
      std::ostringstream out;
      RunHeadlessBattle(options, out);
      wins += out.str().starts_with("result: win ") ? 1 : 0;
    }
  }
  std::filesystem::remove_all(saves);
  state.counters["levels"] = static_cast<double>(ids.size());
  state.counters["wins"] = wins;
}
BENCHMARK(BM_CampaignPlayedByTheBot)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
