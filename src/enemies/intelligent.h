// The quick bird: 3 health, 1.4 cells per second, a beat of one cell on "mov" and "mov2".
#pragma once

#include "enemies/bird_enemy.h"

class Intelligent : public BirdEnemy {
 public:
  void Init() override;
};
