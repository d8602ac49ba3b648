// What the built-in player taps of the air drops: the bonuses lying on the shelves (the one
// nearest to vanishing first), then the bonus boxes coming down, then the air bombs, which it
// saves for a moment when an enemy is within their blast or when they are about to fall off the
// field. It looks only at what is drawn on the screen.
#pragma once

#include <optional>

#include "engine/math/vec.h"

class InputElementBase;

class BotDrops {
 public:
  BotDrops() = delete;

  // Where to tap a drop now; none when no drop is worth a tap.
  static std::optional<engine::Vec2> Choose();
  // Whether an element is one of the drops (those are left to Choose).
  static bool IsDrop(const InputElementBase& element);
  // Whether a world point is on the screen, where a finger can reach it.
  static bool OnScreen(engine::Vec2 at);
};
