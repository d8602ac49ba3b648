// A tougher walker than the infantryman, with a taller hit box, that attacks a bag like any
// walker until the bag is gone.
#pragma once

#include "enemies/jump_enemy.h"

class HeavyInfantry : public JumpEnemy {
 public:
  void Init() override;
  Orvex::Box _GetCollider() override;
};
