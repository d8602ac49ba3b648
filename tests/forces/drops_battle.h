// The shipped battle scene (BuildGameBattleScene: the fighters, the walkers, the drops and the
// pointer input) on a drops test level, with the test figures. The drops' static lists and
// counters are reset before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/fixture_figures.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/aero_base.h"
#include "forces/bonus.h"
#include "forces/bonuses.h"
#include "forces/fertilizer.h"

inline void ResetDrops() {
  Bonuses::count = Bonuses::goldCount = Bonuses::silverCount = 0;
  Bonuses::canShake = Bonuses::isReload = false;
  AeroBase::all.clear();
  Bonus::all.clear();
}

class DropsBattle : public testing::Test {
 protected:
  void SetUp() override { ResetDrops(); }
  void TearDown() override {
    host.reset();
    GameLogic::hooks = {};
    ResetDrops();
  }

  // Loads the battle on the fixture level `file` (as level 12 of the first location, a level
  // without tutorial hints) and runs the level start.
  void Load(const std::string& file, std::uint32_t seed = 1) {
    engine::TestHostOptions options;
    options.seed = seed;
    host.reset();  // one host at a time: the world is the process's current one
    host = std::make_unique<engine::TestHost>(options);
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    engine::SceneRegistry::Register(std::string(kBattleSceneName), -1, [](engine::Scene& scene) {
      BuildGameBattleScene(scene, FixtureBattleFigures());
    });
    GameLogic::_levelLocationNumber = kLevelId;
    host->world().LoadScene(std::string(kBattleSceneName));
    ASSERT_TRUE(GameLogic::inGame());
    GameLogic::_this->allLevels->location1[kLevelId] = "levels/" + file;
    host->RunFrames(1);
    ASSERT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
  }
  void LoadAndPlay(const std::string& file, std::uint32_t seed = 1) {
    Load(file, seed);
    ASSERT_TRUE(host->RunUntil([] { return GameLogic::phase() == GAME_PHASE::PLAY; }, 5));
  }

  void Frames(int n) { host->RunFrames(n); }
  void Seconds(float seconds) {
    host->RunFrames(static_cast<int>(seconds / host->frameSeconds() + 0.5f));
  }
  // Presses at a world point in one frame and lifts the finger in the next.
  void Tap(engine::Vec2 at) {
    host->PressWorld(at);
    Frames(1);
    host->ReleaseWorld(at);
    Frames(1);
  }
  engine::World& world() { return host->world(); }
  Bonuses& scheduler() { return *Bonuses::_this; }
  // The level's record as the battle holds it (already normalised at the level start).
  BonusChanses& chances() { return GameLogic::_this->curentLevel.bonusChanses; }

  template <class T>
  std::vector<T*> Live() {
    return world().FindAll<T>(true);
  }

  static constexpr int kLevelId = 12;
  std::unique_ptr<engine::TestHost> host;
};
