/*
 * Assembles the battle scene and registers the game's scenes with engine::SceneRegistry.
 * BuildGameBattleScene lays the pointer input and the actors' sides over the base scene, and
 * RegisterScenes registers it with the default figures. Some scenes are registered here directly,
 * others through their own modules.
 */
#include "app/scenes.h"

#include <string>

#include "battle/battle_scene.h"
#include "battle/single_touch_input_module.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/render/camera.h"
#include "forces/drops_scene.h"
#include "screens/back_scale.h"
#include "screens/comic_scene.h"
#include "screens/logo_loader.h"
#include "screens/menu_controller.h"
#include "screens/menu_scene.h"
#include "services/sample_scenes.h"

void BuildGameBattleScene(engine::Scene& scene, const BattleFigures& figures) {
  // Comes first so that the camera search below can find what it builds. With no camera the
  // raycaster is left out and the rest is still added.
  BuildBattleScene(scene);
  engine::World& world = scene.world();
  if (engine::Camera* camera = world.FindFirst<engine::Camera>(true))
    camera->object().AddComponent<engine::Physics2DRaycaster>();
  engine::Object& events = world.CreateObject("EventSystem");
  events.AddComponent<engine::EventSystem>();
  events.AddComponent<SingleTouchInputModule>();
  forces_scene::Install(world, figures.fighters);
  enemies_scene::Install(world, figures.enemies);
  drops_scene::Install(world);
  allies_scene::Install(world, figures.allies);
}

void RegisterScenes() {
  engine::SceneRegistry::Register(LogoLoader::kSceneName, LogoLoader::kBuildIndex,
                                  LogoLoader::BuildScene);
  engine::SceneRegistry::Register(MenuController::kSceneName, MenuController::kBuildIndex,
                                  menu_scene::Build);
  BackScale::RegisterScenes();
  // The lambda supplies the default figures: a default argument is not part of a function's type,
  // so the two-parameter builder does not fit by itself.
  engine::SceneRegistry::Register(std::string(kBattleSceneName), -1,
                                  [](engine::Scene& scene) { BuildGameBattleScene(scene); });
  comic_scene::Register();
  sample_scenes::Register();
}
