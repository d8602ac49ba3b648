// A developer's check of the geometry: on its first frame it intersects two segments with a
// box and logs each result in its text form.
#pragma once

#include "engine/core/component.h"

class Test : public engine::Component {
 public:
  void OnFirstFrame() override;
};
