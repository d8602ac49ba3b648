// The sturdier quick bird: 6 health, 1.2 cells per second, a beat of half a cell on "mov" and
// "mov2".
#pragma once

#include "enemies/bird_enemy.h"

class Elusive : public BirdEnemy {
 public:
  void Init() override;
};
