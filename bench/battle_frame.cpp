// The cost of one battle frame with many walkers and the shots flying at them: 50, 200 and 800
// infantry walk the shelves (too tough to die, and the bags too tough to fall, so the field
// stays full), the bot plays the fighters, and seeds are thrown at the walkers at a quarter of
// their number per second. Each iteration is one frame of 1/60 s.
//
// On a shared machine a single run can read a third slower than the next. To compare sizes
// (800 walkers against 200), take the least time of several runs of each, interleaved:
//   bench_battle_frame --benchmark_repetitions=12 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <string>

#include "app/bot.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "bench_battle.h"
#include "enemies/base_enemy.h"
#include "enemies/enemies_scene.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/storage/paths.h"
#include "forces/base_ammo.h"
#include "forces/base_plant.h"
#include "forces/fertilizer.h"
#include "forces/forces_scene.h"
#include "forces/plant_control.h"

namespace {

constexpr int kLevelId = 12;

void StartBattle(engine::TestHost& host, const std::string& level) {
  engine::SetLogEcho(false);
  engine::SetDataRoot(bench_battle::kTestData);
  engine::SceneRegistry::Register(std::string(kBattleSceneName), -1,
                                  bench_battle::BuildWholeBattle);
  GameLogic::_levelLocationNumber = kLevelId;
  host.world().LoadScene(std::string(kBattleSceneName));
  GameLogic::_this->allLevels->location1[kLevelId] = "levels/" + level;
  host.RunUntil([] { return GameLogic::phase() == GAME_PHASE::PLAY; }, 5);
}

void BM_BattleFrame(benchmark::State& state) {
  const int walkers = static_cast<int>(state.range(0));
  engine::TestHost host;
  StartBattle(host, "forces_bench_field.txt");
  for (auto& ref : Fertilizer::all)
    if (Fertilizer* bag = ref.get()) bag->_health = bag->_restoreTo = 1000000;
  for (int i = 0; i < walkers; ++i) {
    BaseEnemy* enemy =
        Enemies::NewEnemy(i % 4 == 3 ? ENEMY_TYPE::HEAVY_INFANTRY : ENEMY_TYPE::INFANTRY, 1);
    if (!enemy) continue;
    enemy->_health = enemy->_healthMax = 1e9f;
    enemy->Appearance();
  }
  // Let the walkers spread over the shelves.
  Bot bot;
  for (int i = 0; i < 240; ++i) {
    bot.Step();
    host.RunFrames(1);
  }
  const engine::Template seed = forces_scene::ShotTemplate(PLANT_TYPE::SUNFLOWER_AG);
  const float seedsPerFrame = walkers / 4.0f / 60.0f;
  float owed = 0;
  long shots = 0;
  long frames = 0;
  for (auto _ : state) {
    owed += seedsPerFrame;
    while (owed >= 1) {
      owed -= 1;
      BasePlant* plant = PlantControl::_this->plant(engine::Random::Range(0, 3));
      if (!plant || BaseEnemy::all.empty()) continue;
      BaseEnemy* target =
          BaseEnemy::all[engine::Random::Range(0, static_cast<int>(BaseEnemy::all.size()))].get();
      if (!target) continue;
      engine::Object& o =
          host.world().Instantiate(seed, &PlantControl::_this->object(), plant->MouthPosition());
      const engine::Vec2 d = target->GetCollider().center() - plant->MouthPosition().xy();
      o.GetComponent<BaseAmmo>()->Throw(d.normalized() * 20);
    }
    bot.Step();
    host.RunFrames(1);
    if (++frames % 30 == 0) {  // a sample now and then: counting walks every component
      state.PauseTiming();
      shots += static_cast<long>(host.world().FindAll<BaseAmmo>().size());
      state.ResumeTiming();
    }
  }
  state.counters["walkers"] = static_cast<double>(BaseEnemy::all.size());
  state.counters["shots_in_flight"] = frames >= 30 ? static_cast<double>(shots) / (frames / 30) : 0;
  state.counters["bot_volleys"] = bot.stats().volleys;
}
BENCHMARK(BM_BattleFrame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
