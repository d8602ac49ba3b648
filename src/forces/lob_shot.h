// The lob of the lobbing fighters (tomato, pepper): the throw velocity whose ballistic path
// (position = start + (v + g/2 t) t) passes exactly through the aim point, leaving at 30
// degrees over level ground, and the dots of its aiming guide.
//
// The formula needs the aim point to the right of the mouth; any other aim point is refused
// (no velocity, no guide) rather than giving an undefined throw.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vec.h"

namespace lob_shot {

// The throw velocity (vx, vy, 0) from the mouth to the aim point `d` = aim - mouth away, for
// gravity `g` (negative, the y of CONST::GRAVITY); none when d.x is not above 0.
std::optional<engine::Vec3> GetVelocity(engine::Vec2 d, float g);

// The guide of a lob from `from` with velocity `v`: the path time steps by 0.045 / |v(t)|
// (about 0.045 units along the curve); a dot at the first step and then at every tenth; the
// walk stops at the first step right of `maxX` or below `minY`, and after a bounded number of
// steps in any case. A velocity that does not head right gives none.
std::vector<engine::Vec2> Dots(engine::Vec3 from, engine::Vec3 v, float g, float maxX, float minY);

}  // namespace lob_shot
