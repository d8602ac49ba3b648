// The plain enemy plane (ENEMY_TYPE PILOT): five health, the level's pilot paratroopers, and a
// fall that hurts nobody.
#pragma once

#include "enemies/pilot_base.h"

class Pilot : public PilotBase {
 public:
  void Init() override;
  Orvex::IntersectResult IsCollisionCircleEnemy(const Orvex::Circle& circle) override;
};
