/*
 * Registers plain black scenes under the comic names that are still free; each hands over to the
 * menu scene on its first frame.
 */
#include "screens/comic_stand_in.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "screens/menu_controller.h"

void ComicStandIn::OnFirstFrame() {
  // The static outlives this scene, and is set first so that it is in place when the menu scene
  // loads.
  MenuController::startMenuIndex = startMenuIndex;
  world().LoadSceneAsync(MenuController::kSceneName);
}

void ComicStandIn::RegisterMissingScenes() {
  struct Comic {
    const char* scene;
    int startMenu;
  };
  for (const Comic comic : {Comic{"04_intro", 2}, Comic{"05_final", 1}}) {
    if (engine::SceneRegistry::Find(comic.scene)) continue;
    // The start index is captured by value because the builder runs after the loop variable is
    // gone.
    engine::SceneRegistry::Register(comic.scene, -1, [start = comic.startMenu](engine::Scene& s) {
      auto& camera = s.world().CreateObject("Main Camera").AddComponent<engine::Camera>();
      camera.backgroundColor = {0, 0, 0, 1};
      s.world().CreateObject("Comic").AddComponent<ComicStandIn>().startMenuIndex = start;
    });
  }
}
