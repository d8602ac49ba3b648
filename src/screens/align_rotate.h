// Holds its object at a fixed world rotation (`target`, Euler degrees): after all per-frame
// hooks it undoes whatever turned the object during the frame. A label on a turning decoration
// stays upright with it.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

class AlignRotate : public engine::Component {
 public:
  engine::Vec3 target{0, 90, 0};

  void LateTick() override;
};
