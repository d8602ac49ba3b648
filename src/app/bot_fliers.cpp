#include "app/bot_fliers.h"

#include "app/bot_drops.h"
#include "enemies/aero_enemy.h"
#include "enemies/bird_enemy.h"
#include "enemies/sturdly_fellow_click.h"
#include "forces/base_plant.h"
#include "forces/corn.h"
#include "forces/cucumber.h"
#include "forces/peas.h"
#include "forces/pepper.h"
#include "forces/sunflower_ag.h"
#include "forces/tomato.h"

std::optional<engine::Vec2> BotFliers::Choose() {
  for (const auto& ref : BaseEnemy::all) {
    const auto* bird = dynamic_cast<const BirdEnemy*>(ref.get());
    if (!bird || bird->_phase != BIRD_ENEMY_PHASE::SPECIAL_LOOP) continue;
    // The hit box as drawn this frame: the bird hovers in place.
    const engine::Vec2 at = bird->GetCollider().center();
    if (BotDrops::OnScreen(at)) return at;
  }
  return std::nullopt;
}

bool BotFliers::IsBirdTarget(const InputElementBase& element) {
  return dynamic_cast<const SturdlyFellowClick*>(&element) != nullptr;
}

int BotFliers::AmmoKind(const BasePlant& plant) {
  if (dynamic_cast<const Pepper*>(&plant)) return 0;
  if (dynamic_cast<const Cucumber*>(&plant)) return 1;
  if (dynamic_cast<const Tomato*>(&plant)) return 2;
  if (dynamic_cast<const SunflowerAG*>(&plant)) return 3;
  if (dynamic_cast<const Peas*>(&plant)) return 4;
  if (dynamic_cast<const Corn*>(&plant)) return 5;
  return -1;
}

bool BotFliers::MayShoot(const BasePlant& plant, const BaseEnemy& enemy) {
  const auto* box = dynamic_cast<const AeroEnemy*>(&enemy);
  return !box || box->_id == AmmoKind(plant);
}

bool BotFliers::IsCrate(const BaseEnemy& enemy) {
  return dynamic_cast<const AeroEnemy*>(&enemy) != nullptr;
}
