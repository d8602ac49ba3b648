/*
 * Gives the shared no-contact value, initialised at compile time so that other static initialisers
 * can use it, and the text form.
 */
#include "battle/orvex_intersect_result.h"

#include "engine/math/number.h"

namespace Orvex {

constinit const IntersectResult IntersectResult::noExist{};

std::string IntersectResult::ToString() const {
  if (!isExist) return "IntersectResult: no exist.";
  return "IntersectResult: (" + engine::FormatFloat(_position.x) + ", " +
         engine::FormatFloat(_position.y) + ").";
}

}  // namespace Orvex
