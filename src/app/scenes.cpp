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

void BuildGameBattleScene(engine::Scene& scene, const BattleFigures& figures) {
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
}

void RegisterScenes() {
  // The start scene: a camera over an empty field until the menus exist.
  engine::SceneRegistry::Register("start", kStartSceneIndex, [](engine::Scene& scene) {
    scene.world().CreateObject("Main Camera").AddComponent<engine::Camera>();
  });
  engine::SceneRegistry::Register(std::string(kBattleSceneName), -1,
                                  [](engine::Scene& scene) { BuildGameBattleScene(scene); });
}
