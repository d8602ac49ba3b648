/*
 * Activate bursts the bomb once: effect and camera shake in any case, text and damage only while
 * the battle still counts, then the bomb and its parachute go.
 */
#include "forces/aerobomb.h"

#include "battle/const.h"
#include "engine/core/object.h"
#include "forces/boom.h"
#include "forces/effect_burst.h"
#include "screens/camera_debug.h"
#include "screens/comics_text.h"

namespace {
// The registry's effect of the bomb's burst.
constexpr int kBurstEffect = 4;
}  // namespace

void Aerobomb::Activate(bool notGameOver) {
  // Tick can call again after the battle ends, before the removal takes hold.
  if (_opened) return;
  _opened = true;
  const engine::Vec3 at = transform().position();
  EffectBurst::Spawn(kBurstEffect, Scheduler(), {at.x, at.y, at.z - 0.1f});
  if (notGameOver) {
    ComicsText::Appearance(at.xy(), COMICS_TEXT::KABOOM);
    Boom::MakeDamage(at, CONST::AEROBOMB_DAMAGE_RADIUS * CONST::CELL_RADIUS, CONST::AEROBOMB_DAMAGE,
                     true);
  }
  CameraDebug::Shake(0.5f);
  RemoveParachute();
}
