// A flat shape of straight edges filling its rectangle: the emblems and icons that the game
// draws in code (a crown, a flag, a play arrow). `points` is its outline as fractions of the
// rectangle (0..1, any winding, concave allowed); `outlineWidth` canvas units of
// `outlineColor` run along its edges with round joins, under the fill.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class UiPolygon : public Graphic {
 public:
  std::vector<Vec2> points;
  float outlineWidth = 0;
  Color outlineColor{0.15f, 0.1f, 0.08f, 1};

  void Populate(const UiDrawContext& ctx) const override;
};

}  // namespace engine
