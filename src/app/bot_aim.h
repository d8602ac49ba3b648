// What the built-in player knows of the fighters that do not shoot straight: the lobbers (the
// tomato and the pepper), whose shot flies on a lob through the point pressed, and the pumpkin,
// which jumps to the shelf cell nearest the point pressed and bursts there. It answers how long
// such a shot takes to arrive, so that the bot leads a walking enemy as it does for a straight
// shot; the bot still plays only through presses.
#pragma once

#include <optional>

#include "engine/math/vec.h"

class BasePlant;

namespace bot_aim {

bool Lobs(const BasePlant& plant);
bool Jumps(const BasePlant& plant);
// A fighter of one of these kinds.
inline bool Aims(const BasePlant& plant) {
  return Lobs(plant) || Jumps(plant);
}
// Whether the fighter takes a press now: a lobber as the straight shooters do (idle or
// aiming, with a round left), the pumpkin only while it waits at home.
bool Ready(const BasePlant& plant);
// Seconds from the shot's leaving (the lob's throw, the pumpkin's take-off) to its arrival at
// the point `at`; none for the other kinds and for a point the kind cannot reach.
std::optional<float> FlightSeconds(const BasePlant& plant, engine::Vec2 at);

// Seconds further ahead the bot leads an enemy for this kind: the pumpkin waits on its cell
// for the walker to come to it, so it lands a little ahead of the walker's way.
float ExtraLead(const BasePlant& plant);

}  // namespace bot_aim
