/*
 * Sorts fliers and fighters by component type: a bird in its hover loop yields a tap point, and a
 * crate is paired with a fighter by number. Nothing is kept between calls, so each answer comes
 * from the current state.
 */
#include "app/bot_fliers.h"

#include "app/bot_drops.h"
#include "enemies/aero_enemy.h"
#include "enemies/bird_enemy.h"
#include "enemies/sturdly_fellow_click.h"
#include "engine/core/component_cast.h"
#include "forces/base_plant.h"
#include "forces/corn.h"
#include "forces/cucumber.h"
#include "forces/peas.h"
#include "forces/pepper.h"
#include "forces/sunflower_ag.h"
#include "forces/tomato.h"

std::optional<engine::Vec2> BotFliers::Choose() {
  for (const auto& ref : BaseEnemy::all) {
    const auto* bird = engine::ComponentCast<const BirdEnemy>(ref.get());
    if (!bird || bird->_phase != BIRD_ENEMY_PHASE::SPECIAL_LOOP) continue;
    // The hit box as drawn this frame: the bird hovers in place.
    const engine::Vec2 at = bird->GetCollider().center();
    // A hovering bird off the screen does not end the search; the first reachable one in list
    // order is taken.
    if (BotDrops::OnScreen(at)) return at;
  }
  return std::nullopt;
}

bool BotFliers::IsBirdTarget(const InputElementBase& element) {
  return engine::ComponentCast<const SturdlyFellowClick>(&element) != nullptr;
}

// These numbers must agree with AeroEnemy::_id, which MayShoot compares them with; changing one
// side alone would pair crates with the wrong fighters.
int BotFliers::AmmoKind(const BasePlant& plant) {
  if (engine::ComponentCast<const Pepper>(&plant)) return 0;
  if (engine::ComponentCast<const Cucumber>(&plant)) return 1;
  if (engine::ComponentCast<const Tomato>(&plant)) return 2;
  if (engine::ComponentCast<const SunflowerAG>(&plant)) return 3;
  if (engine::ComponentCast<const Peas>(&plant)) return 4;
  if (engine::ComponentCast<const Corn>(&plant)) return 5;
  return -1;
}

bool BotFliers::MayShoot(const BasePlant& plant, const BaseEnemy& enemy) {
  const auto* box = engine::ComponentCast<const AeroEnemy>(&enemy);
  // Everything that is not a crate passes; a crate whose _id is 2 passes only for a Tomato.
  return !box || box->_id == AmmoKind(plant);
}

bool BotFliers::IsCrate(const BaseEnemy& enemy) {
  return engine::ComponentCast<const AeroEnemy>(&enemy) != nullptr;
}
