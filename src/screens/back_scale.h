// The root of a battle background scene ("02_back_0" .. "02_back_3"): it stretches the
// location's background picture to the battlefield's cells (the pictures are drawn for cells
// of 0.8 x 0.8 world units) and then loads the battle scene "02_game" on top of it. The
// background scene and the battle stay loaded together until the next scene change.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

class BackScale : public engine::Component {
 public:
  // Placeholders of the background scene, removed once the battle scene has loaded.
  std::vector<engine::Ref<engine::Object>> toDestroy;

  // The cell size the background pictures are drawn for.
  static constexpr float kArtCell = 0.8f;
  // Depth of the background picture: behind everything the battle draws.
  static constexpr float kBackgroundDepth = 50;

  void OnCreate() override;
  void OnFirstFrame() override;

  // The background scene of a level id: "02_back_" and the location, "02_back_3" for the intro.
  static std::string SceneNameFor(int levelId);
  // The background picture of a location 0 to 3 ("background_1" .. "background_4").
  static std::string PictureFor(int location);
  // Builds background scene `location` (0 to 3): a root with a BackScale and the picture.
  static void BuildScene(engine::Scene& scene, int location);
  // Registers "02_back_0" .. "02_back_3" (safe to call more than once).
  static void RegisterScenes();
};
