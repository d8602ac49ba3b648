/*
 * Builds the scene behind a battle and then loads the battle on top of it. BuildScene makes a root
 * with a picture child; the BackScale on the root scales itself, and the picture with it, then
 * requests the battle on its first frame. CONST::CELL_SIZE is read once at creation, so the grid
 * has to be measured before that.
 */
#include "screens/back_scale.h"

#include <memory>

#include "art/picture_catalogue.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace {

constexpr int kLocationCount = 4;
// The intro is played in front of the last location's background.
constexpr int kIntroLocation = 3;

}  // namespace

void BackScale::OnCreate() {
  // Before the grid is measured the cell is (0, 0): the picture keeps its own size rather than
  // collapsing to nothing.
  const engine::Vec2 cell = CONST::CELL_SIZE;
  if (cell.x > 0 && cell.y > 0)
    transform().SetLocalScale({cell.x / kArtCell, cell.y / kArtCell, 1});
}

void BackScale::OnFirstFrame() {
  std::shared_ptr<engine::SceneLoad> load =
      world().LoadSceneAsync(std::string(kBattleSceneName), engine::LoadMode::Additive);
  if (!load) return;
  StartRoutine([this, load] {
    // Returning false keeps the routine waiting; the placeholders stay until the battle scene is
    // there to replace them.
    if (!load->isDone) return false;
    for (const auto& ref : toDestroy)
      if (engine::Object* o = ref.get()) world().Destroy(*o);
    toDestroy.clear();
    return true;
  });
}

std::string BackScale::SceneNameFor(int levelId) {
  // Thirty levels share a location: 45 gives 1. Ids from -29 to -1 divide to 0, -30 and below are
  // the intro, and 120 or more falls outside the range and uses location 0.
  const int location = levelId < -29 ? kIntroLocation : levelId / 30;
  return "02_back_" + std::to_string(location < 0 || location >= kLocationCount ? 0 : location);
}

std::string BackScale::PictureFor(int location) {
  return "background_" + std::to_string(location + 1);
}

void BackScale::BuildScene(engine::Scene& scene, int location) {
  engine::World& world = scene.world();
  engine::Object& root = world.CreateObject("BackScale");
  engine::Object& picture = world.CreateObject("Background", &root);
  picture.transform().SetLocalPosition({0, 0, kBackgroundDepth});
  auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
  sprite.material.texture = PictureFor(location);
  // A picture without a catalogue entry keeps the sprite's default size.
  if (const PictureEntry* entry = PictureCatalogue::Find(sprite.material.texture))
    sprite.size = entry->size;
  root.AddComponent<BackScale>();
}

void BackScale::RegisterScenes() {
  for (int location = 0; location < kLocationCount; ++location)
    engine::SceneRegistry::Register(
        "02_back_" + std::to_string(location), -1,
        [location](engine::Scene& scene) { BuildScene(scene, location); });
}
