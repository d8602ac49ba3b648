// A decoration that turns in 30-degree steps, like a clock's hand: every Rotate in the game
// feeds one shared clock by its frame time x `speed`, and the instance whose addition takes the
// clock to 1 steps the shared phase back by one (0, 11, 10, ...) and turns its object to
// phase x 30 degrees. With n instances the clock runs n times as fast. The comics' sun rays and
// the credits' sunflower turn with it.
#pragma once

#include "engine/core/component.h"

class Rotate : public engine::Component {
 public:
  float speed = 1;

  void Tick() override;

  // Shared by every instance for the whole run.
  static inline float _time = 0;
  static inline int phase = 0;
};
