// What the built-in player does about the fliers. A parachute crate counts only when the
// fighter whose mark it shows shoots it, so the bot shoots each crate with that fighter alone
// and lets the others pass it by. A bird is shot like any walker; one that hovers is tapped
// down at once (its kill and a bonus, and the fall may crush walkers below), and the birds'
// tap targets are tapped only then. It looks only at what is drawn on the screen.
#pragma once

#include <optional>

#include "engine/math/vec.h"

class BaseEnemy;
class BasePlant;
class InputElementBase;

class BotFliers {
 public:
  BotFliers() = delete;

  // Where to tap a hovering bird now; none while no bird on the screen hovers.
  static std::optional<engine::Vec2> Choose();
  // Whether an element is a bird's tap target (those are left to Choose).
  static bool IsBirdTarget(const InputElementBase& element);
  // Whether `plant`'s shot is worth firing at `enemy`: a crate only by its own fighter.
  static bool MayShoot(const BasePlant& plant, const BaseEnemy& enemy);
  // Whether the enemy is a parachute crate (worth a blast of its own fighter, alone as it is).
  static bool IsCrate(const BaseEnemy& enemy);
  // The projectile kind a fighter throws (the crates' kinds); -1 for one that throws none.
  static int AmmoKind(const BasePlant& plant);
};
