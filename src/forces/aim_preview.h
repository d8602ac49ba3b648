// The aiming guide the fighters draw after each rendered frame while they hold an aim: a row
// of small white squares along the shot's path, ending where the path leaves its bounds.
//
// Every walk here ends: a straight path only goes on while it heads right, and each walk
// stops after `kMaxDots` dots whatever its bounds say.
#pragma once

#include <vector>

#include "engine/math/vec.h"

class BasePlant;

namespace aim_preview {

inline constexpr int kMaxDots = 256;
// World units between two dots of a straight guide.
inline constexpr float kStraightStep = 0.45f;

// The bounds a guide stops at (world units); a dot outside them is not drawn, nor any after it.
struct Bounds {
  float maxX;
  float minY;
  float maxY;
};

// The field's bounds of the straight guides: right of column 12, below row 8, above row -1.
Bounds FieldBounds();

// Dots along the straight line from `from` in `direction` (a unit vector in 3D; x and y are
// drawn), at 0.45, 0.9, 1.35, ... units. A direction that does not head right gives none.
std::vector<engine::Vec2> StraightDots(engine::Vec3 from, engine::Vec3 direction,
                                       const Bounds& bounds);

// Adds the dots to the frame being drawn: squares of half side 0.08 x the character scale at
// depth 0 with the registry's aiming material. Nothing outside the render step.
void Draw(const std::vector<engine::Vec2>& dots);

// The straight shooters' guide: while the fighter holds its aim, the dots from its mouth along
// its aim direction within `bounds`.
void DrawStraight(const BasePlant& plant, const Bounds& bounds);

}  // namespace aim_preview
