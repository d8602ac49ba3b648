// A headless battle scene with the player's forces on the forces test levels and figures, and a
// target enemy that stands still with a given health. The levels bring no enemies of their
// own; a test places its targets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/fixture_figures.h"
#include "../support/fixture_levels.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "battle/single_touch_input_module.h"
#include "economy/progress_reset.h"
#include "enemies/base_enemy.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/storage/paths.h"
#include "forces/base_ammo.h"
#include "forces/base_plant.h"
#include "forces/forces_scene.h"
#include "forces/plant_control.h"

// An enemy that stands where it is put, with the health it is given, and takes every effect.
class TargetEnemy : public BaseEnemy {
 public:
  float startHealth = 1;
  int deaths = 0;
  bool lastBurn = false;

  void Init() override {
    _health = _healthMax = startHealth;
    engine::World& w = object().world();
    slowdownObject = &w.CreateObject("slow", &object());
    poisonObject = &w.CreateObject("poison", &object());
  }
  void StartDeath(bool burn) override {
    ++deaths;
    lastBurn = burn;
    BaseEnemy::StartDeath(burn);
  }
};

inline forces_scene::Figures TestFigures() {
  forces_scene::Figures f = FixtureFighterFigures();
  f.tomato = f.pepper = f.pumpkin = "forces_plant";
  f.tomatoShot = f.pepperShot = "forces_shot";
  return f;
}

class ForcesBattle : public testing::Test {
 protected:
  // The wallet, the upgrades and the achievements a test changed go back to a first run's.
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
    BaseAmmo::ammo = -1;
  }

  // Loads the battle of `levelId` on the fixture level `file` and runs its first frame (the
  // level start).
  void Load(const std::string& file, int levelId = 10,
            forces_scene::Figures figures = TestFigures()) {
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    engine::SceneRegistry::Register(std::string(kBattleSceneName), -1,
                                    [figures](engine::Scene& scene) {
                                      BuildBattleScene(scene);
                                      AddInput(scene.world());
                                      forces_scene::Install(scene.world(), figures);
                                    });
    GameLogic::_levelLocationNumber = levelId;
    host.world().LoadScene(std::string(kBattleSceneName));
    ASSERT_TRUE(GameLogic::inGame());
    UseFixtureLevel(*GameLogic::_this->allLevels, levelId, file);
    host.RunFrames(1);
    ASSERT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
  }
  static void AddInput(engine::World& world) {
    if (engine::Camera* camera = world.FindFirst<engine::Camera>(true))
      if (!camera->object().GetComponent<engine::Physics2DRaycaster>())
        camera->object().AddComponent<engine::Physics2DRaycaster>();
    if (!world.FindFirst<engine::EventSystem>(true)) {
      engine::Object& events = world.CreateObject("EventSystem");
      events.AddComponent<engine::EventSystem>();
      events.AddComponent<SingleTouchInputModule>();
    }
  }
  // Runs until the fighters have landed and the battle plays.
  void RunToPlay() {
    ASSERT_TRUE(host.RunUntil([] { return GameLogic::phase() == GAME_PHASE::PLAY; }, 5));
  }
  void LoadAndPlay(const std::string& file, int levelId = 10) {
    Load(file, levelId);
    RunToPlay();
  }

  PlantControl& line() { return *PlantControl::_this; }
  BasePlant& fighter(int slot) { return *line().plant(slot); }
  void Frames(int n) { host.RunFrames(n); }
  // Runs frame time until `seconds` have passed (to the frame).
  void Seconds(float seconds) {
    host.RunFrames(static_cast<int>(seconds / host.frameSeconds() + 0.5f));
  }

  // A standing target at a world point (its feet), made between frames.
  TargetEnemy& Target(engine::Vec2 at, float health = 100) {
    const engine::Template t{"Target", [health](engine::Object& root) {
                               root.AddComponent<TargetEnemy>().startHealth = health;
                             }};
    engine::Object& made = host.world().Instantiate(t, nullptr, {at, 0});
    auto* enemy = made.GetComponent<TargetEnemy>();
    enemy->_collider = enemy->_GetCollider();
    return *enemy;
  }
  // A world point `cells` cell radii to the right of a fighter, at its middle.
  engine::Vec2 RightOf(int slot, float radii) {
    const engine::Vec3 p = fighter(slot).transform().position();
    return {p.x + radii * CONST::CELL_RADIUS, p.y + CONST::CELL_RADIUS};
  }

  engine::TestHost host;
};
