/*
 * Learns which sound recipes and figures the battle needs by building its scene and noting what
 * gets asked for. `Collect` points the process-wide data root, save and libraries at the data
 * under test, makes and destroys one object of each listed template in a headless world, copies
 * the names gathered meanwhile and puts the root and save back. `ReportMissing` compares those
 * names with the disk, so `Collect` has to run first.
 */
#include "app/template_data_check.h"

#include <memory>

#include "app/scenes.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "economy/discount.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"
#include "forces/base_plant.h"

namespace {

// Makes one object of the template (and of a fighter's shot) and takes it away again.
void Make(engine::World& world, const engine::Template* t) {
  // A prefab slot left unset is passed over, not reported.
  if (!t || !*t) return;
  engine::Object& made = world.Instantiate(*t);
  if (const BasePlant* plant = made.GetComponent<BasePlant>(); plant && plant->ammo) {
    engine::Object& shot = world.Instantiate(plant->ammo);
    world.Destroy(shot);
  }
  world.Destroy(made);
}

void MakeAll(engine::World& world, const Prefabs::Templates* list) {
  if (!list) return;
  for (const engine::Template& t : *list) Make(world, &t);
}

}  // namespace

void TemplateDataCheck::Collect(const std::filesystem::path& dataRoot,
                                std::vector<std::string>& errors) {
  const std::filesystem::path previousRoot = engine::DataRoot();
  engine::SetDataRoot(dataRoot);
  // `SetPrefs` hands back the store it replaces; it is kept here and goes back in once the world
  // is gone.
  std::unique_ptr<engine::PrefStore> previousPrefs =
      engine::SetPrefs(std::make_unique<engine::MemoryPrefStore>());
  engine::ClipLibrary::ClearNamed();
  engine::FigureLibrary::Clear();
  {
    // The inner block ends the host and its world before the root and the save they were built
    // under are replaced.
    engine::HeadlessHost host(1.0f / 60.0f);
    engine::World& world = host.world();
    RegisterScenes();
    world.LoadScene(std::string(kBattleSceneName));
    if (!GameLogic::inGame()) {
      errors.push_back(dataRoot.string() +
                       ": the battle scene did not load; its templates "
                       "were not checked");
    } else {
      MakeAll(world, Prefabs::plantPrefabs());
      Make(world, Prefabs::fertilizerPrefab());
      MakeAll(world, Prefabs::enemyPrefabs());
      MakeAll(world, Prefabs::goodPilotBase());
      MakeAll(world, Prefabs::bossPrefabs());
      MakeAll(world, Prefabs::aeroPrafab());
      MakeAll(world, Prefabs::boom());
      Make(world, Prefabs::frog());
      Make(world, Prefabs::comicsTextPrefab());
      MakeAll(world, Prefabs::bubleTexts());
      Make(world, Prefabs::pointText());
    }
    // Copied before the figure library is cleared below. `insert` adds to the sets, so a second
    // `Collect` on the same object gathers both runs.
    sounds.insert(engine::ClipLibrary::named().begin(), engine::ClipLibrary::named().end());
    figures.insert(engine::FigureLibrary::named().begin(), engine::FigureLibrary::named().end());
    world.UnloadAll();
  }
  // Figures read from the checked root must not be served after the old root returns.
  engine::FigureLibrary::Clear();
  engine::SetPrefs(std::move(previousPrefs));
  engine::SetDataRoot(previousRoot);
  // The stores held in memory read the memory save above; they read the real one afresh.
  Upgrade::Unload();
  Discount::Unload();
  Kelto_Progress::Reload();
}

void TemplateDataCheck::ReportMissing(const std::filesystem::path& dataRoot,
                                      std::vector<std::string>& errors) const {
  std::error_code code;
  for (const std::string& name : sounds) {
    const auto file = dataRoot / "sounds" / (name + ".json");
    // With an error code the test does not throw; a folder, or a path that cannot be examined,
    // counts as missing.
    if (!std::filesystem::is_regular_file(file, code))
      errors.push_back(file.string() + ": missing; the battle plays the sound '" + name +
                       "' from this recipe");
  }
  for (const std::string& name : figures) {
    const auto file = dataRoot / "figures" / (name + ".json");
    if (!std::filesystem::is_regular_file(file, code))
      errors.push_back(file.string() + ": missing; the battle draws the figure '" + name +
                       "' from this file");
  }
}
