/*
 * Activate opens the box once, releasing the bonus and the burst effect under the scheduler's
 * object before the box goes.
 */
#include "forces/aerobox.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "forces/effect_burst.h"

namespace {
// The registry's effect of a box bursting open.
constexpr int kOpenEffect = 3;
}  // namespace

void Aerobox::Activate(bool notGameOver) {
  if (_opened) return;
  _opened = true;
  const engine::Vec3 at = transform().position();
  engine::Object* scheduler = Scheduler();
  // At the battle's end, or without a prefab, the box opens empty.
  if (notGameOver && bonusPrefab)
    world().Instantiate(bonusPrefab, scheduler, {at.x, at.y, at.z + 0.2f});
  EffectBurst::Spawn(kOpenEffect, scheduler, at);
  RemoveParachute();
}
