// A whole level played headless by the bot, from the scene load to the end phase: the level of
// ten infantry walkers the bot's tests win. Reports the battle seconds played and the frames
// per second of real time.
#include <benchmark/benchmark.h>

#include <string>

#include "app/bot.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "bench_battle.h"
#include "enemies/enemies_scene.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/forces_scene.h"

namespace {

constexpr int kLevelId = 12;

void BM_LevelPlayedByTheBot(benchmark::State& state) {
  engine::SetLogEcho(false);
  long frames = 0;
  int wins = 0;
  for (auto _ : state) {
    engine::TestHost host;
    engine::SetDataRoot(bench_battle::kTestData);
    engine::SceneRegistry::Register(std::string(kBattleSceneName), -1,
                                    bench_battle::BuildWholeBattle);
    GameLogic::_levelLocationNumber = kLevelId;
    host.world().LoadScene(std::string(kBattleSceneName));
    GameLogic::_this->allLevels->location1[kLevelId] = "levels/forces_bot_infantry.txt";
    Bot bot;
    for (int i = 0; i < 60 * 300 && GameLogic::phase() != GAME_PHASE::END_LEVEL; ++i) {
      bot.Step();
      host.RunFrames(1);
      ++frames;
    }
    wins += GameLogic::_this && GameLogic::_this->_win ? 1 : 0;
  }
  state.counters["battle_seconds"] =
      benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kAvgIterations);
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["wins"] = benchmark::Counter(wins, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelPlayedByTheBot)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
