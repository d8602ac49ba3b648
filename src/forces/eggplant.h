// The eggplant: a fighter kind with no weapon of its own; every tuning value is 0 and all its
// behaviour is the base's.
#pragma once

#include "forces/base_plant.h"

class Eggplant : public BasePlant {
 public:
  void Init() override;
};
