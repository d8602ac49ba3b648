/*
 * Connects the enemy kinds to a battle scene. FillPrefabs stores a template for each kind in the
 * registry, partly through the helpers of the other template groups. Install calls it, points the
 * controller's static hooks at the bags and enemies, and puts the wave spawner on the enemy
 * container. The spawner also marks the scene as done, so a second Install leaves it alone.
 */
#include "enemies/enemies_scene.h"

#include <memory>
#include <vector>

#include "art/figure_renderer.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "enemies/base_enemy.h"
#include "enemies/carrot_box.h"
#include "enemies/enemy_effect.h"
#include "enemies/heavy_infantry.h"
#include "enemies/infantry.h"
#include "enemies/secret_boxes_template.h"
#include "enemies/walker_body.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "forces/fertilizer.h"
#include "screens/additional_life_menu.h"

namespace enemies_scene {

namespace {

// The drawing, the clip player and the effect visuals every walker has.
template <class Kind>
engine::Template WalkerTemplate(const std::string& name, const std::string& figure, int priority) {
  // The figure name and priority are captured by copy because the builder runs after this function
  // has returned.
  return {name, [figure, priority](engine::Object& root) {
            walker_body::Add<Kind>(root, figure, priority);
          }};
}

}  // namespace

// Only the two infantry kinds are built here; any other kind gets whatever the special walkers'
// Template returns for it.
engine::Template EnemyTemplate(ENEMY_TYPE kind, const Figures& figures) {
  switch (kind) {
    case ENEMY_TYPE::INFANTRY:
      return WalkerTemplate<Infantry>("Infantry", figures.infantry, kInfantryPriority);
    case ENEMY_TYPE::HEAVY_INFANTRY:
      return WalkerTemplate<HeavyInfantry>("HeavyInfantry", figures.heavyInfantry,
                                           kHeavyInfantryPriority);
    default:
      return special_walker_templates::Template(kind, figures.special);
  }
}

void FillPrefabs(Prefabs& prefabs, const Figures& figures) {
  // Slots are indexed by the enum value, so the list needs one more entry than the value of
  // CARROT_BOMBER_GADGET. It is only ever grown, so a longer list keeps its size.
  const size_t slots = static_cast<size_t>(ENEMY_TYPE::CARROT_BOMBER_GADGET) + 1;
  if (prefabs._enemyPrefabs.size() < slots) prefabs._enemyPrefabs.resize(slots);
  for (ENEMY_TYPE kind : {ENEMY_TYPE::INFANTRY, ENEMY_TYPE::HEAVY_INFANTRY})
    prefabs._enemyPrefabs[static_cast<size_t>(kind)] = EnemyTemplate(kind, figures);
  for (ENEMY_TYPE kind : special_walker_templates::kKinds)
    prefabs._enemyPrefabs[static_cast<size_t>(kind)] = EnemyTemplate(kind, figures);
  for (ENEMY_TYPE kind : flier_templates::kKinds)
    prefabs._enemyPrefabs[static_cast<size_t>(Prefabs::EnemySlot(kind))] =
        flier_templates::Template(kind, figures.fliers);
  pilot_templates::FillPrefabs(prefabs, figures.planes);
  // A fertilizer template that is already set is kept, unlike the walker slots above, which are
  // overwritten.
  if (!prefabs._fertilizerPrefab) prefabs._fertilizerPrefab = Fertilizer::MakeTemplate();
  boss_templates::FillPrefabs(prefabs, figures.bosses);
  carrot_templates::FillPrefabs(prefabs, figures.carrots);
  gorilla_templates::FillPrefabs(prefabs, figures.gorillas);
  kings_templates::FillPrefabs(prefabs, figures.kings);
}

void Install(engine::World& world, const Figures& figures) {
  // This must come before any change, or a repeated call would add a second spawner.
  if (world.FindFirst<Enemies>(true)) return;
  // A world without a registry skips the templates but still gets its hooks and spawner.
  if (Prefabs* prefabs = world.FindFirst<Prefabs>(true)) FillPrefabs(*prefabs, figures);

  BattleHooks& hooks = GameLogic::hooks;
  hooks.bagsInit = &Fertilizer::Init;
  hooks.restoreHealth = &Fertilizer::RestoreHealth;
  hooks.freezeAll = [] { BaseEnemy::FreezeAll(); };
  hooks.slowdownAll = &BaseEnemy::SlowdownAll;
  hooks.poisonAll = &BaseEnemy::PoisonAll;
  hooks.resetCarrotBoxes = &CarrotBox::Reset;

  // The container hook is read here, not set, so it has to be in place before Install to count. If
  // it is unset or returns null, a new "Enemies" object takes its place.
  engine::Object* container = hooks.enemiesContainer ? hooks.enemiesContainer() : nullptr;
  if (!container) container = &world.CreateObject("Enemies");
  if (!container->GetComponent<engine::AudioSource>())
    container->AddComponent<engine::AudioSource>();
  auto& spawner = container->AddComponent<Enemies>();
  spawner.sounds[8] = engine::ClipLibrary::Sound("wave_alarm", 1.05f);
  spawner.secretBoxes = secret_boxes_template::Template();

  AdditionalLifeMenu::Build(world);
}

}  // namespace enemies_scene
