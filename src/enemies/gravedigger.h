// The gravedigger: a walker that carries a gravestone plate and throws it onto the middle of
// the field, where it stands as an obstacle. Killed by a fall while still carrying, its plate
// counts as a kill as well; burned, only the gravedigger counts.
#pragma once

#include "enemies/plate_carrier.h"

class Gravedigger : public PlateCarrier {
 public:
  void Init() override;
  Orvex::Box _GetCollider() override;
  void StartDeath(bool burn) override;
};
