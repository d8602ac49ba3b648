#include "app/scenes.h"

#include "battle/battle_scene.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

void RegisterScenes() {
  // The start scene: a camera over an empty field until the menus exist.
  engine::SceneRegistry::Register("start", kStartSceneIndex, [](engine::Scene& scene) {
    scene.world().CreateObject("Main Camera").AddComponent<engine::Camera>();
  });
  RegisterBattleScene();
}
