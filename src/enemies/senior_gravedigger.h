// The senior gravedigger: a gravedigger that also shields itself with the plate it carries.
// While it carries the plate, hits go to the plate (except a hit of more than 1000, one during
// its throwing or attack-start clip, or one after the battle); once the plate breaks it walks
// on without it, with its plain clips, and takes the hits itself.
#pragma once

#include "enemies/plate_carrier.h"

class SeniorGravedigger : public PlateCarrier {
 public:
  void Init() override;
  Orvex::Box _GetCollider() override;
  void ApplyDamage(float value, bool burn) override;
  using BaseEnemy::ApplyDamage;
};
