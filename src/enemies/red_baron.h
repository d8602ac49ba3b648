// The red baron (ENEMY_TYPE RED_BARON): a tougher plane (eight health) with the level's baron
// paratroopers; shot down, it blows up on the first grounded walker or standing plate it falls
// on.
#pragma once

#include "enemies/pilot_base.h"

class RedBaron : public PilotBase {
 public:
  void Init() override;
};
