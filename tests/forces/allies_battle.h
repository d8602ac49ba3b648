// The shipped battle scene (BuildGameBattleScene) on an allies test level, with the test
// figures: planes with the clips "mov" and "at", a frog with its twelve clips. The static lists
// and counters the allies and drops touch are reset before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/fixture_figures.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "drops_battle.h"
#include "economy/progress_reset.h"
#include "enemies/base_enemy.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/frog.h"

// An enemy that stands where it is put, with the health it is given.
class StandingEnemy : public BaseEnemy {
 public:
  float startHealth = 1;
  bool frogProof = false;
  void Init() override {
    _health = _healthMax = startHealth;
    notEdible = frogProof;
    slowdownObject = &object().world().CreateObject("slow", &object());
  }
};

inline void ResetAllies() {
  ResetDrops();
  Frog::_Count = 0;
  ResetAllProgress();
}

inline BattleFigures AlliesFigures(const std::string& frog = "allies_frog") {
  BattleFigures f = FixtureBattleFigures();
  f.allies.pilot = f.allies.baron = "allies_plane";
  f.allies.frog = frog;
  return f;
}

class AlliesBattle : public testing::Test {
 protected:
  void SetUp() override { ResetAllies(); }
  void TearDown() override {
    host.reset();
    GameLogic::hooks = {};
    ResetAllies();
  }
  // Run on the new host before the battle loads (each host brings its own preference store).
  std::function<void()> prepare;

  // Loads the battle on the fixture level `file` as level `levelId` and runs the level start.
  void Load(const std::string& file, int levelId = kLevelId, std::uint32_t seed = 1,
            const std::string& frog = "allies_frog") {
    engine::TestHostOptions options;
    options.seed = seed;
    host.reset();
    host = std::make_unique<engine::TestHost>(options);
    if (prepare) prepare();
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    engine::SceneRegistry::Register(
        std::string(kBattleSceneName), -1,
        [frog](engine::Scene& scene) { BuildGameBattleScene(scene, AlliesFigures(frog)); });
    GameLogic::_levelLocationNumber = levelId;
    host->world().LoadScene(std::string(kBattleSceneName));
    ASSERT_TRUE(GameLogic::inGame());
    GameLogic::_this->allLevels->location1[levelId % 30] = "levels/" + file;
    host->RunFrames(1);
    ASSERT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
  }
  void LoadAndPlay(const std::string& file, int levelId = kLevelId, std::uint32_t seed = 1,
                   const std::string& frog = "allies_frog") {
    Load(file, levelId, seed, frog);
    ASSERT_TRUE(host->RunUntil([] { return GameLogic::phase() == GAME_PHASE::PLAY; }, 5));
  }

  void Frames(int n) { host->RunFrames(n); }
  void Seconds(float seconds) {
    host->RunFrames(static_cast<int>(seconds / host->frameSeconds() + 0.5f));
  }
  void Tap(engine::Vec2 at) {
    host->PressWorld(at);
    Frames(1);
    host->ReleaseWorld(at);
    Frames(1);
  }
  engine::World& world() { return host->world(); }
  template <class T>
  std::vector<T*> Live() {
    return world().FindAll<T>(true);
  }
  // A standing enemy at a world point (its feet), made between frames, with its box cached.
  StandingEnemy& Stand(engine::Vec2 at, float health = 100, bool frogProof = false) {
    const engine::Template t{"Standing", [health, frogProof](engine::Object& root) {
                               auto& e = root.AddComponent<StandingEnemy>();
                               e.startHealth = health;
                               e.frogProof = frogProof;
                             }};
    auto* enemy = world().Instantiate(t, nullptr, {at, 0}).GetComponent<StandingEnemy>();
    enemy->_collider = enemy->_GetCollider();
    return *enemy;
  }

  // A level without tutorial hints or power-up teaching.
  static constexpr int kLevelId = 10;
  std::unique_ptr<engine::TestHost> host;
};
