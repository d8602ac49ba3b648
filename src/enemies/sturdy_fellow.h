// The big slow bird: 10 health, 0.6 cells per second, a beat of half a cell on "mov". Its
// figure has the hover clips and it carries the tap target (`SturdlyFellowClick`) that brings
// a hovering bird down onto the walkers below. Fed to the frog while slowed, it counts the
// SLOW_QUICK achievement.
#pragma once

#include "enemies/bird_enemy.h"

class SturdyFellow : public BirdEnemy {
 public:
  void Init() override;
  void OnRemove() override;
};
