/*
 * Makes a flickering copy of the registry's burn effect and removes it after its emission stops.
 * `Spawn` joins the picture, the `BurnFlames` ticker and an `EnemyEffect`; `Tick` polls that
 * effect's `emitting()` to know when to start fading.
 */
#include "enemies/burn_flames.h"

#include <cmath>

#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "enemies/enemy_effect.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

EnemyEffect& BurnFlames::Spawn(engine::World& world, engine::Object* parent) {
  engine::Object& flames = world.CreateObject("BurnFX", parent);
  if (const engine::Object* source = Prefabs::burnFX()) {
    flames.transform().SetLocalScale(source->transform().localScale());
    if (const auto* sprite = source->GetComponent<engine::SpriteRenderer>()) {
      auto& copy = flames.AddComponent<engine::SpriteRenderer>();
      copy.material = sprite->material;
      copy.size = sprite->size;
    }
    // Added only when the registry has a burn effect, so a bare effect has no ticker to fade or
    // destroy it.
    flames.AddComponent<BurnFlames>();
  }
  auto& effect = flames.AddComponent<EnemyEffect>();
  effect.Play();
  return effect;
}

void BurnFlames::Tick() {
  // A pause freezes the flames, but once the battle has ended they go on burning out.
  if (GameLogic::isPause() && !GameLogic::isEnd()) return;
  _time += time().deltaTime;
  const EnemyEffect* effect = GetComponent<EnemyEffect>();
  if (effect && !effect->emitting()) _fade += time().deltaTime;
  // Two sines of different rates keep the flicker from looking regular; the sum stays between 0.87
  // and 1.13.
  const float flicker = 1 + 0.08f * std::sin(_time * 31.0f) + 0.05f * std::sin(_time * 53.0f);
  // Falls from 1 to 0 over the fade: 0.1 s after emission stops it is 0.75.
  const float left = 1 - _fade / kFadeSeconds;
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    sprite->material.color.a = left > 0 ? left : 0;
    sprite->pivot = {0.5f, 0.5f - 0.03f * (flicker - 1)};
  }
  transform().SetLocalScale({flicker, 2 - flicker, 1});
  if (left <= 0) world().Destroy(object());
}
