/*
 * Builds small sprite templates and hands them to others: a fighter stores its glows, a shot keeps
 * its sparkle, and the registry gets the flames as a real but inactive object under its own. A
 * template holds just a builder, which adds the sprite when an object is made from it.
 */
#include "forces/fighter_dressing.h"

#include "battle/prefabs.h"
#include "enemies/enemy_effect.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "forces/base_plant.h"
#include "forces/effect_burst.h"

namespace fighter_dressing {
namespace {

constexpr std::array<engine::Color, kGadgetLevels> kGlowColors{{
    {1.0f, 0.86f, 0.45f, 0.7f},
    {1.0f, 0.74f, 0.3f, 0.85f},
    {1.0f, 0.97f, 0.85f, 1.0f},
}};

}  // namespace

void Dress(BasePlant& plant) {
  plant.relSound = engine::ClipLibrary::Sound("reload", 0.13f);
  plant.gadgets.clear();
  // Level n ends up at index n - 1. The clear above keeps a second call from appending another
  // set.
  for (int level = 1; level <= kGadgetLevels; ++level) plant.gadgets.push_back(GadgetGlow(level));
}

engine::Template GadgetGlow(int level) {
  // level - 1 indexes the table, so only 1 to 3 are valid here.
  const engine::Color color = kGlowColors[static_cast<size_t>(level - 1)];
  return {"Glow" + std::to_string(level), [color, level](engine::Object& root) {
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.material.texture = "gadget_glow";
            sprite.material.color = color;
            // Each level adds 15% of the base size: level 3 gives 1.3, a glow of 1.3 by 0.78.
            const float grow = 1 + 0.15f * static_cast<float>(level - 1);
            sprite.size = {1.0f * grow, 0.6f * grow};
          }};
}

engine::Template ImpactSparkle() {
  return {"Sparkle", [](engine::Object& root) {
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.material.texture = "impact_sparkle";
            sprite.size = {0.5f, 0.5f};
            root.AddComponent<EffectBurst>()._time = EffectBurst::kLifeTime - 0.25f;
          }};
}

void FillEffects(Prefabs& prefabs) {
  engine::World& world = prefabs.world();
  // A slot that is already set is kept, so a repeated call makes no second object.
  if (!prefabs._burnFX) {
    engine::Object& flames = world.CreateObject("BurnFX", &prefabs.object());
    auto& sprite = flames.AddComponent<engine::SpriteRenderer>();
    sprite.material.texture = "burn_flames";
    sprite.size = {0.7f, 0.7f};
    flames.AddComponent<EnemyEffect>();
    flames.SetActive(false);
    prefabs._burnFX = &flames;
  }
}

}  // namespace fighter_dressing
